#pragma once
// The way manager as park objects, the developer tools and the way editor
// reach it: the waypoints of ways, the bookkeeping of waypoints that go away,
// the way an object follows, and making and editing ways and waypoints. Ids 0
// stand for failure or none. The economy's WayManager implements it.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/AnimCode.h"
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

    // The lowest id of a way with that OBJECTNAME, else 0.
    virtual uint32_t FindWay(const WString& name) const = 0;
    virtual uint32_t CreateWay(const WString& name, bool loop, int32_t type) = 0;
    // The copy is named after the source with "_copy"; 0 when that name is taken.
    virtual uint32_t CopyWay(uint32_t wayId) = 0;
    // Appends a new waypoint and plans the previous waypoint's path to it.
    virtual uint32_t AddWaypoint(uint32_t wayId, const NiPoint3& position, float heading,
                                 AnimCode targetAnimation, float duration, int32_t key,
                                 uint32_t targetObjectId, const WString& music) = 0;
    virtual bool InsertWaypoint(uint32_t wayId, uint32_t waypointId, uint16_t index) = 0;
    virtual bool RemoveWaypoint(uint32_t waypointId, bool updateWay) = 0;
    virtual std::vector<uint32_t> GetWaypointList(uint32_t wayId) const = 0;
    // The waypoint's 16-bit index in its way; 0xFFFF when it is in none.
    virtual uint16_t GetWaypointIndex(uint32_t waypointId) const = 0;
    // A heading below 0 moves without turning.
    virtual bool MoveWaypoint(const GameObjectPtr& waypoint, const NiPoint3& position,
                              float heading) = 0;
    virtual bool PlaceWaypointOnCircle(const GameObjectPtr& waypoint) = 0;
    virtual bool UpdateWaypointPath(const GameObjectPtr& waypoint) = 0;
    virtual bool UpdateWay(uint32_t wayId) = 0;
};
