#include "quest/objectives/object/ObjectNearObject.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSystem.h"
#include "quest/objects/ObjectSelection.h"

namespace {
ErrorImpl& NearObjectLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\ObjectParameterObjectives", line);
}
} // namespace

void ObjectNearObject::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.Start(GetUniqueCallbackName("ObjectNearObject::Update"), this,
                  &ObjectNearObject::Update, m_ulNumUpdateTicks);
}

bool ObjectNearObject::Update(const EventData& /*event*/)
{
    const GameObjectPtr object =
        ObjectSelection::FindFirst(m_sObjectMarker, m_sObjectName, m_sObjectFolder);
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
        if (const WString* name = interactor->FindVariableQuiet<WString>(OBJECTNAME))
        {
            m_sNearObjectName = *name;
        }
        if (ObjectSelection::IsActive(*interactor) &&
            AppGameObject::PlanarDistance(object, interactor) < m_fDistance)
        {
            // The flag is left to Evaluate: a post the quest system filters
            // out (the quest runs elsewhere) must not fulfil the objective.
            QUESTSYSTEM().NotifyObjective(this);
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
    String text;
    if (xml->GetParameter(false, "interactormarker", text))
    {
        m_sInteractorMarker = NarrowToWide(text);
    }
    else if (xml->GetParameter(false, "interactorname", text))
    {
        m_sInteractorName = NarrowToWide(text);
    }
    else
    {
        NearObjectLog(__LINE__).Console("Could not load interactor name");
        return false;
    }
    if (!xml->GetParameter(false, "interactorfolder", text))
    {
        NearObjectLog(__LINE__).Console("Could not load m_sInteractorFolder");
        return false;
    }
    m_sInteractorFolder = NarrowToWide(text);
    if (!xml->GetParameter(false, "distance", m_fDistance))
    {
        NearObjectLog(__LINE__).Console("Could not load object m_fDistance");
        return false;
    }
    xml->GetParameter(true, "updateticks", m_ulNumUpdateTicks);
    return true;
}

bool ObjectNearObject::SaveParameters(XMLDocument* xml)
{
    const auto fail = [](const char* message) {
        NearObjectLog(__LINE__).Console(message);
        return false;
    };
    if (!m_sInteractorMarker.empty() &&
        !xml->Parameter("interactormarker", WideToNarrow(m_sInteractorMarker)))
    {
        return fail("Could not save interactor marker");
    }
    if (!m_sInteractorName.empty() &&
        !xml->Parameter("interactorname", WideToNarrow(m_sInteractorName)))
    {
        return fail("Could not save interactor name");
    }
    if (!xml->Parameter("interactorfolder", WideToNarrow(m_sInteractorFolder)))
    {
        return fail("Could not load interactor layer");
    }
    if (!xml->Parameter("distance", m_fDistance))
    {
        return fail("Could not load object m_fDistance");
    }
    if (m_ulNumUpdateTicks >= 2 && !xml->Parameter("updateticks", m_ulNumUpdateTicks))
    {
        return fail("Could not load object m_ulNumUpdateTicks");
    }
    return true;
}
