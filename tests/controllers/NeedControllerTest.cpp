/*
 * Checks how needs are attached, raised, lowered and sent over the network. A probe class opens
 * the controller's inner steps, so a test can run one rule by itself instead of a whole Update.
 * MakeNeedy builds an object with weight, level and speed variables for each need and ties it to a
 * fake actor controller, which records the calls it gets. The role of the program is set through
 * bits of m_specialFlags: 4 for the server, 2 for a client.
 */
#include "controllers/NeedController.h"
#include "ControllerFixture.h"
#include "ai/controllers/AIControllerPtr.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "support/FakeActorController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The game rules of the need controller, reachable for the tests.
class NeedControllerProbe : public NeedController
{
public:
    using NeedController::AdjustDecrease;
    using NeedController::AdjustIncrease;
    using NeedController::CollectSatisfiedNeeds;
    using NeedController::DecreaseNeed;
    using NeedController::IncreaseNeed;
};

class NeedControllerTest : public ControllerFixture
{
protected:
    NeedControllerTest()
    {
        EVENTSYSTEM();
        held = AIControllerPtr(actors);
        // MakeNeedy gives this same name to its objects; that is how calls about an object end up
        // in the fake's list.
        AISYSTEM().AddController("fakeactor", actors, 0);
        // The probe is a plain member and is not registered with the AI system, so it is
        // initialised by hand.
        needs.Initialize();
    }

    // An object with the need weights, levels and speeds of the codes.
    static GameObjectPtr MakeNeedy(uint32_t id, std::initializer_list<NeedCode> codes, float level)
    {
        GameObjectPtr object = MakeObject(id);
        object->AddVariable<STDvector<NeedCode>>("needlist", STDvector<NeedCode>(codes));
        for (const NeedCode code : codes)
        {
            object->AddVariable<float>(MakeNeedName(code), 1.0f);
            object->AddVariable<float>(MakeSatName(code), level);
            object->AddVariable<float>(MakeSpeedName(code), 1.0f);
        }
        object->AddVariable<AnimCode>("animation", ANIM_STAND);
        object->controllerName = "fakeactor";
        return object;
    }

    static AnimCode AnimationServing(NeedCode need)
    {
        // Takes the lowest animation code that the table assigns to the need, or ANIM_NONE when no
        // entry matches.
        for (int32_t code = 0; code < ANIM_CODE_COUNT; ++code)
        {
            if (NeedCodes::AnimNeed[code] == need)
            {
                return static_cast<AnimCode>(code);
            }
        }
        return ANIM_NONE;
    }

    static float Level(GameObject& object, NeedCode code)
    {
        // Reads by key what MakeNeedy added by name; both forms lead to the same variable.
        return object.GetVariable<float>(NeedCodes::SatKey[code]);
    }

    FakeActorController* actors = new FakeActorController;
    AIControllerPtr held;
    NeedControllerProbe needs;
};
} // namespace

TEST_F(NeedControllerTest, AttachingDropsNeedsWithoutWeightAndTheirVariables)
{
    GameObjectPtr animal = MakeNeedy(1, {NEED_EAT, NEED_REST}, 0.5f);
    // The list still names NEED_EAT, but its weight is gone. That makes it a need to be dropped,
    // along with the NEED_NONE pushed next.
    animal->RemoveVariable<float>(NeedCodes::NeedKey[NEED_EAT]);
    animal->GetVariable<STDvector<NeedCode>>(NEEDLIST).push_back(NEED_NONE);
    for (const char* list : {"listeatactor", "listeat"})
    {
        animal->AddVariable<STDvector<uint32_t>>(list, {4});
        animal->AddVariable<STDvector<float>>(String(list) + "value", {});
        animal->AddVariable<uint32_t>(String(list) + "pos", 0);
    }
    // A weight without a list entry joins the list; value lists are made as long as their lists.
    animal->AddVariable<float>(MakeNeedName(NEED_WATER), 1.0f);
    animal->AddVariable<STDvector<GameInt>>("listwaterside", {GameInt(3), GameInt(8)});
    // One value for two list entries: the missing one is filled with 0, giving {0.5, 0}.
    animal->AddVariable<STDvector<float>>("listwatersidevalue", {0.5f});
    animal->AddVariable<STDvector<GameInt>>("listvictim", {GameInt(1)});

    EXPECT_TRUE(needs.AddObject(animal));
    EXPECT_EQ(animal->GetVariable<STDvector<NeedCode>>(NEEDLIST),
              (STDvector<NeedCode>{NEED_REST, NEED_WATER}));
    EXPECT_FALSE(animal->HasVariable<float>(NeedCodes::SatKey[NEED_EAT]));
    for (const char* gone : {"listeatactor", "listeatactorvalue", "listeatactorpos", "listeat",
                             "listeatvalue", "listeatpos", "listvictim"})
    {
        // Variables are looked up by type as well as name, and the names above belong to four
        // types, so each type is tried.
        EXPECT_FALSE(HasVariableByName<STDvector<uint32_t>>(*animal, gone) ||
                     HasVariableByName<STDvector<float>>(*animal, gone) ||
                     HasVariableByName<uint32_t>(*animal, gone) ||
                     HasVariableByName<STDvector<GameInt>>(*animal, gone))
            << gone;
    }
    EXPECT_TRUE(animal->HasVariable<float>(NeedCodes::SatKey[NEED_REST]));
    EXPECT_EQ(animal->GetVariable<STDvector<float>>(LISTWATERSIDEVALUE),
              (STDvector<float>{0.5f, 0.0f}));
}

TEST_F(NeedControllerTest, RelaxingFillsRestWhichStillDrops)
{
    GameObjectPtr visitor = MakeNeedy(2, {NEED_REST, NEED_RELAX}, 0.5f);
    visitor->GetVariable<AnimCode>(ANIMATION) = AnimationServing(NEED_RELAX);
    // Must come before AdjustDecrease, which consults the set of needs collected here.
    ASSERT_TRUE(needs.CollectSatisfiedNeeds(visitor));
    EXPECT_EQ(needs.GetCurrentNeeds(), (NeedCodeSet{NEED_REST, NEED_RELAX}));
    float rest = 0.1f;
    float relax = 0.1f;
    needs.AdjustDecrease(visitor, NEED_REST, rest);
    needs.AdjustDecrease(visitor, NEED_RELAX, relax);
    // Relaxing serves both needs but suspends the decrease of only one: relax falls to 0, while
    // rest keeps its 0.1.
    EXPECT_FLOAT_EQ(rest, 0.1f);
    EXPECT_EQ(relax, 0.0f);
}

TEST_F(NeedControllerTest, DecreaseRulesOfTheGame)
{
    const struct
    {
        const char* name;
        NeedCode code;
        // Adds the variables a rule looks at. The lambdas capture nothing, so they convert to a
        // plain function pointer.
        void (*prepare)(GameObject&);
        bool drops;
    } cases[] = {
        {"money at the minimum", NEED_MONEY,
         [](GameObject& o) {
             // The bound itself counts as enough: 50 of 50 does not lower the need, 49 of 50 does.
             o.AddVariable<int32_t>("money", 50);
             o.AddVariable<int32_t>("minmoney", 50);
         },
         false},
        {"money below the minimum", NEED_MONEY,
         [](GameObject& o) {
             o.AddVariable<int32_t>("money", 49);
             o.AddVariable<int32_t>("minmoney", 50);
         },
         true},
        {"dry indoors", NEED_DRY, [](GameObject& o) { o.AddVariable<bool>("indoor", true); },
         false},
        {"dry outdoors without rain", NEED_DRY, [](GameObject&) {}, false},
        {"milk of a grown animal", NEED_MILK,
         [](GameObject& o) { o.AddVariable<bool>("animal", true); }, false},
        {"energy while standing", NEED_ENERGY, [](GameObject&) {}, false},
        {"copulate while pregnant", NEED_COPULATE,
         [](GameObject& o) {
             // Satisfaction is full here and in the next case, so the gestation count alone makes
             // the difference.
             o.AddVariable<float>("satisfaction", 1.0f);
             o.AddVariable<int64_t>("gestationcount", 5);
         },
         false},
        {"copulate when content", NEED_COPULATE,
         [](GameObject& o) { o.AddVariable<float>("satisfaction", 1.0f); }, true},
        {"an ordinary need", NEED_PLAY, [](GameObject&) {}, true},
    };
    uint32_t id = 10;
    for (const auto& entry : cases)
    {
        GameObjectPtr object = MakeNeedy(id++, {entry.code}, 0.5f);
        entry.prepare(*object);
        // Collected anew for each object, so that needs found for the one before do not affect
        // this one.
        needs.CollectSatisfiedNeeds(object);
        float amount = 0.1f;
        needs.AdjustDecrease(object, entry.code, amount);
        EXPECT_EQ(amount > 0.0f, entry.drops) << entry.name;
    }
    float amount = 0.1f;
    // No object means no decrease: the amount is set to 0.
    needs.AdjustDecrease(nullptr, NEED_PLAY, amount);
    EXPECT_EQ(amount, 0.0f);
}

TEST_F(NeedControllerTest, AFullNeedPostsItsEventAndAsksTheActorForFeedback)
{
    GameObjectPtr animal = MakeNeedy(3, {NEED_DRINK}, 0.9f);
    animal->AddVariable<WString>("objectmarker", u"trough");
    actors->feedbackAnswer = true;
    // 0.9 + 0.5 is above the maximum, so the level stops at 1.0. Reaching it posts the event and
    // asks for feedback.
    EXPECT_TRUE(needs.IncreaseNeed(animal, NEED_DRINK, 0.5f));
    EXPECT_EQ(Level(*animal, NEED_DRINK), 1.0f);
    ASSERT_EQ(fakes.quests.events.size(), 1u);
    const ObjectiveEvent& event = fakes.quests.events.front();
    EXPECT_EQ(event.typeCode, 415);
    EXPECT_EQ(event.actionCode, NEED_DRINK);
    EXPECT_EQ(event.marker, u"trough");
    EXPECT_EQ(actors->calls, (std::vector<std::string>{"progress 3 37", "feedback 3 37"}));

    // Not full yet: only the progress.
    actors->calls.clear();
    animal->GetVariable<float>(NeedCodes::SatKey[NEED_DRINK]) = 0.2f;
    // 0.2 + 0.1 stays below 1, so the result is false although feedbackAnswer is still true.
    EXPECT_FALSE(needs.IncreaseNeed(animal, NEED_DRINK, 0.1f));
    EXPECT_EQ(actors->calls, (std::vector<std::string>{"progress 3 37"}));
    EXPECT_EQ(fakes.quests.events.size(), 1u);
}

TEST_F(NeedControllerTest, TheServerSendsEveryChangeToTheClients)
{
    application.m_specialFlags = 1 | 4;
    GameObjectPtr animal = MakeNeedy(4, {NEED_DRINK}, 0.5f);
    needs.IncreaseNeed(animal, NEED_DRINK, 0.25f);
    needs.DecreaseNeed(animal, NEED_DRINK, 0.5f,
                       animal->FindVariableQuiet<float>(NeedCodes::SatKey[NEED_DRINK]));
    const auto sent = fakes.log.Starting("LocationServiceLocationManager::SendObjectOperation");
    const std::string key = std::to_string(NeedCodes::SatKey[NEED_DRINK]);
    // Each entry holds the object id, 1 for a rise or 2 for a drop, the variable's key and the
    // amount. The amount is the change, not the new level.
    EXPECT_EQ(sent,
              (std::vector<std::string>{
                  "LocationServiceLocationManager::SendObjectOperation 4 1 " + key + " 0.25",
                  "LocationServiceLocationManager::SendObjectOperation 4 2 " + key + " 0.5"}));
    EXPECT_EQ(actors->calls, (std::vector<std::string>{"progress 4 37", "decrease 4 37"}));
}

TEST_F(NeedControllerTest, ANetworkClientChangesNoNeed)
{
    GameObjectPtr animal = MakeNeedy(5, {NEED_DRINK}, 0.5f);
    animal->GetVariable<AnimCode>(ANIMATION) = AnimationServing(NEED_DRINK);
    application.m_specialFlags = 1 | 2;
    needs.Update(animal);
    EXPECT_EQ(Level(*animal, NEED_DRINK), 0.5f);
    // The same object rises once the client bit is cleared, which shows that the bit alone held it
    // back.
    application.m_specialFlags = 1;
    needs.Update(animal);
    EXPECT_GT(Level(*animal, NEED_DRINK), 0.5f);
}
