/*
 * Checks the collision system's queries on a small flat terrain: points and cells, places to stand
 * beside an object, path searches, moves with sliding, advancing along a path, and steps from cell
 * to cell. The tests work on the system reached through System(), and a helper must pass an object
 * to AddObject before it has an agent that can search paths or be collided with. Path searches run
 * under the budget of the shared query callback, which tests change to refuse a search or cut it
 * short. Out-parameters are often filled with wrong values first, so a check passes only if the
 * query wrote them. A second fixture lays a row of way cells and puts a visitor on it for the
 * cell-stepping tests.
 */
#include "CollisionFixture.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {
// The wall the path tests walk around: x in [380, 420], y in [250, 550].
constexpr float kWallX = 400.0f;
constexpr float kWallY = 400.0f;
// Kept apart from the small ids 1 to 3 that the tests give their own objects, so a wall and a
// visitor can be registered together.
constexpr uint32_t kWallId = 50;
} // namespace

// Queries on the flat 9 x 9 vertex park of 200-unit cells (1600 units a side).
class CollisionQueriesTest : public CollisionFixture
{
protected:
    // A budget of -1 lets path searches run without limit. googletest builds the fixture anew for
    // each test, so a test that lowers the budget does not hand its limit on to the next one of
    // this fixture.
    CollisionQueriesTest() { System().GetQueryCallBack().budget = -1; }

    // A registered object placed at (x, y) with the variables of the collision state.
    static GameObjectPtr MakePlaced(uint32_t id, float x, float y, NiPoint3 dimension)
    {
        // The object is not given to AddObject here, so it has no agent. Tests use the bare result
        // as the agentless case; MakeVisitor and MakeWall go on to register theirs with the
        // collision system.
        GameObjectPtr object = MakeObject(id);
        object->AddVariable<NiPoint3>("translation", NiPoint3(x, y, 0.0f));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        object->AddVariable<NiPoint3>("dimension", dimension);
        object->AddVariable<cPosition>("position", System().PositionForPointF(x, y));
        // Position holds the floored integer point and the fine offsets hold the rest, so position
        // + fine offset gives the translation: 100.5 is stored as 100 and 0.5. Flooring keeps the
        // offset in [0, 1) for negative coordinates too: -0.5 becomes -1 and 0.5.
        object->AddVariable<float>("fineposx", x - std::floor(x));
        object->AddVariable<float>("fineposy", y - std::floor(y));
        // A starting value for an object that stands in no cell yet. Once a visitor has gone
        // through AddObject the real cell is there, as the cell-stepping tests check.
        object->AddVariable<GameInt>("cell", -1);
        return object;
    }

    // A visitor actor of radius 10 in the collision system.
    static GameObjectPtr MakeVisitor(uint32_t id, float x, float y)
    {
        GameObjectPtr actor = MakePlaced(id, x, y, NiPoint3(10.0f, 10.0f, 10.0f));
        actor->AddVariable<bool>("actor", true);
        actor->AddVariable<String>("collisiontype", String("visitor"));
        actor->AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});
        actor->AddVariable<STDvector<uint32_t>>("colliderlist", {});
        // The variables have to be in place before this call, which leaves the object with its
        // agent. The checks are EXPECT and not ASSERT because a googletest ASSERT returns without
        // a value and would not compile in a function that returns an object.
        EXPECT_TRUE(System().AddObject(actor));
        EXPECT_NE(actor->agent, nullptr);
        return actor;
    }

    // A ground-fixed rectangle that blocks visitors.
    static GameObjectPtr MakeWall(uint32_t id, float x, float y, float halfX, float halfY)
    {
        // The dimension holds half extents: the central wall's 20 and 150 around (400, 400) give a
        // block 40 wide and 300 long.
        GameObjectPtr wall = MakePlaced(id, x, y, NiPoint3(halfX, halfY, 50.0f));
        wall->AddVariable<bool>("obstacle", true);
        wall->AddVariable<bool>("groundfixed", true);
        wall->AddVariable<String>("collisiontype", String("standard"));
        wall->AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});
        EXPECT_TRUE(System().AddObject(wall));
        EXPECT_NE(wall->agent, nullptr);
        return wall;
    }

    static GameObjectPtr MakeCentralWall() { return MakeWall(kWallId, kWallX, kWallY, 20, 150); }

    // For whole coordinates; the result carries its cell, which the path queries require, whereas
    // a cPosition written out by hand with cell -1 stands for a place off the mesh.
    static cPosition At(int32_t x, int32_t y) { return System().PositionForPoint(x, y); }
};

TEST_F(CollisionQueriesTest, PositionForPointKeepsThePointAndNamesItsCell)
{
    // The later checks lean on this point: the floored variant must name the same cell, and after
    // Release the same coordinates must lose it.
    const cPosition on = System().PositionForPoint(300, 200);
    EXPECT_EQ(on.x, 300);
    EXPECT_EQ(on.y, 200);
    EXPECT_NE(on.cell, -1);

    struct OffCase
    {
        int32_t x, y;
    };
    // Left of the park, right of it, and one unit past its far edge at 1600.
    for (const OffCase c : {OffCase{-5, 200}, OffCase{1700, 10}, OffCase{400, 1601}})
    {
        // An off-mesh point keeps its coordinates and is marked by cell -1 alone, so callers must
        // test the cell and not the coordinates.
        EXPECT_EQ(System().PositionForPoint(c.x, c.y), (cPosition{c.x, c.y, -1}))
            << c.x << ", " << c.y;
    }

    const cPosition floored = System().PositionForPointF(300.7f, 200.2f);
    EXPECT_EQ(floored.x, 300);
    EXPECT_EQ(floored.y, 200);
    EXPECT_EQ(floored.cell, on.cell);
    // Rounding goes down, not towards zero: a plain integer cast of -0.5 would give 0 and pull a
    // point outside the park onto its edge.
    EXPECT_EQ(System().PositionForPointF(-0.5f, 10.0f).x, -1);

    // Points no integer can hold are off the mesh, never an undefined conversion.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(System().PositionForPointF(nan, 10.0f).cell, -1);
    EXPECT_EQ(System().PositionForPointF(3.0e38f, -3.0e38f).cell, -1);

    // Without the mesh the query still answers, with the point that had a cell above now at cell
    // -1.
    System().Release();
    EXPECT_EQ(System().PositionForPoint(300, 200), (cPosition{300, 200, -1}));
}

TEST_F(CollisionQueriesTest, PositionAtDistanceStepsAlongTheHeading)
{
    // Heading 0 points to +x and angles grow towards -y, so a step is (cos h, -sin h) times the
    // distance. A heading of 3 pi/2 over 25 units therefore leads from y 400 to 425.
    const cPosition start = At(400, 400);
    struct Case
    {
        float heading, distance;
        int32_t x, y;
    };
    // The result is a whole position, so a step of 0.99 stays at 400 while 1.0 reaches 401.
    const Case cases[] = {{0.0f, 0.99f, 400, 400},
                          {0.0f, 1.0f, 401, 400},
                          {HalfPi, 1.0f, 400, 399},
                          {Pi, 10.0f, 390, 400},
                          {3.0f * HalfPi, 25.0f, 400, 425}};
    for (const Case& c : cases)
    {
        const cPosition p = System().PositionAtDistance(start, c.heading, c.distance);
        EXPECT_EQ(p.x, c.x) << c.heading << " " << c.distance;
        EXPECT_EQ(p.y, c.y) << c.heading << " " << c.distance;
        EXPECT_NE(p.cell, -1);
    }
    // The coordinates are inside the park, but cell -1 makes the start invalid, and it comes back
    // unchanged instead of being moved 50 units.
    const cPosition nowhere{400, 400, -1};
    EXPECT_EQ(System().PositionAtDistance(nowhere, 0.0f, 50.0f), nowhere);
}

TEST_F(CollisionQueriesTest, InteractionPointStandsBesideTheChosenSide)
{
    // Expected points are centre + half extent + reach. For side 0 that is 400 + 50 + 15 = 465,
    // for side 1 it is 400 - 20 - 15 = 365. Slot 1 is the middle one; slots 0 and 2 lie 10 to
    // either side of it on sides 0 and 2. The heading looks back at the object, so standing at +x
    // gives pi.
    GameObjectPtr actor = MakePlaced(1, 100.0f, 100.0f, NiPoint3(10.0f, 8.0f, 10.0f));
    actor->AddVariable<float>("interactdistance", 5.0f);
    GameObjectPtr object = MakePlaced(2, 400.0f, 400.0f, NiPoint3(50.0f, 20.0f, 10.0f));

    struct Case
    {
        int32_t side, slot, atEdge;
        int32_t x, y;
        float heading;
    };
    // Reach 10 + 5; side 0 faces +x, side 1 -y; sides 1 and 3 space slots by the object's
    // radius, 0 for an object that is no actor.
    const Case cases[] = {{0, 1, 0, 465, 400, Pi},
                          {0, 2, 0, 465, 410, Pi},
                          {0, 0, 0, 465, 390, Pi},
                          {0, 1, 1, 450, 400, Pi},
                          {2, 2, 0, 335, 410, 0.0f},
                          {1, 0, 0, 400, 365, 3.0f * HalfPi},
                          {1, 2, 0, 400, 365, 3.0f * HalfPi},
                          {3, 2, 0, 400, 435, HalfPi},
                          {7, 1, 0, 400, 415, HalfPi}};
    // The edge flag drops the reach, leaving 400 + 50 = 450. Side 7 points the same way as side 3
    // but gets no half extent, so it ends at 400 + 15 = 415 and the call still succeeds.
    for (const Case& c : cases)
    {
        cPosition position;
        float heading = 0.0f;
        EXPECT_TRUE(System().GetInteractionPoint(actor, object, c.side, c.slot, c.atEdge, position,
                                                 heading))
            << "side " << c.side << " slot " << c.slot;
        EXPECT_EQ(position.x, c.x) << "side " << c.side << " slot " << c.slot;
        EXPECT_EQ(position.y, c.y) << "side " << c.side << " slot " << c.slot;
        EXPECT_NEAR(heading, c.heading, 1e-5f) << "side " << c.side << " slot " << c.slot;
    }
}

TEST_F(CollisionQueriesTest, InteractionPointFlagsAndScales)
{
    GameObjectPtr actor = MakePlaced(1, 100.0f, 100.0f, NiPoint3(10.0f, 8.0f, 10.0f));
    actor->AddVariable<float>("interactdistance", 5.0f);
    actor->AddVariable<float>("morphscale", 2.0f);
    GameObjectPtr object = MakePlaced(2, 400.0f, 400.0f, NiPoint3(50.0f, 20.0f, 10.0f));
    // A turned object turns its sides along with it, so the direction of side 1 becomes pi/2 +
    // 0.5.
    object->GetVariable<NiPoint3>(ROTATION).z = 0.5f;
    object->AddVariable<bool>("interactorreverse", true);
    object->AddVariable<bool>("interactorflank", true);

    cPosition position;
    float heading = 0.0f;
    // Flank: reach is the actor's y (8) plus 2 x 5; reversed and flanked the heading is
    // side x pi/2 + r - pi/2.
    ASSERT_TRUE(System().GetInteractionPoint(actor, object, 1, 1, 0, position, heading));
    // The 38 is the object's half extent 20 plus the reach 18. Here the point comes to (381.78,
    // 366.65), which floors to (381, 366), so a truncated or rounded result would be easy to tell
    // from a wrong reach only by tracing these numbers.
    const float h = HalfPi + 0.5f;
    EXPECT_EQ(position.x, int32_t(std::floor(400.0f + 38.0f * std::cos(h))));
    EXPECT_EQ(position.y, int32_t(std::floor(400.0f - 38.0f * std::sin(h))));
    EXPECT_NEAR(heading, 0.5f, 1e-5f);

    // With this flag the object prescribes no heading, and -1 is returned to say so; callers must
    // not use it as an angle.
    object->AddVariable<bool>("interactoranydirection", true);
    ASSERT_TRUE(System().GetInteractionPoint(actor, object, 1, 1, 0, position, heading));
    EXPECT_EQ(heading, -1.0f);

    // A point off the mesh is no place to stand.
    GameObjectPtr edge = MakePlaced(3, 1590.0f, 400.0f, NiPoint3(50.0f, 20.0f, 10.0f));
    // Even without the reach, 1590 + 50 = 1640 lies past the park's edge at 1600. The call fails
    // but still writes the position, whose cell is -1.
    EXPECT_FALSE(System().GetInteractionPoint(actor, edge, 0, 1, 0, position, heading));
    EXPECT_EQ(position.cell, -1);
    // A null actor makes the call return false.
    EXPECT_FALSE(System().GetInteractionPoint(GameObjectPtr(), edge, 0, 1, 0, position, heading));
}

TEST_F(CollisionQueriesTest, FindPathObeysTheBudgetSwitch)
{
    MakeCentralWall();
    GameObjectPtr visitor = MakeVisitor(1, 100.5f, 400.5f);
    const cPosition target = At(700, 400);

    // The counter is compared with this starting value, so the test does not depend on how many
    // searches have run before.
    const int64_t searches = System().GetPathSearchCount();
    // Budget 0 refuses the query before any search begins: no path, no queried mark and an
    // unchanged counter. This lets a caller tell a refusal from a search that found nothing.
    System().GetQueryCallBack().budget = 0;
    EXPECT_EQ(System().FindPath(visitor, "visitor", false, target), nullptr);
    EXPECT_FALSE(System().WasPathQueried());
    EXPECT_EQ(System().GetPathSearchCount(), searches);

    System().GetQueryCallBack().budget = -1;
    iPath* path = System().FindPath(visitor, "visitor", false, target);
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(System().WasPathQueried());
    EXPECT_EQ(System().GetPathSearchCount(), searches + 1);
    bool found = false;
    EXPECT_EQ(System().GetPathEnd(path, found), path->position(path->size() - 1));
    EXPECT_TRUE(found);
    EXPECT_EQ(path->position(path->size() - 1).x, 700);
    // Around the wall, not through it.
    EXPECT_GE(path->size(), 3u);
    // The straight way from x 100 to x 700 is 600 long, so a path around the wall has to be
    // longer.
    const float length = System().GetPathLength(path);
    EXPECT_GT(length, 600.0f);
    // Measured up to a limit: the whole length to the bit while it is within the limit, else
    // a length past the limit and no longer than the whole.
    const float firstLeg = System().GetPathLengthUpTo(path, 0.0f);
    // With limit 0 the sum stops after the first leg, which shows that the limit is tested between
    // whole legs and that a leg is not cut at the limit.
    EXPECT_GT(firstLeg, 0.0f);
    EXPECT_LT(firstLeg, length);
    for (const float limit : {length, length + 1.0f, 1e30f})
    {
        // EXPECT_EQ compares floats exactly, so both functions must add the legs up to the same
        // bits; a different order of summation could break this.
        EXPECT_EQ(System().GetPathLengthUpTo(path, limit), length) << limit;
    }
    // The limits run from below zero to just under the whole length, so stopping at once and
    // stopping near the end are both covered.
    for (const float limit : {-5.0f, 1.0f, length - 1.0f})
    {
        const float partial = System().GetPathLengthUpTo(path, limit);
        EXPECT_GT(partial, limit) << limit;
        EXPECT_LE(partial, length) << limit;
    }
    EXPECT_EQ(System().GetPathLengthUpTo(nullptr, 10.0f), 0.0f);
    // The caller owns the path that FindPath returns and destroys it, unless it hands the path to
    // an object with SetPath as other tests do.
    path->destroy();

    // Same coordinates as the target that was reached above, but cell -1: a target off the mesh is
    // refused without a search.
    EXPECT_EQ(System().FindPath(visitor, "visitor", false, cPosition{700, 400, -1}), nullptr);
    GameObjectPtr agentless = MakePlaced(2, 200.0f, 200.0f, NiPoint3(10.0f, 10.0f, 10.0f));
    EXPECT_EQ(System().FindPath(agentless, "visitor", false, target), nullptr);
    // Refused queries search nothing.
    EXPECT_EQ(System().GetPathSearchCount(), searches + 1);
}

TEST_F(CollisionQueriesTest, APathSearchIsBoundedByTheQueryRegionSetWhenItRuns)
{
    GameObjectPtr visitor = MakeVisitor(1, 100.5f, 400.5f);
    const cPosition target = At(300, 400);

    // 100 around the start leaves the target 200 away outside.
    System().SetQueryRange(100);
    // The target itself is reachable, as the search after SetQueryRange(0) proves, so the missing
    // path can come only from the region.
    EXPECT_EQ(System().FindPath(visitor, "visitor", false, target), nullptr);
    // The collision queries in between leave the region to the next search.
    EXPECT_FALSE(System().TestAgentCollision("visitor", visitor, false));
    // A range of 0 lifts the bound.
    System().SetQueryRange(0);
    iPath* path = System().FindPath(visitor, "visitor", false, target);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->position(path->size() - 1).x, 300);
    path->destroy();

    // A region that does hold the target, 200 away within 300, must not get in the way of the
    // search.
    System().SetQueryRange(300);
    path = System().FindPath(visitor, "visitor", false, target);
    // Set back before the assertion, because a failing ASSERT leaves the test at once and would
    // skip it.
    System().SetQueryRange(0);
    ASSERT_NE(path, nullptr);
    path->destroy();
}

TEST_F(CollisionQueriesTest, MeasurePathToComparesTheEndWithTheTarget)
{
    MakeCentralWall();
    GameObjectPtr visitor = MakeVisitor(1, 100.5f, 400.5f);
    const cPosition target = At(700, 400);

    // No path has a negative length, so a -1 that survives would show that the length was not
    // written.
    float length = -1.0f;
    EXPECT_TRUE(System().MeasurePathTo(visitor, "visitor", target, length));
    EXPECT_GT(length, 600.0f);

    const float fullLength = length;

    // A search stopped early ends at a corner short of the target, with its length; one
    // stopped before it found any leg gives no path at all.
    System().GetQueryCallBack().frequency = 1;
    // The number of steps matters here: a budget of 2 suffices for a first leg, while the 1
    // further down ends the search before it has any. A change in how the callback counts its
    // budget would shift both cases.
    System().GetQueryCallBack().budget = 2;
    length = -1.0f;
    EXPECT_FALSE(System().MeasurePathTo(visitor, "visitor", target, length));
    EXPECT_GT(length, 0.0f);
    EXPECT_LT(length, fullLength);
    // A null path can also come from a search that did run. WasPathQueried is true here and false
    // after a refusal at budget 0, which is what tells the two apart.
    System().GetQueryCallBack().budget = 1;
    EXPECT_EQ(System().FindPath(visitor, "visitor", false, target), nullptr);
    EXPECT_TRUE(System().WasPathQueried());

    // A refused query also resets the length: the value left from the shortened search above was
    // greater than 0 and must become 0.
    System().GetQueryCallBack().budget = 0;
    EXPECT_FALSE(System().MeasurePathTo(visitor, "visitor", target, length));
    EXPECT_EQ(length, 0.0f);
}

TEST_F(CollisionQueriesTest, OnlyASearchThatRunsOutOfBudgetSetsTheExhaustedFlag)
{
    MakeCentralWall();
    GameObjectPtr visitor = MakeVisitor(1, 100.5f, 400.5f);
    const cPosition target = At(700, 400);
    System().GetQueryCallBack().frequency = 1;
    // The path may be null when the search was cut short, and otherwise belongs to the test, so it
    // is destroyed here; the test reads nothing but the flag.
    const auto searchAndDestroy = [&] {
        if (iPath* path = System().FindPath(visitor, "visitor", false, target))
        {
            path->destroy();
        }
    };

    System().GetQueryCallBack().budget = -1;
    searchAndDestroy();
    EXPECT_FALSE(System().IsSearchExhausted()) << "an unlimited search";
    // A finite budget large enough for this search: having a limit must not set the flag, running
    // into it must.
    System().GetQueryCallBack().budget = 100000;
    searchAndDestroy();
    EXPECT_FALSE(System().IsSearchExhausted()) << "a search that ends within its budget";

    System().GetQueryCallBack().budget = 2;
    searchAndDestroy();
    EXPECT_TRUE(System().IsSearchExhausted());
    // A later search that completes leaves the flag standing. A caller who wants to know about one
    // particular search therefore has to clear it beforehand.
    System().GetQueryCallBack().budget = 100000;
    searchAndDestroy();
    EXPECT_TRUE(System().IsSearchExhausted()) << "only the caller clears the flag";
    System().SetSearchExhausted(false);
    EXPECT_FALSE(System().IsSearchExhausted());
}

TEST_F(CollisionQueriesTest, FindPathAwayLeavesTheDistanceBehind)
{
    // The visitor starts on the very point it is to get away from.
    GameObjectPtr visitor = MakeVisitor(1, 400.5f, 400.5f);
    const cPosition from = At(400, 400);

    const int64_t searches = System().GetPathSearchCount();
    iPath* path = System().FindPathAway(visitor, "visitor", false, from, 150.9f);
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(System().WasPathQueried());
    EXPECT_EQ(System().GetPathSearchCount(), searches + 1);
    const cPosition end = path->position(path->size() - 1);
    // Distance is measured as the larger of the two axis offsets, not as a straight line: an end
    // at (550, 400) counts as 150, while one at (510, 510) counts as 110 though it is about 155
    // away. The bound is 150 and not 150.9, so an end that misses just the fraction passes.
    EXPECT_GE(std::max(std::abs(end.x - 400), std::abs(end.y - 400)), 150);
    path->destroy();

    // A point with cell -1 is refused here just as FindPath refuses such a target.
    EXPECT_EQ(System().FindPathAway(visitor, "visitor", false, cPosition{400, 400, -1}, 150),
              nullptr);
    System().GetQueryCallBack().budget = 0;
    EXPECT_EQ(System().FindPathAway(visitor, "visitor", false, from, 150), nullptr);
}

TEST_F(CollisionQueriesTest, FindFreePositionMovesOutOfTheWall)
{
    MakeCentralWall();
    GameObjectPtr visitor = MakeVisitor(1, 100.5f, 400.5f);

    // Radius 0 only tests; an object without an agent finds every place free.
    GameObjectPtr agentless = MakePlaced(2, 200.0f, 200.0f, NiPoint3(10.0f, 10.0f, 10.0f));
    // The wall covers this point, yet the agentless object is told it is free, since it has no
    // shape to test. The visitor gets false at the same place, and with radius 0 its position is
    // not changed.
    cPosition inWall = At(400, 400);
    EXPECT_TRUE(System().FindFreePosition(agentless, "visitor", false, inWall, 0.0f));
    EXPECT_FALSE(System().FindFreePosition(visitor, "visitor", false, inWall, 0.0f));
    EXPECT_EQ(inWall, At(400, 400));

    cPosition position = At(400, 400);
    ASSERT_TRUE(System().FindFreePosition(visitor, "visitor", false, position, 100.0f));
    EXPECT_NE(position, At(400, 400));
    // A changed position is not enough; the place found is tested again to prove that the visitor
    // fits there.
    EXPECT_FALSE(System().TestAgentCollisionAt("visitor", visitor, position, false));

    // The agent is out of its own way during the search and back in its context after it.
    iContext* full = System().GetKindContext("visitor", true);
    // This context holds the visitor's own agent. If the search left it out and failed to put it
    // back, other objects would no longer collide with the visitor.
    ASSERT_NE(full, nullptr);
    ASSERT_TRUE(full->includes(visitor->agent));
    // Five units from where the visitor stands with radius 10, so its own agent overlaps the
    // place. The position stays as given only because the search does not count that agent.
    position = At(105, 400);
    EXPECT_TRUE(System().FindFreePosition(visitor, "visitor", true, position, 100.0f));
    EXPECT_EQ(position, At(105, 400));
    EXPECT_TRUE(full->includes(visitor->agent));

    // The coordinates (1, 1) would lie in the park, but the cell decides: a start at cell -1 fails
    // although a search radius is given.
    cPosition nowhere{1, 1, -1};
    EXPECT_FALSE(System().FindFreePosition(visitor, "visitor", false, nowhere, 10.0f));
}

TEST_F(CollisionQueriesTest, PathHelpersReadEndsLengthsAndHeadings)
{
    GameObjectPtr visitor = MakeVisitor(1, 100.5f, 400.5f);
    // Set to true before each call with a null path, so the false that is checked must have been
    // written by the helper.
    bool found = true;
    EXPECT_EQ(System().GetPathEnd(nullptr, found).cell, -1);
    EXPECT_FALSE(found);
    found = true;
    EXPECT_EQ(System().GetPathEndHeading(nullptr, found), 0.0f);
    EXPECT_FALSE(found);
    EXPECT_EQ(System().GetPathLength(nullptr), 0.0f);

    iPath* path = System().FindPath(visitor, "visitor", false, At(100, 100));
    ASSERT_NE(path, nullptr);
    // With no wall in the way the path is just start and end. Its points are whole positions, so
    // the length is 400 - 100 = 300 exactly, without the 0.5 of the visitor's translation.
    ASSERT_EQ(path->size(), 2u);
    EXPECT_EQ(System().GetPathLength(path), 300.0f);
    EXPECT_EQ(System().GetPathEndHeading(path, found), HalfPi); // towards -y
    EXPECT_TRUE(found);
    path->destroy();

    visitor->GetVariable<NiPoint3>(ROTATION).z = 1.25f;
    EXPECT_EQ(System().GetHeadingAlongPath(visitor), 1.25f); // no path: the rotation
    visitor->SetPath(System().FindPath(visitor, "visitor", false, At(300, 100)));
    ASSERT_NE(visitor->path, nullptr);
    // The heading starts from the visitor's real translation (100.5, 400.5), not from the path's
    // whole start point: atan2(300.5, 199.5) is about 0.985, against 0.983 from (100, 400), far
    // more than the tolerance. The minus sign is there because headings grow towards -y.
    EXPECT_NEAR(System().GetHeadingAlongPath(visitor),
                -std::atan2(100.0f - 400.5f, 300.0f - 100.5f), 1e-5f);
}

TEST_F(CollisionQueriesTest, CurvePathReplacesTheObjectsPath)
{
    MakeCentralWall();
    GameObjectPtr visitor = MakeVisitor(1, 100.5f, 400.5f);
    visitor->AddVariable<float>("targetdir", 0.0f);
    iPath* straight = System().FindPath(visitor, "visitor", false, At(700, 400));
    ASSERT_NE(straight, nullptr);
    // Copied before the path is handed over: CurvePath puts another path in its place, and after
    // that the old pointer is compared but no longer read.
    const cPosition end = straight->position(straight->size() - 1);
    visitor->SetPath(straight);

    System().CurvePath(visitor, "visitor", false, true, true, 50, 0.5f, 0.5f);
    ASSERT_NE(visitor->path, nullptr);
    EXPECT_NE(visitor->path, straight);
    EXPECT_GE(visitor->path->size(), 2u);
    // Curving may change the way but not the destination, which must be the same down to its cell.
    EXPECT_EQ(visitor->path->position(visitor->path->size() - 1), end);

    // Without a path there is nothing to curve.
    GameObjectPtr other = MakeVisitor(2, 200.5f, 200.5f);
    System().CurvePath(other, "visitor", false, true, true, 50, 0.5f, 0.5f);
    EXPECT_EQ(other->path, nullptr);
}

TEST_F(CollisionQueriesTest, MoveByWithinTheSamePositionChangesOnlyTheFineOffsets)
{
    GameObjectPtr visitor = MakeVisitor(1, 200.5f, 200.5f);
    const cPosition before = visitor->GetVariable<cPosition>(POSITION);
    // The slide values and the blocker start out wrong on purpose: a move that succeeds has to
    // clear them, or a caller would act on the leftovers of an earlier collision.
    float slidX = 9.0f;
    float slidY = 9.0f;
    GameObjectPtr blocker = visitor;

    EXPECT_TRUE(
        System().MoveBy(visitor, "visitor", false, 0.3f, 0.2f, true, slidX, slidY, blocker));
    // The flag before the slide arguments asks for a test only: the call answers true but moves
    // nothing, so the offset stays 0.5.
    EXPECT_EQ(visitor->GetVariable<float>(FINEPOSX), 0.5f);
    EXPECT_FALSE(blocker);
    EXPECT_EQ(slidX, 0.0f);

    EXPECT_TRUE(
        System().MoveBy(visitor, "visitor", false, 0.3f, 0.2f, false, slidX, slidY, blocker));
    // 200.5 + 0.3 and 200.5 + 0.2 both still floor to 200, so the whole position stays and the
    // move shows up in the fine offsets alone.
    EXPECT_EQ(visitor->GetVariable<cPosition>(POSITION), before);
    EXPECT_FLOAT_EQ(visitor->GetVariable<float>(FINEPOSX), 0.8f);
    EXPECT_FLOAT_EQ(visitor->GetVariable<float>(FINEPOSY), 0.7f);

    EXPECT_TRUE(
        System().MoveBy(visitor, "visitor", false, 30.0f, -20.5f, false, slidX, slidY, blocker));
    // The offsets of the previous move count: 200.8 + 30 = 230.8 gives x 230, and 200.7 - 20.5 =
    // 180.2 gives y 180. Position, agent and translation have to move together, or collisions
    // would be tested at a place where the object no longer is.
    const cPosition after = visitor->GetVariable<cPosition>(POSITION);
    EXPECT_EQ(after.x, 230);
    EXPECT_EQ(after.y, 180);
    EXPECT_NE(after.cell, -1);
    EXPECT_EQ(visitor->agent->getPosition(), after);
    EXPECT_FLOAT_EQ(visitor->GetVariable<NiPoint3>(TRANSLATION).x, 230.8f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(
        System().MoveBy(visitor, "visitor", false, nan, 1.0f, false, slidX, slidY, blocker));
    EXPECT_EQ(visitor->GetVariable<cPosition>(POSITION), after);

    // Far off the mesh (a save's placement) a huge move has no coordinates: refused.
    const cPosition far{-2000000000, 5, -1};
    // Written straight into the variable, as no move could bring the object there. Adding -2.0e9
    // to it would give -4.0e9, below the smallest 32-bit integer, so the move must be refused
    // before any conversion.
    visitor->GetVariable<cPosition>(POSITION) = far;
    EXPECT_FALSE(
        System().MoveBy(visitor, "visitor", false, -2.0e9f, 0.0f, false, slidX, slidY, blocker));
    EXPECT_EQ(visitor->GetVariable<cPosition>(POSITION), far);
}

TEST_F(CollisionQueriesTest, MoveByOfAnUnpartitionedObjectPlacesItFreely)
{
    // Never passed to AddObject, so it has no agent, and MoveBy has just the variables to update.
    GameObjectPtr loose = MakePlaced(1, 100.25f, 100.5f, NiPoint3(10.0f, 10.0f, 10.0f));
    float slidX = 0.0f;
    float slidY = 0.0f;
    GameObjectPtr blocker;
    // A test move leaves it where it is.
    EXPECT_TRUE(
        System().MoveBy(loose, "visitor", false, 50.5f, 20.0f, true, slidX, slidY, blocker));
    EXPECT_EQ(loose->GetVariable<cPosition>(POSITION).x, 100);
    EXPECT_TRUE(
        System().MoveBy(loose, "visitor", false, 50.5f, 20.0f, false, slidX, slidY, blocker));
    // 100.25 + 50.5 = 150.75 splits into 150 and 0.75, and 100.5 + 20 = 120.5 gives y 120: the
    // same split as for a registered object.
    const cPosition moved = loose->GetVariable<cPosition>(POSITION);
    EXPECT_EQ(moved.x, 150);
    EXPECT_EQ(moved.y, 120);
    EXPECT_FLOAT_EQ(loose->GetVariable<float>(FINEPOSX), 0.75f);
}

TEST_F(CollisionQueriesTest, MoveByIntoTheWallSlidesOrFailsAndNamesTheWall)
{
    GameObjectPtr wall = MakeCentralWall();
    // Slanted approach: the slide along the wall's face is free.
    GameObjectPtr visitor = MakeVisitor(1, 360.5f, 400.5f);
    // The visitor's edge is at about 370 and the wall's face at 380, so a move of 30 in x must
    // collide.
    const cPosition before = visitor->GetVariable<cPosition>(POSITION);
    float slidX = 0.0f;
    float slidY = 0.0f;
    GameObjectPtr blocker;
    EXPECT_FALSE(
        System().MoveBy(visitor, "visitor", false, 30.0f, 10.0f, false, slidX, slidY, blocker));
    EXPECT_EQ(blocker, wall);
    // The face is vertical: the slide keeps the move's y part.
    EXPECT_EQ(slidX, 0.0f);
    // A blocked move returns false and leaves the object in place. The slide is an offer that the
    // caller has to apply with a second call.
    EXPECT_EQ(slidY, 10.0f);
    EXPECT_EQ(visitor->GetVariable<cPosition>(POSITION), before);

    // Moving along the slid vector next time goes through.
    EXPECT_TRUE(
        System().MoveBy(visitor, "visitor", false, slidX, slidY, false, slidX, slidY, blocker));
    // The second call moves by (0, 10), from 400.5 to 410.5 in y, along the face and not into it.
    EXPECT_NE(visitor->GetVariable<cPosition>(POSITION), before);
}

TEST_F(CollisionQueriesTest, MoveByBlockedOnEveryTryFailsWithoutASlide)
{
    GameObjectPtr wall = MakeCentralWall();
    // Stuck inside the wall every line collides. A diagonal move slides along any face of
    // the wall by a non-zero vector, so only a third collision leaves the slide at (0, 0).
    GameObjectPtr stuck = MakeVisitor(1, 400.5f, 400.5f);
    const cPosition before = stuck->GetVariable<cPosition>(POSITION);
    // Non-zero beforehand, so the zeros checked below must come from the failed move. They tell
    // the caller that no second try along a slide is worth making.
    float slidX = 7.0f;
    float slidY = 7.0f;
    GameObjectPtr blocker;
    EXPECT_FALSE(
        System().MoveBy(stuck, "visitor", false, 3.0f, 2.0f, false, slidX, slidY, blocker));
    EXPECT_EQ(slidX, 0.0f);
    EXPECT_EQ(slidY, 0.0f);
    EXPECT_EQ(blocker, wall);
    EXPECT_EQ(stuck->GetVariable<cPosition>(POSITION), before);
    EXPECT_EQ(stuck->GetVariable<float>(FINEPOSX), 0.5f);
}

TEST_F(CollisionQueriesTest, AdvanceAlongPathMovesTheObjectAndItsCell)
{
    GameObjectPtr blocker;
    // Without an agent a distance of 0 succeeds, as nothing has to be done, while a real distance
    // fails.
    GameObjectPtr agentless = MakePlaced(2, 200.0f, 200.0f, NiPoint3(10.0f, 10.0f, 10.0f));
    EXPECT_TRUE(System().AdvanceAlongPath(agentless, "visitor", false, 0.0f, blocker));
    EXPECT_FALSE(System().AdvanceAlongPath(agentless, "visitor", false, 5.0f, blocker));

    GameObjectPtr visitor = MakeVisitor(1, 100.5f, 400.5f);
    // A visitor with an agent but no path succeeds even for a distance of 5: having no path is not
    // treated as being blocked.
    EXPECT_TRUE(System().AdvanceAlongPath(visitor, "visitor", false, 5.0f, blocker));

    visitor->SetPath(System().FindPath(visitor, "visitor", false, At(100, 150)));
    ASSERT_NE(visitor->path, nullptr);
    EXPECT_TRUE(System().AdvanceAlongPath(visitor, "visitor", false, 100.0f, blocker));
    EXPECT_FALSE(blocker);
    // The path runs 250 units towards -y from y 400, so 100 units end near 300. One unit of
    // tolerance leaves room for the fraction in the starting point.
    const cPosition place = visitor->GetVariable<cPosition>(POSITION);
    EXPECT_EQ(place, visitor->agent->getPosition());
    EXPECT_EQ(place.x, 100);
    EXPECT_NEAR(place.y, 300, 1);
    const NiPoint3 translation = visitor->GetVariable<NiPoint3>(TRANSLATION);
    // The split into whole position and fine offset must also hold after an advance, not just
    // after MoveBy.
    EXPECT_FLOAT_EQ(translation.x, 100.0f + visitor->GetVariable<float>(FINEPOSX));
    EXPECT_FLOAT_EQ(translation.y, float(place.y) + visitor->GetVariable<float>(FINEPOSY));
    // The cell partition has to find the same cell from the exact translation as from the whole
    // position; if they differed, the object could be listed in a cell it does not stand in.
    EXPECT_EQ(CELLPARTITIONSYSTEM().GetCellIndex(translation.x, translation.y),
              CELLPARTITIONSYSTEM().GetCellIndex(100.0f, float(place.y)));
}

TEST_F(CollisionQueriesTest, AdvanceAlongPathIntoAnActorNamesIt)
{
    GameObjectPtr visitor = MakeVisitor(1, 100.5f, 400.5f);
    visitor->SetPath(System().FindPath(visitor, "visitor", false, At(100, 100)));
    ASSERT_NE(visitor->path, nullptr);
    // A second visitor steps into the way after the path was found; its agent is in the
    // visitor context that the own collider context of the first one holds once linked.
    GameObjectPtr other = MakeVisitor(2, 100.5f, 250.5f);
    System().LinkColliders(visitor, other);

    GameObjectPtr blocker;
    // The distance is the whole path, from y 400 to 100. With radius 10 each, the two would touch
    // near y 270, yet the visitor is still at 400 afterwards: a blocked advance is dropped as a
    // whole and not carried out up to the contact.
    EXPECT_FALSE(System().AdvanceAlongPath(visitor, "visitor", true, 300.0f, blocker));
    EXPECT_EQ(blocker, other);
    EXPECT_EQ(visitor->GetVariable<cPosition>(POSITION).y, 400);
}

TEST_F(CollisionQueriesTest, LayerKindFromUserDataMapsTheTags)
{
    // The mapping is no simple negation: -1 to -4 give one more than their magnitude, -5 gives 1,
    // and -6 and -7 give their magnitude. The sign counts as well, since 7 gives 0 like the other
    // values outside -7 to -1.
    const std::pair<int32_t, int32_t> cases[] = {{-1, 2}, {-2, 3}, {-3, 4}, {-4, 5}, {-5, 1},
                                                 {-6, 6}, {-7, 7}, {-8, 0}, {0, 0},  {7, 0}};
    for (const auto& [userData, layer] : cases)
    {
        EXPECT_EQ(System().LayerKindFromUserData(userData), layer) << userData;
    }
}

TEST_F(CollisionQueriesTest, MemoryUsageCountsTheTables)
{
    // 81 cells: positions (12 + 4 bytes each), 9 per-cell tables, 2 bit tables; 50 shapes and
    // radii; 9 kinds in three maps.
    const int32_t cells = 81;
    // The terms come to 456 + 972 + 3748 + 162 = 5338 bytes. The total is exact, so adding or
    // removing a per-cell table in the system means changing the factors here too.
    EXPECT_EQ(System().GetMemoryUsage(),
              456 + 12 * cells + 4 * (cells + 9 * cells + 50 + 50 + 27) + 2 * cells);
}

// Cell stepping over a way along row 4 (and two way cells above it), the visitor at (4, 4).
class CollisionCellStepTest : public CollisionQueriesTest
{
protected:
    static constexpr int32_t kWalk = 114;

    CollisionCellStepTest()
    {
        for (int32_t column = 0; column < kSide; ++column)
        {
            SetSurface(Cell(column, 4), 8);
        }
        // One refresh after the loop takes in the whole row. It comes before the visitor is made,
        // so the visitor is registered on the finished terrain.
        System().RefreshAllCells();
        // At 200 units a cell, (800, 800) is the centre of cell (4, 4).
        visitor = MakeVisitor(1, 800.0f, 800.0f);
    }

    static void AddWay(int32_t cell)
    {
        // Each call refreshes the cells itself, so a test can open further cells one at a time and
        // query between them.
        SetSurface(cell, 23);
        System().RefreshAllCells();
    }

    GameObjectPtr visitor;
};

TEST_F(CollisionCellStepTest, CanEnterOnlyFreeUnlockedWayCells)
{
    // The neighbours below are chosen relative to this cell, so the test stops here if the visitor
    // was not placed in it.
    ASSERT_EQ(visitor->GetVariable<GameInt>(CELL), Cell(4, 4));
    EXPECT_TRUE(System().CanEnterCell(visitor, Cell(5, 4), 2.0f, kWalk, "visitor", false));
    EXPECT_NEAR(System().HeadingToCell(*visitor, Cell(5, 4)), 0.0f, 1e-6f);
    EXPECT_TRUE(System().CanEnterCell(visitor, Cell(3, 4), 2.0f, kWalk, "visitor", false));
    EXPECT_NEAR(System().HeadingToCell(*visitor, Cell(3, 4)), Pi, 1e-5f);

    // One cell that exists but is no way, and the two indices just outside the valid range of 0 to
    // 80.
    for (const int32_t cell : {Cell(4, 3), -1, kSide * kSide})
    {
        EXPECT_FALSE(System().CanEnterCell(visitor, cell, 0.0f, kWalk, "visitor", false)) << cell;
    }

    // This cell could be entered a few lines above, so the lock is what turns the answer to false.
    Lock(Cell(5, 4));
    EXPECT_FALSE(System().CanEnterCell(visitor, Cell(5, 4), 0.0f, kWalk, "visitor", false));
    // The wall stands on (400, 800), the centre of cell (2, 4). That cell is way and not locked,
    // so here an object and not the cell data closes it.
    MakeWall(kWallId, 400.0f, 800.0f, 20.0f, 20.0f);
    EXPECT_FALSE(System().CanEnterCell(visitor, Cell(2, 4), 0.0f, kWalk, "visitor", false));
}

TEST_F(CollisionCellStepTest, FindNeighbourCellPicksTheCellOfTheHeadingsSector)
{
    struct Case
    {
        float heading;
        int32_t cell; // -1: no neighbour
    };
    // Straight sectors, the wrap, and the first diagonal sector whose corner is no way.
    const Case cases[] = {{0.0f, Cell(5, 4)},
                          {std::nextafter(Pi / 8.0f, 0.0f), Cell(5, 4)},
                          {Pi / 8.0f, -1},
                          {Pi, Cell(3, 4)},
                          {TwoPi - 0.1f, Cell(5, 4)},
                          {-0.1f, Cell(5, 4)},
                          {HalfPi, -1},
                          {3.0f * HalfPi, -1},
                          // Angles without a direction count as 0; huge ones wrap at once.
                          {std::numeric_limits<float>::quiet_NaN(), Cell(5, 4)},
                          {1000.0f * TwoPi + Pi, Cell(3, 4)}};
    for (const Case& c : cases)
    {
        // 99 is neither a valid cell nor the failure value, so a call without a result must write
        // -1 itself.
        int32_t cell = 99;
        // A straight sector reaches pi/8 to either side of its axis, with the upper end excluded.
        // The float just below pi/8 still gives (5, 4), while pi/8 itself falls into the diagonal
        // sector towards (5, 3). -0.1 and 2 pi - 0.1 wrap into the sector around 0.
        EXPECT_EQ(System().FindNeighbourCell(visitor, c.heading, kWalk, "visitor", false, cell),
                  c.cell != -1)
            << c.heading;
        EXPECT_EQ(cell, c.cell) << c.heading;
    }
}

TEST_F(CollisionCellStepTest, DiagonalStepsEndOnAStraightNeighbour)
{
    // Opens the corner that closed the diagonal sector in the previous test.
    AddWay(Cell(5, 3));
    int32_t cell = -1;
    // The corner (5, 3) passes; of (4, 3) and (5, 4) only the second is way.
    ASSERT_TRUE(System().FindNeighbourCell(visitor, Pi / 4.0f, kWalk, "visitor", false, cell));
    // The result is never the corner (5, 3) itself here: the corner must pass, but the step goes
    // to a straight neighbour beside it.
    EXPECT_EQ(cell, Cell(5, 4));

    AddWay(Cell(4, 3));
    ASSERT_TRUE(System().FindNeighbourCell(visitor, Pi / 4.0f, kWalk, "visitor", false, cell));
    // With both straight neighbours open, (4, 3) wins over (5, 4), so the order in which the two
    // are tried is part of the behaviour.
    EXPECT_EQ(cell, Cell(4, 3));
    EXPECT_NEAR(System().HeadingToCell(*visitor, cell), HalfPi, 1e-5f);
    ASSERT_TRUE(System().FindNeighbourCell(visitor, HalfPi, kWalk, "visitor", false, cell));
    EXPECT_EQ(cell, Cell(4, 3));

    // A cell whose object stands nowhere has no neighbours.
    visitor->GetVariable<GameInt>(CELL) = -1;
    EXPECT_FALSE(System().FindNeighbourCell(visitor, 0.0f, kWalk, "visitor", false, cell));
    EXPECT_EQ(cell, -1);

    // Nor has any cell of a terrain without vertices (no width to divide by).
    visitor->GetVariable<GameInt>(CELL) = Cell(4, 4);
    // The visitor's cell was made valid again first, so the empty terrain is the sole reason for
    // the refusal. It comes last because no cell query after it could succeed.
    TERRAIN().Reset();
    EXPECT_FALSE(System().FindNeighbourCell(visitor, 0.0f, kWalk, "visitor", false, cell));
    EXPECT_EQ(cell, -1);
}

TEST_F(CollisionCellStepTest, LayerObstaclesAreNamedByTheirMapObject)
{
    // The game's schema gives every map object these; the fixture's records do not.
    GameObjectPtr map = System().GetLayerMap(CollisionSystemImpl::kWayside);
    ASSERT_TRUE(map);
    // The checks below read translation and rotation from the object that a layer query returns,
    // so the layer's map object needs both variables beforehand.
    map->AddVariable<NiPoint3>("translation", NiPoint3(0.0f, 0.0f, 0.0f));
    map->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));

    // The wayside square of (4, 3) faces the way below it.
    GameObjectPtr wayside = System().QueryByKind(CollisionSystemImpl::kWayside, Cell(4, 3));
    ASSERT_TRUE(wayside);
    EXPECT_EQ(wayside->GetVariable<GameInt>(CELL), Cell(4, 3));
    EXPECT_EQ(wayside->GetVariable<cPosition>(POSITION), System().GetCellPosition(Cell(4, 3)));
    // Row 3 at 200 units a cell gives y 600. The heading 3 pi/2 points to +y, towards the way at y
    // 800.
    EXPECT_EQ(wayside->GetVariable<NiPoint3>(TRANSLATION).y, 600.0f);
    EXPECT_NEAR(wayside->GetVariable<NiPoint3>(ROTATION).z, 3.0f * HalfPi, 1e-5f);
    // Cell (4, 4) is itself way and so no wayside, and asking for mud at a wayside cell finds
    // nothing either: cell and kind must both match.
    EXPECT_FALSE(System().QueryByKind(CollisionSystemImpl::kWayside, Cell(4, 4)));
    EXPECT_FALSE(System().QueryByKind(CollisionSystemImpl::kMud, Cell(4, 3)));
    // Wiped so that the cell checked on the blocker further down must have been filled in by
    // MoveBy and cannot be left over from this query.
    wayside->GetVariable<GameInt>(CELL) = -1;

    float slidX = 1.0f;
    float slidY = 1.0f;
    GameObjectPtr blocker;
    // Wayside squares block staff in the fixture's records.
    EXPECT_FALSE(
        System().MoveBy(visitor, "staff", false, 0.0f, -150.0f, false, slidX, slidY, blocker));
    // The move leads from y 800 to 650, into the 200-unit cell around (800, 600).
    ASSERT_TRUE(blocker);
    // Ids are unsigned, so the layer's -3 is compared in its wrapped form, 4294967293. One map
    // object stands for a whole layer; its cell tells which square was hit.
    EXPECT_EQ(blocker->id, uint32_t(-3));
    EXPECT_EQ(blocker->GetVariable<GameInt>(CELL), Cell(4, 3));
    // Straight into a flat face: nothing to slide along.
    EXPECT_EQ(slidX, 0.0f);
    EXPECT_EQ(slidY, 0.0f);
}
