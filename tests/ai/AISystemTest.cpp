/*
 * Checks how the AI system registers controllers by name, updates them in passes, hands them
 * objects, reports their profile and forwards scan notifications. Recording controllers stand in
 * for real ones and count the calls they get, while a shared journal keeps the order of updates.
 * The fixture starts each test with a new, uninitialised system, so tests that need updates or a
 * release call Initialize first.
 */
#include "AIFixture.h"
#include "ai/controllers/AIScanTarget.h"
#include "ai/controllers/RecordingController.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {
class AISystem : public AIFixture
{
protected:
    // Registers a new recording controller and keeps a handle to it.
    RecordingController* Add(const char* name, int32_t pass)
    {
        auto* controller = new RecordingController(&journal);
        // The extra handle keeps the controller alive after the system has released or refused it,
        // so its counters can still be read.
        held.emplace_back(controller);
        AISYSTEM().AddController(name, controller, pass);
        return controller;
    }

    // Each controller made by Add gets its address, so the updates of several controllers stand in
    // one common order.
    std::vector<std::string> journal;
    std::vector<AIControllerPtr> held;
};

// Writes one letter per method and the object's id into a single string, which shows both the kind
// and the order of the calls.
struct ScanRecorder : AIScanTarget
{
    void PublishObject(GameObjectPtr object) override { calls += "P" + std::to_string(object->id); }
    void WithdrawObject(GameObjectPtr object) override
    {
        calls += "W" + std::to_string(object->id);
    }
    void PublishCellObject(GameObjectPtr object) override
    {
        calls += "C" + std::to_string(object->id);
    }
    void ResetScanCenter(GameObjectPtr object) override
    {
        calls += "R" + std::to_string(object->id);
    }
    std::string calls;
};
} // namespace

TEST_F(AISystem, PassOneRunsAfterPassZeroAndPassTwoNever)
{
    ASSERT_TRUE(AISYSTEM().Initialize());
    EXPECT_FALSE(AISYSTEM().Initialize());
    MakeObject(1);
    // Added first but in pass 1, so it must still come last in the journal. The order of the two
    // controllers in pass 0 is not checked.
    Add("navigation", 1)->AddObjectById(1);
    Add("visitorai", 0)->AddObjectById(1);
    Add("door", 0)->AddObjectById(1);
    Add("never", 2)->AddObjectById(1);
    AISYSTEM().Update();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal.back(), "navigation");
    EXPECT_EQ(AISYSTEM().GetController("never")->GetUpdatePass(), 2);
}

TEST_F(AISystem, SecondControllerUnderATakenNameIsIgnored)
{
    RecordingController* first = Add("door", 0);
    RecordingController* second = Add("door", 0);
    EXPECT_EQ(AISYSTEM().GetController("door"), first);
    EXPECT_EQ(first->initializeCalls, 1);
    // The ignored controller is not even initialised, and the first one stays in use.
    EXPECT_EQ(second->initializeCalls, 0);
    EXPECT_EQ(first->GetName(), "door");
    EXPECT_EQ(AISYSTEM().GetController(""), nullptr);
    EXPECT_EQ(AISYSTEM().GetController("unknown"), nullptr);
    AISYSTEM().AddController("", new RecordingController, 0);
    AISYSTEM().AddController("nothing", nullptr, 0);
    EXPECT_EQ(AISYSTEM().GetController("nothing"), nullptr);
}

TEST_F(AISystem, ObjectJoinsTheControllersOfItsList)
{
    RecordingController* door = Add("door", 0);
    RecordingController* decay = Add("decay", 0);
    GameObjectPtr object = MakeObject(7);
    bool added = false;
    // The unknown name stands in the middle to show that the names after it are still served.
    object->AddVariableRef<STDvector<String>>("controller", added) = {"door", "ghost", "decay"};
    ASSERT_TRUE(added);
    CapturedLog log;
    // One unknown controller makes the whole result false, although "door" and "decay" have taken
    // the object.
    EXPECT_FALSE(AISYSTEM().RegisterObject(object));
    EXPECT_EQ(door->added, std::vector<uint32_t>{7});
    EXPECT_EQ(decay->added, std::vector<uint32_t>{7});
    ASSERT_EQ(log.debugs.size(), 1u);
    EXPECT_EQ(log.debugs[0],
              "could not register game object (plain/actor), controller ghost is unknown!");
    EXPECT_FALSE(AISYSTEM().RegisterObject(GameObjectPtr()));

    EXPECT_TRUE(AISYSTEM().UnregisterObject(7));
    EXPECT_EQ(door->removed, std::vector<uint32_t>{7});
    EXPECT_EQ(door->GetObjectCount(), 0u);
    // The second attempt finds nothing to do and does not notify the controller again.
    EXPECT_FALSE(AISYSTEM().UnregisterObject(7));
    EXPECT_EQ(door->removed.size(), 1u);
}

TEST_F(AISystem, ReleaseReleasesEachControllerOnce)
{
    RecordingController* door = Add("door", 0);
    AISYSTEM().Release();
    EXPECT_EQ(door->releaseCalls, 0); // not initialised: nothing happens
    ASSERT_TRUE(AISYSTEM().Initialize());
    AISYSTEM().Release();
    AISYSTEM().Release();
    EXPECT_EQ(door->releaseCalls, 1);
    EXPECT_EQ(AISYSTEM().GetController("door"), nullptr);
    EXPECT_EQ(door->GetRefCount(), 1); // only the test's handle is left
    EXPECT_TRUE(AISYSTEM().Initialize());
}

TEST_F(AISystem, ProfileReportsShowCountsOfEveryController)
{
    MakeObjects({1, 2});
    RecordingController* door = Add("door", 0);
    door->AddObjectById(1);
    door->AddObjectById(2);
    // The short form takes its object count from the profile, which is still 0; the detailed form
    // also shows the 2 objects registered.
    EXPECT_EQ(AISYSTEM().DumpProfile(),
              "doorcontroller:\n\t\t\t (interval = 0 ticks)\t 0 / 0 ms \tfor 0\t gameobjects\n");
    EXPECT_EQ(
        AISYSTEM().DumpProfileDetailed(),
        "doorcontroller:\n\t\t\t (interval = 1 ticks)\t 0 / 0 ms \tfor 0 of 2\t gameobjects\n");
    // 0.008 / 4 = 0.002, so both times come out as 2 ms.
    door->profile = {4, 0.002f, 0.008f, 2};
    EXPECT_EQ(AISYSTEM().DumpProfile(),
              "doorcontroller:\n\t\t\t (interval = 0 ticks)\t 2 / 2 ms \tfor 2\t gameobjects\n");
    AISYSTEM().ResetProfile();
    EXPECT_EQ(door->profile.updateCount, 0u);
    EXPECT_EQ(door->profile.totalTime, 0.0f);
    // The reset clears the update count and the total time but keeps the object count.
    EXPECT_EQ(door->profile.objectCount, 2);
}

TEST_F(AISystem, ScanNotificationsReachTheScanTarget)
{
    ScanRecorder scans;
    GameObjectPtr object = MakeObject(3);
    AISYSTEM().AddScanObject(object); // no target yet: nothing
    AISYSTEM().SetScanTarget(&scans);
    AISYSTEM().AddScanObject(object);
    AISYSTEM().AddScanCellObject(object);
    AISYSTEM().RemoveScanCellObject(object);
    AISYSTEM().RemoveScanObject(object);
    // The two removals differ: taking out a cell object withdraws it, while taking out a scan
    // object resets its scan centre.
    EXPECT_EQ(scans.calls, "P3C3W3R3");
    // The recorder is local to this test and the system outlives it, so the pointer must be
    // cleared before the end.
    AISYSTEM().SetScanTarget(nullptr);
}
