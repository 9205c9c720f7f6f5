/*
 * Checks how BaseNeedController lowers and raises the needs of game objects, using a subclass that
 * records each notification and leaves the amounts as computed. Needs live as float variables on
 * the object for rate, satisfaction and speed, and a list variable names those to be decreased and
 * their order. Tests either drive TimedUpdate at set ticks, which runs the decrease, the ranking
 * of the list and the satisfying of current needs, or call the raise and lower wrappers directly.
 * The recorded calls, amounts and ticks are then compared with the variables left on the object.
 */
#include "ai/controllers/BaseNeedController.h"
#include "ai/AIFixture.h"
#include "app/events/EventSystem.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
// A need controller whose game side leaves amounts unchanged and records the calls.
class TestNeedController : public BaseNeedController
{
public:
    void Update(GameObjectPtr object) override { UpdateNeeds(object); }

    // Opens the protected increase to the tests and hands back its answer unchanged.
    bool Raise(GameObjectPtr object, NeedCode code, float amount)
    {
        return IncreaseNeed(object, code, amount);
    }
    void Lower(GameObjectPtr object, NeedCode code, float amount)
    {
        // The satisfaction is looked up anew on each call and passed on unchecked, so an object
        // without the variable reaches DecreaseNeed as such.
        DecreaseNeed(object, code, amount,
                     object->FindVariableQuiet<float>(NeedCodes::SatKey[code]));
    }

    // The needs that CollectSatisfiedNeeds reports as being satisfied. Empty by default, so a test
    // that does not set it sees decreases only.
    NeedCodeSet satisfying;
    bool satisfiedAnswer = false;
    std::vector<std::string> calls;
    // Gets one entry per increase or decrease but none for "satisfied", so its indexes do not run
    // in step with those of the calls.
    std::vector<float> amounts;
    std::vector<int64_t> decreaseTicks;
    // Runs after each decrease is noted, as a game side that changes the object's variables.
    std::function<void(GameObject&)> afterDecrease;

protected:
    bool CollectSatisfiedNeeds(const GameObjectPtr&) override
    {
        // Replaces the whole set, so a need dropped during an earlier walk is back as soon as
        // needs are collected again.
        m_currentNeeds = satisfying;
        return !satisfying.Empty();
    }
    void AdjustDecrease(const GameObjectPtr&, NeedCode, float&) override {}
    void AdjustIncrease(const GameObjectPtr&, NeedCode, float&) override {}
    bool OnNeedSatisfied(const GameObjectPtr&, NeedCode code) override
    {
        calls.push_back("satisfied " + std::string(GetNeedName(code)));
        return satisfiedAnswer;
    }
    void OnNeedIncreased(const GameObjectPtr&, NeedCode code, float amount) override
    {
        calls.push_back("increased " + std::string(GetNeedName(code)));
        amounts.push_back(amount);
    }
    void OnNeedDecreased(const GameObjectPtr& object, NeedCode code, float amount) override
    {
        calls.push_back("decreased " + std::string(GetNeedName(code)));
        amounts.push_back(amount);
        // The tick is noted at the time of the notice, which lets a test see on which ticks the
        // decrease ran.
        decreaseTicks.push_back(AITIME().GetCount());
        // Calling an empty std::function throws, so the hook runs only where a test has set one.
        // It comes after the recording, so the notes are complete whatever it does to the object.
        if (afterDecrease)
        {
            afterDecrease(*object);
        }
    }
};

class NeedController : public AIFixture
{
protected:
    TestNeedController& Register(const char* name)
    {
        auto* controller = new TestNeedController;
        // Taken before the registration, so that the reference stays good through this handle too.
        // Another call replaces it.
        held = controller;
        AISYSTEM().AddController(name, controller, 0);
        return *controller;
    }

    // Gives the object the need with rate, satisfaction and speed.
    static void AddNeed(GameObject& object, NeedCode code, float rate, float satisfaction,
                        float speed)
    {
        // Only the three variables are added. A need is decreased in the walk only if the object's
        // need list names it as well, and tests add that list themselves.
        object.AddVariable<float>(MakeNeedName(code), rate);
        object.AddVariable<float>(MakeSatName(code), satisfaction);
        object.AddVariable<float>(MakeSpeedName(code), speed);
    }

    static float Satisfaction(GameObject& object, NeedCode code)
    {
        return object.GetVariable<float>(NeedCodes::SatKey[code]);
    }

    // How often the debug log holds the message.
    static long logged(const CapturedLog& log, const std::string& message)
    {
        // Counts whole entries equal to the message, so a text that is merely part of a longer
        // entry does not count.
        return std::count(log.debugs.begin(), log.debugs.end(), message);
    }

    AIControllerPtr held;
};
} // namespace

TEST_F(NeedController, SettingsAreReadOnceIntoFactors)
{
    // The record gives update interval 1 and decrease interval 10, so the seconds are one and ten
    // times the timer interval.
    TestNeedController& needs = Register("needs");
    const float tick = EVENTSYSTEM().GetTimerInterval();
    EXPECT_EQ(needs.GetDecreaseInterval(), 10);
    EXPECT_FLOAT_EQ(needs.GetUpdateSeconds(), tick);
    EXPECT_FLOAT_EQ(needs.GetDecreaseSeconds(), 10 * tick);
    EXPECT_EQ(needs.GetNeedFactor(NEED_RUN), 3.0f);
    EXPECT_EQ(needs.GetNeedFactor(NEED_JUMP), 1.0f);
    // The bare key serves every nameless code, code 0 included.
    EXPECT_EQ(needs.GetNeedFactor(NeedCode(48)), 4.0f);
    EXPECT_EQ(needs.GetNeedFactor(NEED_NONE), 4.0f);
    EXPECT_EQ(needs.GetSpeedFactor(NEED_WATER), 5.0f);
    EXPECT_EQ(needs.GetExertionFactor(ANIM_WALK), 6.0f);
    EXPECT_EQ(needs.GetExertionFactor(ANIM_NONE), 1.0f);

    // Without a record the decrease interval and the factors stay at 1, so the tests using this
    // name can work with the plain rates and speeds of the object.
    TestNeedController& plain = Register("unconfiguredneeds");
    EXPECT_EQ(plain.GetDecreaseInterval(), 1);
    EXPECT_EQ(plain.GetNeedFactor(NeedCode(48)), 1.0f);
}

TEST_F(NeedController, BadDecreaseIntervalsFallBackToTheUpdateInterval)
{
    CapturedLog log;
    // 12 % 5 is 2, so a decrease would not fall on an update tick each time; the interval 5 is
    // used for both.
    EXPECT_EQ(Register("oddneeds").GetDecreaseInterval(), 5);
    // 0 % 5 is 0, so zero would pass as a multiple. It is caught by a check of its own, with its
    // own message.
    EXPECT_EQ(Register("zeroneeds").GetDecreaseInterval(), 5);
    // Building the record objects logs entries of their own: look for these.
    const auto logged = [&log](const std::string& message) {
        return std::count(log.debugs.begin(), log.debugs.end(), message);
    };
    EXPECT_EQ(logged("DECREASEINTERVAL (12) not a multiple of INTERVAL (5)"), 1);
    EXPECT_EQ(logged("DECREASEINTERVAL (0) of controller record controller/zeroneeds is below 1"),
              1);
}

TEST_F(NeedController, EachObjectIsDecreasedOnceEveryDecreaseInterval)
{
    GameObjectPtr object = MakeObject(23);
    AddNeed(*object, NEED_RUN, 0.01f, 1.0f, 0.0f);
    object->AddVariable<STDvector<NeedCode>>("needlist", {NEED_RUN});
    TestNeedController& needs = Register("needs"); // interval 1, decrease 10, multiplicator 1
    needs.AddObjectById(23);
    // The remainder 23 % 10 = 3 gives the first tick. Running to 33 takes in four decreases, which
    // shows that they keep their distance of 10.
    for (int64_t tick = 0; tick <= 33; ++tick)
    {
        SetTick(tick);
        needs.TimedUpdate();
    }
    EXPECT_EQ(needs.decreaseTicks, (std::vector<int64_t>{3, 13, 23, 33}));
    // Each decrease: need factor 3 × need scale 2 × rate × 10 ticks' seconds.
    const float seconds = needs.GetDecreaseSeconds();
    // The first decrease starts from a full satisfaction of 1.0, so the amount is not cut to what
    // is left.
    EXPECT_FLOAT_EQ(needs.amounts[0], 3.0f * 2.0f * 0.01f * seconds);
}

TEST_F(NeedController, RaisingAndLoweringStopAtTheBounds)
{
    GameObjectPtr object = MakeObject(1);
    AddNeed(*object, NEED_WATER, 0.0f, 0.75f, 0.0f);
    TestNeedController& needs = Register("unconfiguredneeds");
    needs.satisfiedAnswer = true;
    // 0.75 + 0.5 would be 1.25. The satisfaction stops at 1.0, and the notice carries 0.25, the
    // change that took place and not the amount asked for. The increase is reported before the
    // need counts as satisfied.
    EXPECT_TRUE(needs.Raise(object, NEED_WATER, 0.5f));
    EXPECT_EQ(Satisfaction(*object, NEED_WATER), 1.0f);
    EXPECT_EQ(needs.calls, (std::vector<std::string>{"increased water", "satisfied water"}));
    EXPECT_FLOAT_EQ(needs.amounts[0], 0.25f);
    // Full: not raised.
    needs.calls.clear();
    // The answer is false although satisfiedAnswer is still true, because a full need never gets
    // as far as the notification.
    EXPECT_FALSE(needs.Raise(object, NEED_WATER, 0.5f));
    EXPECT_TRUE(needs.calls.empty());

    object->GetVariable<float>(NeedCodes::SatKey[NEED_WATER]) = 0.25f;
    needs.amounts.clear();
    // 0.25 - 0.5 would be below zero, so the satisfaction stops at 0.0 and the notice reports the
    // 0.25 actually taken.
    needs.Lower(object, NEED_WATER, 0.5f);
    EXPECT_EQ(Satisfaction(*object, NEED_WATER), 0.0f);
    EXPECT_EQ(needs.calls, std::vector<std::string>{"decreased water"});
    EXPECT_FLOAT_EQ(needs.amounts[0], 0.25f);
    // Empty: not lowered, no notification.
    needs.Lower(object, NEED_WATER, 0.5f);
    EXPECT_EQ(needs.calls.size(), 1u);
}

TEST_F(NeedController, MissingSatisfactionChangesNoSharedValue)
{
    GameObjectPtr object = MakeObject(1);
    TestNeedController& needs = Register("unconfiguredneeds");
    CapturedLog log;
    EXPECT_FALSE(needs.Raise(object, NEED_RUN, 0.5f));
    needs.Lower(object, NEED_RUN, 0.5f);
    EXPECT_TRUE(needs.calls.empty());
    // Reading a variable the object lacks gives 0.0. Had the raise written its 0.5 to a value
    // shared by missing variables, it would show up here.
    EXPECT_EQ(object->GetVariable<float>(NeedCodes::SatKey[NEED_RUN]), 0.0f);
}

TEST_F(NeedController, DecreaseMovesUrgentNeedsForward)
{
    GameObjectPtr animal = MakeObject(2);
    animal->AddVariable<bool>("animal", true);
    // The rates are 0, so the satisfactions stay as they are and only the ranking acts: water at
    // 0.5 is more urgent than rest at 0.9 and passes it.
    AddNeed(*animal, NEED_REST, 0.0f, 0.9f, 0.0f);
    AddNeed(*animal, NEED_WATER, 0.0f, 0.5f, 0.0f);
    animal->AddVariable<STDvector<NeedCode>>("needlist", {NEED_REST, NEED_WATER});
    TestNeedController& needs = Register("unconfiguredneeds");
    needs.AddObjectById(2);
    SetTick(0);
    needs.TimedUpdate();
    EXPECT_EQ(animal->GetVariable<STDvector<NeedCode>>(NEEDLIST),
              (STDvector<NeedCode>{NEED_WATER, NEED_REST}));
}

// A need moves one place per decrease: the one it passed is ranked against the next need
// with its own satisfaction, not with that of the need now before it.
TEST_F(NeedController, DecreaseRanksEachNeedAgainstTheOneItPassed)
{
    GameObjectPtr object = MakeObject(2);
    // Jump at 0.8 passes run at 0.9, giving jump, run, fly. Fly at 0.85 is then compared with run
    // at 0.9 and passes it too. Compared with jump's 0.8 it would stay last.
    AddNeed(*object, NEED_RUN, 0.0f, 0.9f, 0.0f);
    AddNeed(*object, NEED_JUMP, 0.0f, 0.8f, 0.0f);
    AddNeed(*object, NEED_FLY, 0.0f, 0.85f, 0.0f);
    object->AddVariable<STDvector<NeedCode>>("needlist", {NEED_RUN, NEED_JUMP, NEED_FLY});
    TestNeedController& needs = Register("unconfiguredneeds");
    needs.AddObjectById(2);
    SetTick(0);
    needs.TimedUpdate();
    EXPECT_EQ(object->GetVariable<STDvector<NeedCode>>(NEEDLIST),
              (STDvector<NeedCode>{NEED_JUMP, NEED_FLY, NEED_RUN}));
}

// A notice that puts another need before the one decreased: that need is ranked, with the
// satisfaction read before, not the need the list held there.
TEST_F(NeedController, DecreaseRanksAgainstTheNeedTheNoticeLeftBefore)
{
    GameObjectPtr object = MakeObject(2);
    // Run has rate 0 and causes no notice, so the hook runs once, for jump. Without the hook, jump
    // at 0.45 would pass run at 0.5.
    AddNeed(*object, NEED_RUN, 0.0f, 0.5f, 0.0f);
    AddNeed(*object, NEED_JUMP, 0.001f, 0.45f, 0.0f);
    object->AddVariable<STDvector<NeedCode>>("needlist", {NEED_RUN, NEED_JUMP});
    TestNeedController& needs = Register("unconfiguredneeds");
    needs.AddObjectById(2);
    // The rest need has priority: at 0.5 it is more urgent than the jump need at 0.45.
    needs.afterDecrease = [](GameObject& decreased) {
        decreased.GetVariable<STDvector<NeedCode>>(NEEDLIST)[0] = NEED_REST;
    };
    SetTick(0);
    needs.TimedUpdate();
    EXPECT_EQ(needs.calls, std::vector<std::string>{"decreased jump"});
    EXPECT_EQ(object->GetVariable<STDvector<NeedCode>>(NEEDLIST),
              (STDvector<NeedCode>{NEED_REST, NEED_JUMP}));
}

// The notice of a decrease may change the object's variables: the needs after it are read
// where the object keeps them now, and one taken away is missing.
TEST_F(NeedController, DecreaseReadsTheVariablesLeftByTheNoticeBeforeIt)
{
    GameObjectPtr object = MakeObject(2);
    AddNeed(*object, NEED_RUN, 1.0f, 0.5f, 0.0f);
    AddNeed(*object, NEED_REST, 1.0f, 0.5f, 0.0f);
    AddNeed(*object, NEED_EAT, 1.0f, 0.5f, 0.0f);
    object->AddVariable<STDvector<NeedCode>>("needlist", {NEED_RUN, NEED_REST, NEED_EAT});
    TestNeedController& needs = Register("unconfiguredneeds");
    needs.AddObjectById(2);
    needs.afterDecrease = [](GameObject& decreased) {
        // The removal succeeds only in the first notice, the one for run, so the other variable is
        // added once. Rest, next in the list, then has no satisfaction: it is logged and skipped,
        // and eat is still decreased.
        if (decreased.RemoveVariable<float>(NeedCodes::SatKey[NEED_REST]))
        {
            // A variable added after may take the place the satisfaction left.
            decreased.AddVariable<float>("otherlevel", 0.75f);
        }
    };
    CapturedLog log;
    SetTick(0);
    needs.TimedUpdate();
    EXPECT_EQ(needs.calls, (std::vector<std::string>{"decreased run", "decreased eat"}));
    EXPECT_EQ(logged(log, "variable \"satrest\" does not exist at game object \"plain\"!, "
                          "please check hashkey!"),
              1);
}

TEST_F(NeedController, SatisfyWalkRaisesCurrentNeedsAndDropsStalledOnes)
{
    GameObjectPtr object = MakeObject(1);
    // No need list is added, so nothing is decreased and the change comes from the satisfying
    // alone: speed 2 times the seconds of one update.
    AddNeed(*object, NEED_EAT, 0.0f, 0.5f, 2.0f);
    AddNeed(*object, NEED_DRINK, 0.0f, 0.5f, 0.0f);
    TestNeedController& needs = Register("unconfiguredneeds");
    needs.AddObjectById(1);
    needs.satisfying = {NEED_EAT, NEED_DRINK, NEED_RUN};
    SetTick(0);
    needs.TimedUpdate();
    EXPECT_FLOAT_EQ(Satisfaction(*object, NEED_EAT), 0.5f + 2.0f * needs.GetUpdateSeconds());
    // Drink rises at speed 0 and leaves; run has no variables and is skipped, but stays.
    EXPECT_EQ(needs.GetCurrentNeeds(), (NeedCodeSet{NEED_RUN, NEED_EAT}));

    // In this state the object's needs stand still. A second raise would have brought eat to 0.5 +
    // 4 times the update seconds.
    object->AddVariable<int32_t>("aistate", BaseNeedController::kFrozenAIState);
    needs.TimedUpdate();
    EXPECT_FLOAT_EQ(Satisfaction(*object, NEED_EAT), 0.5f + 2.0f * needs.GetUpdateSeconds());
}

TEST_F(NeedController, UnknownCodesInTheNeedListAreSkipped)
{
    GameObjectPtr object = MakeObject(2);
    AddNeed(*object, NEED_REST, 1.0f, 0.9f, 0.0f);
    // One code too high and one negative, on both sides of a known need. Each is logged once, and
    // neither stops the walk before or after rest.
    object->AddVariable<STDvector<NeedCode>>("needlist", {NeedCode(900), NEED_REST, NeedCode(-1)});
    TestNeedController& needs = Register("unconfiguredneeds");
    needs.AddObjectById(2);
    CapturedLog log;
    SetTick(0);
    needs.TimedUpdate();
    EXPECT_EQ(needs.calls, std::vector<std::string>{"decreased rest"});
    EXPECT_EQ(logged(log, "need code 900 in the need list of game object plain is unknown"), 1);
    EXPECT_EQ(logged(log, "need code -1 in the need list of game object plain is unknown"), 1);
}

TEST_F(NeedController, AKnownNeedIsNotRankedAgainstAnUnknownOneBeforeIt)
{
    // A damaged list: the known need after the unknown code is left in place.
    GameObjectPtr object = MakeObject(2);
    AddNeed(*object, NEED_REST, 1.0f, 0.1f, 0.0f);
    // Kept as a constant to compare the list with after the walk. Rest at 0.1 is urgent enough to
    // move forward if the unknown code before it were ranked; it is still decreased, but keeps its
    // place.
    const STDvector<NeedCode> list{NeedCode(-1), NEED_REST};
    object->AddVariable<STDvector<NeedCode>>("needlist", list);
    TestNeedController& needs = Register("unconfiguredneeds");
    needs.AddObjectById(2);
    SetTick(0);
    needs.TimedUpdate();
    EXPECT_EQ(needs.calls, std::vector<std::string>{"decreased rest"});
    EXPECT_EQ(object->GetVariable<STDvector<NeedCode>>(NEEDLIST), list);
}
