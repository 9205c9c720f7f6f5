/*
 * Checks the questions an actor asks about the object it uses: whether it is still where it was
 * chosen, which object an id stands for, from which sides it may be used and where to stand. The
 * tests write the variables that record a choice, such as INTERACTORID and INTERACTORPOS, then
 * move or change the object and compare the answers with numbers worked out by hand. The last test
 * looks for the local avatar and sets and clears the global services it needs.
 */
#include "actors/actor/ActorQueries.h"
#include "actors/motion/ActorMoveFixture.h"
#include "core/ApplicationFlags.h"
#include "objects/MathConstants.h"
#include "park/ParkServices.h"
#include "support/FakeParkServices.h"

#include <gtest/gtest.h>

// The helper writes the four values that record a choice together, so a test can then move or turn
// the object 7 and see whether the choice still holds.
class ActorQueriesTest : public ActorMoveFixture
{
protected:
    // An actor using the interactor 7, which stood at (x, y) facing heading when it was chosen,
    // allowed to drift by diff.
    GameObjectPtr MakeUser(float x, float y, float heading, int32_t diff)
    {
        GameObjectPtr actor = MakeWalker(1, 100.0f, 100.0f);
        actor->GetVariable<uint32_t>(INTERACTORID) = 7;
        actor->GetVariable<cPosition>(INTERACTORPOS) = System().PositionForPointF(x, y);
        actor->GetVariable<float>(INTERACTORDIR) = heading;
        actor->GetVariable<int32_t>(INTERACTORDIFF) = diff;
        return actor;
    }
};

TEST_F(ActorQueriesTest, InteractorStaysValidWithinItsAllowedDriftAndTurn)
{
    // (dx, dy) is the interactor's offset from the recorded point (400, 400); chosenHeading is
    // what the actor remembers, heading what the object has now.
    struct Case
    {
        const char* name;
        int32_t diff;
        float dx, dy;
        float chosenHeading, heading;
        bool valid;
    };
    // The drift limit is inclusive: (60, 80) lies 100 away and passes, while (61, 80) gives 3721 +
    // 6400 = 10121, above 100^2 = 10000. A drift of 0 tolerates no turn either, not even 0.001,
    // whereas -1 accepts a turn of 3 radians. From 6.25 to 0.05 the turn is only about 0.083,
    // because it is taken across 2 pi.
    const Case cases[] = {
        {"any drift allowed", -1, 500.0f, 300.0f, 0.0f, 3.0f, true},
        {"unmoved", 0, 0.0f, 0.0f, 1.0f, 1.0f, true},
        {"moved without drift", 0, 1.0f, 0.0f, 1.0f, 1.0f, false},
        {"turned without drift", 0, 0.0f, 0.0f, 1.0f, 1.001f, false},
        {"on the drift circle", 100, 60.0f, 80.0f, 1.0f, 1.0f, true},
        {"just beyond it", 100, 61.0f, 80.0f, 1.0f, 1.0f, false},
        {"turned past a quarter", 100, 0.0f, 0.0f, 1.0f, 1.0f + HalfPi + 0.01f, false},
        // Headings lie in [0, 2 pi): a small turn across 0 is still small.
        {"small turn across 0", 100, 10.0f, 0.0f, 6.25f, 0.05f, true},
        // Squares of these distances do not fit 32 bits.
        {"far drift allowed", 100000, 600.0f, 800.0f, 1.0f, 1.0f, true},
    };
    for (const Case& c : cases)
    {
        // Each pass creates the ids 1 and 7 anew, so the objects of the pass before have to go
        // first.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObjectPtr interactor = MakeThing(7, 400.0f + c.dx, 400.0f + c.dy);
        SetHeading(*interactor, c.heading);
        GameObjectPtr actor = MakeUser(400.0f, 400.0f, c.chosenHeading, c.diff);
        EXPECT_EQ(IsInteractorValid(actor), c.valid) << c.name;
    }
}

// The distance is about 70710.7, so a limit of 70000 is refused and 70711 accepted. A sum of
// squares cut to 32 bits would wrap to 705032704 and, set against the full 70000^2, let the first
// one pass.
TEST_F(ActorQueriesTest, InteractorDriftIsMeasuredWithoutOverflow)
{
    // 50000^2 + 50000^2 exceeds 32 bits; the drift of 70000 covers it, 70710 does not fit.
    GameObjectPtr interactor = MakeThing(7, 0.0f, 0.0f);
    GameObjectPtr actor = MakeUser(0.0f, 0.0f, 0.0f, 70000);
    interactor->GetVariable<cPosition>(POSITION) = cPosition{50000, 50000, 3};
    actor->GetVariable<cPosition>(INTERACTORPOS) = cPosition{0, 0, 3};
    EXPECT_FALSE(IsInteractorValid(actor));
    actor->GetVariable<int32_t>(INTERACTORDIFF) = 70711;
    EXPECT_TRUE(IsInteractorValid(actor));
}

TEST_F(ActorQueriesTest, AbsentAndVanishedInteractors)
{
    // An actor that has chosen nothing counts as valid although there is no object to return, so a
    // true result does not promise that GetInteractor gives one.
    GameObjectPtr actor = MakeWalker(1, 100.0f, 100.0f);
    EXPECT_TRUE(IsInteractorValid(actor));
    EXPECT_FALSE(GetInteractor(actor));

    actor->GetVariable<uint32_t>(INTERACTORID) = 99;
    EXPECT_FALSE(GetInteractor(actor));
    EXPECT_FALSE(IsInteractorValid(actor));
}

// Some small negative ids, stored as unsigned, name a ground layer instead of an object, and the
// recorded position then picks the cell. The proxy carries the requested id and that cell.
TEST_F(ActorQueriesTest, GroundLayerIdsGiveTheCellProxy)
{
    // Depths are kept in steps of 40.
    SetWaterLevel(50.0f);
    // Only this cell is refreshed, after the level is set; the position (200, 200) used further
    // down lies elsewhere and finds no water.
    System().RefreshWaterCell(Cell(4, 4));
    GameObjectPtr actor = MakeWalker(1, 100.0f, 100.0f);
    actor->GetVariable<uint32_t>(INTERACTORID) = uint32_t(-4);
    actor->GetVariable<cPosition>(INTERACTORPOS) = System().PositionForPoint(810, 790);

    const GameObjectPtr water = GetInteractor(actor);
    ASSERT_TRUE(water);
    EXPECT_EQ(water->id, uint32_t(-4));
    EXPECT_EQ(water->GetVariable<GameInt>(CELL), Cell(4, 4));

    // Where the layer does not hold there is no proxy.
    actor->GetVariable<cPosition>(INTERACTORPOS) = System().PositionForPoint(200, 200);
    EXPECT_FALSE(GetInteractor(actor));
    EXPECT_EQ(GroundLayerOfInteractorId(-5), 1);
    EXPECT_EQ(GroundLayerOfInteractorId(-8), 0);
}

// Copulating, cleaning, playing and riding are each tied to one side even though the bench may be
// used from any direction. Side 0 is the one that interactorfront opens.
TEST_F(ActorQueriesTest, InteractionSidesFollowTheFlagsAndTheAnimation)
{
    GameObjectPtr bench = MakeThing(7, 400.0f, 400.0f);
    bench->AddVariable<bool>("interactoranydirection", true);
    bench->AddVariable<bool>("interactorfront", false);
    bench->AddVariable<bool>("animal", false);
    struct Case
    {
        AnimCode code;
        int32_t allowedSides; // bit per side
    };
    for (const Case c :
         {Case{ANIM_COPULATE, 0b0100}, Case{ANIM_CLEANOTHER, 0b0010}, Case{ANIM_PLAY, 0b0001},
          Case{ANIM_RIDE, 0b1000}, Case{ANIM_EATMILK, 0b1111}, Case{ANIM_WALK, 0b1111}})
    {
        for (int32_t side = 0; side < 4; ++side)
        {
            EXPECT_EQ(IsInteractionSideAllowed(bench, c.code, side),
                      ((c.allowedSides >> side) & 1) != 0)
                << "code " << c.code << " side " << side;
        }
    }
    // The same animation gets another answer once the object is an animal: side 2, open on the
    // plain bench, closes while side 3 stays open.
    bench->GetVariable<bool>(ANIMAL) = true;
    EXPECT_FALSE(IsInteractionSideAllowed(bench, ANIM_EATMILK, 2));
    EXPECT_TRUE(IsInteractionSideAllowed(bench, ANIM_EATMILK, 3));

    // Without any-direction each side needs its own flag.
    bench->GetVariable<bool>(INTERACTORANYDIRECTION) = false;
    EXPECT_FALSE(IsInteractionSideAllowed(bench, ANIM_WALK, 0));
    EXPECT_FALSE(IsInteractionSideAllowed(bench, ANIM_WALK, 1));
    bench->GetVariable<bool>(INTERACTORFRONT) = true;
    EXPECT_TRUE(IsInteractionSideAllowed(bench, ANIM_WALK, 0));
}

// The point lies along the stair angle, given in degrees, at half the stair width plus the radius,
// plus the actor's width going up or minus it going down. Up gives 400 - 90 = 310 in y, down 400 +
// 50 = 450 in x. The returned heading is a quarter turn from that direction, back for up and
// onward for down.
TEST_F(ActorQueriesTest, StairPointLiesBesideTheStairFacingAlongIt)
{
    GameObjectPtr stair = MakeThing(7, 400.0f, 400.0f);
    stair->AddVariable<float>("stairwidth", 100.0f);
    stair->AddVariable<float>("stairradius", 20.0f);
    stair->AddVariable<float>("stairupangle", 90.0f);
    stair->AddVariable<float>("stairdownangle", 0.0f);
    GameObjectPtr actor = MakeWalker(1, 100.0f, 100.0f);
    actor->GetVariable<NiPoint3>(DIMENSION) = NiPoint3(20.0f, 20.0f, 80.0f);

    // Up: 50 + 20 + the actor's width 20 along the heading pi/2, which faces -y.
    cPosition position;
    // Starts with a value that is not expected, so the check against 0 shows that the call wrote
    // it.
    float heading = -1.0f;
    ASSERT_TRUE(GetStairPoint(actor, stair, true, position, heading));
    EXPECT_EQ(position.x, 400);
    EXPECT_EQ(position.y, 310);
    EXPECT_NEAR(heading, 0.0f, 1e-5f);

    // Down: 50 + 20 - 20 along the heading 0.
    ASSERT_TRUE(GetStairPoint(actor, stair, false, position, heading));
    EXPECT_EQ(position.x, 450);
    EXPECT_EQ(position.y, 400);
    EXPECT_NEAR(heading, HalfPi, 1e-5f);

    // A stair narrower than the actor is tall is refused.
    actor->GetVariable<NiPoint3>(DIMENSION).z = 101.0f;
    EXPECT_FALSE(GetStairPoint(actor, stair, true, position, heading));
}

// The offsets kept on the interactor and on the actor are added, turned by the interactor's
// heading and applied to its position. Both are found under names ending in "play" for ANIM_PLAY;
// with neither present the call returns false.
TEST_F(ActorQueriesTest, InteractorPointAddsBothOffsetsTurnedByTheInteractor)
{
    GameObjectPtr feeder = MakeThing(7, 400.0f, 400.0f);
    SetHeading(*feeder, HalfPi);
    GameObjectPtr actor = MakeWalker(1, 100.0f, 100.0f);
    cPosition position;
    float heading = 0.0f;
    EXPECT_FALSE(GetInteractorPoint(position, heading, actor, feeder, ANIM_PLAY));

    feeder->AddVariable<NiPoint3>("interactoroffsetplay", NiPoint3(100.0f, 0.0f, 0.0f));
    // The heading offset sits in z and is in degrees: 90 on top of the feeder's own pi/2 makes pi.
    feeder->AddVariable<NiPoint3>("interactorheadingplay", NiPoint3(0.0f, 0.0f, 90.0f));
    actor->AddVariable<NiPoint3>("offsetplay", NiPoint3(0.0f, 50.0f, 0.0f));
    ASSERT_TRUE(GetInteractorPoint(position, heading, actor, feeder, ANIM_PLAY));
    // (100, 50) turned by pi/2: forward is -y, the side axis +x.
    EXPECT_EQ(position.x, 450);
    EXPECT_EQ(position.y, 300);
    EXPECT_NEAR(heading, Pi, 1e-5f);
}

TEST_F(ActorQueriesTest, LocalAvatarIsFoundAmongTheAvatars)
{
    EXPECT_FALSE(GetLocalAvatar());
    // The ids are created out of order, so the expected 5 comes from the order of the ids and not
    // from that of creation.
    for (const uint32_t id : {12u, 5u, 9u})
    {
        GameObjectPtr avatar = MakeThing(id, 100.0f, 100.0f);
        avatar->AddVariable<bool>("avatar", true);
        avatar->AddVariable<uint32_t>("userid", id * 10);
    }
    MakeThing(2, 100.0f, 100.0f);
    const GameObjectPtr first = GetLocalAvatar();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 5u);

    // A client finds the avatar of its own user.
    ParkCallLog calls;
    FakeUserManager users{calls};
    users.userId = 90;
    ApplicationFlags application;
    application.m_specialFlags = 1 | 2;
    ApplicationFlags::s_application = &application;
    PARKSERVICES().users = &users;
    const GameObjectPtr own = GetLocalAvatar();
    // Both globals point at locals of this test. They are cleared before the ASSERT, which leaves
    // the test at once on failure and would otherwise leave them pointing at destroyed objects.
    ApplicationFlags::s_application = nullptr;
    PARKSERVICES().users = nullptr;
    ASSERT_TRUE(own);
    EXPECT_EQ(own->id, 9u);
}
