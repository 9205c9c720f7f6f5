/*
 * Creates, copies and edits ways, each an object whose WAYPOINTLIST holds waypoint ids in walking
 * order, while a waypoint points back to its way through WAYPARENTID. Index lookups start from
 * that back reference, so the list and the parent id have to change together. An edit changes the
 * list first and then replans the affected paths through UpdateWaypointPath, which takes its
 * destination from the next waypoint's translation. Actors hold their own progress in variables
 * that StartWay writes and GetActorCurrentWaypoint reads. Variables are reached through helpers
 * that tolerate their absence, so a missing one reads as a fallback and a write to it is dropped.
 */
#include "economy/WayManager.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/StringConvert.h"
#include "economy/MissingLink.h"
#include "economy/items/ItemObjects.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MiscFolder.h"
#include "park/ParkServices.h"
#include "park/ui/DialogSystemLink.h"
#include "park/ui/GuiMouseGesturesLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr char kWayManagerCallback[] = "WayManager::HandleEvents";

// Returns a copy of the variable, or the fallback when the object lacks it. Callers that must tell
// a missing value from a real one pass a fallback outside the valid range, such as -1 for the
// circle angle or kNoIndex for the current waypoint.
template <typename T> T WayValue(const GameObject& object, HashKey key, T fallback = T())
{
    const T* value = object.FindVariableQuiet<T>(key);
    return value ? *value : fallback;
}

// Writes the value when the object has the variable.
template <typename T> void WaySet(GameObject& object, HashKey key, const T& value)
{
    if (T* variable = object.FindVariableQuiet<T>(key))
    {
        *variable = value;
    }
}

// Leaves the target's value alone when the source lacks the variable, and never adds a variable to
// the target, since the write goes through WaySet.
template <typename T> void WayCopy(GameObject& target, const GameObject& source, HashKey key)
{
    if (const T* value = source.FindVariableQuiet<T>(key))
    {
        WaySet(target, key, *value);
    }
}

// Takes the line from the caller's __LINE__, so that the log entry points at the failing step and
// not at this helper.
ErrorImpl& WayLog(uint32_t line)
{
    return ERRORLOG().At(u"WayManager", line);
}

// Reports a missing dialog system and returns null. The refresh helpers then do nothing, so an
// edit of a way succeeds without the dialogs.
DialogSystemLink* WayDialogs()
{
    DialogSystemLink* dialogs = PARKSERVICES().dialogs;
    if (!dialogs)
    {
        ReportMissingLink("DIALOGSYSTEM");
    }
    return dialogs;
}

void RefreshWayList()
{
    if (DialogSystemLink* dialogs = WayDialogs())
    {
        dialogs->RefreshWayList();
    }
}

void RefreshWaypointList()
{
    if (DialogSystemLink* dialogs = WayDialogs())
    {
        dialogs->RefreshWaypointList();
    }
}

// Takes a snapshot of the flagged objects in a fixed order, so that searches and walks do not
// depend on the order of the manager's container. Null entries are dropped first because the sort
// reads the id of each handle.
std::vector<GameObjectPtr> WaysByAscendingId()
{
    std::vector<GameObjectPtr> ways;
    for (const auto& entry : GAMEOBJECTMANAGER().ObjectsWithFlag(WAY))
    {
        if (entry.second)
        {
            ways.push_back(entry.second);
        }
    }
    std::sort(ways.begin(), ways.end(),
              [](const GameObjectPtr& a, const GameObjectPtr& b) { return a->id < b->id; });
    return ways;
}
} // namespace

// Accepts an id only when its object carries a waypoint list. For a handle returned here GetList
// therefore finds a list, which is why CopyWay and UpdateWay dereference its result without a
// test.
GameObjectPtr WayManager::FindWayObject(uint32_t wayId)
{
    GameObjectPtr way = wayId ? GAMEOBJECTMANAGER().FindObject(wayId) : GameObjectPtr();
    return way && way->HasVariable<STDvector<uint32_t>>(WAYPOINTLIST) ? way : GameObjectPtr();
}

// The pointer leads into the way's own variable: writing through it edits the way, and code that
// loops while the list may change has to take a copy first.
STDvector<uint32_t>* WayManager::GetList(const GameObjectPtr& way)
{
    return way ? way->FindVariableQuiet<STDvector<uint32_t>>(WAYPOINTLIST) : nullptr;
}

void WayManager::Release()
{
    EventSystem& events = EVENTSYSTEM();
    // Each removal names one event type, so the three key events need a call of their own under
    // the shared callback name.
    for (const int32_t type : {evtKeyPress, evtKeyRepeat, evtKeyRelease})
    {
        events.RemoveCallback(type, kWayManagerCallback);
    }
}

// Flips the flag, then applies it to the waypoints of all ways as both the "next" and the "input"
// indication. Switching off thus clears the key texts and hides a shown gesture, and either
// direction also clears a succeeded or failed mark.
void WayManager::ToggleDebugIndications()
{
    m_debugIndications = !m_debugIndications;
    for (const GameObjectPtr& way : WaysByAscendingId())
    {
        std::vector<GameObjectPtr> waypoints;
        GetWaypoints(way->id, waypoints);
        for (const GameObjectPtr& waypoint : waypoints)
        {
            SetWaypointIndication(waypoint, m_debugIndications, m_debugIndications, false, false);
        }
    }
}

// Compares whole names and returns the first match in ascending id order, so the lowest id wins
// should two ways share a name.
uint32_t WayManager::FindWay(const WString& name) const
{
    for (const GameObjectPtr& way : WaysByAscendingId())
    {
        if (WayValue<WString>(*way, OBJECTNAME) == name)
        {
            return way->id;
        }
    }
    return 0;
}

// Names are unique among ways: a name in use gives 0 and creates nothing. The new way starts with
// an empty list and gets its waypoints through AppendWaypoint or InsertWaypoint.
uint32_t WayManager::CreateWay(const WString& name, bool loop, int32_t type)
{
    if (FindWay(name) != 0)
    {
        WayLog(__LINE__).Debug("Could not create Way, Name already exists!");
        return 0;
    }
    const GameObjectPtr way = CreateItemObject(u"way", kMiscFolder);
    if (!way)
    {
        return 0;
    }
    // The record does not name its objects: the way may get the variable here.
    if (!way->HasVariable<WString>(OBJECTNAME))
    {
        way->AddVariable<WString>("objectname", name);
    }
    WaySet(*way, OBJECTNAME, name);
    WaySet(*way, WAYLOOP, loop);
    WaySet(*way, WAYPOINTLIST, STDvector<uint32_t>());
    WaySet(*way, WAYTYPE, GameInt(type));
    RefreshWayList();
    return way->id;
}

// Builds a second way with its own waypoint objects, so later edits of one do not move the other.
// The name gets "_copy" appended and must be free: copying "A" twice gives "A_copy" and then 0,
// while copying "A_copy" gives "A_copy_copy".
uint32_t WayManager::CopyWay(uint32_t wayId)
{
    const GameObjectPtr source = FindWayObject(wayId);
    if (!source)
    {
        return 0;
    }
    const uint32_t copyId =
        CreateWay(WayValue<WString>(*source, OBJECTNAME) + u"_copy",
                  WayValue<bool>(*source, WAYLOOP), WayValue<GameInt>(*source, WAYTYPE));
    if (copyId == 0)
    {
        return 0;
    }
    // A copy of the list: appending to the copy must not disturb the walk.
    const STDvector<uint32_t> list = *GetList(source);
    for (size_t i = 0; i < list.size(); ++i)
    {
        const GameObjectPtr from = GAMEOBJECTMANAGER().FindObject(list[i]);
        if (!from)
        {
            // A listed id whose object is gone is left out, so the copy can be shorter than the
            // source and its indices can shift.
            continue;
        }
        const uint32_t newId =
            AddWaypoint(copyId, WayValue<NiPoint3>(*from, TRANSLATION), GetObjectHeading(from),
                        WayValue<AnimCode>(*from, WAYPOINTTARGETANIMATION, ANIM_NONE),
                        WayValue<float>(*from, WAYPOINTTARGETDURATION),
                        WayValue<int32_t>(*from, WAYPOINTTARGETKEY),
                        WayValue<uint32_t>(*from, WAYPOINTTARGETOBJECTID),
                        WayValue<WString>(*from, WAYPOINTTARGETMUSIC));
        const GameObjectPtr to = newId ? GAMEOBJECTMANAGER().FindObject(newId) : GameObjectPtr();
        if (!to)
        {
            WayLog(__LINE__).Debug("failed to copy waypoint #", static_cast<uint32_t>(i));
            continue;
        }
        // These values have to be in place before the next round: appending the next waypoint
        // plans the path that starts at this one, and that planning reads the circle path's turn
        // ratio and section length.
        WayCopy<float>(*to, *from, WAYPOINTTARGETDURATION);
        WayCopy<AnimCode>(*to, *from, WALKANIM);
        WayCopy<AnimCode>(*to, *from, WAYPOINTTARGETANIMATION);
        WayCopy<int32_t>(*to, *from, WAYPOINTTARGETKEY);
        WayCopy<bool>(*to, *from, WAYPOINTPLAYERAUTONAVIGATION);
        WayCopy<bool>(*to, *from, WAYPOINTPLAYERAUTOACTION);
        WayCopy<uint32_t>(*to, *from, WAYPOINTTARGETOBJECTID);
        WayCopy<NiPoint3>(*to, *from, WAYPOINTTARGETMOUSEGESTURE);
        WayCopy<float>(*to, *from, WAYPOINTCIRCLERADIUS);
        WayCopy<GameInt>(*to, *from, WAYPOINTCIRCLEANGLE);
        WayCopy<NiPoint3>(*to, *from, WAYPOINTCIRCLECENTER);
        WayCopy<float>(*to, *from, WAYPOINTCIRCLEPATHTURNRATIO);
        WayCopy<GameInt>(*to, *from, WAYPOINTCIRCLEPATHSECTIONLENGTH);
        WayCopy<WString>(*to, *from, WAYPOINTTARGETMUSIC);
        // Needs the radius, angle and centre copied above. For a waypoint without a valid circle
        // it returns false and changes nothing, so the ignored result leaves the copy at the
        // source's position.
        PlaceWaypointOnCircle(to);
    }
    return copyId;
}

// Leaves WAYPARENTID untouched; the waypoint joins a way only when AppendWaypoint or
// InsertWaypoint lists it.
uint32_t WayManager::CreateWaypoint(const NiPoint3& position, const WString& music, float heading,
                                    AnimCode targetAnimation, float duration, int32_t key,
                                    uint32_t targetObjectId)
{
    const GameObjectPtr waypoint =
        AppGameObject::CreateObject(u"waypoint", kMiscFolder, position, heading, true, 0, 0, 0);
    if (!waypoint)
    {
        return 0;
    }
    WaySet(*waypoint, WAYPOINTTARGETANIMATION, targetAnimation);
    WaySet(*waypoint, WAYPOINTTARGETDURATION, duration);
    WaySet(*waypoint, WAYPOINTTARGETOBJECTID, targetObjectId);
    WaySet(*waypoint, WAYPOINTTARGETMUSIC, music);
    WaySet(*waypoint, WAYPOINTTARGETKEY, key);
    return waypoint->id;
}

// Adds the id at the end and plans the path that leads to it, which belongs to the waypoint before
// it. Appending 9 to {5, 7} gives {5, 7, 9}; 9 has index 2, so the path of 7 is planned. A first
// waypoint has no predecessor and needs no planning.
uint32_t WayManager::AppendWaypoint(uint32_t wayId, uint32_t waypointId)
{
    const GameObjectPtr way = FindWayObject(wayId);
    const GameObjectPtr waypoint =
        waypointId ? GAMEOBJECTMANAGER().FindObject(waypointId) : GameObjectPtr();
    STDvector<uint32_t>* list = GetList(way);
    if (!list || !waypoint)
    {
        return 0;
    }
    // A 16-bit index must reach every waypoint, and 0xFFFF means none.
    if (list->size() >= kMaxWaypoints)
    {
        WayLog(__LINE__).Debug("Could not append waypoint, the way is full!");
        return 0;
    }
    list->push_back(waypointId);
    // Must come before the index lookup below, because GetWaypointIndex finds the way through this
    // variable.
    WaySet(*waypoint, WAYPARENTID, wayId);
    if (list->size() >= 2)
    {
        const uint16_t index = GetWaypointIndex(waypointId);
        const GameObjectPtr previous =
            index != kNoIndex && index > 0 ? GetWaypoint(way, index - 1) : GameObjectPtr();
        if (!UpdateWaypointPath(previous))
        {
            WayLog(__LINE__).Debug("Error while appending waypoint to way");
            return 0;
        }
    }
    RefreshWaypointList();
    return waypointId;
}

uint32_t WayManager::AddWaypoint(uint32_t wayId, const NiPoint3& position, float heading,
                                 AnimCode targetAnimation, float duration, int32_t key,
                                 uint32_t targetObjectId, const WString& music)
{
    // Tests the way before creating anything, so that an unknown way id does not leave a waypoint
    // object behind.
    if (!FindWayObject(wayId))
    {
        return 0;
    }
    return AppendWaypoint(wayId, CreateWaypoint(position, music, heading, targetAnimation, duration,
                                                key, targetObjectId));
}

// Puts the waypoint before the one now at the index: inserting 9 at index 1 of {5, 7} gives {5, 9,
// 7}. An index at or past the end appends instead, which also covers an empty way and kNoIndex.
bool WayManager::InsertWaypoint(uint32_t wayId, uint32_t waypointId, uint16_t index)
{
    const GameObjectPtr way = FindWayObject(wayId);
    const GameObjectPtr waypoint =
        waypointId ? GAMEOBJECTMANAGER().FindObject(waypointId) : GameObjectPtr();
    STDvector<uint32_t>* list = GetList(way);
    if (!list || !waypoint)
    {
        return false;
    }
    if (index >= list->size())
    {
        return AppendWaypoint(wayId, waypointId) != 0;
    }
    if (list->size() >= kMaxWaypoints)
    {
        return false;
    }
    list->insert(list->begin() + index, waypointId);
    WaySet(*waypoint, WAYPARENTID, wayId);
    // Both the path into the new waypoint and the path out of it are new, so the whole way is
    // replanned. UpdateWay returns false only when the way is not found; a path that cannot be
    // planned does not make the insertion fail.
    if (list->size() >= 2 && !UpdateWay(wayId))
    {
        return false;
    }
    RefreshWaypointList();
    return true;
}

// Detaches the waypoint from its way but does not delete the object. With updateWay false no path
// is replanned, which leaves that to the caller, for example after several removals.
bool WayManager::RemoveWaypoint(uint32_t waypointId, bool updateWay)
{
    const GameObjectPtr waypoint =
        waypointId ? GAMEOBJECTMANAGER().FindObject(waypointId) : GameObjectPtr();
    if (!waypoint)
    {
        return false;
    }
    const uint32_t wayId = WayValue<uint32_t>(*waypoint, WAYPARENTID);
    STDvector<uint32_t>* list = GetList(FindWayObject(wayId));
    // Without a list the iterator is only a placeholder; the test below checks the list first and
    // so never compares it.
    const auto entry =
        list ? std::find(list->begin(), list->end(), waypointId) : STDvector<uint32_t>::iterator();
    if (!list || entry == list->end())
    {
        return false;
    }
    list->erase(entry);
    // Clears the back reference along with the list entry, so that index lookups no longer lead to
    // the old way.
    WaySet(*waypoint, WAYPARENTID, uint32_t{0});
    RefreshWaypointList();
    return updateWay ? UpdateWay(wayId) : true;
}

GameObjectPtr WayManager::GetWaypoint(const GameObjectPtr& way, uint16_t index) const
{
    const STDvector<uint32_t>* list = GetList(way);
    // The list never grows past kMaxWaypoints through this class, so kNoIndex is always out of
    // range here and yields null like any other bad index.
    if (!list || index >= list->size())
    {
        return GameObjectPtr();
    }
    return GAMEOBJECTMANAGER().FindObject((*list)[index]);
}

GameObjectPtr WayManager::GetWaypoint(uint32_t wayId, uint16_t index) const
{
    return GetWaypoint(FindWayObject(wayId), index);
}

// Keeps list positions: an id whose object is not found should be expected as an entry to check,
// not as a gap closed up. The output is cleared even when the way is unknown and false is
// returned.
bool WayManager::GetWaypoints(uint32_t wayId, std::vector<GameObjectPtr>& waypoints) const
{
    waypoints.clear();
    const STDvector<uint32_t>* list = GetList(FindWayObject(wayId));
    if (!list)
    {
        return false;
    }
    for (const uint32_t id : *list)
    {
        waypoints.push_back(GAMEOBJECTMANAGER().FindObject(id));
    }
    return true;
}

STDvector<uint32_t> WayManager::GetWaypointList(uint32_t wayId) const
{
    const STDvector<uint32_t>* list = GetList(FindWayObject(wayId));
    return list ? *list : STDvector<uint32_t>();
}

// False covers both an empty way and an object that is no way; the output is empty in either case.
bool WayManager::CollectWaypoints(const GameObject& way, std::vector<uint32_t>& waypoints) const
{
    const STDvector<uint32_t> list = GetWaypointList(way.id);
    waypoints.assign(list.begin(), list.end());
    return !waypoints.empty();
}

// Searches only the list of the way named by the waypoint's WAYPARENTID. A waypoint without a
// parent, or one its parent does not list, gives kNoIndex.
uint16_t WayManager::GetWaypointIndex(uint32_t waypointId) const
{
    const GameObjectPtr waypoint =
        waypointId ? GAMEOBJECTMANAGER().FindObject(waypointId) : GameObjectPtr();
    const STDvector<uint32_t>* list =
        waypoint ? GetList(FindWayObject(WayValue<uint32_t>(*waypoint, WAYPARENTID))) : nullptr;
    if (!list)
    {
        return kNoIndex;
    }
    const auto entry = std::find(list->begin(), list->end(), waypointId);
    const size_t index = static_cast<size_t>(entry - list->begin());
    return entry == list->end() || index >= kNoIndex ? kNoIndex : static_cast<uint16_t>(index);
}

bool WayManager::IsLastWaypointIndex(uint32_t wayId, uint16_t index) const
{
    const STDvector<uint32_t>* list = GetList(FindWayObject(wayId));
    // The sum is done in size_t, so kNoIndex becomes 65,536, more than a full way's 65,535
    // entries. "None" is thus never taken for the last waypoint, and an empty list has no last
    // index.
    return list && list->size() == size_t{index} + 1;
}

bool WayManager::IsLastWaypoint(const GameObjectPtr& waypoint) const
{
    return waypoint && IsLastWaypointIndex(WayValue<uint32_t>(*waypoint, WAYPARENTID),
                                           GetWaypointIndex(waypoint->id));
}

// A key other than 0 or a gesture with any component other than zero counts as input.
bool WayManager::NeedsPlayerInput(const GameObjectPtr& waypoint)
{
    if (!waypoint)
    {
        return false;
    }
    const NiPoint3 gesture = WayValue<NiPoint3>(*waypoint, WAYPOINTTARGETMOUSEGESTURE);
    return WayValue<int32_t>(*waypoint, WAYPOINTTARGETKEY) != 0 || gesture.x != 0.0f ||
           gesture.y != 0.0f || gesture.z != 0.0f;
}

bool WayManager::IsWayOfType(const GameObject& object, int32_t wayType) const
{
    return WayValue<bool>(object, WAY) && WayValue<GameInt>(object, WAYTYPE) == wayType;
}

// Plans the path from this waypoint to the next one in its list. The last waypoint is stopped and
// counts as success, and the loop flag is not consulted here. False means no waypoint, no
// successor, or a successor on an invalid path position.
bool WayManager::UpdateWaypointPath(const GameObjectPtr& waypoint)
{
    if (!waypoint)
    {
        return false;
    }
    if (IsLastWaypoint(waypoint))
    {
        StopActor(waypoint);
        return true;
    }
    const uint16_t index = GetWaypointIndex(waypoint->id);
    const GameObjectPtr next =
        index == kNoIndex ? GameObjectPtr()
                          : GetWaypoint(WayValue<uint32_t>(*waypoint, WAYPARENTID), index + 1);
    if (!next)
    {
        return false;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const NiPoint3 target = WayValue<NiPoint3>(*next, TRANSLATION);
    // Rounds down and not towards zero, so that negative coordinates keep their cell: -0.3 becomes
    // -1, where a plain cast would give 0.
    const cPosition position = collision.PositionForPoint(
        static_cast<int32_t>(std::floor(target.x)), static_cast<int32_t>(std::floor(target.y)));
    if (!collision.IsPathPositionValid(position))
    {
        return false;
    }
    SetSmoothMode(waypoint, 2);
    const float turnRatio = WayValue<float>(*waypoint, WAYPOINTCIRCLEPATHTURNRATIO);
    const int32_t sectionLength = WayValue<GameInt>(*waypoint, WAYPOINTCIRCLEPATHSECTIONLENGTH);
    // The pair applies only when both values are positive; one alone is ignored.
    if (turnRatio > 0.0f && sectionLength > 0)
    {
        PathSmoothTurnRatio = turnRatio;
        PathSmoothSectionLength = sectionLength;
    }
    MoveToPositionDirect(waypoint, position, -1.0f, ANIM_REACHWAYPOINT, false);
    // The smoothing values are globals shared with other path planning. They go back to the
    // defaults right after the call, so an early return must not be added between setting and
    // resetting them.
    PathSmoothTurnRatio = kDefaultPathSmoothTurnRatio;
    PathSmoothSectionLength = kDefaultPathSmoothSectionLength;
    if (iPath* path = waypoint->GetPath())
    {
        bool found = false;
        const float heading = collision.GetPathEndHeading(path, found);
        if (found)
        {
            // Turns the waypoint itself to the heading at the end of its path, so planning can
            // replace a heading set shortly before.
            SetObjectRotation(waypoint, heading);
        }
    }
    return true;
}

// Replans in list order and stops at the first waypoint that fails, leaving the paths after it as
// they were. The result is still true: it says that the way exists, not that every path was
// planned.
bool WayManager::UpdateWay(uint32_t wayId)
{
    const GameObjectPtr way = FindWayObject(wayId);
    if (!way)
    {
        return false;
    }
    // Walks a copy, so a change to the way's list during planning cannot invalidate the loop.
    const STDvector<uint32_t> list = *GetList(way);
    for (const uint32_t id : list)
    {
        if (!UpdateWaypointPath(GAMEOBJECTMANAGER().FindObject(id)))
        {
            break;
        }
    }
    return true;
}

// Moves the waypoint, then replans the path leading to it and the one leaving it. A negative
// heading keeps the present one. A waypoint listed in no way has no path to plan, so the move is
// undone and false returned.
bool WayManager::MoveWaypoint(const GameObjectPtr& waypoint, const NiPoint3& position,
                              float heading)
{
    if (!waypoint)
    {
        return false;
    }
    const NiPoint3 oldPosition = WayValue<NiPoint3>(*waypoint, TRANSLATION);
    const float oldHeading = GetObjectHeading(waypoint);
    SetObjectTranslation(position, waypoint);
    if (heading >= 0.0f)
    {
        SetObjectRotation(waypoint, heading);
    }
    const uint16_t index = GetWaypointIndex(waypoint->id);
    const GameObjectPtr previous =
        index != kNoIndex && index > 0
            ? GetWaypoint(WayValue<uint32_t>(*waypoint, WAYPARENTID), index - 1)
            : GameObjectPtr();
    bool moved = false;
    if (previous)
    {
        // Both paths are planned, whatever the first gives.
        const bool before = UpdateWaypointPath(previous);
        moved = UpdateWaypointPath(waypoint) && before;
    }
    else
    {
        // Reached without a predecessor. A way's only waypoint is both first and last and has
        // nothing to plan, so its move succeeds at once.
        moved = IsLastWaypoint(waypoint) || UpdateWaypointPath(waypoint);
    }
    if (!moved)
    {
        SetObjectTranslation(oldPosition, waypoint);
        // Restored even when no heading was passed, because planning the waypoint's own path may
        // have turned it.
        SetObjectRotation(waypoint, oldHeading);
    }
    return moved;
}

// Computes the position from centre, radius and an angle in degrees, then leaves the move and the
// replanning to MoveWaypoint. With centre (100, 100, 0), radius 10 and angle 90 the waypoint lands
// at about (100, 90, 0), since y is reduced by the sine.
bool WayManager::PlaceWaypointOnCircle(const GameObjectPtr& waypoint)
{
    if (!waypoint)
    {
        return false;
    }
    const float radius = WayValue<float>(*waypoint, WAYPOINTCIRCLERADIUS);
    const int32_t angle = WayValue<GameInt>(*waypoint, WAYPOINTCIRCLEANGLE, -1);
    const NiPoint3 centre = WayValue<NiPoint3>(*waypoint, WAYPOINTCIRCLECENTER);
    // The negated comparison also rejects a radius that is not a number. A missing angle arrives
    // as -1 and is refused here.
    if (!(radius > 0.0f) || angle < 0 || centre.x < 0.0f || centre.y < 0.0f || centre.z < 0.0f)
    {
        return false;
    }
    const float theta = static_cast<float>(angle) * std::numbers::pi_v<float> / 180.0f;
    const NiPoint3 position(centre.x + radius * std::cos(theta),
                            centre.y - radius * std::sin(theta), centre.z);
    const float current = GetObjectHeading(waypoint);
    const float halfPi = std::numbers::pi_v<float> / 2.0f;
    // Sets the heading a quarter turn from theta, on the side picked by the present heading. For
    // angle 90, a present heading of 0 gives pi, and one of 2.0, beyond half pi, gives 0, both
    // before wrapping.
    float heading = current >= -halfPi && current <= halfPi ? theta + halfPi : theta - halfPi;
    WrapAngle(heading);
    return MoveWaypoint(waypoint, position, heading);
}

// Sets the waypoint's visual marks and the shared mouse gesture display. Null handles and objects
// not flagged WAYPOINT are ignored, so callers can pass list entries unchecked.
void WayManager::SetWaypointIndication(const GameObjectPtr& waypoint, bool next, bool input,
                                       bool succeeded, bool failed)
{
    if (!waypoint || !WayValue<bool>(*waypoint, WAYPOINT))
    {
        return;
    }
    WaySet(*waypoint, INDICATIONLAYERGEOMVISUALISATION, WString(next ? u"nextwaypoint" : u""));
    GuiMouseGesturesLink* gestures = PARKSERVICES().mouseGestures;
    if (input)
    {
        const int32_t key = WayValue<int32_t>(*waypoint, WAYPOINTTARGETKEY);
        // A waypoint without a key keeps whatever key text it has; only a call with input false
        // clears it.
        if (key != 0)
        {
            WaySet(*waypoint, INDICATIONKEYVISUALISATION, GetKeyName(key));
        }
        const NiPoint3 gesture = WayValue<NiPoint3>(*waypoint, WAYPOINTTARGETMOUSEGESTURE);
        if (gesture.x != 0.0f || gesture.y != 0.0f || gesture.z != 0.0f)
        {
            if (gestures)
            {
                gestures->ShowGesture(gesture);
                if (!gestures->IsShownOrShowing())
                {
                    gestures->Show();
                }
                gestures->ClearArrows();
            }
            else
            {
                ReportMissingLink("GUIMOUSEGESTURES");
            }
        }
    }
    else
    {
        WaySet(*waypoint, INDICATIONKEYVISUALISATION, WString());
        // The display is shared, so a call with input false hides the gesture whichever waypoint
        // showed it. A missing link matters only when there is a gesture to show and is not
        // reported here.
        if (gestures && gestures->IsShownOrShowing())
        {
            gestures->Hide();
        }
    }
    // Success wins when both flags are set; with neither, the mark is cleared.
    const char16_t* state = succeeded ? u"waypoint_succeeded" : failed ? u"waypoint_failed" : u"";
    WaySet(*waypoint, INDICATIONOBJECTVISUALISATION, WString(state));
}

void WayManager::StartWay(uint16_t index, uint32_t wayId, const GameObjectPtr& actor)
{
    if (!actor)
    {
        return;
    }
    WaySet(*actor, WAYID, wayId);
    WaySet(*actor, WAYCURRENTWAYPOINT, index);
    // The last waypoint is the one before the start. For index 0 the cast wraps -1 to 0xFFFF,
    // which equals kNoIndex, so a fresh start reads as having no last waypoint.
    WaySet(*actor, WAYLASTWAYPOINT, static_cast<uint16_t>(index - 1));
}

// Returns the object with the stored id without checking for a waypoint list; GetWaypoint makes
// that check when the result is used.
GameObjectPtr WayManager::GetActorWay(const GameObjectPtr& actor)
{
    const uint32_t wayId = actor ? WayValue<uint32_t>(*actor, WAYID) : 0;
    return wayId ? GAMEOBJECTMANAGER().FindObject(wayId) : GameObjectPtr();
}

GameObjectPtr WayManager::GetWayOf(const GameObject& object) const
{
    // Looks the object up again by id because GetActorWay needs a handle and the caller has only a
    // reference.
    return GetActorWay(GAMEOBJECTMANAGER().FindObject(object.id));
}

GameObjectPtr WayManager::GetActorCurrentWaypoint(const GameObjectPtr& actor) const
{
    const GameObjectPtr way = GetActorWay(actor);
    // An actor without the index variable gets kNoIndex, which GetWaypoint answers with null.
    return way ? GetWaypoint(way, WayValue<uint16_t>(*actor, WAYCURRENTWAYPOINT, kNoIndex))
               : GameObjectPtr();
}

// Any name other than the two known ones gives 0, including "default". A new type has to be added
// here and in GetWayTypeName, or it will not survive the conversion both ways.
int32_t WayManager::GetWayType(const WString& name)
{
    if (name == u"voltige")
    {
        return 1;
    }
    return name == u"handwork" ? 2 : 0;
}

WString WayManager::GetWayTypeName(int32_t type)
{
    switch (type)
    {
    case 1:
        return u"voltige";
    case 2:
        return u"handwork";
    default:
        // Unknown numbers share this name with 0, so type 3 becomes "default" and converts back to
        // 0.
        return u"default";
    }
}
