#pragma once
// What park objects need of the game's location states: the portal through
// which an actor left a location, so that it can come back through it, and
// the location the current state shows.

#include "core/Strings.h"

#include <cstdint>

class LocationStatesLink
{
public:
    virtual ~LocationStatesLink() = default;

    // Asks the application's current state, when it is a location state, for
    // the portal id it stored for the pair. False when the current state is not
    // a location state or holds no portal for the pair.
    virtual bool FindPortalId(const WString& location, const String& state,
                              uint32_t& portalId) const = 0;
    // The location name of the application's current state; false when that
    // state is no location state.
    virtual bool GetCurrentLocation(WString& location) const = 0;
    // The name of the application's current state.
    virtual String GetCurrentStateName() const = 0;
    // Whether the name is one of the application's location and mode state
    // names (exact; the name need not have a registered state).
    virtual bool NamesLocationState(const String& name) const = 0;
    // The location of the registered state of that name; false when there is
    // no such state or it is no location state.
    virtual bool GetStateLocation(const String& stateName, WString& location) const = 0;
};
