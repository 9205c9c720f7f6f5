#include "editor/ways/WaypointCheck.h"

#include "core/ErrorImpl.h"
#include "economy/WayManager.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

namespace {
constexpr const char16_t* kWaypointCheckSource = u"Source\\DialogWayEditor";
constexpr const char* kWaypointRuleMessages[] = {
    "WAYPOINT [#] INCONSISTENT: TargetAnim set, but Duration < 0",
    "WAYPOINT [#] INCONSISTENT: TargetAnim set, but no AutoAction or Target key set",
    "WAYPOINT [#] INCONSISTENT: Target key AND AutoAction set, only 1 is allowed!",
    "WAYPOINT [#] INCONSISTENT: Input required, but no Targetanim or Walkanim!",
};

template <typename T> T WaypointValue(const GameObject& waypoint, HashKey key)
{
    const T* value = waypoint.FindVariableQuiet<T>(key);
    return value ? *value : T();
}
} // namespace

int WaypointCheck::BrokenRule(const WaypointValues& values)
{
    if (values.targetAnimation >= 1)
    {
        if (values.targetDuration <= 0.0F)
        {
            return 1;
        }
        if (!values.autoAction && !values.inputRequired)
        {
            return 2;
        }
    }
    if (values.inputRequired)
    {
        if (values.autoAction)
        {
            return 3;
        }
        if (values.targetAnimation == 0 && values.walkAnimation == 0)
        {
            return 4;
        }
    }
    return 0;
}

int WaypointCheck::CheckWaypoint(uint32_t waypointId)
{
    const GameObjectPtr waypoint = GAMEOBJECTMANAGER().FindObject(waypointId);
    if (!waypoint)
    {
        return 0;
    }
    WaypointValues values;
    values.targetAnimation = WaypointValue<AnimCode>(*waypoint, WAYPOINTTARGETANIMATION);
    values.targetDuration = WaypointValue<float>(*waypoint, WAYPOINTTARGETDURATION);
    values.walkAnimation = WaypointValue<AnimCode>(*waypoint, WALKANIM);
    values.autoAction = WaypointValue<bool>(*waypoint, WAYPOINTPLAYERAUTOACTION);
    values.inputRequired = WayManager::NeedsPlayerInput(waypoint);
    const int rule = BrokenRule(values);
    if (rule != 0)
    {
        ERRORLOG()
            .At(kWaypointCheckSource, __LINE__)
            .Debug(kWaypointRuleMessages[rule - 1], waypointId);
    }
    return rule;
}
