#include "MotionParkFixture.h"

#include "actors/Interactors.h"
#include "actors/ObjectMotion.h"
#include "ai/codes/AnimCodes.h"
#include "objects/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>

class InteractorsTest : public MotionParkFixture
{
protected:
    // A walker bound to the interactor, which may move anywhere.
    static void Bind(const GameObjectPtr& actor, const GameObjectPtr& interactor)
    {
        Var<uint32_t>(actor, INTERACTORID) = interactor->id;
        Var<int32_t>(actor, INTERACTORDIFF) = -1;
        Var<cPosition>(actor, INTERACTORPOS) = Var<cPosition>(interactor, POSITION);
    }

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

    UpdateMountedVelocity(cart, from, from);
    EXPECT_FLOAT_EQ(Var<float>(cart, MOUNTEDVELOCITY), 0.9375f);
    EXPECT_EQ(Var<float>(cart, MOUNTEDACCELERATION), 0.0f);
    EXPECT_FLOAT_EQ(Var<float>(cart, MAXMOUNTEDVELOCITY), 1.25f) << "the maximum stays";

    Var<float>(cart, MOUNTEDVELOCITY) = 0.0012f;
    UpdateMountedVelocity(cart, from, from);
    EXPECT_EQ(Var<float>(cart, MOUNTEDVELOCITY), 0.0f) << "below 0.001 becomes 0";
}

TEST_F(InteractorsTest, ATransitionWithoutLengthPlacesTheActorAtOnce)
{
    const GameObjectPtr bench = Place(u"crate", 600.0f, 600.0f, 0.0f, HalfPi);
    bench->AddVariable<NiPoint3>("interactoroffsetstand", NiPoint3(50.0f, 0.0f, 0.0f));
    const GameObjectPtr walker = Walker(400.0f, 400.0f);
    walker->AddVariable<NiPoint3>("headingstand", NiPoint3(0.0f, 0.0f, 90.0f));
    Bind(walker, bench);
    Var<AnimCode>(walker, ANIMATION) = ANIM_JUMP;
    Var<AnimCode>(walker, TARGETANIM) = ANIM_STAND;
    Var<float>(walker, ANIMTIME) = 0.0f;

    UpdateObjectMotion(walker);

    // The offset is turned by the bench's heading: 50 forward is 50 towards -y.
    const NiPoint3 placed = Var<NiPoint3>(walker, TRANSLATION);
    EXPECT_NEAR(placed.x, 600.0f, 1.0f);
    EXPECT_NEAR(placed.y, 550.0f, 1.0f);
    EXPECT_NEAR(Var<NiPoint3>(walker, ROTATION).z, Pi, 1e-5f);
    EXPECT_EQ(Var<AnimCode>(walker, ANIMATION), ANIM_STAND);
    EXPECT_TRUE(Var<bool>(walker, FORCEANIMUPDATE));
    EXPECT_TRUE(Var<bool>(walker, SETANIMDIRECT));
}

TEST_F(InteractorsTest, AMountedActorRidesWithItsMountAndGetsOffByItsDismount)
{
    const AnimCode seated = SeatedCode();
    ASSERT_NE(seated, ANIM_NONE);
    const GameObjectPtr horse = Place(u"crate", 600.0f, 600.0f);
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
    Var<float>(horse, MOUNTEDVELOCITY) = 7.0f;
    UpdateObjectMotion(rider);
    EXPECT_EQ(Var<float>(rider, MOUNTEDVELOCITY), 3.0f);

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
    Var<uint32_t>(rider, INTERACTORID) = 4000;
    Var<AnimCode>(rider, TARGETANIM) = seated;
    AnimCode next = seated;
    UpdateMountedMotion(rider, next);
    EXPECT_EQ(next, ANIM_STAND);
    EXPECT_EQ(Var<AnimCode>(rider, TARGETANIM), ANIM_STAND);
}
