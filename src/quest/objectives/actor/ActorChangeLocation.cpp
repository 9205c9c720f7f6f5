/*
 * Compares a wanted change of location with one that happened. BuildEvent packs the change into an
 * objective of this same class, and Evaluate matches the two. OnLoaded covers a player who is
 * already there, and GetObjectId finds the portal to show.
 */
#include "quest/objectives/actor/ActorChangeLocation.h"

#include "park/quest/ObjectiveEvent.h"
#include "quest/objects/PortalSearch.h"

std::unique_ptr<Objective> ActorChangeLocation::BuildEvent(const ObjectiveEvent& event)
{
    return std::make_unique<ActorChangeLocation>(event.sourceLocation, event.targetLocation);
}

bool ActorChangeLocation::Evaluate(const Objective& event)
{
    return FulfilOnEvent<ActorChangeLocation>(event, [this](const ActorChangeLocation& change) {
        // An empty wanted name matches anything: target "B" without a source accepts both "A" to
        // "B" and "C" to "B".
        return (m_sTargetLocation.empty() || m_sTargetLocation == change.m_sTargetLocation) &&
               (m_sSourceLocation.empty() || m_sSourceLocation == change.m_sSourceLocation);
    });
}

void ActorChangeLocation::OnLoaded(XMLDocument* /*xml*/)
{
    // A player already at the target might cause no further change to wait for. With a source
    // given, the move itself is demanded, so being there is not enough.
    if (m_sSourceLocation.empty() && PortalSearch::CurrentLocationName() == m_sTargetLocation)
    {
        m_bFullfilled = true;
    }
}

uint32_t ActorChangeLocation::GetObjectId() const
{
    // The portal is shown only where the wanted trip can begin.
    if (!m_sSourceLocation.empty() && PortalSearch::CurrentLocationName() != m_sSourceLocation)
    {
        return 0;
    }
    return PortalSearch::FindPortal([this](const String& state, const String& location) {
        return PortalSearch::ReachedLocation(state, location) == m_sTargetLocation;
    });
}

QuestParameters ActorChangeLocation::Parameters()
{
    return {QuestParameter::Optional("targetlocation", &m_sTargetLocation)
                .SavedIf(!m_sTargetLocation.empty(), "Could not save m_sTargetLocation"),
            QuestParameter::Optional("sourcelocation", &m_sSourceLocation)
                .SavedIf(!m_sSourceLocation.empty(), "Could not save m_sSourceLocation")};
}
