/*
 * Checks the staff controllers: how a member's satisfaction, skills and work area are worked out,
 * how it picks jobs, and what HandleState does in single states. The tests set a member's
 * variables by hand and call the controller once, mostly with an update event and a state number.
 * A change of state is read from AISTATETARGET, where the controller notes the state to go to.
 * Jobs come from the list that ListWork gives a member, and they must lie in the area around the
 * post it is linked to.
 */
#include "actors/staff/StaffFixture.h"

#include "actors/actor/ObjectValues.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "park/quest/ObjectiveEvent.h"

#include <gtest/gtest.h>

namespace {
class StaffAIControllerTest : public StaffFixture
{
protected:
    static int32_t TargetState(const GameObjectPtr& object)
    {
        return Var<int32_t>(object, AISTATETARGET);
    }

    // A garbage collector whose only need is work, looking for it.
    GameObjectPtr SeekingGarbageman()
    {
        GameObjectPtr member = Member("garbagemanai");
        // With a single need in the list no other need can win the choice. Its level of 0 and its
        // value of 1 make work urgent.
        Put<STDvector<NeedCode>>(member, "needlist", {NEED_WORK});
        SetLevel(member, NEED_WORK, 0.0f);
        Put<float>(member, MakeNeedName(NEED_WORK), 1.0f);
        return member;
    }
};
} // namespace

TEST_F(StaffAIControllerTest, SatisfactionFollowsTheSatisfactionWithWork)
{
    GameObjectPtr member = Member("staffai");
    // From 0.5 upwards the result is full. Below that, half of the shortfall is taken off: 0.4
    // gives 1 - 0.1 / 2 = 0.95, and 0 gives 0.75.
    for (const auto& [work, expected] :
         {std::pair{0.4f, 0.95f}, {0.5f, 1.0f}, {0.6f, 1.0f}, {0.0f, 0.75f}})
    {
        SetLevel(member, NEED_WORK, work);
        // The old value of 0.1 must not show in the result, which is calculated afresh.
        Put<float>(member, "satisfaction", 0.1f);
        staff->UpdateSatisfaction(member);
        EXPECT_FLOAT_EQ(Var<float>(member, SATISFACTION), expected) << "satwork " << work;
    }
}

TEST_F(StaffAIControllerTest, AddingAMemberSizesItsSkillListsToItsSkills)
{
    GameObjectPtr member = Member("staffai");
    // Three skills set the length. The five progress values are cut to the first three, and the
    // single active flag is filled up with false.
    Put<STDvector<String>>(member, "skilllist", {String("a"), String("b"), String("c")});
    Put<STDvector<float>>(member, "skillprogresslist", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    Put<STDvector<bool>>(member, "skillactivelist", {true});
    staff->AddObject(member);
    EXPECT_EQ(Var<STDvector<float>>(member, SKILLPROGRESSLIST),
              (STDvector<float>{0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(Var<STDvector<bool>>(member, SKILLACTIVELIST), (STDvector<bool>{true, false, false}));

    GameObjectPtr unskilled = Member("staffai");
    // Without a skill list there is no length to adapt to, so the progress list keeps both
    // entries.
    RemoveVariableOfAnyType(*unskilled, SKILLLIST);
    Put<STDvector<float>>(unskilled, "skillprogresslist", {0.1f, 1.0f});
    staff->AddObject(unskilled);
    EXPECT_EQ(Var<STDvector<float>>(unskilled, SKILLPROGRESSLIST), (STDvector<float>{0.1f, 1.0f}));
    // Only a progress of 1 counts as complete: 0.1 is left out here but is part of the size below.
    EXPECT_EQ(StaffAIController::CountSkillProgress(unskilled), 1);
    EXPECT_EQ(StaffAIController::GetSkillProgressSize(unskilled), 2);
}

TEST_F(StaffAIControllerTest, TheWorkAreaIsTheSquareAroundThePostsCellBorderIncluded)
{
    // The member is placed away from its post, so an area measured from the member would give a
    // different centre.
    GameObjectPtr member = Member("staffai", 300.0f, 300.0f);
    const cPosition centre = staff->GetPosition(member);
    const int32_t expectedCell = CELLPARTITIONSYSTEM().GetCellIndex(kPostX, kPostY);
    EXPECT_EQ(centre, System().GetCellPosition(expectedCell)) << "the post's cell, not the member";
    EXPECT_FLOAT_EQ(staff->GetInfluenceRadius(member), 400.0f);
    EXPECT_FLOAT_EQ(staff->GetMaxInfluenceRadius(member), 600.0f);
    struct Case
    {
        int32_t dx;
        int32_t dy;
        bool inside;
    };
    // 65536 squared is 2^32: in 32 bits it would wrap to 0 and count as inside.
    for (const Case& c : {Case{400, -400, true}, Case{401, 0, false}, Case{0, -401, false},
                          Case{65536, 0, false}, Case{0, -65536, false}})
    {
        // The radius is 400 and the border belongs to the area. The corner (400, -400) is about
        // 566 away and still inside, because each axis is compared by itself.
        EXPECT_EQ(staff->IsNearPosition(member, centre.x + c.dx, centre.y + c.dy, -1), c.inside)
            << c.dx << ", " << c.dy;
    }

    staff->SetInfluenceRadius(member, 250.0f);
    // The radius is set through the member but stored in the post, which is found through the
    // member's first link.
    const GameObjectPtr post = Find(GetLinkedObjectId(member, 0));
    EXPECT_FLOAT_EQ(Var<float>(post, INFLUENCERADIUS), 250.0f) << "the post's radius is written";

    // The old centre is kept in a local variable, so the last check can ask about a point that was
    // inside before the link was cut.
    UnlinkAllObjects(member);
    EXPECT_EQ(staff->GetPosition(member).cell, -1);
    EXPECT_FLOAT_EQ(staff->GetInfluenceRadius(member), 0.0f);
    EXPECT_FALSE(staff->IsNearPosition(member, centre.x, centre.y, -1)) << "no post, no area";
}

TEST_F(StaffAIControllerTest, TheStartStateWaitsWhileHangingAndThenGoesOutOrIn)
{
    struct Case
    {
        AnimCode anim;
        bool indoor;
        int32_t target;
    };
    // While hanging the member stays in state 1. Otherwise it goes on to 2 outdoors or to 3
    // indoors.
    for (const Case& c :
         {Case{ANIM_HANG, false, 1}, Case{ANIM_STAND, false, 2}, Case{ANIM_STAND, true, 3}})
    {
        GameObjectPtr member = Member("staffai");
        Put<int32_t>(member, "aistate", 1);
        // The target starts at 1 too, so finding 1 afterwards means that the member is still
        // waiting.
        Put<int32_t>(member, "aistatetarget", 1);
        Put<AnimCode>(member, "targetanim", c.anim);
        Put<bool>(member, "indoor", c.indoor);
        staff->HandleState(member, ActorController::kEventUpdate, nullptr, 1);
        EXPECT_EQ(TargetState(member), c.target) << c.anim << (c.indoor ? " indoors" : "");
    }
}

TEST_F(StaffAIControllerTest, AnIdleMemberOffTheGroundDoesNothingAndAWalkingOneIsStoppedFirst)
{
    GameObjectPtr member = Member("staffai");
    Put<AnimCode>(member, "targetanim", ANIM_WALK);
    Put<bool>(member, "gravitymode", false);
    staff->HandleState(member, ActorController::kEventUpdate, nullptr, 2);
    // Without gravity mode the update returns before it touches the animation.
    EXPECT_EQ(Var<AnimCode>(member, TARGETANIM), ANIM_WALK);

    Put<bool>(member, "gravitymode", true);
    staff->HandleState(member, ActorController::kEventUpdate, nullptr, 2);
    // The first update on the ground only stops the walk. The target state stays at 2, so looking
    // for something to do is left to a later update.
    EXPECT_EQ(Var<AnimCode>(member, TARGETANIM), ANIM_STAND);
    EXPECT_EQ(TargetState(member), 2);
}

TEST_F(StaffAIControllerTest, AFullWasteContainerMakesTheCollectorHurryAnAlmostFullOneDoesNot)
{
    // The variable decay holds the room left in the container: 0 is full, and 0.01 is almost full
    // but not yet a reason to run.
    for (const auto& [room, walk] : {std::pair{0.0f, ANIM_RUN}, {0.01f, ANIM_WALK}})
    {
        GameObjectPtr member = SeekingGarbageman();
        GameObjectPtr bin = Thing(1110.0f, 810.0f, {"wastecontainer"});
        Put<float>(bin, "decay", room);
        ListWork(member, {{bin, 0.9f}});
        garbagemen->HandleState(member, ActorController::kEventUpdate, nullptr, 2);
        // Both rounds take the job, with the same state and interactor; the walk animation is the
        // only difference.
        EXPECT_EQ(TargetState(member), 5) << room;
        EXPECT_EQ(Var<uint32_t>(member, INTERACTORID), bin->id) << room;
        EXPECT_EQ(Var<AnimCode>(member, WALKANIM), walk) << room;
        // A bin or member left over could take part in the second round, so both are removed.
        GAMEOBJECTMANAGER().RemoveObject(bin->id);
        GAMEOBJECTMANAGER().RemoveObject(member->id);
    }
}

TEST_F(StaffAIControllerTest, JobsOutsideTheWorkAreaAreNotTaken)
{
    GameObjectPtr member = SeekingGarbageman();
    GameObjectPtr far = Thing(200.0f, 200.0f, {"waste"});
    // The value 2 is higher than the 0.9 that was enough for the bin above, so only the place
    // speaks against this job.
    ListWork(member, {{far, 2.0f}});
    garbagemen->HandleState(member, ActorController::kEventUpdate, nullptr, 2);
    EXPECT_NE(Var<uint32_t>(member, INTERACTORID), far->id);
}

TEST_F(StaffAIControllerTest, FindObjectForTakesTheBestRememberedValueAndTheFirstOnTies)
{
    GameObjectPtr litter = Thing(900.0f, 810.0f, {"waste"});
    GameObjectPtr first = Member("garbagemanai");
    GameObjectPtr second = Member("garbagemanai", 700.0f, 700.0f);
    // The controller searches the members added to it, and the order of adding decides between
    // equal values.
    garbagemen->AddObjectById(first->id);
    garbagemen->AddObjectById(second->id);
    // A remembered value of 0 still makes a member a candidate. A later member has to be strictly
    // better to replace an earlier one.
    ListWork(first, {{litter, 0.0f}});
    ListWork(second, {{litter, 0.0f}});
    EXPECT_EQ(garbagemen->FindObjectFor(litter, ANIM_CLEAN), first) << "ties keep the first";

    ListWork(second, {{litter, 0.5f}});
    EXPECT_EQ(garbagemen->FindObjectFor(litter, ANIM_CLEAN), second);
    // Both members remember the litter, but the animation has to suit the object as well;
    // otherwise there is no result.
    EXPECT_EQ(garbagemen->FindObjectFor(litter, ANIM_EMPTY), nullptr) << "litter is not emptied";
}

TEST_F(StaffAIControllerTest, TheIndicationReportOfEveryUpdateKeepsOneHappyMessage)
{
    GameObjectPtr member = Member("staffai");
    // In state 22 an update leaves the member alone, so the repeated updates below add nothing but
    // their reports.
    Put<int32_t>(member, "aistate", 22);
    Put<int32_t>(member, "aistatetarget", 22);
    Put<WString>(member, "indicationobjectvisualisation", WString(u"old"));
    // If a report did not empty the list first, 50 updates would leave 50 messages.
    for (int update = 0; update < 50; ++update)
    {
        staff->Update(member);
    }
    EXPECT_EQ(LocalKeys(member), (std::vector<std::string>{"happy"}));
    EXPECT_EQ(Var<WString>(member, INDICATIONOBJECTVISUALISATION), WString());

    staff->ReportStatus(member, 4);
    EXPECT_EQ(LocalKeys(member), (std::vector<std::string>{"happy"})) << "emptied, then happy";
}

TEST_F(StaffAIControllerTest, ADismissedMemberIsRemovedAndAHeldOneLeftAlone)
{
    GameObjectPtr held = Member("staffai");
    staff->HandleState(held, ActorController::kEventUpdate, nullptr, 22);
    EXPECT_NE(Find(held->id), nullptr);

    GameObjectPtr dismissed = Member("staffai");
    // The id is noted now because the pointer is given up before the lookup.
    const uint32_t id = dismissed->id;
    staff->HandleState(dismissed, ActorController::kEventUpdate, nullptr, 18);
    // The test drops its own reference first, so that the lookup is made without it holding on to
    // the member.
    dismissed.Release();
    EXPECT_EQ(Find(id), nullptr);
}

TEST_F(StaffAIControllerTest, OnAClientTheTableTakesEverythingAndDoesNothing)
{
    SetRole(kClient);
    GameObjectPtr member = Member("staffai");
    Put<int32_t>(member, "aistate", 1);
    EXPECT_TRUE(staff->HandleState(member, ActorController::kEventUpdate, nullptr, 1));
    // The number 99 is accepted as well, so on a client a result of true does not tell whether the
    // state exists.
    EXPECT_TRUE(staff->HandleState(member, ActorController::kEventEnter, nullptr, 99));
    EXPECT_EQ(TargetState(member), 2) << "unchanged";
}
