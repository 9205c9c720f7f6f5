/*
 * Tests the consistency check for waypoints, first on plain values and then on a registered
 * object. The result is the number of the first rule broken, or 0 when the waypoint is consistent,
 * and a broken rule is also logged.
 */
#include "editor/ways/WaypointCheck.h"
#include "objects/GameObjectManager.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

namespace {
using WaypointCheck::WaypointValues;

TEST(WaypointCheckTest, FirstBrokenRuleIsFound)
{
    // The values are target animation, target duration, walk animation, auto action and input
    // required. With {3, 1.0, 0, false, false} an animation has neither auto action nor input to
    // start it, which breaks rule 2.
    const struct
    {
        WaypointValues values;
        int rule;
    } cases[] = {
        {{3, 1.0F, 0, true, false}, 0},
        // A duration of exactly 0 counts as missing.
        {{3, 0.0F, 0, true, false}, 1},
        {{3, -1.0F, 0, false, true}, 1},
        {{3, 1.0F, 0, false, false}, 2},
        // A target key instead of the auto action passes rules 2 and 3.
        {{3, 1.0F, 0, false, true}, 0},
        // Key and auto action without a target animation: rule 2 does not apply.
        {{0, 0.0F, 0, true, true}, 3},
        {{0, 0.0F, 0, false, true}, 4},
        {{0, 0.0F, 5, false, true}, 0},
        {{0, 0.0F, 0, false, false}, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(WaypointCheck::BrokenRule(c.values), c.rule)
            << c.values.targetAnimation << " " << c.values.targetDuration << " "
            << c.values.walkAnimation << " " << c.values.autoAction << " "
            << c.values.inputRequired;
    }
}

TEST(WaypointCheckTest, AMouseGestureCountsAsInputAndTheMessageNamesTheWaypoint)
{
    UseFixtureRecords();
    CapturedLog log;
    GameObjectPtr waypoint(NewGameObject(u"rock", u"props"));
    waypoint->id = 7;
    // One component other than 0 is enough to count as a gesture.
    waypoint->AddVariable<NiPoint3>("waypointtargetmousegesture", NiPoint3(0.0F, 0.0F, 0.5F));
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(waypoint));
    // Drops what setup logged, since the whole log is compared below.
    log.Clear();
    EXPECT_EQ(WaypointCheck::CheckWaypoint(7), 4);
    EXPECT_EQ(log.debugs,
              std::vector<std::string>{"WAYPOINT [7] INCONSISTENT: Input required, but no "
                                       "Targetanim or Walkanim!"});
    // No object has id 8, which counts as nothing broken.
    EXPECT_EQ(WaypointCheck::CheckWaypoint(8), 0);
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
} // namespace
