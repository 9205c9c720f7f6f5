#pragma once
// Finds the portal through which the player reaches a location or a state:
// single-target portals (PORTAL: TARGETSTATE, TARGETLOCATION) before
// multi-target ones (MULTITARGETPORTAL: TARGETSTATELIST, TARGETLOCATIONLIST),
// entry by entry. Also names the location of an application state.

#include "core/Strings.h"

#include <cstdint>
#include <functional>

class PortalSearch
{
public:
    // Gets a portal entry's target state and target location; true when the
    // entry leads where the caller wants.
    using EntryTest = std::function<bool(const String& state, const String& location)>;

    // The id of the first portal with a matching entry; 0 when none. Only
    // indexes present in both lists of a portal are entries.
    static uint32_t FindPortal(const EntryTest& test);
    // The location of the named state when it is a location state, else its
    // name.
    static String StateLocationName(const String& state);
    // The name of the application's current state; empty when unknown.
    static String CurrentStateName();
    // The location name of the current state.
    static String CurrentLocationName();
    // Where an entry leads: its location, or the location name of its state.
    static String ReachedLocation(const String& state, const String& location)
    {
        return location.empty() ? StateLocationName(state) : location;
    }
};
