/*
 * Searches the portals for an entry that passes the caller's test, and names states and locations.
 * PortalTargets brings both kinds of portal into the same pair of lists, so FindPortal needs a
 * single loop. The naming methods ask the location states service and have a fallback when it is
 * absent.
 */
#include "quest/objects/PortalSearch.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"
#include "quest/objects/ObjectSelection.h"

#include <algorithm>

namespace {
const STDvector<String> kNoTargets;

// The object's target states and locations, by its portal flag.
std::pair<STDvector<String>, STDvector<String>> PortalTargets(const GameObject& portal)
{
    // Tested first, so an object with both flags is read by its single target.
    if (portal.GetFlag(PORTAL))
    {
        const String* state = portal.FindVariableQuiet<String>(TARGETSTATE);
        const String* location = portal.FindVariableQuiet<String>(TARGETLOCATION);
        // Both lists get exactly one element, with an empty text for a missing variable. Such a
        // portal still has an entry, and the caller's test may see empty texts.
        return {{state ? *state : String()}, {location ? *location : String()}};
    }
    if (portal.GetFlag(MULTITARGETPORTAL))
    {
        const auto* states = portal.FindVariableQuiet<STDvector<String>>(TARGETSTATELIST);
        const auto* locations = portal.FindVariableQuiet<STDvector<String>>(TARGETLOCATIONLIST);
        return {states ? *states : kNoTargets, locations ? *locations : kNoTargets};
    }
    return {};
}
} // namespace

uint32_t PortalSearch::FindPortal(const EntryTest& test)
{
    // The flag order outranks the ids: a matching single-target portal with id 90 is found before
    // a multi-target one with id 5. Within a flag the lowest id wins.
    for (const HashKey flag : {PORTAL, MULTITARGETPORTAL})
    {
        for (const GameObjectPtr& portal : ObjectSelection::FlaggedObjects(flag))
        {
            const auto [states, locations] = PortalTargets(*portal);
            // Lists out of step: an index missing from one list is no entry.
            const size_t entries = std::min(states.size(), locations.size());
            // Three states and two locations give entries 0 and 1; the third state is not tested.
            for (size_t j = 0; j < entries; ++j)
            {
                if (test(states[j], locations[j]))
                {
                    return portal->id;
                }
            }
        }
    }
    return 0;
}

// The state's own name is the answer both when it has no location and when the service is absent.
String PortalSearch::StateLocationName(const String& state)
{
    WString location;
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    if (states && states->GetStateLocation(state, location))
    {
        return WideToNarrow(location);
    }
    return state;
}

String PortalSearch::CurrentStateName()
{
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    return states ? states->GetCurrentStateName() : String();
}

String PortalSearch::CurrentLocationName()
{
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    if (!states)
    {
        return {};
    }
    WString location;
    if (states->GetCurrentLocation(location))
    {
        return WideToNarrow(location);
    }
    // A current state without a location is named by the state itself; only a missing service
    // gives an empty text above.
    return states->GetCurrentStateName();
}
