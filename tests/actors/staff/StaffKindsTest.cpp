/*
 * Checks the mechanic, collector and gardener controllers by calling their decisions directly:
 * what work an object offers, what one work step changes, which tools go in the hands and what a
 * status report says. The tests run no update loop, so each one first writes the variables a call
 * depends on, such as animation, skill, wear or irrigation, onto the member, the object or the
 * ground cell. Results come back as return values, changed variables or entries in the recording
 * fakes. Pair queries and reports work from the member's list of jobs with remembered values,
 * which the tests fill by hand through ListWork.
 */
#include "actors/staff/StaffFixture.h"

#include "actors/actor/ObjectValues.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class StaffKindsTest : public StaffFixture
{
protected:
    // A worn, active ride in the middle of the work area.
    GameObjectPtr Ride(float decay, float x = 900.0f, float y = 810.0f)
    {
        // The default spot is 90 units from the post, well inside its influence radius of 400. A
        // test with two rides gives the second its own spot.
        GameObjectPtr ride = Thing(x, y, {"ride"});
        Put<float>(ride, "decay", decay);
        return ride;
    }

    // A plant whose ground cell has the irrigation value.
    GameObjectPtr Plant(float dehydration, float irrigation)
    {
        // The position is fixed, so two plants made in one test share a ground cell, and the later
        // call sets the irrigation for both.
        GameObjectPtr plant = Thing(900.0f, 900.0f, {"plant"});
        Put<float>(plant, "dehydration", dehydration);
        const int32_t cell = CELLPARTITIONSYSTEM().GetCellIndex(900.0f, 900.0f);
        // The plant must carry the index of the very cell that is watered below; tests read it
        // back through CELL to reach the same ground.
        Put<GameInt>(plant, "cell", cell);
        Irrigation(cell) = irrigation;
        return plant;
    }

    // Returns a reference into the live ground grid, so the same call serves to set a cell's
    // irrigation and to read it after a work step.
    static float& Irrigation(int32_t cell)
    {
        return TERRAIN().GetGroundGrid().Surfaces().GetCell(cell).surfaceProperty;
    }

    // An item object of the folder "item" in the member's inventory.
    GameObjectPtr GiveTool(const GameObjectPtr& member, const std::u16string& name)
    {
        // The record name given here is what EquippedNames later reports, so it must match the
        // tool name the controller looks for.
        GameObjectPtr item = Create(name, u"item");
        m_fakes.inventory.items[member->id].push_back(item->id);
        return item;
    }

    // Keeps the order in which the fake lists the equipped items, so comparing the result checks
    // the order as well as the set of tools.
    std::vector<std::string> EquippedNames(const GameObjectPtr& member)
    {
        std::vector<std::string> names;
        for (const uint32_t id : m_fakes.inventory.equipped[member->id])
        {
            const String narrow = WideToNarrow(Find(id)->recordName);
            names.emplace_back(narrow.data(), narrow.size());
        }
        return names;
    }
};
} // namespace

// The code and the value answer separately: a ride with too little wear, or one too attractive for
// the mechanic's skill, still yields ANIM_REPAIR but with value 0. Otherwise the value is the wear
// itself.
TEST_F(StaffKindsTest, AMechanicIsOfferedWearFromATenthAboveASkilledRepair)
{
    GameObjectPtr mechanic = Member("mechanicai");
    struct Case
    {
        const char* name;
        const char* flag;
        float decay;
        float attractiveness;
        AnimCode code;
        float value;
    };
    // With two completed skills, attractiveness 2 is still accepted and 3 is not. Wear of 0.19
    // gives 0, while 0.2 is passed on as 0.2. The plant has wear 0.4 but is no repair job, so it
    // gets ANIM_NONE.
    for (const Case& c : {Case{"ride below 0.2", "ride", 0.19f, 0.0f, ANIM_REPAIR, 0.0f},
                          Case{"ride at 0.2", "ride", 0.2f, 0.0f, ANIM_REPAIR, 0.2f},
                          Case{"above the level", "ride", 0.5f, 3.0f, ANIM_REPAIR, 0.0f},
                          Case{"at the level", "entertainment", 0.5f, 2.0f, ANIM_REPAIR, 0.5f},
                          Case{"decoration", "decoration", 0.4f, 0.0f, ANIM_REPAIR, 0.4f},
                          Case{"plant", "plant", 0.4f, 0.0f, ANIM_NONE, 0.0f}})
    {
        SetSkillLevel(mechanic, 2);
        GameObjectPtr object = Thing(900.0f, 810.0f, {c.flag});
        Put<float>(object, "decay", c.decay);
        Put<float>(object, "attractiveness", c.attractiveness);
        // No expected result is negative, so a leftover -1 would show that the call did not write
        // the value.
        float value = -1.0f;
        EXPECT_EQ(mechanics->GetNeedOffer(mechanic, object, NEED_WORK, value), c.code) << c.name;
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
    }

    // The wastecontainer flag rules out a repair even though the bin is also a service with wear
    // 0.5.
    GameObjectPtr bin = Thing(900.0f, 810.0f, {"service", "wastecontainer"});
    Put<float>(bin, "decay", 0.5f);
    float value = -1.0f;
    EXPECT_EQ(mechanics->GetNeedOffer(mechanic, bin, NEED_WORK, value), ANIM_NONE);

    GameObjectPtr building = Thing(900.0f, 810.0f, {"building", "service"});
    Put<float>(building, "decay", 0.6f);
    // The door gets no wear of its own; the 0.6 can only come through the link to the building.
    GameObjectPtr door = Thing(900.0f, 810.0f, {"door"});
    LinkObjects(door, building);
    EXPECT_EQ(mechanics->GetNeedOffer(mechanic, door, NEED_WORK, value), ANIM_REPAIR);
    EXPECT_FLOAT_EQ(value, 0.6f) << "a door stands for its building";
}

// The answer tells whether there was wear to remove before the step. From 0.15 the first step
// leaves 0.05, the second is cut off at 0 and still answers true, and the third finds nothing and
// answers false.
TEST_F(StaffKindsTest, ARepairTakesATenthOfWearPerStepAndStopsAtNone)
{
    GameObjectPtr mechanic = Member("mechanicai");
    Put<AnimCode>(mechanic, "animation", ANIM_REPAIR);
    GameObjectPtr ride = Ride(0.15f);
    EXPECT_TRUE(mechanics->DoWorkStep(mechanic, ride));
    EXPECT_FLOAT_EQ(Var<float>(ride, DECAY), 0.05f);
    EXPECT_TRUE(mechanics->DoWorkStep(mechanic, ride));
    EXPECT_FLOAT_EQ(Var<float>(ride, DECAY), 0.0f) << "not below none";
    EXPECT_FALSE(mechanics->DoWorkStep(mechanic, ride));

    Put<float>(ride, "decay", 0.5f);
    Put<AnimCode>(mechanic, "animation", ANIM_STAND);
    EXPECT_FALSE(mechanics->DoWorkStep(mechanic, ride)) << "only while repairing";
    EXPECT_FLOAT_EQ(Var<float>(ride, DECAY), 0.5f);
}

TEST_F(StaffKindsTest, ACollectorRanksLitterAboveFullContainers)
{
    GameObjectPtr collector = Member("garbagemanai");
    GameObjectPtr litter = Thing(900.0f, 810.0f, {"waste"});
    float value = -1.0f;
    // The collector's own PARENTID decides here: 0 gives litter the value 2.0, above the
    // containers' values below, and 7 gives 0.
    Put<uint32_t>(collector, "parentid", 0);
    EXPECT_EQ(garbagemen->GetNeedOffer(collector, litter, NEED_WORK, value), ANIM_CLEAN);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Put<uint32_t>(collector, "parentid", 7);
    garbagemen->GetNeedOffer(collector, litter, NEED_WORK, value);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // A missing variable is a different case from one that is 0, so it has to be removed. The
    // value then becomes 1 minus the collector's decay: 1 - 0.25 = 0.75.
    RemoveVariableOfAnyType(*collector, PARENTID);
    Put<float>(collector, "decay", 0.25f);
    garbagemen->GetNeedOffer(collector, litter, NEED_WORK, value);
    EXPECT_FLOAT_EQ(value, 0.75f) << "without PARENTID its own wear counts";

    GameObjectPtr bin = Thing(900.0f, 810.0f, {"wastecontainer"});
    // On a container, decay is the free room, with 0 meaning full. The value is 1 minus the room
    // while the room is at most 0.2, and 0 at 0.3; the code stays ANIM_EMPTY in all three cases.
    for (const auto& [room, expected] : {std::pair{0.1f, 0.9f}, {0.2f, 0.8f}, {0.3f, 0.0f}})
    {
        Put<float>(bin, "decay", room);
        EXPECT_EQ(garbagemen->GetNeedOffer(collector, bin, NEED_WORK, value), ANIM_EMPTY);
        EXPECT_FLOAT_EQ(value, expected) << "room " << room;
    }
}

// Room grows from 0 to 1 over five steps, 0.2 per step on average. Unlike a repair, the step that
// completes the job already answers false.
TEST_F(StaffKindsTest, EmptyingAFullContainerTakesFiveSteps)
{
    GameObjectPtr collector = Member("garbagemanai");
    Put<AnimCode>(collector, "animation", ANIM_EMPTY);
    GameObjectPtr bin = Thing(900.0f, 810.0f, {"wastecontainer"});
    Put<float>(bin, "decay", 0.0f);
    std::vector<bool> answers;
    for (int step = 0; step < 5; ++step)
    {
        answers.push_back(garbagemen->DoWorkStep(collector, bin));
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_FLOAT_EQ(Var<float>(bin, DECAY), 1.0f);
}

TEST_F(StaffKindsTest, LitterGoesOnTheFirstStepAfterThreeSecondsOfPicking)
{
    GameObjectPtr collector = Member("garbagemanai");
    Put<AnimCode>(collector, "animation", ANIM_CLEAN);
    GameObjectPtr litter = Thing(900.0f, 810.0f, {"waste"});
    // The id is kept because the object is looked up again after the test has dropped its pointer.
    const uint32_t id = litter->id;
    // 2.98 is one tick of 0.02 s short of the limit, so the litter must survive this step.
    Put<float>(collector, "movetime", 2.98f);
    EXPECT_TRUE(garbagemen->DoWorkStep(collector, litter));
    EXPECT_NE(Find(id), nullptr);
    Put<float>(collector, "movetime", 3.0f);
    EXPECT_FALSE(garbagemen->DoWorkStep(collector, litter));
    // The test gives up its own reference first, so that it does not hold on to the litter while
    // checking that it has gone.
    litter.Release();
    EXPECT_EQ(Find(id), nullptr);
}

TEST_F(StaffKindsTest, AGardenerWatersDryPlantsAndTheirNeighbourCellsUntilFull)
{
    GameObjectPtr gardener = Member("gardenerai");
    GameObjectPtr plant = Plant(0.7f, 0.0f);
    float value = -1.0f;
    EXPECT_EQ(gardeners->GetNeedOffer(gardener, plant, NEED_WORK, value), ANIM_IRRIGATE);
    EXPECT_FLOAT_EQ(value, 0.7f);
    const int32_t cell = Var<GameInt>(plant, CELL);
    // Irrigation of 0.5 is enough to bring the offer to 0, although the plant's dehydration is
    // still 0.7.
    Irrigation(cell) = 0.5f;
    gardeners->GetNeedOffer(gardener, plant, NEED_WORK, value);
    EXPECT_FLOAT_EQ(value, 0.0f) << "a watered cell offers nothing";

    // 10 per second × 0.02 s per tick × 1 tick per update.
    Put<float>(gardener, "speedwater", 10.0f);
    Put<AnimCode>(gardener, "animation", ANIM_IRRIGATE);
    std::vector<int32_t> cells;
    TERRAIN().GetGroundGrid().Surfaces().GetGeometry().GetNeighbours(cell, cells);
    // Stops the test unless the cell has all eight neighbours, since cells.front() is read further
    // down.
    ASSERT_EQ(cells.size(), 8u);
    // With the neighbours already full, the plant's own cell alone decides when the work is done.
    for (const int32_t neighbour : cells)
    {
        Irrigation(neighbour) = 1.0f;
    }
    // A step adds 0.2, so 0.75 becomes 0.95, and the next step would reach 1.15 but is held at 1.
    // That filling step answers false at once.
    Irrigation(cell) = 0.75f;
    EXPECT_TRUE(gardeners->DoWorkStep(gardener, plant));
    EXPECT_FLOAT_EQ(Irrigation(cell), 0.95f);
    EXPECT_FLOAT_EQ(Irrigation(cells.front()), 1.0f) << "a full cell stays full";
    EXPECT_FALSE(gardeners->DoWorkStep(gardener, plant)) << "filled to 1 on this step";
    EXPECT_FLOAT_EQ(Irrigation(cell), 1.0f);
    EXPECT_FALSE(gardeners->DoWorkStep(gardener, plant)) << "all full: done at once";
}

// The value comes from the member's work list, not from a fresh offer: the ride has wear 0.5 but
// the query returns the listed 0.75. A pair that does not fit answers false and sets the value to
// 0.
TEST_F(StaffKindsTest, APairQueryGivesTheRememberedValueOfAJobOfTheAction)
{
    GameObjectPtr collector = Member("garbagemanai");
    GameObjectPtr gardener = Member("gardenerai");
    GameObjectPtr mechanic = Member("mechanicai");
    SetSkillLevel(mechanic, 1);
    GameObjectPtr litter = Thing(900.0f, 810.0f, {"waste"});
    GameObjectPtr bin = Thing(900.0f, 810.0f, {"wastecontainer"});
    // Room of 1 means an empty container, so there is nothing to empty.
    Put<float>(bin, "decay", 1.0f);
    GameObjectPtr plant = Plant(0.5f, 0.0f);
    GameObjectPtr ride = Ride(0.5f);
    Put<float>(ride, "attractiveness", 1.0f);
    GameObjectPtr grandRide = Ride(0.5f, 810.0f, 900.0f);
    Put<float>(grandRide, "attractiveness", 2.0f);
    ListWork(collector, {{litter, 0.25f}});
    ListWork(gardener, {{plant, 0.5f}});
    // The ride stands second in the list, so its 0.75 is found only if ids and values are matched
    // by position. The grand ride is listed too, yet its attractiveness of 2 exceeds the skill
    // level of 1.
    ListWork(mechanic, {{grandRide, 0.5f}, {ride, 0.75f}});
    struct Case
    {
        const char* name;
        StaffAIController* kind;
        GameObjectPtr member;
        GameObjectPtr other;
        AnimCode code;
        bool fits;
        float value;
    };
    for (const Case& c :
         {Case{"litter to clean", garbagemen, collector, litter, ANIM_CLEAN, true, 0.25f},
          Case{"litter to empty", garbagemen, collector, litter, ANIM_EMPTY, false, 0.0f},
          Case{"an empty bin", garbagemen, collector, bin, ANIM_EMPTY, false, 0.0f},
          Case{"a dry plant", gardeners, gardener, plant, ANIM_IRRIGATE, true, 0.5f},
          Case{"a ride to water", gardeners, gardener, ride, ANIM_IRRIGATE, false, 0.0f},
          Case{"a ride in reach of the skill", mechanics, mechanic, ride, ANIM_REPAIR, true, 0.75f},
          Case{"a ride above the skill", mechanics, mechanic, grandRide, ANIM_REPAIR, false, 0.0f},
          Case{"no other", mechanics, mechanic, GameObjectPtr(), ANIM_REPAIR, false, 0.0f}})
    {
        float value = -1.0f;
        EXPECT_EQ(c.kind->QueryObjectPair(c.member, c.other, c.code, value), c.fits) << c.name;
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
    }
}

// Each member carries all four tools, so the test also shows that tools of other jobs stay in the
// inventory.
TEST_F(StaffKindsTest, EachJobPutsItsToolsInTheHands)
{
    struct Case
    {
        const char* controller;
        AnimCode code;
        std::vector<std::string> equipped;
    };
    for (const Case& c : {Case{"mechanicai", ANIM_REPAIR, {"toolkit"}},
                          Case{"mechanicai", ANIM_GODOOR, {"toolkit"}},
                          Case{"gardenerai", ANIM_IRRIGATE, {"wateringcan"}},
                          Case{"garbagemanai", ANIM_CLEAN, {"garbagebag_blue", "garbagegripper"}},
                          Case{"garbagemanai", ANIM_EMPTY, {"garbagebag_blue"}}})
    {
        // A new member per case keeps tools equipped in an earlier case out of the comparison.
        GameObjectPtr member = Member(c.controller);
        for (const char16_t* name :
             {u"toolkit", u"wateringcan", u"garbagebag_blue", u"garbagegripper"})
        {
            GiveTool(member, name);
        }
        // The cast holds because the fixture registered a staff controller under each of these
        // names.
        auto* kind = static_cast<StaffAIController*>(AISYSTEM().GetController(c.controller));
        kind->EquipTool(member, c.code);
        EXPECT_EQ(EquippedNames(member), c.equipped) << c.controller << ' ' << c.code;
    }
}

// The bag comes before the gripper when both are equipped, so its absence must not end the call
// early.
TEST_F(StaffKindsTest, AMissingToolIsLoggedAndTheOtherHandStillEquipped)
{
    GameObjectPtr collector = Member("garbagemanai");
    GiveTool(collector, u"garbagegripper");
    garbagemen->EquipTool(collector, ANIM_CLEAN);
    EXPECT_TRUE(m_log.HasError(
        "GarbagemanAI: could not equip item (garbagebag_blue), item is not in inventory"));
    EXPECT_EQ(EquippedNames(collector), (std::vector<std::string>{"garbagegripper"}));

    GameObjectPtr mechanic = Member("mechanicai");
    // The watering can shows that a wrong tool is not taken instead of the toolkit. The prefix of
    // the message changes with the controller kind.
    GiveTool(mechanic, u"wateringcan");
    mechanics->EquipTool(mechanic, ANIM_REPAIR);
    EXPECT_TRUE(
        m_log.HasError("MechanicAI: could not equip item (toolkit), item is not in inventory"));
}

// Called with 0, a report leaves the bad text in the member's INDICATIONOBJECTVISUALISATION;
// called with 4, it posts it as a local message. The listed values are above 0, which keeps these
// jobs from counting as blocked.
TEST_F(StaffKindsTest, TwoNeglectedJobsGiveTheBadTextOneIsNotEnough)
{
    GameObjectPtr mechanic = Member("mechanicai");
    GameObjectPtr first = Ride(0.95f);
    GameObjectPtr second = Ride(0.95f, 810.0f, 900.0f);
    ListWork(mechanic, {{first, 0.5f}});
    mechanics->ReportStatus(mechanic, 0);
    EXPECT_EQ(Var<WString>(mechanic, INDICATIONOBJECTVISUALISATION), WString());
    EXPECT_EQ(LocalKeys(mechanic), (std::vector<std::string>{"happy"}));

    ListWork(mechanic, {{first, 0.5f}, {second, 0.4f}});
    mechanics->ReportStatus(mechanic, 0);
    EXPECT_EQ(Var<WString>(mechanic, INDICATIONOBJECTVISUALISATION), WString(u"badridedecay"));

    GameObjectPtr gardener = Member("gardenerai");
    GameObjectPtr plant = Plant(0.8f, 0.0f);
    // Both plants lie on the same dry cell but are separate objects, so they count as two
    // neglected jobs.
    GameObjectPtr other = Plant(0.8f, 0.0f);
    ListWork(gardener, {{plant, 0.3f}, {other, 0.3f}});
    gardeners->ReportStatus(gardener, 4);
    EXPECT_EQ(LocalKeys(gardener), (std::vector<std::string>{"badplantcare"}));
}

// A job counts as blocked when its listed value is 0 while the object still needs work, here wear
// of 0.5. Two such jobs are listed, but one report posts a single message, for the ride that comes
// first.
TEST_F(StaffKindsTest, ABlockedJobIsReportedOncePerReportWithItsName)
{
    GameObjectPtr mechanic = Member("mechanicai");
    GameObjectPtr ride = Ride(0.5f);
    Put<WString>(ride, "objectname", WString(u"Wheel"));
    GameObjectPtr kiosk = Thing(810.0f, 900.0f, {"service"});
    Put<float>(kiosk, "decay", 0.5f);
    ListWork(mechanic, {{ride, 0.0f}, {kiosk, 0.0f}});
    mechanics->ReportStatus(mechanic, 4);
    EXPECT_EQ(LocalKeys(mechanic), (std::vector<std::string>{"blockedride"}));
    // The log entry holds the message key, the member's id and the ride's objectname, in that
    // order.
    EXPECT_TRUE(m_fakes.log.Has("MessageSystem::PostMessageWithParameter blockedride " +
                                std::to_string(mechanic->id) + " Wheel"));

    GameObjectPtr collector = Member("garbagemanai");
    GameObjectPtr bin = Thing(900.0f, 810.0f, {"wastecontainer"});
    // Room of 0.1 is a nearly full bin, so it still needs emptying while its listed value is 0.
    Put<float>(bin, "decay", 0.1f);
    ListWork(collector, {{bin, 0.0f}});
    garbagemen->ReportStatus(collector, 0);
    EXPECT_EQ(Var<WString>(collector, INDICATIONOBJECTVISUALISATION),
              WString(u"blockedwastecontainer"));
}

TEST_F(StaffKindsTest, AnIdleMemberBoredOfWorkSaysSoInTheMessageForm)
{
    GameObjectPtr gardener = Member("gardenerai");
    SetLevel(gardener, NEED_WORK, 0.05f);
    // Member sets ANIM_STAND as the target, so the idle animation has to be put in its place
    // before the report.
    Put<AnimCode>(gardener, "targetanim", ANIM_IDLE2);
    gardeners->ReportStatus(gardener, 0);
    EXPECT_EQ(LocalKeys(gardener), (std::vector<std::string>{"happy"}));
    gardeners->ReportStatus(gardener, 4);
    // The fake keeps earlier messages, so the happy text of the first report is still in front.
    EXPECT_EQ(LocalKeys(gardener), (std::vector<std::string>{"happy", "bored"}));
}
