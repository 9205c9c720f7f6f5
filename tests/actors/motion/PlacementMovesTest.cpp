/*
 * Checks where an actor ends up after a move and which animation follows from it, indoors on
 * floors and ramps, outdoors on slopes, ground and water, and against walls and height limits. The
 * tests build their small scenes by hand, call one function and compare height, tilt, position and
 * the animation passed by reference. That animation is both input and output: the placement
 * functions start from the one planned and may replace it. The walk and the placement of one step
 * share a StepMove, and one test runs both in that order to check what passes between them.
 */
#include "actors/motion/PlacementMoves.h"
#include "actors/motion/ActorMoveFixture.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/StepMove.h"
#include "actors/motion/WalkingMoves.h"
#include "objects/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>

// Adds scene helpers to the movement fixture: a wall that blocks visitors, sloping ground and a
// single outdoor placement.
class PlacementMovesTest : public ActorMoveFixture
{
protected:
    // A wall of visitors' obstacles: x in [380, 420], y in [250, 550].
    static GameObjectPtr MakeWall()
    {
        GameObjectPtr wall = MakeThing(50, 400.0f, 400.0f);
        // These are half sizes around the centre at (400, 400): 400 - 20 to 400 + 20 in x, and 400
        // - 150 to 400 + 150 in y.
        wall->GetVariable<NiPoint3>(DIMENSION) = NiPoint3(20.0f, 150.0f, 50.0f);
        wall->AddVariable<bool>("obstacle", true);
        wall->AddVariable<bool>("groundfixed", true);
        wall->AddVariable<String>("collisiontype", String("standard"));
        // Matches the "visitor" context used for the path search below, so the wall counts for
        // such actors.
        wall->AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot be used in a function that returns one.
        EXPECT_TRUE(System().AddObject(wall));
        return wall;
    }

    // The terrain as one plane rising along +x by the angle.
    static void TiltTerrain(float angle)
    {
        for (int32_t row = 0; row < kSide; ++row)
        {
            for (int32_t column = 0; column < kSide; ++column)
            {
                // The height depends on the column only, so the ground is level along y. At 0.3
                // rad and x = 800 it is about 247.5.
                SetHeight(Cell(column, row), std::tan(angle) * float(column * kCellSize));
            }
        }
    }

    // Placement after a step that has not read the blended move.
    static void PlaceAfterStep(const GameObjectPtr& actor, AnimCode& next)
    {
        StepMove move(actor);
        PlaceOutdoors(actor, next, move);
    }
};

TEST_F(PlacementMovesTest, RampHeightFollowsTheRampBetweenItsEnds)
{
    GameObjectPtr building = MakeThing(7, 0.0f, 0.0f, 30.0f);
    NiPoint3 normal;
    // Without ramp ends the height is the building's own 30, and the normal points straight up.
    EXPECT_FLOAT_EQ(GetRampHeight(building, NiPoint3(50.0f, 0.0f, 0.0f), normal), 30.0f);
    EXPECT_EQ(normal, NiPoint3(0.0f, 0.0f, 1.0f));

    building->AddVariable<NiPoint3>("fronttranslation", NiPoint3(100.0f, 0.0f, 100.0f));
    building->AddVariable<NiPoint3>("backtranslation", NiPoint3(0.0f, 0.0f, 0.0f));
    // Level across the ramp: y does not matter.
    EXPECT_FLOAT_EQ(GetRampHeight(building, NiPoint3(50.0f, 70.0f, 0.0f), normal), 50.0f);
    // The ramp rises 100 over 100, which is 45 degrees. Its normal leans back against the rise, so
    // x is negative and as large as z.
    EXPECT_NEAR(normal.x, -std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(normal.y, 0.0f, 1e-6f);
    EXPECT_NEAR(normal.z, std::sqrt(0.5f), 1e-6f);
    // Beyond the ends the height is held and the floor is flat.
    EXPECT_FLOAT_EQ(GetRampHeight(building, NiPoint3(150.0f, 0.0f, 0.0f), normal), 100.0f);
    EXPECT_EQ(normal, NiPoint3(0.0f, 0.0f, 1.0f));

    // Both ends on one vertical: the front height, no division by zero.
    building->GetVariable<NiPoint3>(FRONTTRANSLATION) = NiPoint3(0.0f, 0.0f, 40.0f);
    const float height = GetRampHeight(building, NiPoint3(10.0f, 10.0f, 0.0f), normal);
    EXPECT_FLOAT_EQ(height, 40.0f);
    EXPECT_EQ(normal, NiPoint3(0.0f, 0.0f, 1.0f));
}

TEST_F(PlacementMovesTest, IndoorActorsStandOnTheNearestFloorBelowThem)
{
    GameObjectPtr building = MakeThing(7, 400.0f, 400.0f);
    building->GetVariable<NiPoint3>(DIMENSION) = NiPoint3(300.0f, 300.0f, 100.0f);
    // No entrance height, ramp height 0, no stair height: floors 200, 200 and 0.
    struct Case
    {
        float z, placed;
    };
    // From 195 the floor 5 above still takes the actor, while from 190 the one 10 above does not
    // and it drops to 0. From 230 it comes down to 200.
    for (const Case c : {Case{195.0f, 200.0f}, Case{190.0f, 0.0f}, Case{230.0f, 200.0f}})
    {
        // Each case uses id 1 again, so the actor of the case before has to go first.
        GAMEOBJECTMANAGER().RemoveObject(1);
        GameObjectPtr actor = MakeWalker(1, 400.0f, 400.0f, c.z);
        // The link to the building is its id alone; the placement finds the floors through it.
        actor->GetVariable<uint32_t>(INTERACTORID) = 7;
        actor->GetVariable<bool>(INDOOR) = true;
        actor->GetVariable<bool>(GRAVITYMODE) = true;
        AnimCode next = ANIM_STAND;
        PlaceIndoors(actor, next);
        EXPECT_FLOAT_EQ(HeightOf(*actor), c.placed) << c.z;
        EXPECT_EQ(next, ANIM_STAND);
    }

    // Without its building the actor is outdoors again.
    GameObjectPtr lost = MakeWalker(2, 400.0f, 400.0f, 50.0f);
    // No building here has the id 99, so the lookup finds nothing and the actor must not remain
    // marked as indoors.
    lost->GetVariable<uint32_t>(INTERACTORID) = 99;
    lost->GetVariable<bool>(INDOOR) = true;
    AnimCode next = ANIM_WALK;
    PlaceIndoors(lost, next);
    EXPECT_EQ(next, ANIM_STAND);
    EXPECT_FALSE(lost->GetVariable<bool>(INDOOR));
}

TEST_F(PlacementMovesTest, SteepIndoorRampMakesAClimbTiltedBeyondItsLimit)
{
    GameObjectPtr building = MakeThing(7, 0.0f, 0.0f);
    building->GetVariable<NiPoint3>(DIMENSION) = NiPoint3(300.0f, 300.0f, 1000.0f);
    building->AddVariable<float>("stairheight", 1000.0f);
    // 0.8 rad up along +x between x = 0 and x = 500.
    building->AddVariable<NiPoint3>("backtranslation", NiPoint3(0.0f, 400.0f, 0.0f));
    // The front end is about 514.8 high. The actor in the middle of the ramp at x = 250 therefore
    // has about 257.4 as the ramp's height there.
    building->AddVariable<NiPoint3>("fronttranslation",
                                    NiPoint3(500.0f, 400.0f, 500.0f * std::tan(0.8f)));
    GameObjectPtr actor = MakeWalker(1, 250.0f, 400.0f, 0.0f);
    actor->GetVariable<uint32_t>(INTERACTORID) = 7;
    actor->GetVariable<bool>(GRAVITYMODE) = true;
    AnimCode next = ANIM_WALK;
    PlaceIndoors(actor, next);
    EXPECT_EQ(next, ANIM_CLIMB);
    // The slope is 0.8 rad and only 0.1 is left as tilt: the climb itself accounts for 0.7, and
    // the body is turned by the rest.
    EXPECT_NEAR(actor->GetVariable<NiPoint3>(ROTATION).y, 0.1f, 1e-4f);
}

TEST_F(PlacementMovesTest, OutdoorWalkersTakeTheSlopeAnimation)
{
    TiltTerrain(0.3f);
    // Starts exactly on the sloping ground, so the result comes from the slope and not from a fall
    // or a jump.
    GameObjectPtr actor = MakeWalker(1, 800.0f, 800.0f, 800.0f * std::tan(0.3f));
    actor->AddVariable<NiPoint3>("standspace", NiPoint3(40.0f, 20.0f, 0.0f));
    actor->GetVariable<AnimCode>(ANIMATION) = ANIM_WALK;
    AnimCode next = ANIM_WALK;
    PlaceAfterStep(actor, next);
    EXPECT_EQ(next, ANIM_WALKUP);
    // 0.3 rad is taken by pi/100 per step.
    EXPECT_NEAR(actor->GetVariable<NiPoint3>(ROTATION).y, Pi / 100.0f, 1e-4f);

    // The same slope seen the other way: heading pi leads along -x, which is downhill.
    SetHeading(*actor, Pi);
    next = ANIM_WALK;
    PlaceAfterStep(actor, next);
    EXPECT_EQ(next, ANIM_WALKDOWN);
}

TEST_F(PlacementMovesTest, TiltGapsBeyondAQuarterTurnCloseAtOnce)
{
    GameObjectPtr actor = MakeWalker(1, 800.0f, 800.0f, 0.0f);
    actor->AddVariable<NiPoint3>("standspace", NiPoint3(40.0f, 20.0f, 0.0f));
    actor->GetVariable<AnimCode>(ANIMATION) = ANIM_WALK;
    // The ground is level, so both tilts should return to 0. The gap of 1.0 in y is closed in one
    // call, while the 0.5 in x shrinks by pi / 100 to about 0.469.
    actor->GetVariable<NiPoint3>(ROTATION) = NiPoint3(0.5f, 1.0f, 0.0f);
    AnimCode next = ANIM_WALK;
    PlaceAfterStep(actor, next);
    EXPECT_EQ(next, ANIM_WALK);
    EXPECT_FLOAT_EQ(actor->GetVariable<NiPoint3>(ROTATION).y, 0.0f);
    EXPECT_NEAR(actor->GetVariable<NiPoint3>(ROTATION).x, 0.5f - Pi / 100.0f, 1e-6f);
}

TEST_F(PlacementMovesTest, VerticalFormFollowsGroundWaterAndTheMove)
{
    // One row per situation: the ground and swim heights passed in, the actor's height and
    // vertical move, the animation before and after, and the height it must end at.
    struct Case
    {
        const char* name;
        float ground, swim, z, rise;
        bool dives;
        AnimCode before, after;
        float placed;
    };
    const Case cases[] = {
        {"on the ground, land form", 0.0f, 0.0f, 5.0f, 0.0f, false, ANIM_WSTAND, ANIM_STAND, 0.0f},
        {"above the ground", 0.0f, 0.0f, 50.0f, 0.0f, false, ANIM_WALK, ANIM_JUMPDOWN, 50.0f},
        {"at the surface", -100.0f, 0.0f, 3.0f, 0.0f, false, ANIM_WALK, ANIM_SWIM, 0.0f},
        {"diver in deep water", -100.0f, 0.0f, 3.0f, 0.0f, true, ANIM_WALK, ANIM_DIVEDOWN, 0.0f},
        // The default dive depth is 50.
        {"diver in shallow water", -40.0f, 0.0f, 3.0f, 0.0f, true, ANIM_WALK, ANIM_SWIM, 0.0f},
        {"falling onto the ground", 0.0f, 0.0f, -1.0f, -10.0f, false, ANIM_JUMPDOWN, ANIM_STAND,
         0.0f},
        {"rising without wings", 0.0f, 0.0f, 20.0f, 10.0f, false, ANIM_WALK, ANIM_JUMPUP, 20.0f},
    };
    for (const Case& c : cases)
    {
        // Each row makes its walker with id 1 again, and a new walker brings nothing over from the
        // row before.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObjectPtr actor = MakeWalker(1, 400.0f, 400.0f, c.z);
        actor->GetVariable<bool>(DIVEMODE) = c.dives;
        SetMove(*actor, NiPoint3(0.0f, 0.0f, c.rise));
        AnimCode next = c.before;
        ChooseVerticalForm(actor, c.ground, c.swim, next);
        EXPECT_EQ(next, c.after) << c.name;
        EXPECT_FLOAT_EQ(HeightOf(*actor), c.placed) << c.name;
    }

    // A water animation on dry land ends the walk: the actor is to stand.
    GameObjectPtr actor = MakeWalker(2, 400.0f, 400.0f, 0.0f);
    // Something other than ANIM_STAND, so that the change below can be seen. The animation in next
    // is kept; only the target changes.
    actor->GetVariable<AnimCode>(TARGETANIM) = ANIM_PLAY;
    AnimCode next = ANIM_WDEAD;
    ChooseVerticalForm(actor, 0.0f, 0.0f, next);
    EXPECT_EQ(next, ANIM_WDEAD);
    EXPECT_EQ(actor->GetVariable<AnimCode>(TARGETANIM), ANIM_STAND);
}

TEST_F(PlacementMovesTest, AWalkBlockedMidBlendIsPlacedWithTheMoveItLeaves)
{
    // A path straight through where the wall will stand.
    GameObjectPtr actor = MakeWalker(1, 300.5f, 400.5f, 0.0f, true);
    const cPosition target = System().PositionForPointF(500.5f, 400.5f);
    actor->GetVariable<cPosition>(TARGETPOS) = target;
    // The path is found before the wall exists. With the wall already there the search could lead
    // around it, and the walk would never be blocked.
    actor->SetPath(System().FindPath(actor, "visitor", false, target));
    ASSERT_NE(actor->GetPath(), nullptr);
    MakeWall();
    // The blend still shows the last move, a step forward; the new move goes down.
    actor->GetVariable<bool>(GRAVITYMODE) = true;
    actor->GetVariable<NiPoint3>(LASTMOVETRANSLATION) = NiPoint3(150.0f, 0.0f, 0.0f);
    actor->GetVariable<NiPoint3>(MOVETRANSLATION) = NiPoint3(0.0f, 0.0f, -50.0f);
    actor->GetVariable<float>(BLENDTIME) = 1.0f;
    actor->GetVariable<int16_t>(MOVEINTERPOLATION) = int16_t(kMoveStep);

    // Both calls below get this one object, as in a single step. A blended move kept from before
    // the walk was blocked would show up in the placement.
    StepMove move(actor);
    AnimCode next = ANIM_NONE;
    UpdateWalkToTarget(actor, next, move);
    ASSERT_EQ(next, ANIM_STOP) << "the wall blocks the walk";
    EXPECT_EQ(actor->GetVariable<float>(BLENDTIME), 0.0f);
    // The blocked walk ended the blend: the placement sees the downward move, not the step.
    PlaceOutdoors(actor, next, move);
    EXPECT_EQ(next, ANIM_STAND);
    // Landing also uses up the downward move of 50, so the next step does not start with it.
    EXPECT_EQ(actor->GetVariable<NiPoint3>(MOVETRANSLATION), NiPoint3(0.0f, 0.0f, 0.0f));
}

TEST_F(PlacementMovesTest, BlockedMovesReportTheFreeDirectionOrSlide)
{
    const GameObjectPtr wall = MakeWall();
    // The wall's near face is at x = 380, so 19.5 are free ahead and a step of 30 would end inside
    // the wall.
    GameObjectPtr actor = MakeWalker(1, 360.5f, 400.5f, 0.0f, true);
    const cPosition before = actor->GetVariable<cPosition>(POSITION);
    float angle = 0.0f;
    GameObjectPtr touched;

    // Head-on: nothing free, no angle.
    EXPECT_FALSE(
        MoveObjectWithCollision(actor, NiPoint3(30.0f, 0.0f, 0.0f), false, angle, touched));
    // -1 means that no direction is free. The variable started at 0, a real heading, so the value
    // was written by the call.
    EXPECT_EQ(angle, -1.0f);
    EXPECT_EQ(actor->GetVariable<cPosition>(POSITION), before);
    EXPECT_TRUE(IsDirectionBlocked(actor, 0.0f, 30.0f, 0.0f));
    EXPECT_FALSE(IsDirectionBlocked(actor, Pi, 30.0f, 0.0f));
    // Asking about other directions must not turn the actor.
    EXPECT_EQ(HeadingOf(*actor), 0.0f);

    // Slanted: the free part runs along the wall's face, towards +y (heading 3 pi / 2).
    SetHeading(*actor, TwoPi - std::atan2(10.0f, 30.0f));
    // The move is given in the actor's own frame, straight ahead. With the heading above it
    // becomes (30, 10) in the world, whose length is the root of 1000.
    const NiPoint3 slanted(std::sqrt(1000.0f), 0.0f, 0.0f);
    EXPECT_FALSE(MoveObjectWithCollision(actor, slanted, false, angle, touched));
    EXPECT_NEAR(angle, 1.5f * Pi, 1e-3f);
    EXPECT_EQ(touched, wall);
    // Without slide mode the free direction is only reported, and the actor stays where it is.
    EXPECT_EQ(actor->GetVariable<cPosition>(POSITION), before);

    actor->AddVariable<bool>("slidemode", true);
    actor->GetVariable<bool>(SLIDEMODE) = true;
    // The same move now succeeds: the part into the wall is dropped and the actor goes on along
    // the face, towards +y.
    EXPECT_TRUE(MoveObjectWithCollision(actor, slanted, false, angle, touched));
    EXPECT_GT(actor->GetVariable<cPosition>(POSITION).y, before.y);
}

TEST_F(PlacementMovesTest, VerticalMovesStopAtTheGroundAndTheCeiling)
{
    // A fall with gravity ends exactly on the ground, the sideways part cut to the same share.
    GameObjectPtr faller = MakeWalker(1, 400.0f, 400.0f, 100.0f);
    faller->GetVariable<bool>(GRAVITYMODE) = true;
    float angle = 0.0f;
    GameObjectPtr touched;
    // 100 of the 150 down can be used, a share of 2/3, so the 30 sideways become 20 and x ends at
    // 420.
    EXPECT_TRUE(
        MoveObjectWithCollision(faller, NiPoint3(30.0f, 0.0f, -150.0f), false, angle, touched));
    EXPECT_FLOAT_EQ(HeightOf(*faller), 0.0f);
    EXPECT_NEAR(faller->GetVariable<NiPoint3>(TRANSLATION).x, 420.0f, 1e-3f);

    GameObjectPtr flyer = MakeWalker(2, 400.0f, 400.0f, 90.0f);
    flyer->AddVariable<float>("maxheight", 100.0f);
    // Only 10 of the 40 upwards fit below the limit of 100, a share of 1/4, so x moves by 10 to
    // 410.
    EXPECT_TRUE(
        MoveObjectWithCollision(flyer, NiPoint3(40.0f, 0.0f, 40.0f), false, angle, touched));
    EXPECT_FLOAT_EQ(HeightOf(*flyer), 100.0f);
    EXPECT_NEAR(flyer->GetVariable<NiPoint3>(TRANSLATION).x, 410.0f, 1e-3f);

    // A test move changes nothing.
    EXPECT_TRUE(
        MoveObjectWithCollision(flyer, NiPoint3(40.0f, 0.0f, -40.0f), true, angle, touched));
    EXPECT_FLOAT_EQ(HeightOf(*flyer), 100.0f);
    EXPECT_NEAR(flyer->GetVariable<NiPoint3>(TRANSLATION).x, 410.0f, 1e-3f);
}
