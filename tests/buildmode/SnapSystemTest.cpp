/*
 * Checks which build pieces snap together, where a snapped or sliding piece ends up and how many
 * links a rail jamb takes. CanSnap judges a pair by its flags, rail types and links. SnapToNearby
 * looks for a free end around the moving object and leaves the target and its end in the snap
 * system, while SlideAlongFence moves a gate along its fence. Objects stay in the shared object
 * manager, so the tests that loop over cases remove them after each one.
 */
#include "BuildModeFixture.h"

#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <cmath>

namespace {

class SnapSystemTest : public BuildModeFixture
{
protected:
    SnapSystemTest()
    {
        // The rail is the one record here with the obstacle flag, so Piece enters rails into the
        // collision system and leaves the other records out.
        Record(u"rail", [](GameObject& o) {
            o.AddVariable<bool>("jamblessrail", true);
            o.AddVariable<bool>("obstacle", true);
            o.AddVariable<String>("collisiontype", String("standard"));
            o.AddVariable<STDvector<String>>("collisioncontextadd", {String("standard")});
        });
        Record(u"fence", [](GameObject& o) { o.AddVariable<bool>("fence", true); });
        Record(u"gate", [](GameObject& o) { o.AddVariable<bool>("gate", true); });
        Record(u"jamb", [](GameObject& o) { o.AddVariable<bool>("jamb", true); });
    }

    // A piece of the record along x centred at (x, y), half as long as halfLength, with its
    // ends; entered into the collision system when it is an obstacle.
    static GameObjectPtr Piece(const std::u16string& record, float x, float y, float halfLength,
                               float halfWidth = 40.0f)
    {
        const GameObjectPtr piece = Create(record, u"fixture", 0.0f, NiPoint3(x, y, 0.0f));
        EXPECT_TRUE(piece);
        // The dimension holds half sizes measured from the centre: a halfLength of 300 puts the
        // ends at x - 300 and x + 300.
        SetPoint(piece, "dimension", NiPoint3(halfLength, halfWidth, 10.0f));
        SetPoint(piece, "fronttranslation", NiPoint3(x + halfLength, y, 0.0f));
        SetPoint(piece, "backtranslation", NiPoint3(x - halfLength, y, 0.0f));
        if (piece->GetFlag(OBSTACLE))
        {
            EXPECT_TRUE(System().AddObject(piece));
        }
        return piece;
    }
};

TEST_F(SnapSystemTest, CompatibilityOfMovingObjectsAndCandidates)
{
    struct Case
    {
        const char* name;
        std::u16string moving;
        std::u16string candidate;
        std::vector<const char*> movingFlags;
        std::vector<const char*> candidateFlags;
        bool snaps;
    };
    // The roles matter: a gate snaps into a fence, but a fence does not snap onto a gate. A flag
    // such as rail, bridge or catwalk on just one of the two is enough to refuse the pair.
    const Case cases[] = {
        {"gate in a fence", u"gate", u"fence", {}, {}, true},
        {"rail gate in a plain fence", u"gate", u"fence", {"rail"}, {}, false},
        {"gate on a bridge fence", u"gate", u"fence", {}, {"bridge"}, false},
        {"catwalk jamb in a fence", u"jamb", u"fence", {"catwalk"}, {}, false},
        {"two plain jambs", u"jamb", u"jamb", {}, {}, true},
        {"plain jamb on a rail jamb", u"jamb", u"jamb", {}, {"rail"}, false},
        {"rail on a rail of its record", u"rail", u"rail", {}, {}, true},
        {"rail on a station rail", u"rail", u"rail", {}, {"building"}, false},
        {"gate and fence", u"fence", u"gate", {}, {}, false},
    };
    for (const Case& c : cases)
    {
        // The two are 1000 apart on both axes, so a pair that is accepted shows that CanSnap does
        // not ask for nearness.
        const GameObjectPtr moving = Piece(c.moving, 200.0f, 200.0f, 50.0f);
        const GameObjectPtr candidate = Piece(c.candidate, 1200.0f, 1200.0f, 50.0f);
        for (const char* flag : c.movingFlags)
        {
            moving->AddVariable<bool>(flag, true);
        }
        for (const char* flag : c.candidateFlags)
        {
            candidate->AddVariable<bool>(flag, true);
        }
        EXPECT_EQ(SNAPSYSTEM().CanSnap(moving->id, candidate->id), c.snaps) << c.name;
        // Different rail types refuse the pair whatever the flags say, so the rows that snapped
        // above must now fail as well.
        moving->AddVariable<String>("railtype", String("a"));
        candidate->AddVariable<String>("railtype", String("b"));
        EXPECT_FALSE(SNAPSYSTEM().CanSnap(moving->id, candidate->id)) << c.name << ", rail types";
        // The next row creates its pieces at the same places.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(SnapSystemTest, ARailJambTakesOnlyTwoRailLinks)
{
    const GameObjectPtr jamb = Piece(u"jamb", 400.0f, 400.0f, 20.0f);
    const GameObjectPtr moving = Piece(u"jamb", 600.0f, 400.0f, 20.0f);
    jamb->AddVariable<bool>("rail", true);
    moving->AddVariable<bool>("rail", true);
    // This flag refuses a rail in the cases above, but a rail jamb with a free link still accepts
    // another one.
    jamb->AddVariable<bool>("building", true);
    EXPECT_TRUE(SNAPSYSTEM().CanSnap(moving->id, jamb->id));
    for (float x : {200.0f, 800.0f})
    {
        const GameObjectPtr link = Piece(u"fence", x, 400.0f, 50.0f);
        link->AddVariable<bool>("rail", true);
        LinkObjects(link, jamb);
    }
    // The same pair was accepted before the two fences were linked, so the refusal comes from the
    // used-up links.
    EXPECT_FALSE(CSnapSystemImpl::HasFreeLink(*jamb));
    EXPECT_FALSE(SNAPSYSTEM().CanSnap(moving->id, jamb->id));
}

TEST_F(SnapSystemTest, SlidingKeepsTheGateOnTheFence)
{
    struct Case
    {
        const char* name;
        float gateX;
        float gateHalf;
        float expectedX;
    };
    // The gate's centre may move to either side by the fence's half length minus the gate's minus
    // 50: 300 - 200 - 50 = 50. So 1300 is held back at 850, while 820 stays. A gate half of 260
    // gives -10, no room at all, and the gate goes to the centre.
    const Case cases[] = {
        {"beyond the room", 1300.0f, 200.0f, 850.0f},
        {"inside the room", 820.0f, 200.0f, 820.0f},
        {"at the centre", 800.0f, 100.0f, 800.0f},
        {"wider than the fence minus 100", 1300.0f, 260.0f, 800.0f},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr fence = Piece(u"fence", 800.0f, 800.0f, 300.0f);
        const GameObjectPtr gate = Piece(u"gate", c.gateX, 800.0f, c.gateHalf);
        ASSERT_TRUE(SNAPSYSTEM().SlideAlongFence(fence->id, gate->id)) << c.name;
        const NiPoint3& at = gate->GetVariable<NiPoint3>(TRANSLATION);
        // A gate exactly at the centre has no direction away from it, and dividing by that zero
        // length would give NaN.
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << c.name;
        EXPECT_NEAR(at.x, c.expectedX, 1e-2f) << c.name;
        EXPECT_NEAR(at.y, 800.0f, 1e-2f) << c.name;
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(SnapSystemTest, SnapToNearbyTakesAFreeEndAtExactly300)
{
    // The front end is at x 600 + 300 = 900, y 800, in line with the moving rail: y 1100 is
    // exactly 300 away and still taken, 1101 is not.
    const GameObjectPtr rail = Piece(u"rail", 600.0f, 800.0f, 300.0f);
    for (const float y : {1100.0f, 1101.0f})
    {
        // Created directly and not through Piece, so the test enters only the standing rail into
        // the collision system.
        const GameObjectPtr moving = Create(u"rail", u"fixture", 0.0f, NiPoint3(900.0f, y, 0.0f));
        SetPoint(moving, "dimension", NiPoint3(300.0f, 40.0f, 10.0f));
        // -1 is neither of the expected results, which shows that the call writes the counter: 0
        // after a snap, 1 after a miss.
        int32_t counter = -1;
        const bool taken = SNAPSYSTEM().SnapToNearby(moving->id, counter);
        EXPECT_EQ(taken, y == 1100.0f) << "y " << y;
        EXPECT_EQ(counter, taken ? 0 : 1) << "y " << y;
        if (taken)
        {
            EXPECT_EQ(SNAPSYSTEM().firstTarget, rail->id);
            EXPECT_EQ(SNAPSYSTEM().firstEnd, CSnapSystemImpl::kFrontEnd);
            // The moving rail's own position lands on the front end, at (900, 800).
            EXPECT_NEAR(moving->GetVariable<NiPoint3>(TRANSLATION).x, 900.0f, 1e-2f);
            EXPECT_NEAR(moving->GetVariable<NiPoint3>(TRANSLATION).y, 800.0f, 1e-2f);
        }
        // The standing rail is needed for the second pass, but the moving one has to go, or it
        // would be a second rail near the next.
        GAMEOBJECTMANAGER().RemoveObject(moving->id);
    }
}

TEST_F(SnapSystemTest, Normalize2DZeroesAVectorWithoutLength)
{
    // Only x and y make up the length, sqrt(9 + 16) = 5, and z passes through unchanged.
    NiPoint3 v(3.0f, 4.0f, 7.0f);
    CSnapSystemImpl::Normalize2D(v);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
    EXPECT_FLOAT_EQ(v.z, 7.0f);
    // 1e-7 is too short to give a direction, so x becomes 0 instead of being stretched to 1.
    NiPoint3 zero(1e-7f, 0.0f, 2.0f);
    CSnapSystemImpl::Normalize2D(zero);
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
}

} // namespace
