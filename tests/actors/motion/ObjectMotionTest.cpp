/*
 * Drives the motion step of park objects and the functions it is built from: blend times, blended
 * moves, animation changes and the mapping of animation codes. The tests write the motion
 * variables directly into an object, run one call or a few steps, and read the same variables
 * back. The step's state therefore lives in the object, and each test must set the current
 * animation, the target and the times it depends on.
 */
#include "actors/motion/MotionParkFixture.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/AnimationKinds.h"
#include "actors/motion/ObjectMotion.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

class ObjectMotionTest : public MotionParkFixture
{
protected:
    // A walker standing still at the park's middle.
    GameObjectPtr StandingWalker()
    {
        // The target equals the current animation, so a step changes nothing until a test sets
        // another target.
        GameObjectPtr walker = Walker(800.0f, 800.0f);
        Var<AnimCode>(walker, ANIMATION) = ANIM_STAND;
        Var<AnimCode>(walker, TARGETANIM) = ANIM_STAND;
        return walker;
    }

    static void AddTime(const GameObjectPtr& object, const std::string& name, float value)
    {
        object->AddVariable<float>(name, value);
    }
};

// The more specific name wins: timewalk2run is taken before time2run, and a built-in default
// applies when stop or jumpdown has neither. An unchanged animation needs no blend, whatever times
// the object has.
TEST_F(ObjectMotionTest, BlendTimesComeFromTheFirstPresentTransitionTime)
{
    struct Case
    {
        const char* name;
        AnimCode from;
        AnimCode to;
        std::vector<std::pair<std::string, float>> times;
        float expected;
    };
    const Case cases[] = {
        {"same animation", ANIM_STAND, ANIM_STAND, {{"timestand2", 0.5f}}, 0.0f},
        {"to stop by default", ANIM_WALK, ANIM_STOP, {}, 0.2f},
        {"to stop from the object", ANIM_WALK, ANIM_STOP, {{"time2stop", 0.5f}}, 0.5f},
        {"to jumpdown by default", ANIM_WALK, ANIM_JUMPDOWN, {}, 0.04f},
        {"to jumpdown from the object", ANIM_WALK, ANIM_JUMPDOWN, {{"time2jumpdown", 0.1f}}, 0.1f},
        {"walk to run: the walk's own time first",
         ANIM_WALK,
         ANIM_RUN,
         {{"timewalk2run", 0.3f}, {"time2run", 0.7f}},
         0.3f},
        {"walk to run: the object-wide time", ANIM_WALK, ANIM_RUN, {{"time2run", 0.7f}}, 0.7f},
        {"from stand: the target's time",
         ANIM_STAND,
         ANIM_WALK,
         {{"timestand2walk", 0.25f}},
         0.25f},
        {"from stand: the object-wide time", ANIM_STAND, ANIM_WALK, {{"timestand2", 0.6f}}, 0.6f},
        {"a negative time is 0", ANIM_STAND, ANIM_WALK, {{"timestand2", -1.0f}}, 0.0f},
        {"to stand overrides the from-stand time",
         ANIM_WALK,
         ANIM_STAND,
         {{"timewalk2stand", 0.35f}, {"timestand2", 0.9f}},
         0.35f},
    };
    uint32_t record = 0;
    for (const Case& c : cases)
    {
        // A new object per case keeps the times of one case out of the next. They stand 20 units
        // apart, which is twice a walker's radius.
        const GameObjectPtr object = Place(u"walker", 100.0f + 20.0f * float(record++), 100.0f);
        for (const auto& [name, value] : c.times)
        {
            AddTime(object, name, value);
        }
        uint16_t mode = 77;
        EXPECT_FLOAT_EQ(GetBlendTime(object, c.from, c.to, mode), c.expected) << c.name;
    }
}

// The blend has run for 0.5 of 2.0, a fraction of 0.25. Linear gives 16 * 0.25 = 4 and quadratic
// 16 * 0.0625 = 1. Past the end the fraction stops at 1, so 3.0 of 2.0 gives 16 and not 24.
TEST_F(ObjectMotionTest, BlendedMoveFollowsTheInterpolationMode)
{
    const GameObjectPtr walker = StandingWalker();
    const NiPoint3 last(0.0f, 0.0f, 0.0f);
    const NiPoint3 next(16.0f, 0.0f, 0.0f);
    struct Case
    {
        const char* name;
        uint16_t mode;
        float moveTime;
        float blendTime;
        float expectedX;
    };
    const Case cases[] = {
        {"linear: a quarter of the way", kMoveLinear, 0.5f, 2.0f, 4.0f},
        {"quadratic: a sixteenth", kMoveQuadratic, 0.5f, 2.0f, 1.0f},
        {"linear past the blend", kMoveLinear, 3.0f, 2.0f, 16.0f},
        {"step before the end", kMoveStep, 0.5f, 2.0f, 0.0f},
        {"step at the end", kMoveStep, 2.0f, 2.0f, 16.0f},
        {"none", kMoveNone, 0.5f, 2.0f, 16.0f},
        {"no blend time", kMoveLinear, 0.5f, 0.0f, 16.0f},
        {"an unknown mode leaves the outputs", 9, 0.5f, 2.0f, -5.0f},
    };
    for (const Case& c : cases)
    {
        Var<NiPoint3>(walker, LASTMOVETRANSLATION) = last;
        Var<NiPoint3>(walker, MOVETRANSLATION) = next;
        Var<int16_t>(walker, MOVEINTERPOLATION) = int16_t(c.mode);
        Var<float>(walker, MOVETIME) = c.moveTime;
        Var<float>(walker, BLENDTIME) = c.blendTime;
        // No blend between 0 and 16 yields -5, so a -5 afterwards means that the outputs were not
        // written.
        NiPoint3 translation(-5.0f, -5.0f, -5.0f);
        NiPoint3 rotation(-5.0f, -5.0f, -5.0f);
        GetInterpolatedMove(walker, translation, rotation);
        EXPECT_FLOAT_EQ(translation.x, c.expectedX) << c.name;
    }
}

// Half of the blend from 0 to 8 has passed, so the new move starts from 4 and the walker does not
// jump. That value has to be worked out before the old move and its times are overwritten. The
// negative blend time is stored as 0.
TEST_F(ObjectMotionTest, ANewMoveStartsFromTheMoveBlendedSoFar)
{
    const GameObjectPtr walker = StandingWalker();
    Var<NiPoint3>(walker, LASTMOVETRANSLATION) = NiPoint3(0.0f, 0.0f, 0.0f);
    Var<NiPoint3>(walker, MOVETRANSLATION) = NiPoint3(8.0f, 0.0f, 0.0f);
    Var<int16_t>(walker, MOVEINTERPOLATION) = int16_t(kMoveLinear);
    Var<float>(walker, BLENDTIME) = 1.0f;
    Var<float>(walker, MOVETIME) = 0.5f;

    BeginMove(walker, NiPoint3(0.0f, 0.0f, 0.0f), NiPoint3(0.0f, 0.0f, 1.0f), -3.0f, kMoveStep);

    EXPECT_FLOAT_EQ(Var<NiPoint3>(walker, LASTMOVETRANSLATION).x, 4.0f);
    EXPECT_EQ(Var<NiPoint3>(walker, MOVEROTATION), NiPoint3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Var<float>(walker, BLENDTIME), 0.0f);
    EXPECT_EQ(Var<float>(walker, MOVETIME), 0.0f);
}

// Setting the animation that already runs returns false and leaves its time at 9.0. A real change
// reads the length from the object's time variable and stores the present placement as the base.
TEST_F(ObjectMotionTest, SetAnimationTakesTheLengthAndBasePlacementOnlyOnAChange)
{
    const GameObjectPtr walker = StandingWalker();
    AddTime(walker, "timewalk", 1.5f);
    Var<float>(walker, ANIMTIME) = 9.0f;
    EXPECT_FALSE(SetAnimation(walker, ANIM_STAND));
    EXPECT_EQ(Var<float>(walker, ANIMTIME), 9.0f);

    Var<NiPoint3>(walker, ROTATION) = NiPoint3(0.0f, 0.0f, 1.25f);
    EXPECT_TRUE(SetAnimation(walker, ANIM_WALK));
    EXPECT_EQ(Var<AnimCode>(walker, ANIMATION), ANIM_WALK);
    EXPECT_EQ(Var<float>(walker, ANIMTIME), 1.5f);
    EXPECT_EQ(Var<NiPoint3>(walker, BASEROTATION).z, 1.25f);
    EXPECT_EQ(Var<NiPoint3>(walker, BASETRANSLATION), Var<NiPoint3>(walker, TRANSLATION));

    EXPECT_TRUE(SetAnimation(walker, ANIM_RUN));
    EXPECT_EQ(Var<float>(walker, ANIMTIME), 0.0f) << "run has no length: endless";
}

// Feeding gives way to death but not to walking or turning, while touching can be left for a walk.
// A target of none and an unknown current code both refuse the switch.
TEST_F(ObjectMotionTest, SwitchingFollowsTheCurrentAnimationsKind)
{
    struct Case
    {
        AnimCode current;
        AnimCode target;
        bool expected;
    };
    const Case cases[] = {
        {ANIM_STAND, ANIM_NONE, false},    {ANIM_STAND, ANIM_WALK, true},
        {ANIM_WTURNLEFT, ANIM_WALK, true}, {ANIM_WALK, ANIM_STAND, true},
        {ANIM_FEED, ANIM_WALK, false},     {ANIM_FEED, ANIM_TURNRIGHT, false},
        {ANIM_FEED, ANIM_DEAD, true},      {ANIM_TOUCH, ANIM_WALK, true},
        {AnimCode(900), ANIM_WALK, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CanSwitchAnimation(c.current, c.target), c.expected)
            << c.current << " -> " << c.target;
    }
}

TEST_F(ObjectMotionTest, AFallingJumpGainsSpeedByGravityEachStep)
{
    const GameObjectPtr walker = Place(u"walker", 800.0f, 800.0f, 1000.0f);
    Var<bool>(walker, GRAVITYMODE) = true;
    Var<AnimCode>(walker, ANIMATION) = ANIM_JUMPDOWN;
    Var<AnimCode>(walker, TARGETANIM) = ANIM_STAND;
    // The expected figures depend on this interval. Each step adds 981 * 0.02 * 0.02 = 0.3924 to
    // the fall per step, so the second step moves twice as far as the first.
    ASSERT_EQ(EVENTSYSTEM().GetTimerInterval(), 0.02f);

    UpdateObjectMotion(walker);
    EXPECT_NEAR(Var<NiPoint3>(walker, MOVETRANSLATION).z, -0.3924f, 1e-5f);
    UpdateObjectMotion(walker);
    EXPECT_NEAR(Var<NiPoint3>(walker, MOVETRANSLATION).z, -0.7848f, 1e-5f);
    EXPECT_EQ(Var<AnimCode>(walker, ANIMATION), ANIM_JUMPDOWN);
    EXPECT_LT(Var<NiPoint3>(walker, TRANSLATION).z, 1000.0f);
}

// The step turns the target back to dead, so a later step cannot revive the actor with a walk that
// was requested earlier.
TEST_F(ObjectMotionTest, ADeadActorKeepsDeadAsItsTarget)
{
    const GameObjectPtr walker = StandingWalker();
    Var<AnimCode>(walker, ANIMATION) = ANIM_DEAD;
    Var<AnimCode>(walker, TARGETANIM) = ANIM_WALK;
    UpdateObjectMotion(walker);
    EXPECT_EQ(Var<AnimCode>(walker, TARGETANIM), ANIM_DEAD);
    EXPECT_EQ(Var<AnimCode>(walker, ANIMATION), ANIM_DEAD);
}

TEST_F(ObjectMotionTest, ANonActorPlaysItsTargetUntilItRunsOutThenStands)
{
    const GameObjectPtr crate = Place(u"crate", 400.0f, 400.0f);
    Var<AnimCode>(crate, TARGETANIM) = ANIM_NONE;
    Var<AnimCode>(crate, ANIMATION) = ANIM_TOUCH;
    UpdateObjectMotion(crate);
    EXPECT_EQ(Var<AnimCode>(crate, ANIMATION), ANIM_STAND) << "target 0 switches to stand";

    crate->AddVariable<float>("timetouch", 1.0f);
    Var<AnimCode>(crate, TARGETANIM) = ANIM_TOUCH;
    UpdateObjectMotion(crate);
    EXPECT_EQ(Var<AnimCode>(crate, ANIMATION), ANIM_TOUCH);
    // The elapsed time is set by hand instead of running many steps. 0.5 is below the length of
    // 1.0 and the animation goes on; at 1.0 it has run out, and the crate stands although its
    // target is still touch.
    Var<float>(crate, MOVETIME) = 0.5f;
    UpdateObjectMotion(crate);
    EXPECT_EQ(Var<AnimCode>(crate, ANIMATION), ANIM_TOUCH) << "still running";
    Var<float>(crate, MOVETIME) = 1.0f;
    UpdateObjectMotion(crate);
    EXPECT_EQ(Var<AnimCode>(crate, ANIMATION), ANIM_STAND) << "ran out";
}

// One step finds both bad variables, logs each and repairs them, but does not go on to the
// requested walk. Only the bad component of the rotation becomes 0 and its z of 1.0 stays, while
// the direction returns to -1, the value a fresh walker has for no direction.
TEST_F(ObjectMotionTest, NonFiniteMotionValuesEndTheStepLoggedAndAreReset)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const GameObjectPtr walker = StandingWalker();
    Var<float>(walker, TARGETDIR) = inf;
    Var<NiPoint3>(walker, ROTATION) = NiPoint3(0.0f, nan, 1.0f);
    Var<AnimCode>(walker, TARGETANIM) = ANIM_WALK;
    m_log.Clear();

    UpdateObjectMotion(walker);
    EXPECT_EQ(Var<AnimCode>(walker, ANIMATION), ANIM_STAND) << "the step ended";
    EXPECT_EQ(Var<float>(walker, TARGETDIR), -1.0f);
    EXPECT_EQ(Var<NiPoint3>(walker, ROTATION), NiPoint3(0.0f, 0.0f, 1.0f));
    ASSERT_EQ(m_log.debugs.size(), 2u);
    EXPECT_EQ(m_log.debugs[0], "motion step of object 1 refused: rotation is not finite");
    EXPECT_EQ(m_log.debugs[1], "motion step of object 1 refused: targetdir is not finite");

    // The count stays at 2 because the first step left finite values behind, so an object is
    // reported once and not at every step.
    UpdateObjectMotion(walker);
    EXPECT_EQ(m_log.debugs.size(), 2u) << "the repaired object steps again";
}

// Each component is finite, but large + large overflows to infinity. Testing the sum of the
// components would refuse this walker, so the values have to be checked one by one.
TEST_F(ObjectMotionTest, FiniteValuesTooLargeToSumStillStep)
{
    const float large = std::numeric_limits<float>::max();
    const GameObjectPtr walker = StandingWalker();
    Var<NiPoint3>(walker, LASTMOVETRANSLATION) = NiPoint3(large, large, 0.0f);
    Var<AnimCode>(walker, TARGETANIM) = ANIM_WALK;
    m_log.Clear();

    UpdateObjectMotion(walker);
    EXPECT_NE(Var<AnimCode>(walker, ANIMATION), ANIM_STAND) << "the step ran";
    EXPECT_TRUE(m_log.debugs.empty());
}

// Converting a code that already has the wanted form returns it unchanged. Codes below or above
// the tables also come back as they are, have kind 0 when too large, and fall back to standing
// when negative, so no table is read out of bounds.
TEST_F(ObjectMotionTest, AnimationFormsStayInsideTheTables)
{
    struct Case
    {
        AnimCode code;
        AnimCode water;
        AnimCode land;
    };
    const Case cases[] = {
        {ANIM_STAND, ANIM_WSTAND, ANIM_STAND},
        {ANIM_WSTAND, ANIM_WSTAND, ANIM_STAND},
        {ANIM_SWIM, ANIM_SWIM, ANIM_WALK},
        {ANIM_FSTAND, ANIM_FSTAND, ANIM_STAND},
        {ANIM_WSTOP, ANIM_WSTOP, ANIM_STOP},
        {AnimCode(-3), AnimCode(-3), AnimCode(-3)},
        {AnimCode(70000), AnimCode(70000), AnimCode(70000)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(WaterAnimCode(c.code), c.water) << c.code;
        EXPECT_EQ(LandAnimCode(c.code), c.land) << c.code;
    }
    EXPECT_EQ(AnimKindOf(AnimCode(70000)), 0);
    EXPECT_EQ(FallbackAnimCode(AnimCode(-1)), ANIM_STAND);
}
