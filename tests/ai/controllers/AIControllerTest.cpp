/*
 * Exercises how AIController keeps its objects and steps them by tick, through a recording
 * subclass that notes the ids added, removed, updated and messaged. A typical test registers a
 * controller under a name whose record sets the interval and multiplicator, adds objects by id,
 * calls TimedUpdate at chosen ticks and compares the recorded ids. Objects must exist in the game
 * object manager before their ids are added, since an unknown id is refused. Timer events, profile
 * counters and the indication text helpers are covered as well.
 */
#include "RecordingController.h"
#include "ai/AIFixture.h"
#include "app/events/EventSystem.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace {
class AIControllerBase : public AIFixture
{
protected:
    // A controller registered under the name, so that it reads the record of that name.
    RecordingController& Register(const char* name)
    {
        auto* controller = new RecordingController;
        // The handle is taken before the raw pointer goes to the AI system, so the returned
        // reference does not depend on the system alone. A second call in the same test replaces
        // the handle of the first controller.
        held = controller;
        AISYSTEM().AddController(name, controller, 0);
        return *controller;
    }

    // The ticks out of 0..last on which the controller updated the object.
    static std::vector<int64_t> UpdateTicks(RecordingController& controller, uint32_t id,
                                            int64_t last)
    {
        std::vector<int64_t> ticks;
        for (int64_t tick = 0; tick <= last; ++tick)
        {
            SetTick(tick);
            // Cleared before each step, so that the count below covers this tick alone.
            controller.updated.clear();
            controller.TimedUpdate();
            // Exactly one update counts: an object stepped twice in a tick is left out of the
            // result, and the comparison in the test fails.
            if (std::count(controller.updated.begin(), controller.updated.end(), id) == 1)
            {
                ticks.push_back(tick);
            }
        }
        return ticks;
    }

    // Holds the controller registered last. A test that wants the controller deleted must release
    // this handle as well as destroy the AI system.
    AIControllerPtr held;
};
} // namespace

TEST_F(AIControllerBase, ObjectsAreSpreadOverTheTicksOfTheInterval)
{
    MakeObjects({8, 10});
    // The expected ticks are those whose remainder by the interval equals that of id times
    // multiplicator: 10 * 3 = 30 and 30 % 4 = 2, so ticks 2, 6 and 10; 8 * 3 = 24 and 24 % 4 = 0,
    // so ticks 0, 4 and 8.
    RecordingController& spread = Register("spread"); // interval 4, multiplicator 3
    EXPECT_EQ(spread.GetUpdateInterval(), 4);
    EXPECT_EQ(spread.GetMultiplicator(), 3);
    EXPECT_EQ(spread.GetBasicUpdateInterval(), 7);
    spread.AddObjectById(10);
    spread.AddObjectById(8);
    EXPECT_EQ(UpdateTicks(spread, 10, 10), (std::vector<int64_t>{2, 6, 10}));
    EXPECT_EQ(UpdateTicks(spread, 8, 10), (std::vector<int64_t>{0, 4, 8}));

    // Multiplicator 1: the ids themselves pick the ticks.
    RecordingController& quarter = Register("quarter");
    quarter.AddObjectById(10);
    quarter.AddObjectById(8);
    EXPECT_EQ(UpdateTicks(quarter, 10, 10), (std::vector<int64_t>{2, 6, 10}));
    EXPECT_EQ(UpdateTicks(quarter, 8, 10), (std::vector<int64_t>{0, 4, 8}));
    // Past 2^31 ticks the phase still follows the count.
    SetTick((int64_t{1} << 31) + 2);
    // The tick is 2^31 + 2, whose remainder by 4 is 2, so id 10 is due and id 8 is not. Cut to a
    // signed 32-bit number it would be negative, with remainder -2, and match neither.
    quarter.updated.clear();
    quarter.TimedUpdate();
    EXPECT_EQ(quarter.updated, std::vector<uint32_t>{10});

    // Without "interval" in its record the interval stays 1: every tick.
    RecordingController& plain = Register("nointerval");
    EXPECT_EQ(plain.GetUpdateInterval(), 1);
    EXPECT_EQ(plain.GetMultiplicator(), 2);
    plain.AddObjectById(10);
    // With interval 1 each remainder is 0, so the multiplicator of 2 has no effect on the ticks.
    EXPECT_EQ(UpdateTicks(plain, 10, 3), (std::vector<int64_t>{0, 1, 2, 3}));
}

TEST_F(AIControllerBase, WithoutARecordTheDefaultsStay)
{
    MakeObjects({10});
    auto* controller = new RecordingController;
    held = controller;
    // This controller is not added to the AI system, so the test sets the name and loads the
    // config itself. The name comes first because it selects the record. A missing record still
    // counts as a successful load and leaves interval and multiplicator at 1.
    controller->SetName("unconfigured");
    EXPECT_TRUE(controller->LoadConfig());
    EXPECT_FALSE(controller->GetConfig().GetObject());
    EXPECT_EQ(controller->GetUpdateInterval(), 1);
    EXPECT_EQ(controller->GetMultiplicator(), 1);
    controller->AddObjectById(10);
    EXPECT_EQ(UpdateTicks(*controller, 10, 2), (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(AIControllerBase, IntervalBelowOneIsRefused)
{
    // Capturing starts before the registration, because the record is read there and the entry
    // would otherwise be missed.
    CapturedLog log;
    RecordingController& controller = Register("zerointerval");
    EXPECT_EQ(controller.GetUpdateInterval(), 1);
    // Building the record object logs entries of its own: look for this one.
    EXPECT_EQ(
        std::count(
            log.debugs.begin(), log.debugs.end(),
            "INTERVAL (0) of controller record controller/zerointerval is below 1; 1 is used"),
        1);
    MakeObjects({3});
    controller.AddObjectById(3);
    controller.TimedUpdate(); // no division by zero
    EXPECT_EQ(controller.updated, std::vector<uint32_t>{3});
}

TEST_F(AIControllerBase, MountablesComeFirstAndIdsOnce)
{
    MakeObject(1, u"horse");
    MakeObject(2, u"horse");
    MakeObject(3);
    RecordingController& controller = Register("spread");
    controller.AddObjectById(1);
    controller.AddObjectById(2);
    controller.AddObjectById(3);
    // Adding a held id again is ignored: there is no second notification, the count stays 3 and
    // the object keeps its place.
    controller.AddObjectById(2);
    EXPECT_EQ(controller.added, (std::vector<uint32_t>{1, 2, 3}));
    AIController::Iterator at;
    std::vector<uint32_t> order;
    for (GameObjectPtr object = controller.GetFirstObject(at); object;
         object = controller.GetNextObject(at))
    {
        order.push_back(object->id);
    }
    // A mountable object goes to the front, ahead of the mountables already there, and a plain one
    // to the end: 1 gives {1}, 2 gives {2, 1}, 3 gives {2, 1, 3}.
    EXPECT_EQ(order, (std::vector<uint32_t>{2, 1, 3}));
    EXPECT_EQ(controller.GetObjectCount(), 3u);
}

TEST_F(AIControllerBase, UnknownIdIsRefusedWithAConsoleEntry)
{
    CapturedLog log;
    RecordingController& controller = Register("spread");
    controller.AddObjectById(99);
    EXPECT_EQ(controller.GetObjectCount(), 0u);
    EXPECT_TRUE(controller.added.empty());
    ASSERT_EQ(log.console.size(), 1u);
    EXPECT_EQ(log.console[0], "AIController: Failed to add invalid game object id");
    // The refused add left nothing behind, so there is nothing to remove.
    EXPECT_FALSE(controller.RemoveObjectById(99));
}

TEST_F(AIControllerBase, RemovingAGoneObjectDropsItsHandle)
{
    // A raw pointer, so that the test holds no reference of its own and the count below shows just
    // the controller's. It must not be used once the controller has let the object go.
    GameObject* object = MakeObject(5).Get();
    RecordingController& controller = Register("spread");
    controller.AddObjectById(5);
    GAMEOBJECTMANAGER().RemoveObject(5);
    ASSERT_EQ(object->GetRefCount(), 1); // only the controller holds it
    EXPECT_TRUE(controller.RemoveObjectById(5));
    EXPECT_TRUE(controller.removed.empty()); // the manager no longer knows the object
    EXPECT_EQ(controller.GetObjectCount(), 0u);
    AIController::Iterator at;
    EXPECT_FALSE(controller.GetFirstObject(at)); // and the handle went with the id
}

TEST_F(AIControllerBase, UpdateMayRemoveItsOwnObject)
{
    MakeObjects({1, 2, 3});
    RecordingController& controller = Register("nointerval");
    for (const uint32_t id : {1u, 2u, 3u})
    {
        controller.AddObjectById(id);
    }
    // Object 2 leaves from inside its own update, in the middle of the walk. The walk must still
    // reach 3 and must not step any object twice.
    controller.selfRemovingId = 2;
    controller.TimedUpdate();
    EXPECT_EQ(controller.updated, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(controller.removed, std::vector<uint32_t>{2});
    EXPECT_EQ(controller.GetObjectCount(), 2u);
}

TEST_F(AIControllerBase, ObjectsJoiningDuringTheWalkKeepTheirPlaces)
{
    MakeObject(1, u"horse");
    MakeObject(2, u"horse");
    MakeObjects({3, 4, 5});
    RecordingController& controller = Register("nointerval");
    controller.AddObjectById(1);
    controller.AddObjectById(3);
    // Enough joiners that the held entries move in memory during the walk.
    for (uint32_t id = 100; id < 140; ++id)
    {
        // Made before the walk starts, since a joining id without an object would be refused.
        MakeObject(id);
        controller.joiningIds.push_back(id);
    }
    // The mountable joiner comes last in the list, so that the expectation below can leave it out
    // by stopping one short of the end.
    controller.joiningIds.push_back(2);
    controller.joiningOnUpdateOf = 3;
    controller.TimedUpdate();
    // The plain joiners follow in this walk; the mountable one leads the next.
    std::vector<uint32_t> expected{1, 3};
    expected.insert(expected.end(), controller.joiningIds.begin(), controller.joiningIds.end() - 1);
    EXPECT_EQ(controller.updated, expected);
    // Ends the joining, so that the second walk steps a fixed set of objects.
    controller.joiningOnUpdateOf = 0;
    controller.updated.clear();
    controller.TimedUpdate();
    EXPECT_EQ(controller.updated.front(), 2u);
    // The two objects held at first, 40 plain joiners and the mountable one: 2 + 40 + 1.
    EXPECT_EQ(controller.updated.size(), 43u);
}

TEST_F(AIControllerBase, EntriesOfLeftObjectsAreDroppedBetweenWalks)
{
    MakeObject(1, u"horse");
    MakeObject(2, u"horse");
    MakeObjects({3, 4, 5, 6});
    RecordingController& controller = Register("nointerval");
    for (const uint32_t id : {1u, 2u, 3u, 4u, 5u, 6u})
    {
        controller.AddObjectById(id);
    }
    // The order is 2, 1, 3, 4, 5, 6 before this. Taking out four leaves 2 and 6 held against four
    // left entries, one of them between the two.
    for (const uint32_t id : {1u, 3u, 4u, 5u})
    {
        EXPECT_TRUE(controller.RemoveObjectById(id));
    }
    // More entries left than are held: the walk drops them and re-indexes the rest.
    controller.TimedUpdate();
    EXPECT_EQ(controller.updated, (std::vector<uint32_t>{2, 6}));
    // The moved entries are found in their new places.
    EXPECT_TRUE(controller.RemoveObjectById(6));
    EXPECT_FALSE(controller.HoldsObject(6));
    EXPECT_TRUE(controller.HoldsObject(2));
    // An id that left may join again. It comes in at the end, behind 2, and not where it stood
    // before.
    controller.AddObjectById(4);
    controller.updated.clear();
    controller.TimedUpdate();
    EXPECT_EQ(controller.updated, (std::vector<uint32_t>{2, 4}));
    EXPECT_EQ(controller.GetObjectCount(), 2u);
    AIController::Iterator at;
    EXPECT_EQ(controller.GetFirstObject(at)->id, 2u);
    EXPECT_EQ(controller.GetNextObject(at)->id, 4u);
    EXPECT_FALSE(controller.GetNextObject(at));
}

TEST_F(AIControllerBase, TimerEventsReachEveryExistingObject)
{
    RecordingController& controller = Register("timed");
    // Without objects nobody can answer, so the event counts as not handled.
    EXPECT_FALSE(controller.OnTimerEvent(EventData{}));
    MakeObjects({1, 2});
    controller.AddObjectById(1);
    controller.AddObjectById(2);
    controller.answeringId = 2;
    EXPECT_TRUE(controller.OnTimerEvent(EventData{}));
    EXPECT_EQ(controller.messaged, (std::vector<uint32_t>{1, 2}));
    // The controller still holds id 2, but the manager no longer has the object. It is passed
    // over, and since 1 does not answer, the result is false.
    GAMEOBJECTMANAGER().RemoveObject(2);
    controller.messaged.clear();
    EXPECT_FALSE(controller.OnTimerEvent(EventData{}));
    EXPECT_EQ(controller.messaged, std::vector<uint32_t>{1});

    ASSERT_TRUE(controller.AddTimerCallback(5));
    // A reference to the live list, so that the check after the deletion sees its state at that
    // time.
    const auto& callbacks = EVENTSYSTEM().GetCallbacks(evtTimer);
    ASSERT_FALSE(callbacks.empty());
    EXPECT_EQ(callbacks.back().name, "timed");
    // Deleting the controller takes its callback away.
    Singleton<AISystemImpl>::Destroy();
    // The AI system has given up the controller by now, so releasing this handle deletes it.
    // Either step alone would leave the callback in place.
    held.Release();
    // The entry may be gone from the list or still be there marked as removed; both mean that it
    // is no longer in use.
    EXPECT_TRUE(callbacks.empty() || callbacks.back().removed);
}

TEST_F(AIControllerBase, IndicationTextOnlyWhereTheObjectHasIt)
{
    GameObjectPtr object = MakeObject(4);
    WString text = u"unchanged";
    EXPECT_FALSE(GetIndicationVisualisation(object, text));
    EXPECT_FALSE(SetIndicationVisualisation(object, u"open"));
    // An empty object handle is answered like an object without the variable: false, with the
    // caller's text untouched.
    EXPECT_FALSE(GetIndicationVisualisation(GameObjectPtr(), text));
    EXPECT_EQ(text, u"unchanged");
    object->AddVariable<WString>("indicationobjectvisualisation", WString());
    EXPECT_TRUE(SetIndicationVisualisation(object, u"open"));
    EXPECT_TRUE(GetIndicationVisualisation(object, text));
    EXPECT_EQ(text, u"open");
}

// Each write of a narrow text leaves the indication showing exactly that text, whatever it
// showed before: a write of the text shown already changes nothing.
TEST_F(AIControllerBase, NarrowIndicationShowsEachWrittenText)
{
    GameObjectPtr object = MakeObject(5);
    EXPECT_FALSE(SetIndicationVisualisation(*object, "wait"));
    object->AddVariable<WString>("indicationobjectvisualisation", WString());
    // The writes run in order on one object, so each row starts from the text of the row before.
    // "wall" has the length of "wait" but another ending, and "wal" is the start of "wall", so
    // comparing only the lengths or only the common start would miss a change.
    const struct
    {
        std::string_view written;
        std::u16string_view shown;
    } writes[] = {
        {"wait", u"wait"}, {"wait", u"wait"},   {"wall", u"wall"},   {"wal", u"wal"},
        {"", u""},         {"\x80", u"\u20ac"}, {"\x80", u"\u20ac"}, {"x", u"x"},
    };
    for (const auto& write : writes)
    {
        EXPECT_TRUE(SetIndicationVisualisation(*object, write.written));
        EXPECT_EQ(object->GetVariable<WString>(INDICATIONOBJECTVISUALISATION), write.shown)
            << write.written;
    }
    // A wide text that holds the byte's own value is not the byte's Windows-1252 character.
    object->GetVariable<WString>(INDICATIONOBJECTVISUALISATION) = u"\u0080";
    // Both sides have the number 0x80 here. A comparison without converting the byte first would
    // take them as equal and leave the wrong character.
    EXPECT_TRUE(SetIndicationVisualisation(*object, "\x80"));
    EXPECT_EQ(object->GetVariable<WString>(INDICATIONOBJECTVISUALISATION), u"\u20ac");
}

TEST_F(AIControllerBase, ProfileCountsWalksAndObjectSteps)
{
    MakeObjects({8, 9, 10});
    RecordingController& controller = Register("quarter"); // interval 4, the ids pick the ticks
    for (const uint32_t id : {8u, 9u, 10u})
    {
        controller.AddObjectById(id);
    }
    for (const int64_t tick : {0, 1, 3})
    {
        SetTick(tick);
        controller.TimedUpdate();
    }
    // Tick 0 stepped 8, tick 1 stepped 9, tick 3 none.
    EXPECT_EQ(controller.profile.updateCount, 3u);
    EXPECT_EQ(controller.profile.objectCount, 0);
    EXPECT_EQ(controller.detailedProfile.updateCount, 2u);
    EXPECT_GE(controller.detailedProfile.totalTime, controller.detailedProfile.timeValue);

    // A timer message is a step of each object that still exists.
    GAMEOBJECTMANAGER().RemoveObject(10);
    controller.OnTimerEvent(EventData{});
    // The two steps of the walks plus one message each for 8 and 9. Object 10 no longer exists and
    // adds none.
    EXPECT_EQ(controller.detailedProfile.updateCount, 4u);
    // The reset goes through the AI system and reaches the counters of a registered controller.
    AISYSTEM().ResetProfile();
    EXPECT_EQ(controller.detailedProfile.updateCount, 0u);
}
