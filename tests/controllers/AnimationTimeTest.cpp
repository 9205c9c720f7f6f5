/*
 * Checks how three controllers move the TIME of an animated object. The sync controller adds the
 * timer interval, the velocity controller scales its advance by the forward movement, and the
 * system time controller sets the value from the local time. MakeAnimated gives an object the
 * variables they read; a test then overwrites some of them, calls the controller directly and
 * reads TIME and STARTED back. The interval is held by the global event system, so it has to be
 * set before an update.
 */
#include "ControllerFixture.h"
#include "actors/actor/ObjectStart.h"
#include "controllers/animation/SyncAnimController.h"
#include "controllers/animation/SystemTimeAnimController.h"
#include "controllers/animation/VelocityAnimController.h"
#include "objects/Keywords.h"
#include "platform/win32/DateTimeFormat.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {
class AnimationTimeTest : public ControllerFixture
{
protected:
    // Every expected time below builds on this half second; 0.5 is exact in binary, so the steps
    // add up without rounding.
    AnimationTimeTest() { EVENTSYSTEM().SetTimerInterval(0.5f); }

    // A placed object that plays an animation: TIME, MAXTIME (unless none) and the flags.
    GameObjectPtr MakeAnimated(uint32_t id, std::optional<float> maxTime, bool loop = false,
                               bool started = true)
    {
        GameObjectPtr object = MakeObject(id);
        object->AddVariable<float>("time", 0.0f);
        // Without a length the variable is absent, which is not the same as a length of 0: an
        // animation without one runs on from 7.0 to 7.5, one with length 0 stays at 0.
        if (maxTime)
        {
            object->AddVariable<float>("maxtime", *maxTime);
        }
        object->AddVariable<bool>("loop", loop);
        object->AddVariable<bool>("started", started);
        object->AddVariable<bool>("play", false);
        return object;
    }

    AIControllerPtr sync{new SyncAnimController};
};
} // namespace

TEST_F(AnimationTimeTest, StartedAnimationEndsStopsAndRestartsFromZero)
{
    GameObjectPtr object = MakeAnimated(1, 2.0f);
    const std::vector<float> expected = {0.5f, 1.0f, 1.5f, 2.0f};
    for (size_t update = 0; update < expected.size(); ++update)
    {
        // Checked before the update, so the flag must still be set when the fourth update begins,
        // the one that reaches 2.0 and clears it.
        EXPECT_TRUE(object->GetFlag(STARTED)) << "update " << update;
        sync->Update(object);
        EXPECT_FLOAT_EQ(object->GetVariable<float>(TIME), expected[update]);
    }
    EXPECT_FALSE(object->GetFlag(STARTED));
    // The stopping update leaves TIME at the full length; only the one after it goes back to zero.
    sync->Update(object);
    EXPECT_EQ(object->GetVariable<float>(TIME), 0.0f);
}

TEST_F(AnimationTimeTest, SyncAnimationCases)
{
    struct Case
    {
        const char* name;
        std::optional<float> maxTime;
        bool loop;
        float time;
        bool play;
        float expectedTime;
        bool expectedStarted;
    };
    // The loop keeps the overshoot: 1.75 + 0.5 = 2.25, less the length 2.0, gives 0.25. An
    // animation of length 0 is not advanced, yet it keeps its STARTED flag.
    const Case cases[] = {
        {"no length runs on", std::nullopt, false, 7.0f, false, 7.5f, true},
        {"length 0 counts as ended", 0.0f, false, 0.0f, false, 0.0f, true},
        {"loop wraps", 2.0f, true, 1.75f, false, 0.25f, true},
        {"negative time waits", 2.0f, false, -1.0f, false, -1.0f, true},
        {"played by hand", 2.0f, false, 1.0f, true, 1.0f, true},
    };
    uint32_t id = 10;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObjectPtr object = MakeAnimated(++id, c.maxTime, c.loop);
        object->GetVariable<float>(TIME) = c.time;
        object->GetVariable<bool>(PLAY) = c.play;
        sync->Update(object);
        EXPECT_FLOAT_EQ(object->GetVariable<float>(TIME), c.expectedTime);
        EXPECT_EQ(object->GetFlag(STARTED), c.expectedStarted);
    }
}

TEST_F(AnimationTimeTest, EndRemovesAnAutoDestroyerButNoParticle)
{
    // A length of 0.5 equals one interval, so a single update ends both objects. Both are auto
    // destroyers; the particle flag alone keeps the first one in the manager.
    GameObjectPtr particle = MakeAnimated(1, 0.5f);
    particle->AddVariable<bool>("autodestroyer", true);
    particle->AddVariable<bool>("particle", true);
    GameObjectPtr destroyer = MakeAnimated(2, 0.5f);
    destroyer->AddVariable<bool>("autodestroyer", true);
    sync->Update(particle);
    sync->Update(destroyer);
    EXPECT_FALSE(particle->GetFlag(STARTED));
    EXPECT_NE(GAMEOBJECTMANAGER().FindObject(1), nullptr);
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(2), nullptr);
}

TEST_F(AnimationTimeTest, NonFiniteLoopTimeRestartsLogged)
{
    CapturedLog log;
    GameObjectPtr object = MakeAnimated(1, 2.0f, true);
    object->GetVariable<float>(TIME) = std::numeric_limits<float>::max();
    EVENTSYSTEM().SetTimerInterval(std::numeric_limits<float>::infinity());
    sync->Update(object);
    // inf is not below MAXTIME: counted as ended, nothing changes.
    EXPECT_EQ(object->GetVariable<float>(TIME), std::numeric_limits<float>::max());
    // From 1.0, below the length, the infinite interval makes the time infinite. Wrapping cannot
    // bring that back into the range, so the controller starts again at 0 and logs it.
    object->GetVariable<float>(TIME) = 1.0f;
    sync->Update(object);
    EXPECT_EQ(object->GetVariable<float>(TIME), 0.0f);
    EXPECT_TRUE(log.debugs.back().starts_with("animation time inf of \"plain\" is not finite"))
        << ::testing::PrintToString(log.debugs);
}

TEST_F(AnimationTimeTest, VelocityAnimationKeepsPaceWithForwardMovement)
{
    struct Case
    {
        const char* name;
        float speed; // forward move per second
        std::optional<float> maxTime;
        bool loop;
        float time;
        float expected;
    };
    // A speed of 100 plays at normal pace: half a second adds 0.5, and 400 adds 2.0. So the
    // looping case runs 1.5 + 2.0 = 3.5 and wraps to 1.5, while the one that does not loop is cut
    // to its length 2.0. From -1.0 the time moves to -0.5 and, with a length of 2.0, becomes 1.5.
    const Case cases[] = {
        {"forward", 100.0f, 10.0f, false, 0.0f, 0.5f},
        {"standing keeps", 0.0f, 10.0f, false, 1.0f, 1.0f},
        {"backwards keeps", -50.0f, 10.0f, false, 1.0f, 1.0f},
        {"loop wraps", 400.0f, 2.0f, true, 1.5f, 1.5f},
        {"end holds", 400.0f, 2.0f, false, 1.5f, 2.0f},
        {"no length runs on", 100.0f, std::nullopt, false, 7.0f, 7.5f},
        {"negative wraps from the end", 100.0f, 2.0f, false, -1.0f, 1.5f},
        {"negative without length restarts", 100.0f, std::nullopt, false, -1.0f, 0.0f},
    };
    AIControllerPtr velocity(new VelocityAnimController);
    uint32_t id = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObjectPtr object = MakeAnimated(++id, c.maxTime, c.loop);
        object->GetVariable<float>(TIME) = c.time;
        // Forward is the x component of the movement; a negative x leaves the time alone and does
        // not play backwards.
        object->AddVariable<NiPoint3>("movetranslation", NiPoint3{c.speed, 0.0f, 0.0f});
        velocity->Update(object);
        EXPECT_FLOAT_EQ(object->GetVariable<float>(TIME), c.expected);
    }
}

TEST_F(AnimationTimeTest, ClockFaceShowsTwelveHoursOfLocalTime)
{
    struct Case
    {
        WORD hour, minute, second;
        float expected;
    };
    // The face covers 12 h = 43200 s. 15:30 is 3.5 h past noon, 12600 s. Noon itself gives the
    // full 1.0 and midnight 0.0, so the hours wrap only after 12:00:00.
    const Case cases[] = {
        {15, 30, 0, 12600.0f / 43200.0f},
        {0, 0, 0, 0.0f},
        {12, 0, 0, 1.0f},
        {12, 0, 1, 1.0f / 43200.0f},
        {23, 59, 59, 43199.0f / 43200.0f},
    };
    AIControllerPtr clock(new SystemTimeAnimController);
    uint32_t id = 0;
    for (const Case& c : cases)
    {
        SYSTEMTIME time;
        time.wYear = 2012;
        time.wMonth = 3;
        time.wDay = 5;
        time.wHour = c.hour;
        time.wMinute = c.minute;
        time.wSecond = c.second;
        SetTestLocalTime(&time);
        GameObjectPtr object = MakeAnimated(++id, std::nullopt);
        // A new clock shows the time at once.
        EXPECT_TRUE(clock->AddObject(object));
        EXPECT_FLOAT_EQ(object->GetVariable<float>(TIME), c.expected) << c.hour << ":" << c.minute;
    }
    // The time was set through a free function and not in the fixture, so it is taken back here
    // before other tests run.
    SetTestLocalTime(nullptr);
}
