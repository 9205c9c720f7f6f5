/*
 * Checks the functions that give an actor a new target or take it away, by calling one and reading
 * the actor's variables back. Most tests start from MakeBusyActor, whose values all differ from
 * those of a stopped actor, so a variable that is not reset shows up. What goes out is read from
 * m_fakes.locationService.sent, which grows from call to call until a test clears it.
 */
#include "actors/ActorHelperFixture.h"

#include "actors/motion/TargetHelpers.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using Msg = LocationObjectMessage;

class TargetHelpersTest : public ActorHelperFixture
{
protected:
    TargetHelpersTest() { SetRole(kLocationServiceRole); }

    // An actor heading for (800, 800) to feed at an interactor, on a path.
    GameObjectPtr MakeBusyActor(uint32_t id)
    {
        // The last argument gives the actor an agent.
        GameObjectPtr actor = MakeActor(id, 410.0f, 410.0f, true);
        const cPosition target = System().PositionForPoint(800, 800);
        // Path and TARGETPOS get the same position, so the actor is consistent. The check below
        // matters to the callers: if no path were found, their later tests for a null path would
        // pass without proving anything.
        actor->SetPath(System().FindPath(actor, "visitor", false, target));
        EXPECT_NE(actor->path, nullptr);
        // These writes go through the returned references and send nothing themselves, so a test
        // can count the messages of the one call it makes.
        actor->GetVariable<cPosition>(TARGETPOS) = target;
        actor->GetVariable<float>(TARGETDIR) = 1.0f;
        actor->GetVariable<AnimCode>(TARGETANIM) = ANIM_FEED;
        actor->GetVariable<float>(CURVERADIUS) = 3.0f;
        // No object in these tests has the id 99, so the actor refers to an interactor that cannot
        // be found.
        actor->GetVariable<uint32_t>(INTERACTORID) = 99;
        actor->GetVariable<AnimCode>(WALKANIM) = ANIM_WALKBACK;
        return actor;
    }

    // The heading 1.25 is set so that a copy of it in the actor's INTERACTORDIR can be told from a
    // default of 0. The seating test relies on the place (700, 650).
    static GameObjectPtr MakeInteractor(uint32_t id)
    {
        GameObjectPtr interactor = MakeThing(id, 700.0f, 650.0f);
        interactor->GetVariable<NiPoint3>(ROTATION).z = 1.25f;
        return interactor;
    }
};

TEST_F(TargetHelpersTest, StopActorLeavesAStoppedActorAndSendsOnlyChanges)
{
    GameObjectPtr actor = MakeBusyActor(1);
    StopActor(actor);
    EXPECT_EQ(actor->path, nullptr);
    // A cell of -1 marks a position as invalid, which here means that there is no target.
    EXPECT_EQ(actor->GetVariable<cPosition>(TARGETPOS).cell, -1);
    // Headings lie between 0 and 2 pi, so -1 can stand for no heading.
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(TARGETDIR), -1.0f);
    EXPECT_EQ(actor->GetVariable<AnimCode>(TARGETANIM), ANIM_STAND);
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(CURVERADIUS), 0.0f);
    EXPECT_EQ(actor->GetVariable<uint32_t>(INTERACTORID), 0u);
    EXPECT_EQ(actor->GetVariable<AnimCode>(WALKANIM), ANIM_WALK);
    // All changes of one stop travel in a single message. The test ends here if there is none,
    // because the next line reads the first element.
    ASSERT_EQ(m_fakes.locationService.sent.size(), 1u);
    const Entries& entries = m_fakes.locationService.sent[0].entries;
    // Only the first entry and the presence of the path pointer are fixed; the order of the other
    // entries is left open.
    EXPECT_EQ(entries.front(), (Msg::Entry{Msg::kFloat, TARGETDIR}));
    EXPECT_NE(
        std::find(entries.begin(), entries.end(), Msg::Entry{Msg::kPathPointer, IPATHPOINTER}),
        entries.end());

    // Stopped again: only a changed walk animation goes out.
    m_fakes.locationService.sent.clear();
    StopActor(actor);
    EXPECT_TRUE(m_fakes.locationService.sent.empty());
    actor->GetVariable<AnimCode>(WALKANIM) = ANIM_WALKBACK;
    StopActor(actor);
    EXPECT_EQ(SentEntries(), (Entries{{Msg::kAnimCode, WALKANIM}}));
}

TEST_F(TargetHelpersTest, InteractorTargetNotesTheInteractorAsItStandsNow)
{
    GameObjectPtr actor = MakeBusyActor(2);
    GameObjectPtr interactor = MakeInteractor(3);
    // Position and heading are copied from the interactor during the call, while 40 and the node
    // name are stored as they are passed.
    SetActorInteractorTarget(actor, ANIM_FEED, interactor, 40, String("mouth"));
    EXPECT_EQ(actor->path, nullptr);
    EXPECT_EQ(actor->GetVariable<cPosition>(TARGETPOS).cell, -1);
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(TARGETDIR), -1.0f);
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(CURVERADIUS), 0.0f);
    EXPECT_EQ(actor->GetVariable<uint32_t>(INTERACTORID), 3u);
    EXPECT_EQ(actor->GetVariable<cPosition>(INTERACTORPOS),
              interactor->GetVariable<cPosition>(POSITION));
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(INTERACTORDIR), 1.25f);
    EXPECT_EQ(actor->GetVariable<int32_t>(INTERACTORDIFF), 40);
    EXPECT_EQ(actor->GetVariable<String>(INTERACTORNODENAME), String("mouth"));

    // Without an interactor only the id is cleared.
    SetActorInteractorTarget(actor, ANIM_STAND, GameObjectPtr(), 0, String());
    EXPECT_EQ(actor->GetVariable<uint32_t>(INTERACTORID), 0u);
    // The call passed 0 and an empty name, yet the old values stay. They mean something only while
    // INTERACTORID is not 0, so code that reads them must look at the id first.
    EXPECT_EQ(actor->GetVariable<int32_t>(INTERACTORDIFF), 40);
    EXPECT_EQ(actor->GetVariable<String>(INTERACTORNODENAME), String("mouth"));
}

TEST_F(TargetHelpersTest, ANonActorOnlyPlaysTheAnimation)
{
    GameObjectPtr building = MakeThing(4, 100.0f, 100.0f);
    // The flag makes the thing a non-actor, and the animation variable gives it something to play.
    // Variables are added by name here and read through the keyword constants.
    building->AddVariable<bool>("actor", false);
    building->AddVariable<AnimCode>("animation", ANIM_STAND);
    SetActorInteractorTarget(building, ANIM_FEED, GameObjectPtr(), 0, String());
    EXPECT_EQ(building->GetVariable<AnimCode>(ANIMATION), ANIM_FEED);
    EXPECT_TRUE(m_fakes.locationService.sent.empty());
}

TEST_F(TargetHelpersTest, TurnAndCurveSetTheirTargetsWithHeadingsWrapped)
{
    GameObjectPtr actor = MakeBusyActor(5);
    ASSERT_TRUE(TurnToTarget(actor, 7.0f, ANIM_STAND, GameObjectPtr(), 0));
    // 7 is more than a full turn, so 7 - 6.2832 = 0.7168 is stored.
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(TARGETDIR), 7.0f - TwoPi);
    EXPECT_EQ(actor->GetVariable<cPosition>(TARGETPOS).cell, -1);
    EXPECT_EQ(actor->path, nullptr);

    // A heading that is not a number turns into a usable one.
    ASSERT_TRUE(TurnToTarget(actor, std::nanf(""), ANIM_STAND, GameObjectPtr(), 0));
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(TARGETDIR), 0.0f);

    ASSERT_TRUE(MoveOnCurve(actor, 120.0f, ANIM_WALK, GameObjectPtr(), 0));
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(CURVERADIUS), 120.0f);
    // A curve clears the heading left by the turn before it, so the actor does not follow both
    // targets at once.
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(TARGETDIR), -1.0f);

    // Radius 0 turns on the spot towards any heading.
    ASSERT_TRUE(MoveOnCurve(actor, 0.0f, ANIM_STAND, GameObjectPtr(), 0));
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(CURVERADIUS), 0.0f);
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(TARGETDIR), -1.0f);
}

TEST_F(TargetHelpersTest, AMoveTargetStartsAMoveOnlyWhenSomethingIsNew)
{
    GameObjectPtr actor = MakeBusyActor(8);
    const NiPoint3 translation(10.0f, 0.0f, 0.0f);
    const NiPoint3 rotation(0.0f, 0.0f, 0.5f);
    SetActorMoveTarget(actor, translation, rotation, ANIM_FEED);
    EXPECT_EQ(actor->GetVariable<AnimCode>(ANIMATION), ANIM_FEED);
    EXPECT_EQ(actor->GetVariable<NiPoint3>(TARGETMOVETRANSLATION), translation);
    EXPECT_EQ(actor->GetVariable<NiPoint3>(TARGETMOVEROTATION), rotation);
    EXPECT_EQ(actor->path, nullptr);
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(CURVERADIUS), 0.0f);

    // The same move again starts nothing, unless a blend is pending.
    actor->GetVariable<AnimCode>(ANIMATION) = ANIM_STAND;
    // ANIMATION was put back to standing by hand as a probe: it would show ANIM_FEED again if this
    // call had started the move.
    SetActorMoveTarget(actor, translation, rotation, ANIM_FEED);
    EXPECT_EQ(actor->GetVariable<AnimCode>(ANIMATION), ANIM_STAND);
    // A blend time above 0 counts as something new, even though translation, rotation and
    // animation are the same as before.
    actor->GetVariable<float>(BLENDTIME) = 0.5f;
    SetActorMoveTarget(actor, translation, rotation, ANIM_FEED);
    EXPECT_EQ(actor->GetVariable<AnimCode>(ANIMATION), ANIM_FEED);
}

TEST_F(TargetHelpersTest, ASeatedTargetPlacesTheActorOnItsInteractorAtOnce)
{
    GameObjectPtr interactor = MakeInteractor(9);
    GameObjectPtr walker = MakeBusyActor(10);
    const NiPoint3 start = walker->GetVariable<NiPoint3>(TRANSLATION);
    // Feeding is not a seated animation, so the walker gets its interactor but must not jump to
    // it.
    SetActorTarget(walker, interactor, ANIM_FEED, String(), 0);
    EXPECT_EQ(walker->GetVariable<NiPoint3>(TRANSLATION), start);
    EXPECT_EQ(walker->GetVariable<uint32_t>(INTERACTORID), 9u);

    GameObjectPtr sitter = MakeActor(11, 300.0f, 300.0f);
    SetActorTarget(sitter, interactor, ANIM_SIT, String(), 0);
    const NiPoint3 seat = sitter->GetVariable<NiPoint3>(TARGETTRANSLATION);
    // The seat may lie a little off the interactor's own place, hence the tolerance of 1. The
    // sitter itself must then match the seat to within 0.001.
    EXPECT_NEAR(seat.x, 700.0f, 1.0f);
    EXPECT_NEAR(seat.y, 650.0f, 1.0f);
    EXPECT_NEAR(sitter->GetVariable<NiPoint3>(TRANSLATION).x, seat.x, 1e-3f);
    EXPECT_NEAR(sitter->GetVariable<NiPoint3>(TRANSLATION).y, seat.y, 1e-3f);
    EXPECT_FLOAT_EQ(sitter->GetVariable<NiPoint3>(ROTATION).z,
                    sitter->GetVariable<NiPoint3>(TARGETROTATION).z);
}

TEST_F(TargetHelpersTest, ReplaysAndNonActorsRefuseTargetsButNotTheInteractorId)
{
    GameObjectPtr building = MakeThing(6, 100.0f, 100.0f);
    EXPECT_FALSE(TurnToTarget(building, 1.0f, ANIM_STAND, GameObjectPtr(), 0));
    // A null pointer is refused like a non-actor, without being followed.
    EXPECT_FALSE(MoveOnCurve(GameObjectPtr(), 5.0f, ANIM_STAND, GameObjectPtr(), 0));

    GameObjectPtr actor = MakeBusyActor(7);
    // The replay starts only after the actor has its path and targets, so that there is something
    // the refused calls could have changed.
    m_fakes.records.replaying = true;
    EXPECT_FALSE(TurnToTarget(actor, 1.0f, ANIM_STAND, GameObjectPtr(), 0));
    StopActor(actor);
    // StopActor returns nothing, so its refusal shows only in the values it leaves: the animation
    // and the path of the busy actor.
    EXPECT_EQ(actor->GetVariable<AnimCode>(TARGETANIM), ANIM_FEED);
    EXPECT_NE(actor->path, nullptr);

    // Setting the id alone works during a replay too, unlike the calls above.
    SetActorInteractor(actor, 42);
    EXPECT_EQ(actor->GetVariable<uint32_t>(INTERACTORID), 42u);
}
} // namespace
