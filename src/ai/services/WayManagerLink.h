#pragma once
// What park objects need of the way manager: the waypoints of ways and the
// bookkeeping of waypoints that go away.

#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <vector>

class WayManagerLink
{
public:
    virtual ~WayManagerLink() = default;

    // The waypoint ids of the way; false when there are none.
    virtual bool CollectWaypoints(const GameObject& way,
                                  std::vector<uint32_t>& waypoints) const = 0;
    // removedItself is true for a removed waypoint object, false for the
    // waypoints of a removed way.
    virtual void DetachWaypoint(uint32_t waypointId, bool removedItself) = 0;
    // The way named by the object's WAYID, or null.
    virtual GameObjectPtr GetWayOf(const GameObject& object) const = 0;
    virtual bool IsWayOfType(const GameObject& object, int32_t wayType) const = 0;
};
