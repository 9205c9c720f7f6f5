/*
 * An objective met while the game is in a given state and, if one is named, a given location.
 * LoadParameters reads the condition and the update interval, OnLoaded starts a periodic watch,
 * and Update notifies the quest system whenever the check holds. GetObjectId separately finds a
 * portal that leads there.
 */
#include "quest/ActorInStateAndLocation.h"

#include "ai/services/ClientLocationManager.h"
#include "ai/services/LocationStatesLink.h"
#include "ai/services/ParkServices.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "quest/PortalSearch.h"
#include "quest/QuestSystem.h"

namespace {
constexpr uint32_t kLocalModeFlag = 1;
constexpr uint32_t kClientModeFlag = 2;

ErrorImpl& StateLocationLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\ActorObjectives", line);
}
} // namespace

void ActorInStateAndLocation::OnLoaded(XMLDocument* /*xml*/)
{
    // Started here and not earlier because the interval comes from the loaded parameters. The name
    // is unique per objective, so several of this class can be watched at once.
    m_watch.Start(GetUniqueCallbackName("ActorInStateAndLocation::Update"), this,
                  &ActorInStateAndLocation::Update, m_ulNumUpdateTicks);
}

bool ActorInStateAndLocation::IsInStateAndLocation() const
{
    if (PortalSearch::CurrentStateName() != m_sState)
    {
        return false;
    }
    // Without a location the state alone decides.
    if (m_sLocation.empty())
    {
        return true;
    }
    // A local game's location is that of its current location state; a
    // client's the one its location manager holds.
    if (TestAppFlag(kLocalModeFlag))
    {
        const LocationStatesLink* states = PARKSERVICES().locationStates;
        WString location;
        // A missing service or a failed lookup counts as not being there.
        return states && states->GetCurrentLocation(location) && location == m_sLocation;
    }
    // With neither mode flag set, a named location is never matched.
    const ClientLocationManager* client = PARKSERVICES().client;
    return TestAppFlag(kClientModeFlag) && client &&
           client->GetCurrentLocation() == WideToNarrow(m_sLocation);
}

bool ActorInStateAndLocation::Update(const EventData& /*event*/)
{
    if (IsInStateAndLocation())
    {
        // The objective passes itself as the event, at every update that finds the condition true.
        QUESTSYSTEM().NotifyObjective(this);
    }
    return false;
}

uint32_t ActorInStateAndLocation::GetObjectId() const
{
    const String location = WideToNarrow(m_sLocation);
    // Already at the target, so there is nothing to point at.
    if (PortalSearch::CurrentStateName() == m_sState &&
        (location.empty() || PortalSearch::CurrentLocationName() == location))
    {
        return 0;
    }
    // A portal matches when it leads to the wanted state and, if a location is named, when the
    // location reached through its target is that one.
    return PortalSearch::FindPortal([&](const String& state, const String& target) {
        return state == m_sState &&
               (location.empty() || PortalSearch::ReachedLocation(state, target) == location);
    });
}

bool ActorInStateAndLocation::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "state", m_sState))
    {
        StateLocationLog(__LINE__).Console("Could not load state");
        return false;
    }
    String location;
    // Widened only when the tag is present, so an absent one leaves m_sLocation as it was.
    if (xml->GetParameter(true, "location", location))
    {
        m_sLocation = NarrowToWide(location);
    }
    xml->GetParameter(true, "updateticks", m_ulNumUpdateTicks);
    return true;
}

bool ActorInStateAndLocation::SaveParameters(XMLDocument* xml)
{
    if (!xml->Parameter("state", m_sState))
    {
        StateLocationLog(__LINE__).Console("Could not save m_sState");
        return false;
    }
    if (!m_sLocation.empty() && !xml->Parameter("location", WideToNarrow(m_sLocation)))
    {
        StateLocationLog(__LINE__).Console("Could not save m_sLocation");
        return false;
    }
    // An interval of 1 is left out of the save.
    if (m_ulNumUpdateTicks != 1 && !xml->Parameter("updateticks", m_ulNumUpdateTicks))
    {
        StateLocationLog(__LINE__).Console("Could not save m_ulNumUpdateTicks");
        return false;
    }
    return true;
}
