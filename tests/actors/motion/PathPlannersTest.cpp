/*
 * Checks how an actor gets its path and the target variables that go with it. The tests place a
 * walker in the fixture's park, call one of the planners, then read back the path and variables
 * such as TARGETPOS, TARGETDIR, TARGETANIM and INTERACTORID. A plan that succeeds replaces these
 * values together; one that fails must leave them as they were. For a building with doors the
 * planner also has to pick a door, so the later tests build a hall and compare the chosen id with
 * its linked doors.
 */
#include "actors/motion/MotionParkFixture.h"

#include "actors/actor/ActorQueries.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

// The constructor records the extra object kinds before a test body runs, so tests can create them
// by name.
class PathPlannersTest : public MotionParkFixture
{
protected:
    PathPlannersTest()
    {
        // Has the walker parameters plus the staff flag, which lets the full-building test tell
        // the effect of that flag apart.
        Record(u"staffwalker", [](GameObject& o) {
            WalkerParameters(o);
            o.AddVariable<bool>("staff", true);
        });
        Record(u"wide", [](GameObject& o) {
            o.AddVariable<bool>("door", true);
            o.AddVariable<NiPoint3>("size", NiPoint3(40.0f, 40.0f, 400.0f));
        });
        // A hall of 200 x 100 with entrances at its front and back: facing
        // +x (heading 0) its front door stands at +x, its back door at -x.
        Record(u"hall", [](GameObject& o) {
            o.AddVariable<bool>("building", true);
            o.AddVariable<bool>("interactorfront", true);
            o.AddVariable<bool>("interactorback", true);
            // Names the door record above, so the hall's entrances are objects of the kind "wide".
            o.AddVariable<STDvector<String>>("doorlist", {String("wide")});
            o.AddVariable<NiPoint3>("size", NiPoint3(200.0f, 100.0f, 400.0f));
            o.AddVariable<float>("entranceheight", 0.0f);
            // The full-building test reaches this limit by setting INTERACTORCOUNT to 2.
            o.AddVariable<int32_t>("maxinteractorcount", 2);
        });
    }

    // The hall at the park's middle, facing the heading, with its two doors
    // (front, back).
    std::vector<GameObjectPtr> HallDoors(GameObjectPtr& hall, float facing = 0.0f)
    {
        hall = Create(u"hall", u"buildings", facing, NiPoint3(800.0f, 800.0f, 0.0f));
        // The doors come from this separate call, so the links can be searched for them only
        // afterwards.
        AppGameObject::CreateEntranceDoor(hall);
        std::vector<GameObjectPtr> doors;
        // Keeps the links' order, which the tests rely on: index 0 is the front door and index 1
        // the back door.
        for (uint32_t index = 0; index < GetLinkedObjectCount(hall); ++index)
        {
            const GameObjectPtr linked = Find(GetLinkedObjectId(hall, index));
            // Other linked objects are passed over, as are ids that lead to no object. Callers
            // therefore check for exactly two doors before they index the result.
            if (linked && linked->GetFlag(DOOR))
            {
                doors.push_back(linked);
            }
        }
        return doors;
    }

    static size_t PathSize(const GameObjectPtr& actor)
    {
        // An actor without a path counts as 0, so a size check fails with a message instead of
        // reading through a null path.
        return actor->GetPath() ? actor->GetPath()->size() : 0;
    }
};

TEST_F(PathPlannersTest, MoveToPositionInstallsThePathAndTheTargetsAndStopActorClearsThem)
{
    const GameObjectPtr walker = Walker(200.0f, 200.0f);
    const cPosition target = At(1000, 900);
    ASSERT_TRUE(MoveToPosition(walker, target, 7.0f, ANIM_WALK, GameObjectPtr(), 0, true));
    ASSERT_GE(PathSize(walker), 2u);
    EXPECT_EQ(walker->GetPath()->position(walker->GetPath()->size() - 1), target);
    EXPECT_EQ(Var<cPosition>(walker, TARGETPOS), target);
    // Headings are brought into one turn: 7.0 is more than 2 pi (about 6.283), so about 0.717 is
    // stored.
    EXPECT_NEAR(Var<float>(walker, TARGETDIR), 7.0f - TwoPi, 1e-6f);
    EXPECT_EQ(Var<AnimCode>(walker, TARGETANIM), ANIM_WALK);
    EXPECT_EQ(Var<uint32_t>(walker, INTERACTORID), 0u);

    // Set to running first, so the check for ANIM_WALK below proves that StopActor resets it.
    Var<AnimCode>(walker, WALKANIM) = ANIM_RUN;
    StopActor(walker);
    EXPECT_EQ(walker->GetPath(), nullptr);
    // A cell of -1 marks that there is no target position, just as -1 in TARGETDIR stands for no
    // heading.
    EXPECT_EQ(Var<cPosition>(walker, TARGETPOS).cell, -1);
    EXPECT_EQ(Var<float>(walker, TARGETDIR), -1.0f);
    EXPECT_EQ(Var<AnimCode>(walker, TARGETANIM), ANIM_STAND);
    EXPECT_EQ(Var<AnimCode>(walker, WALKANIM), ANIM_WALK);
}

TEST_F(PathPlannersTest, MoveToTheOwnPositionDropsTheRunningPathAndStillSetsTheTargets)
{
    const GameObjectPtr walker = Walker(300.0f, 300.0f);
    ASSERT_TRUE(MoveToPosition(walker, At(900, 300), -1.0f, ANIM_WALK, GameObjectPtr(), 0, true));
    ASSERT_GE(PathSize(walker), 2u);
    const cPosition here = Var<cPosition>(walker, POSITION);

    // The target equals the actor's own position, so there is nothing to walk. The call still
    // succeeds, and heading and animation are taken over for the spot where the actor already is.
    ASSERT_TRUE(MoveToPositionDirect(walker, here, 1.0f, ANIM_SIT, true));
    EXPECT_EQ(walker->GetPath(), nullptr);
    EXPECT_EQ(Var<cPosition>(walker, TARGETPOS), here);
    EXPECT_EQ(Var<float>(walker, TARGETDIR), 1.0f);
    EXPECT_EQ(Var<AnimCode>(walker, TARGETANIM), ANIM_SIT);
}

TEST_F(PathPlannersTest, AFailedPlanLeavesThePreviousTargets)
{
    const GameObjectPtr walker = Walker(300.0f, 300.0f);
    ASSERT_TRUE(MoveToPosition(walker, At(900, 300), 0.5f, ANIM_WALK, GameObjectPtr(), 0, true));
    // Kept to compare the pointer itself: a failed plan must leave this very path in place, not
    // build an equal one.
    iPath* const running = walker->GetPath();

    // The position is valid here and only the heading is bad; the next call has a good heading but
    // a cell of -1. Either fault alone has to reject the plan before anything is written.
    EXPECT_FALSE(MoveToPosition(walker, At(500, 500), std::numeric_limits<float>::infinity(),
                                ANIM_RUN, GameObjectPtr(), 0, true));
    EXPECT_FALSE(
        MoveToPosition(walker, cPosition{500, 500, -1}, 0.0f, ANIM_RUN, GameObjectPtr(), 0, true));
    EXPECT_EQ(walker->GetPath(), running);
    EXPECT_EQ(Var<cPosition>(walker, TARGETPOS), At(900, 300));
    EXPECT_EQ(Var<float>(walker, TARGETDIR), 0.5f);
    EXPECT_EQ(Var<AnimCode>(walker, TARGETANIM), ANIM_WALK);
    EXPECT_FALSE(m_log.debugs.empty()) << "the infinite heading is logged";
}

TEST_F(PathPlannersTest, TheInteractorStaysValidWithinItsDifference)
{
    const GameObjectPtr walker = Walker(300.0f, 300.0f);
    const GameObjectPtr crate = Place(u"crate", 700.0f, 700.0f);
    // The 100 is how far the interactor may move from INTERACTORPOS, its position at planning
    // time, before it stops being valid.
    ASSERT_TRUE(MoveToPosition(walker, At(600, 600), -1.0f, ANIM_STAND, crate, 100, true));
    EXPECT_EQ(Var<uint32_t>(walker, INTERACTORID), crate->id);
    EXPECT_EQ(Var<int32_t>(walker, INTERACTORDIFF), 100);
    const cPosition start = Var<cPosition>(crate, POSITION);
    ASSERT_EQ(Var<cPosition>(walker, INTERACTORPOS), start);

    Var<cPosition>(crate, POSITION) = At(start.x + 60, start.y + 80);
    // The whole position was replaced above, so the old cell is put back and only x and y differ
    // from the start.
    Var<cPosition>(crate, POSITION).cell = start.cell;
    EXPECT_TRUE(IsInteractorValid(walker)) << "(60, 80) is 100 away";
    // 61 * 61 + 80 * 80 = 10121, just over 100 * 100 = 10000, while 60 and 80 give exactly 10000.
    // The limit itself still counts as valid.
    Var<cPosition>(crate, POSITION).x = start.x + 61;
    EXPECT_FALSE(IsInteractorValid(walker)) << "(61, 80) is farther";
}

TEST_F(PathPlannersTest, NearestPositionNeedsATargetStrictlyWithinRange)
{
    const GameObjectPtr walker = Walker(400.0f, 400.0f);
    const cPosition here = Var<cPosition>(walker, POSITION);
    EXPECT_FALSE(MoveToNearestPosition(walker, At(here.x + 300, here.y + 400), 500.0f, ANIM_WALK))
        << "exactly at the range";
    // The square of 2000000000 is 4e18, far beyond 32 bits. A distance that wrapped around could
    // look small and let this target pass.
    EXPECT_FALSE(
        MoveToNearestPosition(walker, cPosition{2000000000, -2000000000, 3}, 500.0f, ANIM_WALK))
        << "far coordinates do not overflow";

    // A leftover id, so that the 0 expected below shows that the planner clears the interactor.
    Var<uint32_t>(walker, INTERACTORID) = 77;
    // One unit less than before: 300 * 300 + 399 * 399 = 249201 is below 500 * 500 = 250000, so
    // the target is in range.
    ASSERT_TRUE(MoveToNearestPosition(walker, At(here.x + 300, here.y + 399), 500.0f, ANIM_RUN));
    EXPECT_GE(PathSize(walker), 2u);
    // The target is compared with the path's last position, not with the requested one, because
    // the planner may end at a position near it.
    EXPECT_EQ(Var<cPosition>(walker, TARGETPOS),
              walker->GetPath()->position(walker->GetPath()->size() - 1));
    EXPECT_EQ(Var<float>(walker, TARGETDIR), -1.0f);
    EXPECT_EQ(Var<AnimCode>(walker, TARGETANIM), ANIM_RUN);
    EXPECT_EQ(Var<uint32_t>(walker, INTERACTORID), 0u);
}

TEST_F(PathPlannersTest, PlanPathToTargetPlansOnlyWhenNeeded)
{
    const GameObjectPtr walker = Walker(300.0f, 300.0f);
    EXPECT_TRUE(PlanPathToTarget(walker)) << "no target: nothing to do";
    EXPECT_EQ(walker->GetPath(), nullptr);

    // The target is written directly, without a planner, so the actor has a target but no path
    // yet.
    Var<cPosition>(walker, TARGETPOS) = At(1100, 700);
    // A nonzero fraction, to show that a new plan resets it.
    Var<float>(walker, FINEPOSX) = 0.5f;
    ASSERT_TRUE(PlanPathToTarget(walker));
    iPath* const planned = walker->GetPath();
    ASSERT_GE(PathSize(walker), 2u);
    EXPECT_EQ(planned->position(planned->size() - 1), At(1100, 700));
    EXPECT_EQ(Var<float>(walker, FINEPOSX), 0.0f);

    // The new target no longer matches the end of the path, yet a running path is kept. To make
    // the actor turn to a new target, its old path has to go first.
    Var<cPosition>(walker, TARGETPOS) = At(500, 1200);
    EXPECT_TRUE(PlanPathToTarget(walker)) << "already following a path";
    EXPECT_EQ(walker->GetPath(), planned);
}

TEST_F(PathPlannersTest, AVisitorWestOfTheHallGoesToTheDoorOnItsWestSide)
{
    // Facing east the hall's back door stands west, facing west its front door.
    const struct
    {
        float facing;
        // Index into the list from HallDoors: 0 is the front door, 1 the back door.
        size_t nearDoor;
    } cases[] = {{0.0f, 1}, {Pi, 0}};
    const GameObjectPtr visitor = Walker(200.0f, 800.0f);
    for (const auto& c : cases)
    {
        GameObjectPtr hall;
        const std::vector<GameObjectPtr> doors = HallDoors(hall, c.facing);
        ASSERT_EQ(doors.size(), 2u);
        ASSERT_TRUE(MoveToInteractor(visitor, hall, ANIM_WALK));
        EXPECT_EQ(Var<AnimCode>(visitor, TARGETANIM), ANIM_GODOOR);
        EXPECT_EQ(Var<uint32_t>(visitor, INTERACTORID), doors[c.nearDoor]->id)
            << "facing " << c.facing;
        // Confirms from the door's own position that the expected index really is the one west of
        // the hall's middle at x = 800.
        EXPECT_LT(Var<cPosition>(doors[c.nearDoor], POSITION).x, 800);
        // The visitor serves both cases, so its path and targets are cleared. The doors are
        // removed while the hall that links to them is still there, then the hall, so that the
        // next one can stand at the same place.
        StopActor(visitor);
        AppGameObject::RemoveLinkedDoors(hall);
        AppGameObject::RemoveObject(hall->id, false, 0, false);
    }
}

TEST_F(PathPlannersTest, ADoorOfAFullBuildingIsApproachedToStandExceptByStaff)
{
    GameObjectPtr hall;
    const std::vector<GameObjectPtr> doors = HallDoors(hall);
    ASSERT_EQ(doors.size(), 2u);

    const GameObjectPtr visitor = Walker(200.0f, 800.0f);
    ASSERT_TRUE(MoveToInteractor(visitor, hall, ANIM_WALK));
    EXPECT_EQ(Var<AnimCode>(visitor, TARGETANIM), ANIM_GODOOR);

    // Brings the count up to the hall's maximum of 2. The visitor still plans to the door, but is
    // to stand there instead of going through.
    Var<int32_t>(hall, INTERACTORCOUNT) = 2;
    ASSERT_TRUE(MoveToInteractor(visitor, hall, ANIM_WALK));
    EXPECT_EQ(Var<AnimCode>(visitor, TARGETANIM), ANIM_STAND);

    const GameObjectPtr staff = Place(u"staffwalker", 200.0f, 700.0f);
    ASSERT_TRUE(MoveToInteractor(staff, hall, ANIM_WALK));
    EXPECT_EQ(Var<AnimCode>(staff, TARGETANIM), ANIM_GODOOR);
}

TEST_F(PathPlannersTest, OfTwoDoorsAtEqualPathLengthsTheFirstIsChosen)
{
    GameObjectPtr hall;
    const std::vector<GameObjectPtr> doors = HallDoors(hall);
    ASSERT_EQ(doors.size(), 2u);
    // Straight below the hall's middle both doors lie equally far.
    const GameObjectPtr visitor = Walker(800.0f, 200.0f);
    ASSERT_TRUE(MoveToInteractor(visitor, hall, ANIM_WALK));
    EXPECT_EQ(Var<uint32_t>(visitor, INTERACTORID), doors[0]->id);
    // The stored position is that of the chosen door, not of the hall that was passed in.
    EXPECT_EQ(Var<cPosition>(visitor, INTERACTORPOS), Var<cPosition>(doors[0], POSITION));
}

TEST_F(PathPlannersTest, NothingIsPlannedForANonActor)
{
    const GameObjectPtr crate = Place(u"crate", 300.0f, 300.0f);
    EXPECT_FALSE(MoveToPositionDirect(crate, At(600, 600), -1.0f, ANIM_WALK, false));
    EXPECT_FALSE(MoveToInteractor(crate, crate, ANIM_WALK));
    // The target is only about 14 units away, well within 100, so the refusal comes from the
    // object not being an actor and not from the range.
    EXPECT_FALSE(MoveToNearestPosition(crate, At(310, 310), 100.0f, ANIM_WALK));
    EXPECT_FALSE(PlanPathToTarget(crate));
    EXPECT_EQ(crate->GetPath(), nullptr);
}

TEST_F(PathPlannersTest, NothingIsPlannedWhileARecordedGameIsReplayed)
{
    const GameObjectPtr walker = Walker(300.0f, 300.0f);
    m_fakes.records.replaying = true;
    EXPECT_FALSE(MoveToPosition(walker, At(900, 300), -1.0f, ANIM_WALK, GameObjectPtr(), 0, true));
    // Set by hand because the refused move stored no target. Without it PlanPathToTarget would
    // have nothing to do and would return true.
    Var<cPosition>(walker, TARGETPOS) = At(900, 300);
    EXPECT_FALSE(PlanPathToTarget(walker));
    EXPECT_EQ(walker->GetPath(), nullptr);
    // The refused move asked for ANIM_WALK, so ANIM_NONE shows that it did not touch the target
    // animation.
    EXPECT_EQ(Var<AnimCode>(walker, TARGETANIM), ANIM_NONE);
}

TEST_F(PathPlannersTest, AWatcherStandsInFrontFacingTheObjectAtHalfItsDistance)
{
    const GameObjectPtr stage = Place(u"crate", 800.0f, 800.0f);
    // Added to this one object only; it gives the crate a front for the watcher to stand at.
    stage->AddVariable<bool>("interactorfront", true);
    const GameObjectPtr visitor = Walker(1200.0f, 800.0f);
    ASSERT_TRUE(MoveToInteractor(visitor, stage, ANIM_WATCH));
    EXPECT_EQ(Var<AnimCode>(visitor, TARGETANIM), ANIM_WATCH);
    EXPECT_EQ(Var<uint32_t>(visitor, INTERACTORID), stage->id);
    EXPECT_EQ(Var<int32_t>(visitor, INTERACTORDIFF), 200) << "half of the 400 between them";
    // The spot lies in front of the stage (+x at heading 0) and faces back at it.
    const cPosition spot = Var<cPosition>(visitor, TARGETPOS);
    EXPECT_GT(spot.x, 800);
    EXPECT_NEAR(spot.y, 800, 1);
    // Heading 0 looks along +x, so a watcher on the +x side looks back at the stage with heading
    // pi.
    EXPECT_NEAR(Var<float>(visitor, TARGETDIR), Pi, 1e-3f);
}
