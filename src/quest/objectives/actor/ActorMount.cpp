/*
 * Matches a mount that happened against the wanted object. BuildEvent fills an ActorMount with the
 * mounted object's details, and Evaluate compares the two.
 */
#include "quest/objectives/actor/ActorMount.h"

#include "park/quest/ObjectiveEvent.h"

std::unique_ptr<Objective> ActorMount::BuildEvent(const ObjectiveEvent& event)
{
    auto mount = std::make_unique<ActorMount>();
    mount->m_sObjectName = event.recordName;
    mount->m_sObjectFolder = event.folderName;
    mount->m_sObjectMarker = event.marker;
    return mount;
}

bool ActorMount::Evaluate(const Objective& event)
{
    const auto* mount = dynamic_cast<const ActorMount*>(&event);
    if (!mount)
    {
        return false;
    }
    // Each test demands that the other field is unset. Otherwise an objective with only a marker
    // would match an object with an empty name.
    const bool byMarker = m_sObjectName.empty() && m_sObjectMarker == mount->m_sObjectMarker;
    const bool byName = m_sObjectMarker.empty() && m_sObjectName == mount->m_sObjectName;
    const bool inFolder = m_sObjectFolder.empty() || m_sObjectFolder == mount->m_sObjectFolder;
    if (!(byMarker || byName) || !inFolder)
    {
        return false;
    }
    m_bFullfilled = true;
    return true;
}
