/*
 * Checks on a timer whether the game is in the wanted state and location, and posts the objective
 * when it is. Where the location is read from depends on the application flags. GetObjectId makes
 * its own comparison through PortalSearch and offers a portal only while the player is elsewhere.
 */
#include "quest/objectives/actor/ActorInStateAndLocation.h"

#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "core/StringConvert.h"
#include "park/ParkServices.h"
#include "park/online/ClientLocationManagerLink.h"
#include "park/online/LocationStatesLink.h"
#include "quest/objectives/StateLocationTags.h"
#include "quest/objects/PortalSearch.h"

namespace {
// Selects the location states rather than the client's location manager as the source of the
// location.
constexpr uint32_t kLocalModeFlag = 1;
} // namespace

void ActorInStateAndLocation::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.StartPosting(
        GetUniqueCallbackName("ActorInStateAndLocation::Update"), *this,
        [this] { return IsInStateAndLocation(); }, m_tags.updateTicks);
}

bool ActorInStateAndLocation::IsInStateAndLocation() const
{
    if (PortalSearch::CurrentStateName() != m_tags.state)
    {
        return false;
    }
    // Without a location the state alone decides, and neither location source is consulted.
    if (m_tags.location.empty())
    {
        return true;
    }
    // A local game's location is that of its current location state; a
    // client's the one its location manager holds.
    if (TestAppFlag(kLocalModeFlag))
    {
        const LocationStatesLink* states = PARKSERVICES().locationStates;
        WString location;
        // The order matters: the link is tested before it is used, and the location is compared
        // only after the call has reported success.
        return states && states->GetCurrentLocation(location) && location == m_tags.location;
    }
    const ClientLocationManagerLink* client = PARKSERVICES().client;
    // Outside local mode the check fails unless the client role is set and the link exists. The
    // wanted name is narrowed to compare with the one held there.
    return TestAppFlag(kClientRole) && client &&
           client->GetCurrentLocation() == WideToNarrow(m_tags.location);
}

uint32_t ActorInStateAndLocation::GetObjectId() const
{
    const String location = WideToNarrow(m_tags.location);
    // Already in place, so there is no portal to point at.
    if (PortalSearch::CurrentStateName() == m_tags.state &&
        (location.empty() || PortalSearch::CurrentLocationName() == location))
    {
        return 0;
    }
    // Without a location any portal into the state will do; otherwise the location it reaches must
    // match too.
    return PortalSearch::FindPortal([&](const String& state, const String& target) {
        return state == m_tags.state &&
               (location.empty() || PortalSearch::ReachedLocation(state, target) == location);
    });
}

QuestParameters ActorInStateAndLocation::Parameters()
{
    return m_tags.Parameters();
}
