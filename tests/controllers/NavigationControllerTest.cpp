/*
 * Tests the navigation controller and the dispatch functions that pass animation changes on to an
 * object's actor controller. A fake graphics source records path requests, a recording actor
 * controller notes the calls it gets, and the inherited fakes collect quest events. Some tests
 * call Update or AddObject on a controller held locally; others register an actor controller by
 * name, and an object reaches it through its controllerName. Move settings are global, so the test
 * that edits them puts the defaults back.
 */
#include "controllers/NavigationController.h"
#include "ControllerFixture.h"
#include "actors/actor/ActorController.h"
#include "actors/motion/MoveSettings.h"
#include "actors/motion/NavigationDispatch.h"
#include "core/StringConvert.h"
#include "objects/Keywords.h"
#include "park/world/PathInterpolatorLink.h"
#include "support/CapturedLog.h"
#include "support/FakeGraphicData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {
// A straight path of a given length; the time it was set to is kept.
class FakePath : public PathInterpolatorLink
{
public:
    explicit FakePath(float length) : m_length(length) {}
    // A copy starts with its own unset time, so the test for restored jumps can tell which path
    // was given a time.
    NiRefPtr<PathInterpolatorLink> Copy() const override { return new FakePath(m_length); }
    void SetTime(float t) override { time = t; }
    float GetLength() const override { return m_length; }
    NiPoint3 GetStartPoint() const override { return {}; }
    NiPoint3 GetCurrentPoint() const override { return {}; }
    NiPoint3 GetEndPoint() const override { return {}; }
    NiPoint3 GetRotation() const override { return {}; }
    bool IsPivotRotation() const override { return false; }

    // -1 means that SetTime was not called, which differs from a path set to its start at 0.
    float time = -1.0f;

private:
    float m_length;
};

class RecordingGraphicData : public FakeGraphicData
{
public:
    PathInterpolatorLink* FindPathInterpolator(const WString& folder, const WString& record,
                                               AnimCode code) const override
    {
        const String resource = WideToNarrow(folder + u"\\" + record);
        requests.push_back(std::string(resource.data(), resource.size()) + " " +
                           std::to_string(code));
        // Hands out a pointer to the one shared path; each object must attach a copy, or their
        // times would overwrite each other.
        return path.Get();
    }
    NiRefPtr<FakePath> path{new FakePath(2.0f)};
    mutable std::vector<std::string> requests;
};

// An actor kind that records the dispatched calls.
class SlotRecorder : public ActorController
{
public:
    void StartAction(GameObjectPtr, GameObjectPtr interactor, int32_t& code) override
    {
        calls.push_back("StartAction " + std::to_string(code) + " " +
                        std::to_string(interactor ? interactor->id : 0));
        // The code is an in-out argument. 777 is written after the entry is recorded, so the entry
        // shows the code that came in and the caller sees the change.
        code = 777;
    }
    void SwitchAnimationSound(GameObjectPtr, int32_t newCode, int32_t oldCode) override
    {
        calls.push_back("Sound " + std::to_string(newCode) + " " + std::to_string(oldCode));
    }
    std::vector<std::string> calls;
};

class NavigationTest : public ControllerFixture
{
protected:
    NavigationTest() { PARKSERVICES().graphicData = &graphicData; }

    // The first two codes of the seated, mounted and riding kind.
    static std::pair<int32_t, int32_t> MountedCodes()
    {
        // Scans upwards and stops at two hits; at() throws if fewer than two seated codes exist,
        // so a test cannot go on with a made-up code.
        std::vector<int32_t> codes;
        for (int32_t code = 0; code < AnimCodes::kCount && codes.size() < 2; ++code)
        {
            if (AnimCodes::IsSeatedAnim(AnimCode(code)))
            {
                codes.push_back(code);
            }
        }
        return {codes.at(0), codes.at(1)};
    }

    RecordingGraphicData graphicData;
};
} // namespace

TEST_F(NavigationTest, InitializeRunsLastAndTakesOnlyTheSettingsItsRecordHas)
{
    MoveSettings& settings = MOVESETTINGS();
    settings = MoveSettings();
    // Both fields are set by hand first to show what the record touches: MaxTurnStep is
    // overwritten with π, while AdjustAnimTargetDeviation keeps its true.
    settings.AdjustAnimTargetDeviation = true;
    settings.MaxTurnStep = 0.5f;
    AISYSTEM().AddController("navigation", new NavigationController, 0);
    EXPECT_EQ(AISYSTEM().GetController("navigation")->GetUpdatePass(), 1);
    EXPECT_TRUE(settings.VisitorCollision);
    EXPECT_TRUE(settings.AdjustAnimTargetDeviation);
    EXPECT_EQ(settings.MaxTurnStep, std::numbers::pi_v<float>);
    settings = MoveSettings();
}

TEST_F(NavigationTest, DelayRunsTheMissedStepsAndBadValuesEndTheStepLogged)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        std::optional<float> delay;
        float tick;
        float moveTime;  // after one update
        float delayLeft; // NaN: not checked
        long logs;
    };
    // An update works off the delay tick by tick while it is above 0, besides its own step. With
    // 0.1 and a tick of 0.04 the delay goes 0.06, 0.02, -0.02: three extra steps plus one give
    // 0.16. With 0.08 it reaches 0 after two, which gives 0.12. A refused or capped delay is set
    // to 0 and logged once; a tick of 0 would never lower it.
    const Case cases[] = {
        {"0.1 at 0.04: three extra steps", 0.1f, 0.04f, 0.16f, -0.02f, 0},
        {"no delay: one step", std::nullopt, 0.04f, 0.04f, kNaN, 0},
        {"delay 0: one step", 0.0f, 0.04f, 0.04f, 0.0f, 0},
        {"two whole ticks", 0.08f, 0.04f, 0.12f, 0.0f, 0},
        {"1e9: capped", 1.0e9f, 0.04f, 0.04f * (NavigationController::kMaxDelaySteps + 1), 0.0f, 1},
        {"inf: refused", kInf, 0.04f, 0.04f, 0.0f, 1},
        {"tick 0: refused", 0.1f, 0.0f, 0.0f, 0.0f, 1},
    };
    AIControllerPtr navigation(new NavigationController);
    uint32_t id = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CapturedLog log;
        EVENTSYSTEM().SetTimerInterval(c.tick);
        // A placed object that stands: its moves keep running, so MOVETIME counts the steps.
        GameObjectPtr object = MakeObject(++id);
        object->AddVariable<float>("movetime", 0.0f);
        object->AddVariable<AnimCode>("animation", ANIM_STAND);
        object->AddVariable<AnimCode>("targetanim", ANIM_STAND);
        object->AddVariable<NiPoint3>("dimension", NiPoint3{10.0f, 10.0f, 10.0f});
        object->AddVariable<float>("scale", 1.0f);
        object->AddVariable<float>("timescale", 1.0f);
        if (c.delay)
        {
            object->AddVariable<float>("navigationdelay", *c.delay);
        }
        navigation->Update(object);
        const float moveTime = object->GetVariable<float>(MOVETIME);
        if (std::isnan(c.moveTime))
        {
            EXPECT_TRUE(std::isnan(moveTime));
        }
        else
        {
            // The tolerance is 0.001 up to a time of 1 and grows with the time beyond it, since
            // many float steps add up their rounding.
            EXPECT_NEAR(moveTime, c.moveTime, 1e-3f * std::max(1.0f, c.moveTime));
        }
        if (c.delay && !std::isnan(c.delayLeft))
        {
            EXPECT_NEAR(object->GetVariable<float>(NAVIGATIONDELAY), c.delayLeft, 1e-6f);
        }
        EXPECT_EQ(std::count_if(log.debugs.begin(), log.debugs.end(),
                                [](const std::string& entry) {
                                    return entry.starts_with("NAVIGATIONDELAY");
                                }),
                  c.logs)
            << ::testing::PrintToString(log.debugs);
    }
}

TEST_F(NavigationTest, RestoredJumpResumesItsPathWhereMoveTimeGot)
{
    // The path is 2.0 long. Move time multiplied by time scale gives the place on it, held between
    // 0 and the length: 0.5 at scale 2 gives 1.0, 3.0 is cut to 2.0 and -1.0 is raised to 0. The
    // last three codes get no path.
    const struct
    {
        int32_t animation;
        float moveTime;
        float timeScale;
        float expected; // -1: no path attached
    } cases[] = {
        {404, 0.5f, 2.0f, 1.0f},  {460, 3.0f, 1.0f, 2.0f},  {460, -1.0f, 1.0f, 0.0f},
        {114, 0.5f, 1.0f, -1.0f}, {449, 0.5f, 1.0f, -1.0f}, {490, 0.5f, 1.0f, -1.0f},
    };
    AIControllerPtr navigation(new NavigationController);
    uint32_t id = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.animation);
        GameObjectPtr object = MakeObject(++id);
        object->AddVariable<AnimCode>("animation", AnimCode(c.animation));
        object->AddVariable<float>("movetime", c.moveTime);
        object->AddVariable<float>("timescale", c.timeScale);
        object->AddVariable<String>("cast", String("horses\\pony"));
        EXPECT_TRUE(navigation->AddObject(object));
        auto* attached = dynamic_cast<FakePath*>(object->pathInterpolator.Get());
        if (c.expected < 0.0f)
        {
            EXPECT_EQ(attached, nullptr);
            continue;
        }
        ASSERT_NE(attached, nullptr);
        EXPECT_NE(attached, graphicData.path.Get());
        EXPECT_FLOAT_EQ(attached->time, c.expected);
    }
    // This cast names its folder; a cast without one is looked up under "actor", as the next test
    // shows.
    EXPECT_EQ(graphicData.requests.front(), "horses\\pony 404");
}

TEST_F(NavigationTest, PathOfAnObjectWithoutCastIsItsOwnResource)
{
    GameObjectPtr object = MakeObject(3);
    // With no cast the object's own resource is asked for, here "plain"; the cast added afterwards
    // takes its place in the second call.
    GetAnimationPathInterpolator(object, 460);
    object->AddVariable<String>("cast", String("pony"));
    GetAnimationPathInterpolator(object, 461);
    EXPECT_EQ(graphicData.requests,
              (std::vector<std::string>{"actor\\plain 460", "actor\\pony 461"}));
}

TEST_F(NavigationTest, StartActionPostsItsObjectivesAndLetsTheControllerChange)
{
    auto* recorder = new SlotRecorder;
    AISYSTEM().AddController("actor", recorder, 0);
    GameObjectPtr actor = MakeObject(1);
    actor->controllerName = "actor";
    actor->AddVariable<WString>("objectmarker", WString(u"hero"));
    GameObjectPtr horse = MakeObject(2);
    const int32_t mounted = MountedCodes().first;

    int32_t code = 114;
    DispatchStartAction(actor, horse, code);
    EXPECT_EQ(code, 777);
    ASSERT_EQ(fakes.quests.events.size(), 1u);
    EXPECT_EQ(fakes.quests.events[0].typeCode, 416);
    // The event carries 114 although code is already 777, so the objective keeps the code as it
    // was passed in.
    EXPECT_EQ(fakes.quests.events[0].actionCode, 114);
    EXPECT_EQ(fakes.quests.events[0].marker, u"hero");

    // Set again because the first call left 777 in it. Starting a mounted code posts two events
    // instead of one, which takes the count from 1 to 3.
    code = mounted;
    DispatchStartAction(actor, horse, code);
    ASSERT_EQ(fakes.quests.events.size(), 3u);
    EXPECT_EQ(fakes.quests.events[2].typeCode, 401);
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"StartAction 114 2",
                                        "StartAction " + std::to_string(mounted) + " 2"}));

    // Without a controller only the objective goes out.
    GameObjectPtr loner = MakeObject(3);
    code = 114;
    // This object is given no controllerName, so nothing changes code, and the event count rises
    // from 3 to 4.
    DispatchStartAction(loner, GameObjectPtr(), code);
    EXPECT_EQ(code, 114);
    EXPECT_EQ(fakes.quests.events.size(), 4u);
}

TEST_F(NavigationTest, MountingZeroesTheMountedMotionOnce)
{
    auto* recorder = new SlotRecorder;
    AISYSTEM().AddController("actor", recorder, 0);
    const auto [ride, otherRide] = MountedCodes();
    GameObjectPtr actor = MakeObject(1);
    actor->controllerName = "actor";
    const auto setMoving = [&] {
        for (const char* name : {"mountedvelocity", "mountedacceleration", "maxmountedvelocity",
                                 "maxmountedacceleration"})
        {
            actor->GetVariableByName<float>(name) = 5.0f;
        }
        actor->GetVariable<NiPoint3>(MOUNTEDVELOCITYTRANSLATION) = NiPoint3{1.0f, 2.0f, 3.0f};
    };
    for (const char* name :
         {"mountedvelocity", "mountedacceleration", "maxmountedvelocity", "maxmountedacceleration"})
    {
        actor->AddVariable<float>(name, 0.0f);
    }
    actor->AddVariable<NiPoint3>("mountedvelocitytranslation", NiPoint3{});

    setMoving();
    // The new code comes first, then the old one. Going from one mounted code to another keeps the
    // speeds at 5; going from 114 to a mounted code sets them to 0.
    DispatchAnimationSwitch(actor, otherRide, ride);
    EXPECT_EQ(actor->GetVariable<float>(MOUNTEDVELOCITY), 5.0f);
    DispatchAnimationSwitch(actor, ride, 114);
    EXPECT_EQ(actor->GetVariable<float>(MOUNTEDVELOCITY), 0.0f);
    EXPECT_EQ(actor->GetVariable<float>(MAXMOUNTEDACCELERATION), 0.0f);
    EXPECT_EQ(actor->GetVariable<NiPoint3>(MOUNTEDVELOCITYTRANSLATION).y, 0.0f);
    EXPECT_EQ(recorder->calls.back(), "Sound " + std::to_string(ride) + " 114");
}

TEST_F(NavigationTest, PlainActorStandsWhenBlockedOrAskedToStand)
{
    AISYSTEM().AddController("actor", new ActorController, 0);
    GameObjectPtr actor = MakeObject(1);
    actor->controllerName = "actor";
    actor->AddVariable<AnimCode>("targetanim", ANIM_WALK);
    int32_t code = ANIM_WALK;
    // Standing is written twice: to the code passed in and to TARGETANIM.
    DispatchChooseStandAnimation(actor, code);
    EXPECT_EQ(code, ANIM_STAND);
    EXPECT_EQ(actor->GetVariable<AnimCode>(TARGETANIM), ANIM_STAND);

    code = ANIM_WALK;
    DispatchDirectToObject(actor, GameObjectPtr(), -1.0f, code);
    EXPECT_EQ(code, ANIM_WALK);
    // Without a target the walk goes on; with one, the same call returns ANIM_STOP through code.
    DispatchDirectToObject(actor, MakeObject(2), -1.0f, code);
    EXPECT_EQ(code, ANIM_STOP);
}
