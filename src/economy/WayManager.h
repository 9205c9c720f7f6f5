#pragma once
// Named ways: ordered routes of waypoints that actors follow. Ways and
// waypoints are game objects of the folder "misc" (records "way" and
// "waypoint"); the manager keeps no list of its own but walks the objects
// flagged WAY, creates, copies and edits ways, and keeps each waypoint's
// planned path to the next one up to date. Ids 0 and null handles stand for
// failure or none. Main thread only.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "park/world/WayManagerLink.h"

#include <cstdint>
#include <vector>

class WayManager : public WayManagerLink
{
public:
    // Indices are 16-bit: this one stands for none.
    static constexpr uint16_t kNoIndex = 0xFFFF;
    static constexpr size_t kMaxWaypoints = 65535;

    // Removes the key callbacks named "WayManager::HandleEvents" (game shutdown).
    void Release();
    void ToggleDebugIndications();
    bool GetDebugIndications() const { return m_debugIndications; }

    uint32_t FindWay(const WString& name) const override;
    uint32_t CreateWay(const WString& name, bool loop, int32_t type) override;
    uint32_t CopyWay(uint32_t wayId) override;
    // A waypoint in no way yet.
    uint32_t CreateWaypoint(const NiPoint3& position, const WString& music, float heading,
                            AnimCode targetAnimation, float duration, int32_t key,
                            uint32_t targetObjectId);
    // Plans the previous waypoint's path to the new one; 0 when that fails
    // (the waypoint stays appended) or the way holds 65,535 waypoints already.
    uint32_t AppendWaypoint(uint32_t wayId, uint32_t waypointId);
    uint32_t AddWaypoint(uint32_t wayId, const NiPoint3& position, float heading,
                         AnimCode targetAnimation, float duration, int32_t key,
                         uint32_t targetObjectId, const WString& music) override;
    bool InsertWaypoint(uint32_t wayId, uint32_t waypointId, uint16_t index) override;
    bool RemoveWaypoint(uint32_t waypointId, bool updateWay) override;

    GameObjectPtr GetWaypoint(uint32_t wayId, uint16_t index) const;
    GameObjectPtr GetWaypoint(const GameObjectPtr& way, uint16_t index) const;
    bool GetWaypoints(uint32_t wayId, std::vector<GameObjectPtr>& waypoints) const;
    STDvector<uint32_t> GetWaypointList(uint32_t wayId) const override;
    uint16_t GetWaypointIndex(uint32_t waypointId) const override;
    bool IsLastWaypointIndex(uint32_t wayId, uint16_t index) const;
    bool IsLastWaypoint(const GameObjectPtr& waypoint) const;
    static bool NeedsPlayerInput(const GameObjectPtr& waypoint);

    bool MoveWaypoint(const GameObjectPtr& waypoint, const NiPoint3& position,
                      float heading) override;
    bool PlaceWaypointOnCircle(const GameObjectPtr& waypoint) override;
    bool UpdateWaypointPath(const GameObjectPtr& waypoint) override;
    bool UpdateWay(uint32_t wayId) override;
    void SetWaypointIndication(const GameObjectPtr& waypoint, bool next, bool input, bool succeeded,
                               bool failed);

    static void StartWay(uint16_t index, uint32_t wayId, const GameObjectPtr& actor);
    static GameObjectPtr GetActorWay(const GameObjectPtr& actor);
    GameObjectPtr GetActorCurrentWaypoint(const GameObjectPtr& actor) const;
    static int32_t GetWayType(const WString& name);
    static WString GetWayTypeName(int32_t type);

    // The link's names.
    bool CollectWaypoints(const GameObject& way, std::vector<uint32_t>& waypoints) const override;
    void DetachWaypoint(uint32_t waypointId, bool removedItself) override
    {
        RemoveWaypoint(waypointId, removedItself);
    }
    GameObjectPtr GetWayOf(const GameObject& object) const override;
    bool IsWayOfType(const GameObject& object, int32_t wayType) const override;
    // The link's names for the actor's current waypoint, a waypoint's index
    // (-1 when unlisted) and starting an object on a way.
    GameObjectPtr GetCurrentWayPoint(const GameObject& object) const override
    {
        return GetActorCurrentWaypoint(GAMEOBJECTMANAGER().FindObject(object.id));
    }
    int32_t GetWayPointIndex(const GameObject& waypoint) const override
    {
        const uint16_t index = GetWaypointIndex(waypoint.id);
        return index == kNoIndex ? -1 : index;
    }
    void SetObjectWay(GameObject& object, uint32_t wayId, int32_t index) override
    {
        StartWay(static_cast<uint16_t>(index), wayId, GAMEOBJECTMANAGER().FindObject(object.id));
    }

private:
    // The way object of the id, null when the id names no way.
    static GameObjectPtr FindWayObject(uint32_t wayId);
    static STDvector<uint32_t>* GetList(const GameObjectPtr& way);

    bool m_debugIndications = false;
};
