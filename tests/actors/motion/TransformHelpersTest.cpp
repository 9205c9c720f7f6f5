/*
 * Checks the functions that write an object's heading, translation, position and height, along
 * with the angle, animation move and water depth helpers. Two effects are watched apart from the
 * values: the entries sent to the location service, and the change mark that IsChanged reads. A
 * placement that stays the same, or that is refused, must leave both untouched. The sent messages
 * add up within a test, so a count covers all calls so far.
 */
#include "actors/ActorHelperFixture.h"

#include "actors/motion/TransformHelpers.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using Msg = LocationObjectMessage;

class TransformHelpersTest : public ActorHelperFixture
{
protected:
    TransformHelpersTest() { SetRole(kLocationServiceRole); }
};

TEST_F(TransformHelpersTest, WrapAngleEndsInRangeForEveryInput)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        float angle;
        float expected;
    };
    // The range is half open: 0 belongs to it and TwoPi does not, so TwoPi becomes 0. fmod keeps
    // the sign of its first argument, which is why the negative case needs TwoPi added to its
    // remainder.
    const Case cases[] = {
        {-0.5f, TwoPi - 0.5f},
        {7.0f, 7.0f - TwoPi},
        {0.0f, 0.0f},
        {TwoPi, 0.0f},
        // A loop of subtractions would take millions of steps here, or never
        // end: below float resolution a subtraction changes nothing.
        {1e9f, std::fmod(1e9f, TwoPi)},
        {-3e38f, std::fmod(-3e38f, TwoPi) + TwoPi},
        {inf, 0.0f},
        {-inf, 0.0f},
        {std::nanf(""), 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        // WrapAngle changes its argument in place, so it gets a copy of the constant case.
        float angle = c.angle;
        WrapAngle(angle);
        EXPECT_FLOAT_EQ(angle, c.expected);
        // EXPECT_FLOAT_EQ accepts neighbouring floats, so it could let TwoPi pass for a value just
        // below it. The range is therefore tested exactly.
        EXPECT_TRUE(angle >= 0.0f && angle < TwoPi);
    }
    // The log is not cleared between the cases, so the 3 covers both infinities and the value that
    // is not a number; the six finite angles add nothing.
    EXPECT_EQ(m_log.console.size(), 3u) << "each angle that is not finite is logged";
}

TEST_F(TransformHelpersTest, RotationIsWrappedAndSentOnlyWhenTheHeadingChanges)
{
    GameObjectPtr actor = MakeActor(1);
    // x and y are not 0, so the check below shows that only z is replaced.
    actor->GetVariable<NiPoint3>(ROTATION) = NiPoint3(0.25f, 0.5f, 0.0f);
    SetObjectRotation(actor, -0.5f);
    EXPECT_EQ(actor->GetVariable<NiPoint3>(ROTATION), NiPoint3(0.25f, 0.5f, TwoPi - 0.5f));
    // A turn is motion: the whole placement goes with it.
    EXPECT_EQ(SentEntries(), (Entries{{Msg::kPosition, POSITION},
                                      {Msg::kPoint, TRANSLATION},
                                      {Msg::kFloat, FINEPOSX},
                                      {Msg::kFloat, FINEPOSY},
                                      {Msg::kPoint, ROTATION}}));
    // This is the heading that -0.5 was wrapped to. The new heading has to be compared with the
    // stored one in wrapped form, or the same direction would be sent twice.
    SetObjectRotation(actor, TwoPi - 0.5f);
    EXPECT_EQ(m_fakes.locationService.sent.size(), 1u);
}

TEST_F(TransformHelpersTest, TranslationSplitsIntoMeshPositionAndFineParts)
{
    GameObjectPtr actor = MakeActor(2, 410.0f, 410.0f);
    // The integer floor goes to POSITION and the rest to the fine parts: 10.7 becomes 10 and 0.7,
    // and 3.2 becomes 3 and 0.2. The height is not split.
    SetObjectTranslation(NiPoint3(10.7f, 3.2f, 5.0f), actor);
    const cPosition position = actor->GetVariable<cPosition>(POSITION);
    EXPECT_EQ(position.x, 10);
    EXPECT_EQ(position.y, 3);
    EXPECT_NEAR(actor->GetVariable<float>(FINEPOSX), 0.7f, 1e-5f);
    EXPECT_NEAR(actor->GetVariable<float>(FINEPOSY), 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(actor->GetVariable<NiPoint3>(TRANSLATION).z, 5.0f);
    // No rotation goes out here, whereas a turn sends the translation along with it.
    EXPECT_EQ(SentEntries(), (Entries{{Msg::kPosition, POSITION},
                                      {Msg::kPoint, TRANSLATION},
                                      {Msg::kFloat, FINEPOSX},
                                      {Msg::kFloat, FINEPOSY}}));
}

TEST_F(TransformHelpersTest, TheSameTranslationKeepsThePathAndSendsNothing)
{
    GameObjectPtr actor = MakeActor(3, 410.0f, 410.0f, true);
    actor->SetPath(System().FindPath(actor, "visitor", false, System().PositionForPoint(900, 900)));
    // Without a path at this point the later check could not tell a kept path from one that was
    // never there.
    ASSERT_NE(actor->path, nullptr);
    // The actor's own translation is handed back to it. Writing an unchanged placement must not
    // cost a walker its path.
    SetObjectTranslation(actor->GetVariable<NiPoint3>(TRANSLATION), actor);
    EXPECT_NE(actor->path, nullptr);
    EXPECT_TRUE(m_fakes.locationService.sent.empty());
}

// A translation from a save or a peer that has no integer floor is refused
// and leaves the object where it was.
TEST_F(TransformHelpersTest, ATranslationWithoutAMeshPositionIsRefused)
{
    const float inf = std::numeric_limits<float>::infinity();
    GameObjectPtr actor = MakeActor(4, 410.0f, 410.0f);
    // This is a copy, so it keeps the old value whatever the calls write.
    const NiPoint3 before = actor->GetVariable<NiPoint3>(TRANSLATION);
    // Each point has one bad coordinate, and each axis is covered. 3e9 is finite but above
    // 2147483647, the largest int32_t, so it has no valid integer position either.
    for (const NiPoint3& bad : {NiPoint3(std::nanf(""), 1.0f, 0.0f), NiPoint3(1.0f, inf, 0.0f),
                                NiPoint3(1.0f, 1.0f, -inf), NiPoint3(3e9f, 1.0f, 0.0f)})
    {
        // The log is emptied in each round, so a message found below belongs to this point and not
        // to an earlier one.
        m_log.Clear();
        SetObjectTranslation(bad, actor);
        EXPECT_EQ(actor->GetVariable<NiPoint3>(TRANSLATION), before);
        // The refusal must be reported, but either of the two logs will do.
        EXPECT_FALSE(m_log.console.empty() && m_log.debugs.empty());
    }
    EXPECT_TRUE(m_fakes.locationService.sent.empty());
    EXPECT_FALSE(actor->IsChanged<NiPoint3>(TRANSLATION));
}

TEST_F(TransformHelpersTest, AMoveOntoAnotherAgentSetsCollidingWithoutSendingIt)
{
    GameObjectPtr other = MakeActor(5, 600.0f, 600.0f, true);
    GameObjectPtr actor = MakeActor(6, 410.0f, 410.0f, true);
    // The target is exactly where the other actor stands, and both have agents.
    SetObjectTranslation(NiPoint3(600.0f, 600.0f, 0.0f), actor);
    EXPECT_TRUE(actor->GetVariable<bool>(COLLIDING));
    EXPECT_FALSE(actor->IsChanged<bool>(COLLIDING));
}

TEST_F(TransformHelpersTest, PositionChangesOnlyActorsAndSendsOnlyThePosition)
{
    const cPosition target = System().PositionForPoint(800, 810);
    GameObjectPtr building = MakeThing(7, 100.0f, 100.0f);
    const cPosition before = building->GetVariable<cPosition>(POSITION);
    // A building is not an actor: the call returns without a result to test, so the unchanged
    // position is the only sign of the refusal.
    SetObjectPosition(target, building);
    EXPECT_EQ(building->GetVariable<cPosition>(POSITION), before);

    GameObjectPtr actor = MakeActor(8);
    SetObjectPosition(target, actor);
    EXPECT_EQ(actor->GetVariable<cPosition>(POSITION), target);
    // The local translation follows the position, but the message holds the position alone, so a
    // receiver is not told the translation.
    EXPECT_FLOAT_EQ(actor->GetVariable<NiPoint3>(TRANSLATION).x, 800.0f);
    EXPECT_EQ(SentEntries(), (Entries{{Msg::kPosition, POSITION}}));
}

TEST_F(TransformHelpersTest, AnimationMoveIsARotationForTurningAnimations)
{
    GameObjectPtr actor = MakeActor(9);
    // The variable's name is "move" followed by the animation's name. ANIM_WALKBACK gets no such
    // variable here, and both results are then 0.
    actor->AddVariable<NiPoint3>("moveturnleft", NiPoint3(0.0f, 0.0f, 0.5f));
    actor->AddVariable<NiPoint3>("movewalk", NiPoint3(3.0f, 0.0f, 0.0f));
    struct Case
    {
        AnimCode code;
        NiPoint3 translation;
        NiPoint3 rotation;
    };
    const NiPoint3 zero(0.0f, 0.0f, 0.0f);
    const Case cases[] = {
        {ANIM_TURNLEFT, zero, NiPoint3(0.0f, 0.0f, 0.5f)},
        {ANIM_WALK, NiPoint3(3.0f, 0.0f, 0.0f), zero},
        {ANIM_WALKBACK, zero, zero},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.code));
        // The results start at 9, so an output that the call leaves unwritten would fail the
        // comparison.
        NiPoint3 translation(9.0f, 9.0f, 9.0f);
        NiPoint3 rotation(9.0f, 9.0f, 9.0f);
        GetAnimationMove(actor, c.code, translation, rotation);
        EXPECT_EQ(translation, c.translation);
        EXPECT_EQ(rotation, c.rotation);
    }
    NiPoint3 translation(1.0f, 1.0f, 1.0f);
    NiPoint3 rotation(1.0f, 1.0f, 1.0f);
    ApplyAnimationMove(actor, ANIM_WALK, translation, rotation, true);
    // With true the move is subtracted: 1 - 3 = -2 in x. With false, as in the next call, it is
    // added: 1 + 0.5 = 1.5 in z. The rotation checked at the end also shows that the walk left it
    // alone.
    EXPECT_EQ(translation, NiPoint3(-2.0f, 1.0f, 1.0f));
    ApplyAnimationMove(actor, ANIM_TURNLEFT, translation, rotation, false);
    EXPECT_EQ(rotation, NiPoint3(1.0f, 1.0f, 1.5f));
}

TEST_F(TransformHelpersTest, WaterDepthIsTheLevelAboveTheGroundInsideTheTerrain)
{
    TerrainImpl& terrain = TERRAIN();
    SetWaterLevel(50.0f);
    EXPECT_FLOAT_EQ(GetWaterDepth(terrain, 400.0f, 400.0f, false), 50.0f);
    // -1 and 1601 lie outside the terrain, one on each axis, and there is no water there whatever
    // the level.
    EXPECT_FLOAT_EQ(GetWaterDepth(terrain, -1.0f, 400.0f, false), 0.0f);
    EXPECT_FLOAT_EQ(GetWaterDepth(terrain, 400.0f, 1601.0f, false), 0.0f);
    // The level stays at 50, but water that is switched off has no depth.
    terrain.SetWaterOn(false);
    EXPECT_FLOAT_EQ(GetWaterDepth(terrain, 400.0f, 400.0f, false), 0.0f);
}

TEST_F(TransformHelpersTest, GroundAlignmentWritesHeightUnmarked)
{
    // The whole terrain is raised, so the result does not depend on where the actor stands.
    for (int32_t cell = 0; cell < kSide * kSide; ++cell)
    {
        SetHeight(cell, 30.0f);
    }
    GameObjectPtr actor = MakeActor(10);
    AlignObjectToGround(actor);
    EXPECT_FLOAT_EQ(actor->GetVariable<NiPoint3>(TRANSLATION).z, 30.0f);
    EXPECT_FALSE(actor->IsChanged<NiPoint3>(TRANSLATION));
}
} // namespace
