#pragma once
// The consistency check of a waypoint that the way editor runs whenever it
// shows or applies one: a target animation needs a duration and something
// that starts it, a player input excludes the auto action and needs an
// animation. The first rule broken goes to the debug log; nothing is blocked.

#include <cstdint>

namespace WaypointCheck {
// The values the rules read.
struct WaypointValues
{
    int32_t targetAnimation = 0;
    float targetDuration = 0.0F;
    int32_t walkAnimation = 0;
    bool autoAction = false;
    // A target key or a mouse gesture is set.
    bool inputRequired = false;
};

// The number of the first rule broken (1 to 4), 0 when the waypoint passes.
int BrokenRule(const WaypointValues& values);
// Checks the waypoint object of the id and logs the broken rule's message;
// the rule's number, 0 when it passes or there is no such object.
int CheckWaypoint(uint32_t waypointId);
} // namespace WaypointCheck
