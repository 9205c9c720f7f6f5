#include "quest/objectives/actor/ActorChangeLocation.h"

#include "ai/services/ObjectiveEvent.h"
#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "quest/objects/PortalSearch.h"

std::unique_ptr<Objective> ActorChangeLocation::BuildEvent(const ObjectiveEvent& event)
{
    return std::make_unique<ActorChangeLocation>(event.sourceLocation, event.targetLocation);
}

bool ActorChangeLocation::Evaluate(const Objective& event)
{
    const auto* change = dynamic_cast<const ActorChangeLocation*>(&event);
    if (!change || !(m_sTargetLocation.empty() || m_sTargetLocation == change->m_sTargetLocation) ||
        !(m_sSourceLocation.empty() || m_sSourceLocation == change->m_sSourceLocation))
    {
        return false;
    }
    m_bFullfilled = true;
    return true;
}

void ActorChangeLocation::OnLoaded(XMLDocument* /*xml*/)
{
    if (m_sSourceLocation.empty() && PortalSearch::CurrentLocationName() == m_sTargetLocation)
    {
        m_bFullfilled = true;
    }
}

uint32_t ActorChangeLocation::GetObjectId() const
{
    if (!m_sSourceLocation.empty() && PortalSearch::CurrentLocationName() != m_sSourceLocation)
    {
        return 0;
    }
    return PortalSearch::FindPortal([this](const String& state, const String& location) {
        return PortalSearch::ReachedLocation(state, location) == m_sTargetLocation;
    });
}

bool ActorChangeLocation::LoadParameters(XMLDocument* xml)
{
    xml->GetParameter(true, "targetlocation", m_sTargetLocation);
    xml->GetParameter(true, "sourcelocation", m_sSourceLocation);
    return true;
}

bool ActorChangeLocation::SaveParameters(XMLDocument* xml)
{
    if (!m_sTargetLocation.empty() && !xml->Parameter("targetlocation", m_sTargetLocation))
    {
        ERRORLOG()
            .At(u"Source\\ActorObjectives", __LINE__)
            .Console("Could not save m_sTargetLocation");
        return false;
    }
    if (!m_sSourceLocation.empty() && !xml->Parameter("sourcelocation", m_sSourceLocation))
    {
        ERRORLOG()
            .At(u"Source\\ActorObjectives", __LINE__)
            .Console("Could not save m_sSourceLocation");
        return false;
    }
    return true;
}
