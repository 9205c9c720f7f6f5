/*
 * Loads the tags for targets and interactor, then turns them into object ids and an interactor
 * handle when a derived command executes. CollectTargets and ResolveInteractor are independent
 * lookups, and they leave their results in members that the derived Execute reads.
 */
#include "quest/commands/AppObjectAndInteractorCommand.h"

#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "quest/objects/ObjectSelection.h"

bool AppObjectAndInteractorCommand::Load(XMLDocument* xml)
{
    if (!LoadWithTargets(xml, Targets()))
    {
        return false;
    }
    QuestParameters interactor = m_interactor.Parameters();
    interactor.push_back(QuestParameter::Optional("interactornodename", &m_sInteractorNodeName));
    // Missing interactor tags do not fail the load; such a command fails later, when
    // ResolveInteractor finds nothing.
    QuestParameter::ReadAll(*xml, interactor);
    return LoadParameters(xml);
}

bool AppObjectAndInteractorCommand::Save(XMLDocument* xml)
{
    return SaveWithTargets(xml, Targets());
}

bool AppObjectAndInteractorCommand::CollectTargets()
{
    // Every execution selects afresh; ids of an earlier one would act twice.
    m_kTargetIds.clear();
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    // The cases run by priority: with folder, kind and marker all set, the kind decides and the
    // marker is ignored.
    if (!m_sObjectFolder.empty() && !m_sObjectKind.empty())
    {
        m_kTargetIds = ObjectSelection::SelectIdsOfKind(m_sObjectFolder, m_sObjectKind);
        return true;
    }
    if (!m_sObjectFolder.empty() && !m_sObjectMarker.empty())
    {
        manager.CollectObjectIdsByMarker(m_kTargetIds, m_sObjectFolder, m_sObjectMarker);
        return !m_kTargetIds.empty();
    }
    if (!m_sObjectFolder.empty() && !m_sObjectName.empty())
    {
        manager.CollectObjectIdsByName(m_kTargetIds, m_sObjectFolder, m_sObjectName);
        return !m_kTargetIds.empty();
    }
    // A marker, name or kind without a folder also ends up here, so the focused object is taken
    // instead. Only the first focused id counts, and it must still belong to an existing object.
    const FocusSystem* focus = PARKSERVICES().focus;
    const std::vector<uint32_t> selected = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
    if (selected.empty() || !manager.FindObject(selected.front()))
    {
        return false;
    }
    m_kTargetIds.push_back(selected.front());
    return true;
}

bool AppObjectAndInteractorCommand::ResolveInteractor()
{
    GameObjectPtr found = ObjectSelection::FindInteractor(m_interactor.folder, m_interactor.marker,
                                                          m_interactor.name);
    if (!found)
    {
        return false;
    }
    m_spInteractor = std::move(found);
    return true;
}
