#pragma once
// What park objects need of the way manager: the waypoints of ways, the
// bookkeeping of waypoints that go away and the way an object follows.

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
    // The waypoint at the object's waypoint index on its current way, or null.
    virtual GameObjectPtr GetCurrentWayPoint(const GameObject& object) const = 0;
    // The waypoint's index in its parent way's list of waypoints; -1 when
    // it is not listed there.
    virtual int32_t GetWayPointIndex(const GameObject& waypoint) const = 0;
    // Puts the object on the way at the index (its previous index one less).
    virtual void SetObjectWay(GameObject& object, uint32_t wayId, int32_t index) = 0;
};
