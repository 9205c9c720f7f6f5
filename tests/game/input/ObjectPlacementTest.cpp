/*
 * Checks where ObjectAction::PlaceNextTo puts a new object around an existing one, on a small flat
 * terrain with its path mesh. The fixture rebuilds the terrain, cell partition and collision
 * singletons for each test, because placement depends on the ground it finds there. Standing sets
 * up the source object with a position and a heading, and At reads back where the new one stands.
 * The tests cover the direct placement, the search to both sides when the way ahead is blocked,
 * and the inputs that place nothing.
 */
#include "game/input/ObjectAction.h"

#include "ai/codes/AnimCodes.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "game/ParkFileFixture.h"
#include "objects/Keywords.h"

#include <cmath>
#include <numbers>

namespace {
// Half a turn in radians, the unit in which the headings are given.
constexpr float kHalfTurn = std::numbers::pi_v<float>;

// A flat ground of 1600 × 1600 (vertices every 200) with its ground mesh.
class ObjectPlacementTest : public ParkFileFixture
{
protected:
    ObjectPlacementTest()
    {
        AnimCodes::Build();
        // Destroying the singletons first drops whatever an earlier test left in them, so the
        // calls below set up fresh ones.
        Singleton<TerrainImpl>::Destroy();
        TERRAIN().SetWaterUnavailable(false);
        // A constructor cannot use ASSERT, which returns from the function, so a failed setup is
        // reported with EXPECT and the test still runs.
        EXPECT_TRUE(TERRAIN().Initialize(2, 5, 200.0f, 1));
        CELLPARTITIONSYSTEM().Reset();
        Singleton<CollisionSystemImpl>::Destroy();
        COLLISIONSYSTEM().SetSizeShapeRange(4, 10.0f, 100.0f);
        // The mesh is loaded with the same 2, 5 and 200 as the terrain, so that both describe the
        // same ground; the two calls have to change together.
        EXPECT_TRUE(COLLISIONSYSTEM().LoadPathEngine(2, 5, 200));
    }
    ~ObjectPlacementTest() override
    {
        // The objects go first, while the collision, cell and terrain systems they stand in still
        // exist.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        Singleton<CollisionSystemImpl>::Destroy();
        Singleton<CCellPartitionSystemImpl>::Destroy();
        Singleton<TerrainImpl>::Destroy();
        AnimCodes::Release();
    }

    static GameObjectPtr Standing(float x, float y, float heading)
    {
        GameObjectPtr object = Make(u"bench", u"deco");
        object->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(x, y, 0.0f);
        // The heading is the z component of the rotation, a turn about the upright axis.
        object->GetVariable<NiPoint3>(ROTATION) = NiPoint3(0.0f, 0.0f, heading);
        return object;
    }
    static NiPoint3 At(const GameObjectPtr& object)
    {
        return object->GetVariable<NiPoint3>(TRANSLATION);
    }
};

TEST_F(ObjectPlacementTest, ANewObjectStandsAtTheRadiusAlongTheHeading)
{
    struct Case
    {
        const char* name;
        float heading;
        NiPoint3 expected;
    };
    // The direction is the heading taken negative: a quarter turn points to -y.
    const Case cases[] = {
        {"heading 0", 0.0f, NiPoint3(900.0f, 800.0f, 0.0f)},
        {"quarter turn", kHalfTurn / 2.0f, NiPoint3(800.0f, 700.0f, 0.0f)},
        {"half turn", kHalfTurn, NiPoint3(700.0f, 800.0f, 0.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const GameObjectPtr bench = Standing(800.0f, 800.0f, c.heading);
        const GameObjectPtr placed = ObjectAction::PlaceNextTo(bench, u"", 100.0f, 3, false);
        ASSERT_TRUE(placed);
        EXPECT_NE(placed->id, bench->id);
        EXPECT_EQ(placed->recordName, u"bench");
        // With radius 100 and heading h the place is x = 800 + 100·cos(−h), y = 800 + 100·sin(−h).
        // For the quarter turn this gives (800, 700). The tolerance of 0.5 leaves room for
        // rounding.
        EXPECT_NEAR(At(placed).x, c.expected.x, 0.5f);
        EXPECT_NEAR(At(placed).y, c.expected.y, 0.5f);
    }
}

TEST_F(ObjectPlacementTest, ABlockedDirectionGivesWayToTheNextTurnEitherSide)
{
    // Facing the edge of the ground: straight on and the first turns lie outside it.
    const GameObjectPtr bench = Standing(1550.0f, 800.0f, 0.0f);
    // Straight ahead would be x = 1650, beyond the edge at 1600. To come back inside, the
    // direction must turn by at least 60 degrees, since 100·cos(60°) = 50, and three tries do not
    // get that far.
    EXPECT_FALSE(ObjectAction::PlaceNextTo(bench, u"", 100.0f, 3, false));

    const GameObjectPtr placed = ObjectAction::PlaceNextTo(bench, u"flower", 100.0f, 36, false);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->recordName, u"flower");
    const NiPoint3 at = At(placed);
    EXPECT_LE(at.x, 1600.0f);
    // The angle that succeeds is left open, but the distance must still be the full radius: a
    // blocked place is avoided by turning, not by moving closer.
    EXPECT_NEAR(std::hypot(at.x - 1550.0f, at.y - 800.0f), 100.0f, 0.5f);
    // Tries turn forwards first: the first place found lies on the -y side (turned +angle).
    EXPECT_LT(at.y, 800.0f);
}

TEST_F(ObjectPlacementTest, NothingIsPlacedWithoutRadiusTriesOrObject)
{
    const GameObjectPtr bench = Standing(800.0f, 800.0f, 0.0f);
    // Each call spoils one argument of a placement that works in the first test, so the null
    // result comes from that argument alone.
    EXPECT_FALSE(ObjectAction::PlaceNextTo(bench, u"", 0.0f, 3, false));
    EXPECT_FALSE(ObjectAction::PlaceNextTo(bench, u"", 100.0f, 0, false));
    EXPECT_FALSE(ObjectAction::PlaceNextTo(nullptr, u"", 100.0f, 3, false));
}

} // namespace
