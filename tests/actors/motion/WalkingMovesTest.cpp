/*
 * Checks the single steps that turn an actor, lead it round a curve or walk it along a path, and
 * the angle helpers and progress tests they go with. A step reads the actor's current animation
 * move, changes its heading or place, and hands back through next the animation that should
 * follow. The tests therefore set heading and move before each step and compare both the actor and
 * next afterwards. Headings run from 0 to 2 pi, and a positive one points towards smaller y.
 */
#include "actors/motion/WalkingMoves.h"
#include "actors/motion/ActorMoveFixture.h"
#include "actors/motion/StepMove.h"
#include "objects/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

class WalkingMovesTest : public ActorMoveFixture
{
protected:
    // A walker at (800, 800) with a straight path of 600 units in the heading pathHeading.
    GameObjectPtr MakePathWalker(float pathHeading)
    {
        GameObjectPtr actor = MakeWalker(1, 800.5f, 800.5f, 0.0f, true);
        // The sine is subtracted because y falls as the heading grows. Heading 1 leads from
        // (800.5, 800.5) to about (1124.7, 295.6).
        const cPosition target = System().PositionForPointF(
            800.5f + 600.0f * std::cos(pathHeading), 800.5f - 600.0f * std::sin(pathHeading));
        actor->GetVariable<cPosition>(TARGETPOS) = target;
        actor->SetPath(System().FindPath(actor, "visitor", false, target));
        // A walker without a path would make the tests that ask for the heading along it
        // meaningless.
        EXPECT_NE(actor->GetPath(), nullptr);
        return actor;
    }

    // One walk or turn step, reading the blended move afresh as a motion step does.
    static void WalkToTarget(const GameObjectPtr& actor, AnimCode& next)
    {
        StepMove move(actor);
        UpdateWalkToTarget(actor, next, move);
    }
    static void TurnToTargetDir(const GameObjectPtr& actor, AnimCode& next)
    {
        StepMove move(actor);
        UpdateTurnToTargetDir(actor, next, move);
    }
};

TEST_F(WalkingMovesTest, AngleHelpersStayInRangeForAnyInput)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        float difference, delta;
    };
    // The result is the shorter way round: 2 pi - 0.05 is a turn of -0.05, and 7 is one of 0.7168.
    // An infinite difference gives 0, so it causes no turn.
    for (const Case c : {Case{0.3f, 0.3f}, Case{-0.3f, -0.3f}, Case{TwoPi - 0.05f, -0.05f},
                         Case{7.0f, 7.0f - TwoPi}, Case{inf, 0.0f}, Case{-inf, 0.0f}})
    {
        EXPECT_NEAR(SignedAngleDelta(c.difference), c.delta, 1e-5f) << c.difference;
    }
    // However large, the result is an angle (and the call returns).
    const float huge = SignedAngleDelta(1.0e30f);
    // At this size a float cannot tell one turn from the next, so only the range is checked. It
    // excludes -pi and includes pi, which leaves half a turn with a single result.
    EXPECT_GT(huge, -Pi);
    EXPECT_LE(huge, Pi);

    // asin of 2 is not a number; clamping the argument to 1 first gives pi/2.
    EXPECT_FLOAT_EQ(ClampedAsin(2.0f), HalfPi);
    EXPECT_FLOAT_EQ(ClampedAsin(-1.0f), -HalfPi);
    EXPECT_FLOAT_EQ(ClampedAsin(0.5f), std::asin(0.5f));

    GameObjectPtr actor = MakeWalker(1, 100.0f, 100.0f);
    // The actor has no turntolerance variable yet, so this is the value used without one.
    EXPECT_FLOAT_EQ(GetTurnTolerance(actor), 0.04f);
    actor->AddVariable<float>("turntolerance", 10.0f);
    struct Tolerance
    {
        float degrees, radians;
    };
    // The variable is in degrees and the result in radians. 10 degrees are 0.1745, 1 degree is
    // 0.0175 and is raised to the minimum of 0.04, and 720 degrees are cut to pi. NaN ends at the
    // minimum as well.
    for (const Tolerance t : {Tolerance{10.0f, 0.174533f}, Tolerance{1.0f, 0.04f},
                              Tolerance{720.0f, Pi}, Tolerance{std::nanf(""), 0.04f}})
    {
        actor->GetVariable<float>(TURNTOLERANCE) = t.degrees;
        EXPECT_NEAR(GetTurnTolerance(actor), t.radians, 1e-5f) << t.degrees;
    }
}

TEST_F(WalkingMovesTest, TurnStepTurnsTowardsTheWrappedTargetHeading)
{
    GameObjectPtr actor = MakeWalker(1, 400.0f, 400.0f);
    actor->GetVariable<float>(TARGETDIR) = 7.0f;
    AnimCode next = ANIM_NONE;
    TurnToTargetDir(actor, next);
    // The target 7 wraps to 0.7168, which is far beyond the tolerance of 0.04. The first step only
    // asks for the turn animation; the heading stays at 0 because no turning move is playing yet.
    EXPECT_EQ(next, ANIM_TURNRIGHT);
    EXPECT_EQ(HeadingOf(*actor), 0.0f);

    // Within the tolerance the actor simply faces 7 - 2 pi.
    SetHeading(*actor, 0.7f);
    // Only 0.0168 is left to turn, less than 0.04, so the heading is set to the target directly.
    TurnToTargetDir(actor, next);
    EXPECT_NEAR(HeadingOf(*actor), 7.0f - TwoPi, 1e-6f);
    EXPECT_NEAR(GetTargetDirDelta(actor), 0.0f, 1e-6f);

    // A playing turn animation turns by its own step and stops on the target heading.
    SetHeading(*actor, 0.5f);
    // Each step now turns by 0.1: 0.5 becomes 0.6 and then 0.7. The remaining 0.0168 is less than
    // a whole step, so the third call ends on the target and asks for standing instead of
    // overshooting.
    SetMove(*actor, NiPoint3(0.0f, 0.0f, 0.0f), NiPoint3(0.0f, 0.0f, 0.1f));
    TurnToTargetDir(actor, next);
    EXPECT_EQ(next, ANIM_TURNRIGHT);
    EXPECT_NEAR(HeadingOf(*actor), 0.6f, 1e-6f);
    TurnToTargetDir(actor, next);
    EXPECT_NEAR(HeadingOf(*actor), 0.7f, 1e-6f);
    TurnToTargetDir(actor, next);
    EXPECT_EQ(next, ANIM_STAND);
    EXPECT_NEAR(HeadingOf(*actor), 7.0f - TwoPi, 1e-6f);

    // A target heading that is no number ends the step with a heading that is one.
    actor->GetVariable<float>(TARGETDIR) = std::numeric_limits<float>::infinity();
    TurnToTargetDir(actor, next);
    // Which heading results is left open; it only has to be finite, so that later steps can
    // calculate with it.
    EXPECT_TRUE(std::isfinite(HeadingOf(*actor)));
}

TEST_F(WalkingMovesTest, CurveMoveBendsOnlyOnCirclesWiderThanTheStep)
{
    struct Case
    {
        float radius, turn;
    };
    // R = 100, step 60: atan2(60, 80).
    for (const Case c : {Case{100.0f, 0.643501f}, Case{-100.0f, TwoPi - 0.643501f},
                         Case{0.0f, 0.0f}, Case{50.0f, 0.0f}})
    {
        // Each round makes its walker with the id 1 again, so the previous one has to go first.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObjectPtr actor = MakeWalker(1, 400.0f, 400.0f);
        actor->GetVariable<float>(CURVERADIUS) = c.radius;
        SetMove(*actor, NiPoint3(60.0f, 0.0f, 0.0f));
        AnimCode next = ANIM_NONE;
        UpdateCurveMove(actor, next);
        EXPECT_NEAR(HeadingOf(*actor), c.turn, 1e-5f) << c.radius;
        // The step goes in the new heading.
        const NiPoint3 at = actor->GetVariable<NiPoint3>(TRANSLATION);
        // For radius 100 the cosine is 0.8 and the sine 0.6, so the actor ends at (448, 364).
        EXPECT_NEAR(at.x, 400.0f + 60.0f * std::cos(c.turn), 1e-2f) << c.radius;
        EXPECT_NEAR(at.y, 400.0f - 60.0f * std::sin(c.turn), 1e-2f) << c.radius;
    }
}

TEST_F(WalkingMovesTest, WalkersSteerWithinTheirToleranceAndTurnBeyondIt)
{
    // 0.3 rad off the path with 10 degrees of tolerance: walk, steering onto the path.
    GameObjectPtr actor = MakePathWalker(1.0f);
    // 10 degrees are 0.175 rad. Being 0.3 off is already more than that and still lets the actor
    // walk, while 0.6 makes it stop and turn.
    actor->AddVariable<float>("turntolerance", 10.0f);
    // The heading is taken from the path and not assumed to be 1, because the target was rounded
    // to a mesh position.
    const float pathHeading = System().GetHeadingAlongPath(actor);
    SetHeading(*actor, pathHeading - 0.3f);
    SetMove(*actor, NiPoint3(160.0f, 0.0f, 0.0f));
    const cPosition start = actor->GetVariable<cPosition>(POSITION);
    AnimCode next = ANIM_NONE;
    WalkToTarget(actor, next);
    EXPECT_EQ(next, ANIM_WALK);
    EXPECT_NE(actor->GetVariable<cPosition>(POSITION), start);
    // A step of 160 may turn by up to pi/2: the heading is the path's again.
    EXPECT_NEAR(HeadingOf(*actor), System().GetHeadingAlongPath(actor), 1e-5f);

    // Without a forward move there is no steering.
    SetHeading(*actor, System().GetHeadingAlongPath(actor) - 0.3f);
    const float kept = HeadingOf(*actor);
    // The walk animation is still asked for, but a step of length 0 allows no turn, so the heading
    // must stay exactly as it was.
    SetMove(*actor, NiPoint3(0.0f, 0.0f, 0.0f));
    WalkToTarget(actor, next);
    EXPECT_EQ(next, ANIM_WALK);
    EXPECT_EQ(HeadingOf(*actor), kept);

    // 0.6 rad off: a turn animation, and the actor stays where it is.
    SetHeading(*actor, System().GetHeadingAlongPath(actor) - 0.6f);
    const cPosition here = actor->GetVariable<cPosition>(POSITION);
    // The move is at full length again, so the unchanged position shows that the step was held
    // back, and not that there was none to make.
    SetMove(*actor, NiPoint3(160.0f, 0.0f, 0.0f));
    WalkToTarget(actor, next);
    EXPECT_EQ(next, ANIM_TURNRIGHT);
    EXPECT_EQ(actor->GetVariable<cPosition>(POSITION), here);
}

TEST_F(WalkingMovesTest, ActorOnItsTargetStartsTheTargetAnimationWithoutTurning)
{
    GameObjectPtr actor = MakeWalker(1, 400.0f, 400.0f);
    SetHeading(*actor, 2.0f);
    // The target is the actor's own position, so it has arrived before its first step. It has no
    // path, and the heading 2 would reveal any turn.
    actor->GetVariable<cPosition>(TARGETPOS) = actor->GetVariable<cPosition>(POSITION);
    actor->GetVariable<AnimCode>(TARGETANIM) = ANIM_PLAY;
    AnimCode next = ANIM_NONE;
    WalkToTarget(actor, next);
    EXPECT_EQ(next, ANIM_PLAY);
    EXPECT_EQ(HeadingOf(*actor), 2.0f);
    // Arriving uses up the target: the cell goes to -1.
    EXPECT_EQ(actor->GetVariable<cPosition>(TARGETPOS).cell, -1);

    // An interactor that has gone makes the actor stand.
    GameObjectPtr other = MakeWalker(2, 400.0f, 400.0f);
    other->GetVariable<cPosition>(TARGETPOS) = other->GetVariable<cPosition>(POSITION);
    other->GetVariable<AnimCode>(TARGETANIM) = ANIM_PLAY;
    // No object has the id 99, so the interactor cannot be found on arrival.
    other->GetVariable<uint32_t>(INTERACTORID) = 99;
    WalkToTarget(other, next);
    EXPECT_EQ(next, ANIM_STAND);
    // The wanted animation is reset as well, so the wish to play does not outlast the interactor.
    EXPECT_EQ(other->GetVariable<AnimCode>(TARGETANIM), ANIM_STAND);
}

TEST_F(WalkingMovesTest, WalkProgressTests)
{
    struct Case
    {
        const char* name;
        bool onTarget, validTarget;
        float targetDir;
        AnimCode shown, wanted;
        bool needsPath, moving, arrived;
    };
    // In each row exactly one of the three answers is true: the actor needs a path, is moving, or
    // has arrived. A heading still to be reached counts as moving, standing in water satisfies a
    // wish to stand, and a stairs animation counts as moving even without a target.
    const Case cases[] = {
        {"target elsewhere", false, true, -1.0f, ANIM_STAND, ANIM_NONE, true, false, false},
        {"standing on it", true, true, -1.0f, ANIM_STAND, ANIM_NONE, false, false, true},
        {"still turning on it", true, true, 1.0f, ANIM_STAND, ANIM_NONE, false, true, false},
        {"in water on it", true, true, -1.0f, ANIM_WSTAND, ANIM_STAND, false, false, true},
        {"no target, action shown", false, false, -1.0f, ANIM_PLAY, ANIM_PLAY, false, false, true},
        {"no target, on stairs", false, false, -1.0f, ANIM_STAIRUP, ANIM_STAIRUP, false, true,
         false},
    };
    for (const Case& c : cases)
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObjectPtr actor = MakeWalker(1, 400.0f, 400.0f);
        const cPosition here = actor->GetVariable<cPosition>(POSITION);
        cPosition target = c.onTarget ? here : System().PositionForPoint(600, 600);
        if (!c.validTarget)
        {
            // Only the cell is made invalid while x and y keep real values, so the cell alone has
            // to decide whether there is a target.
            target.cell = -1;
        }
        actor->GetVariable<cPosition>(TARGETPOS) = target;
        actor->GetVariable<float>(TARGETDIR) = c.targetDir;
        actor->GetVariable<AnimCode>(ANIMATION) = c.shown;
        actor->GetVariable<AnimCode>(TARGETANIM) = c.wanted;
        EXPECT_EQ(NeedsPathToTarget(actor), c.needsPath) << c.name;
        EXPECT_EQ(IsMovingToTarget(actor), c.moving) << c.name;
        EXPECT_EQ(HasArrived(actor), c.arrived) << c.name;
    }
}
