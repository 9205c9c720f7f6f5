/*
 * Measures at each timer check how far the interactors are from the first selected object, and
 * posts this objective to the quest system at the first active one that is close enough. The tags
 * are loaded first, then OnLoaded starts the watch that calls Update. Update also keeps an
 * interactor's name for GetDisplayString to fill into the text.
 */
#include "quest/objectives/object/ObjectNearObject.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/quest/QuestSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSourceLog.h"
#include "quest/WideTag.h"
#include "quest/objects/ObjectSelection.h"

void ObjectNearObject::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.Start(GetUniqueCallbackName("ObjectNearObject::Update"), this,
                  &ObjectNearObject::Update, m_ulNumUpdateTicks);
}

bool ObjectNearObject::Update(const EventData& /*event*/)
{
    const GameObjectPtr object =
        ObjectSelection::FindFirst(m_sObjectMarker, m_sObjectName, m_sObjectFolder);
    // Without the object there is nothing to measure from, and the name shown stays as it was.
    if (!object)
    {
        return false;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (const uint32_t id :
         ObjectSelection::SelectIds(m_sInteractorMarker, m_sInteractorName, m_sInteractorFolder))
    {
        const GameObjectPtr interactor = manager.FindObject(id);
        if (!interactor)
        {
            continue;
        }
        // The name is taken before the active and distance tests, so an interactor that fails them
        // can still be the one shown. One without a name variable leaves the earlier name in
        // place.
        if (const WString* name = interactor->FindVariableQuiet<WString>(OBJECTNAME))
        {
            m_sNearObjectName = *name;
        }
        // The distance must be strictly smaller: with 100, an interactor at exactly 100 is not
        // near.
        if (ObjectSelection::IsActive(*interactor) &&
            AppGameObject::PlanarDistance(object, interactor) < m_fDistance)
        {
            // The flag is left to Evaluate: a post the quest system filters
            // out (the quest runs elsewhere) must not fulfil the objective.
            PARKSERVICES().quests->NotifyObjective(this);
            break;
        }
    }
    return false;
}

WString ObjectNearObject::GetDisplayString() const
{
    return ObjectiveText::FormatInObjectiveSection(m_sText, {m_sNearObjectName});
}

bool ObjectNearObject::LoadParameters(XMLDocument* xml)
{
    // The interactor is named by its marker, else by its name.
    if (!WideTag::Read(*xml, false, "interactormarker", m_sInteractorMarker) &&
        !WideTag::Read(*xml, false, "interactorname", m_sInteractorName))
    {
        // Reached only when neither tag could be read. Once the marker is read the name is not
        // tried, so the marker wins when both are given.
        QuestSourceLog().Console("Could not load interactor name");
        return false;
    }
    return AppObjectObjective::LoadParameters(xml);
}

QuestParameters ObjectNearObject::Parameters()
{
    // Marker and name are listed for saving only, because LoadParameters reads them itself and is
    // content with either one. The tick count is written from 2 up, so the default of 1 stays out
    // of the save.
    return {QuestParameter::SaveOnly("interactormarker", &m_sInteractorMarker)
                .SavedIf(!m_sInteractorMarker.empty(), "Could not save interactor marker"),
            QuestParameter::SaveOnly("interactorname", &m_sInteractorName)
                .SavedIf(!m_sInteractorName.empty(), "Could not save interactor name"),
            QuestParameter::Required("interactorfolder", &m_sInteractorFolder,
                                     "Could not load m_sInteractorFolder")
                .Saved("Could not load interactor layer"),
            QuestParameter::Required("distance", &m_fDistance, "Could not load object m_fDistance")
                .Saved("Could not load object m_fDistance"),
            QuestParameter::Optional("updateticks", &m_ulNumUpdateTicks)
                .SavedIf(m_ulNumUpdateTicks >= 2, "Could not load object m_ulNumUpdateTicks")};
}
