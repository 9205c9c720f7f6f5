#include "actors/motion/MotionParkFixture.h"

#include "actors/actor/ActorController.h"
#include "actors/candidates/Interactors.h"
#include "actors/motion/ObjectMotion.h"
#include "ai/AISystemImpl.h"
#include "ai/codes/AnimCodes.h"
#include "objects/MathConstants.h"
#include "park/world/PathInterpolatorLink.h"
#include "support/FakeGraphicData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
// A straight path 100 units forward over 2 seconds.
class StraightPath : public PathInterpolatorLink
{
public:
    // Gives a fresh path at time 0 instead of taking over the current time, so every user starts
    // at the beginning.
    NiRefPtr<PathInterpolatorLink> Copy() const override { return new StraightPath; }
    // Holds the time within the path, so a late update stops at the end point: time 3 becomes 2,
    // which is 100 units.
    void SetTime(float time) override { m_time = std::clamp(time, 0.0f, GetLength()); }
    float GetLength() const override { return 2.0f; }
    NiPoint3 GetStartPoint() const override { return {}; }
    NiPoint3 GetCurrentPoint() const override { return {50.0f * m_time, 0.0f, 0.0f}; }
    NiPoint3 GetEndPoint() const override { return {100.0f, 0.0f, 0.0f}; }
    NiPoint3 GetRotation() const override { return {}; }
    bool IsPivotRotation() const override { return false; }

private:
    float m_time = 0.0f;
};

class StraightPathData : public FakeGraphicData
{
public:
    PathInterpolatorLink* FindPathInterpolator(const WString&, const WString&,
                                               AnimCode code) const override
    {
        // Just the jump has a path. For other codes the null result means a transition without
        // one.
        return code == ANIM_JUMP ? path.Get() : nullptr;
    }
    NiRefPtr<StraightPath> path{new StraightPath};
};

// An actor kind that rests by feeding.
class FeedingController : public ActorController
{
public:
    // The code is passed by reference and the answer is written back into it. Codes other than
    // ANIM_REST come back unchanged, which the recording test relies on.
    void StartAction(GameObjectPtr, GameObjectPtr, int32_t& code) override
    {
        code = code == ANIM_REST ? ANIM_FEED : code;
    }
};
} // namespace

class InteractorsTest : public MotionParkFixture
{
protected:
    // A walker bound to the interactor, which may move anywhere.
    static void Bind(const GameObjectPtr& actor, const GameObjectPtr& interactor)
    {
        // The binding is by id, so the interactor has to be looked up when it is needed and may
        // turn out not to exist.
        Var<uint32_t>(actor, INTERACTORID) = interactor->id;
        Var<int32_t>(actor, INTERACTORDIFF) = -1;
        Var<cPosition>(actor, INTERACTORPOS) = Var<cPosition>(interactor, POSITION);
    }

    // Both maxima start at 0, so the first positive speed or acceleration taken over shows up in
    // them.
    static void AddMountedValues(const GameObjectPtr& object, float velocity, float acceleration)
    {
        object->AddVariable<float>("mountedvelocity", velocity);
        object->AddVariable<float>("mountedacceleration", acceleration);
        object->AddVariable<float>("maxmountedvelocity", 0.0f);
        object->AddVariable<float>("maxmountedacceleration", 0.0f);
    }

    // A seated animation that is not an enter or leave animation.
    static AnimCode SeatedCode()
    {
        // Searches the animation table instead of naming a code, so the tests do not depend on a
        // particular seated animation. ANIM_NONE means that none was found.
        for (int32_t code = 0; code < AnimCodes::kCount; ++code)
        {
            if (AnimCodes::IsSeatedAnim(AnimCode(code)) &&
                !AnimCodes::IsEnterLeaveAnim(AnimCode(code)))
            {
                return AnimCode(code);
            }
        }
        return ANIM_NONE;
    }
};

TEST_F(InteractorsTest, RideSpeedIsSmoothedFromTheMovesAndDecaysAtRest)
{
    const GameObjectPtr cart = Place(u"crate", 300.0f, 300.0f);
    AddMountedValues(cart, 0.0f, 0.0f);
    const NiPoint3 from(100.0f, 100.0f, 0.0f);

    // 10 cm in one 0.02 s tick are 5 m/s, of which a quarter is taken.
    UpdateMountedVelocity(cart, from, from + NiPoint3(6.0f, -4.0f, 0.0f));
    EXPECT_FLOAT_EQ(Var<float>(cart, MOUNTEDVELOCITY), 1.25f);
    EXPECT_FLOAT_EQ(Var<float>(cart, MOUNTEDACCELERATION), 1.25f);
    EXPECT_FLOAT_EQ(Var<float>(cart, MAXMOUNTEDVELOCITY), 1.25f);

    // No movement: 1.25 loses a quarter and becomes 0.9375. The acceleration is 0 and not
    // negative, so slowing down does not count as acceleration.
    UpdateMountedVelocity(cart, from, from);
    EXPECT_FLOAT_EQ(Var<float>(cart, MOUNTEDVELOCITY), 0.9375f);
    EXPECT_EQ(Var<float>(cart, MOUNTEDACCELERATION), 0.0f);
    EXPECT_FLOAT_EQ(Var<float>(cart, MAXMOUNTEDVELOCITY), 1.25f) << "the maximum stays";

    // 0.0012 less a quarter is 0.0009, which is under the limit. Without the cut-off the speed
    // would go on shrinking without becoming exactly 0.
    Var<float>(cart, MOUNTEDVELOCITY) = 0.0012f;
    UpdateMountedVelocity(cart, from, from);
    EXPECT_EQ(Var<float>(cart, MOUNTEDVELOCITY), 0.0f) << "below 0.001 becomes 0";
}

TEST_F(InteractorsTest, ATransitionWithoutLengthPlacesTheActorAtOnce)
{
    const GameObjectPtr bench = Place(u"crate", 600.0f, 600.0f, 0.0f, HalfPi);
    bench->AddVariable<NiPoint3>("interactoroffsetstand", NiPoint3(50.0f, 0.0f, 0.0f));
    const GameObjectPtr walker = Walker(400.0f, 400.0f);
    // The heading is in degrees, while object rotations are in radians: the bench's pi/2 plus 90
    // degrees gives the pi expected below.
    walker->AddVariable<NiPoint3>("headingstand", NiPoint3(0.0f, 0.0f, 90.0f));
    Bind(walker, bench);
    Var<AnimCode>(walker, ANIMATION) = ANIM_JUMP;
    Var<AnimCode>(walker, TARGETANIM) = ANIM_STAND;
    // A length of 0 means that there is no transition to play, so one update has to finish it: the
    // actor is placed and takes its target animation.
    Var<float>(walker, ANIMTIME) = 0.0f;

    UpdateObjectMotion(walker);

    // The offset is turned by the bench's heading: 50 forward is 50 towards -y.
    const NiPoint3 placed = Var<NiPoint3>(walker, TRANSLATION);
    EXPECT_NEAR(placed.x, 600.0f, 1.0f);
    EXPECT_NEAR(placed.y, 550.0f, 1.0f);
    EXPECT_NEAR(Var<NiPoint3>(walker, ROTATION).z, Pi, 1e-5f);
    EXPECT_EQ(Var<AnimCode>(walker, ANIMATION), ANIM_STAND);
    // Both flags must be set along with the animation, as the actor has jumped to its new place
    // without a transition.
    EXPECT_TRUE(Var<bool>(walker, FORCEANIMUPDATE));
    EXPECT_TRUE(Var<bool>(walker, SETANIMDIRECT));
}

TEST_F(InteractorsTest, AMountedActorRidesWithItsMountAndGetsOffByItsDismount)
{
    const AnimCode seated = SeatedCode();
    ASSERT_NE(seated, ANIM_NONE);
    const GameObjectPtr horse = Place(u"crate", 600.0f, 600.0f);
    // The mount's speed and acceleration differ from the rider's zeros, so a value found on the
    // rider can only have come from the mount.
    AddMountedValues(horse, 3.0f, 0.5f);
    const GameObjectPtr rider = Walker(400.0f, 400.0f);
    AddMountedValues(rider, 0.0f, 0.0f);
    Bind(rider, horse);
    Var<AnimCode>(rider, ANIMATION) = seated;
    Var<AnimCode>(rider, TARGETANIM) = seated;

    UpdateObjectMotion(rider);
    EXPECT_NEAR(Var<NiPoint3>(rider, TRANSLATION).x, 600.0f, 1.0f) << "kept on the mount";
    EXPECT_EQ(Var<float>(rider, MOUNTEDVELOCITY), 3.0f);
    EXPECT_EQ(Var<float>(rider, MAXMOUNTEDACCELERATION), 0.5f);

    // A mount being recharged passes no speed on.
    Var<AnimCode>(horse, ANIMATION) = ANIM_EATENERGY;
    // 7 differs from the 3 passed on before, so a rider still at 3 shows that this update copied
    // nothing.
    Var<float>(horse, MOUNTEDVELOCITY) = 7.0f;
    UpdateObjectMotion(rider);
    EXPECT_EQ(Var<float>(rider, MOUNTEDVELOCITY), 3.0f);

    // The way down belongs to the mount: its variable names the animation, and the rider plays it
    // on the way from the seat to ANIM_STAND.
    horse->AddVariable<AnimCode>("animdismount", ANIM_JUMPDOWN);
    Var<AnimCode>(rider, TARGETANIM) = ANIM_STAND;
    AnimCode next = seated;
    UpdateMountedMotion(rider, next);
    EXPECT_EQ(next, ANIM_JUMPDOWN);
}

TEST_F(InteractorsTest, AMountedActorWithoutItsMountStands)
{
    const AnimCode seated = SeatedCode();
    const GameObjectPtr rider = Walker(400.0f, 400.0f);
    // No object has this id, so the lookup of the mount fails.
    Var<uint32_t>(rider, INTERACTORID) = 4000;
    Var<AnimCode>(rider, TARGETANIM) = seated;
    AnimCode next = seated;
    UpdateMountedMotion(rider, next);
    EXPECT_EQ(next, ANIM_STAND);
    // The stored target has to change too; left seated, it would keep asking for a seat that is
    // gone.
    EXPECT_EQ(Var<AnimCode>(rider, TARGETANIM), ANIM_STAND);
}

TEST_F(InteractorsTest, ATransitionFollowsItsAnimationPathTurnedByTheBaseHeading)
{
    StraightPathData graphicData;
    // Must be in place before SetAnimation, which looks up the path for the jump there.
    PARKSERVICES().graphicData = &graphicData;
    const GameObjectPtr walker = Walker(800.0f, 800.0f);
    Var<NiPoint3>(walker, ROTATION) = NiPoint3(0.0f, 0.0f, HalfPi);
    Var<AnimCode>(walker, TARGETANIM) = ANIM_STAND;

    ASSERT_TRUE(SetAnimation(walker, ANIM_JUMP));
    // The duration comes from the path's own length.
    EXPECT_EQ(Var<float>(walker, ANIMTIME), 2.0f);
    ASSERT_TRUE(walker->pathInterpolator);
    // Setting the time changes a path object. Actors sharing the one held by the graphic data
    // would move each other along it.
    EXPECT_NE(walker->pathInterpolator.Get(), graphicData.path.Get()) << "the actor's own copy";

    // Halfway: 50 forward, which for heading pi/2 is 50 towards -y.
    Var<float>(walker, MOVETIME) = 1.0f;
    UpdateObjectMotion(walker);
    EXPECT_NEAR(Var<NiPoint3>(walker, TRANSLATION).x, 800.0f, 1.0f);
    EXPECT_NEAR(Var<NiPoint3>(walker, TRANSLATION).y, 750.0f, 1.0f);
    EXPECT_EQ(Var<AnimCode>(walker, ANIMATION), ANIM_JUMP);

    // The time has reached the path's length of 2, so the transition is over: the actor takes its
    // target animation and lets go of its path.
    Var<float>(walker, MOVETIME) = 2.0f;
    UpdateObjectMotion(walker);
    EXPECT_EQ(Var<AnimCode>(walker, ANIMATION), ANIM_STAND) << "ended: the target animation";
    EXPECT_FALSE(walker->pathInterpolator);
    // graphicData is a local of this test, so the service pointer is cleared before it goes out of
    // scope.
    PARKSERVICES().graphicData = nullptr;
}

TEST_F(InteractorsTest, TheControllersChoiceOfActionIsRecordedAndReplayedOnce)
{
    AISYSTEM().AddController("feeding", new FeedingController, 0);
    const GameObjectPtr walker = Walker(400.0f, 400.0f);
    walker->controllerName = "feeding";

    m_fakes.records.recording = true;
    AnimCode code = ANIM_REST;
    StartActionAnimation(walker, code);
    EXPECT_EQ(code, ANIM_FEED);
    EXPECT_EQ(Var<AnimCode>(walker, ONACTIONANIM), ANIM_FEED);
    ASSERT_EQ(m_fakes.records.written.size(), 1u);
    EXPECT_EQ(m_fakes.records.written[0].second.size(), 1u) << "the action code alone";

    // The controller leaves walking as it is. ONACTIONANIM still holds ANIM_FEED from the first
    // call and has to be reset, or a later replay step could take it for a new choice.
    code = ANIM_WALK;
    StartActionAnimation(walker, code);
    EXPECT_EQ(Var<AnimCode>(walker, ONACTIONANIM), ANIM_NONE) << "unchanged: nothing recorded";
    EXPECT_EQ(m_fakes.records.written.size(), 1u);

    m_fakes.records.recording = false;
    m_fakes.records.replaying = true;
    // ANIM_RUN is neither the request nor what this controller would answer, so finding it in code
    // proves that the stored choice was used.
    Var<AnimCode>(walker, ONACTIONANIM) = ANIM_RUN;
    code = ANIM_REST;
    StartActionAnimation(walker, code);
    EXPECT_EQ(code, ANIM_RUN) << "the recorded choice wins";
    EXPECT_EQ(Var<AnimCode>(walker, ONACTIONANIM), ANIM_NONE);
    // The stored choice was cleared when it was taken, so the same request now goes to the
    // controller again.
    code = ANIM_REST;
    StartActionAnimation(walker, code);
    EXPECT_EQ(code, ANIM_FEED) << "taken once";
}

TEST_F(InteractorsTest, AJumpActionLeavesTargetAndInteractorAndStartsTheJumpMove)
{
    const GameObjectPtr rock = Place(u"crate", 500.0f, 400.0f);
    const GameObjectPtr walker = Walker(400.0f, 400.0f);
    walker->AddVariable<NiPoint3>("movejump", NiPoint3(30.0f, 0.0f, 12.0f));
    Bind(walker, rock);
    // A valid target position, so that the -1 expected below shows the action gave it up.
    Var<cPosition>(walker, TARGETPOS) = At(400, 400);
    Var<AnimCode>(walker, TARGETANIM) = ANIM_JUMP;

    AnimCode code = ANIM_JUMP;
    StartActionAnimation(walker, code);
    EXPECT_EQ(code, ANIM_JUMP);
    EXPECT_EQ(Var<AnimCode>(walker, TARGETANIM), ANIM_STAND);
    EXPECT_EQ(Var<cPosition>(walker, TARGETPOS).cell, -1);
    EXPECT_EQ(Var<uint32_t>(walker, INTERACTORID), 0u);
    EXPECT_EQ(Var<NiPoint3>(walker, MOVETRANSLATION), NiPoint3(30.0f, 0.0f, 12.0f));
    // The move starts at time 0 with the offset from the actor's own movejump variable.
    EXPECT_EQ(Var<float>(walker, MOVETIME), 0.0f);
}
