/*
 * Checks the free functions that switch an actor's movement modes and animations. A setter is
 * expected to store the value, mark the variable as changed and send it through the location
 * service, unless the value is already there, the object is no actor or a replay is running.
 * SetTargetAnimSequence differs in that it stores without marking or sending. The fixture supplies
 * actors whose change marks are cleared, so what the fake service has collected stems from the
 * setter under test.
 */
#include "ActorHelperFixture.h"

#include "actors/actor/ActorModes.h"
#include "app/events/EventSystem.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using Msg = LocationObjectMessage;

class ActorModesTest : public ActorHelperFixture
{
protected:
    // The setters send their changes in this role, so it has to be in place before a test body
    // runs.
    ActorModesTest() { SetRole(kLocationServiceRole); }
};

// Each setter writes its variable, marks and sends exactly it, and sends
// nothing when the value is already stored.
TEST_F(ActorModesTest, SettersSendARealChangeOnce)
{
    struct Case
    {
        const char* name;
        std::function<void(GameObjectPtr)> set;
        std::function<bool(GameObject&)> holdsNewValue;
        // The entry holds the kind and key of the variable but not its value, which is why the
        // stored value is checked by a separate function.
        Msg::Entry entry;
    };
    const Case cases[] = {
        {"walk",
         [](GameObjectPtr a) { SetWalkAnim(a, ANIM_WALKBACK); },
         [](GameObject& a) { return a.GetVariable<AnimCode>(WALKANIM) == ANIM_WALKBACK; },
         {Msg::kAnimCode, WALKANIM}},
        {"gravity",
         [](GameObjectPtr a) { SetGravityMode(a, true); },
         [](GameObject& a) { return a.GetVariable<bool>(GRAVITYMODE); },
         {Msg::kBool, GRAVITYMODE}},
        {"fly",
         [](GameObjectPtr a) { SetFlyMode(a, true); },
         [](GameObject& a) { return a.GetVariable<bool>(FLYMODE); },
         {Msg::kBool, FLYMODE}},
        // The full 16 bits count: 256 is not 0.
        {"smooth",
         [](GameObjectPtr a) { SetSmoothMode(a, 256); },
         [](GameObject& a) { return a.GetVariable<uint16_t>(SMOOTHMODE) == 256; },
         {Msg::kUShort, SMOOTHMODE}},
        {"slide",
         [](GameObjectPtr a) { SetSlideMode(a, true); },
         [](GameObject& a) { return a.GetVariable<bool>(SLIDEMODE); },
         {Msg::kBool, SLIDEMODE}},
        {"way",
         [](GameObjectPtr a) { SetWayMode(a, true); },
         [](GameObject& a) { return a.GetVariable<bool>(WAYMODE); },
         {Msg::kBool, WAYMODE}},
        {"water",
         [](GameObjectPtr a) { SetWaterMode(a, true); },
         [](GameObject& a) { return a.GetVariable<bool>(WATERMODE); },
         {Msg::kBool, WATERMODE}},
        {"dive",
         [](GameObjectPtr a) { SetDiveMode(a, true); },
         [](GameObject& a) { return a.GetVariable<bool>(DIVEMODE); },
         {Msg::kBool, DIVEMODE}},
    };
    uint32_t id = 20;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fake keeps messages across rows, and the counts below apply to a single actor.
        m_fakes.locationService.sent.clear();
        GameObjectPtr actor = MakeActor(++id);
        c.set(actor);
        EXPECT_TRUE(c.holdsNewValue(*actor));
        EXPECT_EQ(SentEntries(), Entries{c.entry});
        // The same value a second time: the count has to stay at the one message from the first
        // call.
        c.set(actor);
        EXPECT_EQ(m_fakes.locationService.sent.size(), 1u);
    }
}

TEST_F(ActorModesTest, OnlyActorsChangeAndNothingChangesDuringAReplay)
{
    GameObjectPtr building = MakeThing(1, 100.0f, 100.0f);
    // The building owns the variable, so the refusal is due to its not being an actor and not to a
    // missing variable.
    building->AddVariable<bool>("waymode", false);
    SetWayMode(building, true);
    EXPECT_FALSE(building->GetVariable<bool>(WAYMODE));

    GameObjectPtr actor = MakeActor(2);
    // From here on this actor's setters must neither store nor send, although both would work
    // outside a replay.
    m_fakes.records.replaying = true;
    SetSmoothMode(actor, 2);
    SetGravityMode(actor, true);
    EXPECT_EQ(actor->GetVariable<uint16_t>(SMOOTHMODE), 0);
    EXPECT_FALSE(actor->GetVariable<bool>(GRAVITYMODE));
    EXPECT_TRUE(m_fakes.locationService.sent.empty());
}

TEST_F(ActorModesTest, TargetAnimSequenceWritesWithoutMarkingOrSending)
{
    GameObjectPtr actor = MakeActor(3);
    SetTargetAnimSequence(actor, ANIM_FEED);
    EXPECT_EQ(GetTargetAnim(actor), ANIM_FEED);
    // An unmarked change is also left out of a later broadcast of changed variables, so receivers
    // do not learn of it this way.
    EXPECT_FALSE(actor->IsChanged<AnimCode>(TARGETANIM));
    EXPECT_TRUE(m_fakes.locationService.sent.empty());
}

TEST_F(ActorModesTest, GettersOfANullHandleAnswerZero)
{
    // No object is reached here, so the getters need their own answer for an empty handle: false,
    // or ANIM_NONE for animations.
    EXPECT_FALSE(GetGravityMode(GameObjectPtr()));
    EXPECT_FALSE(GetWayMode(GameObjectPtr()));
    EXPECT_EQ(GetWalkAnim(GameObjectPtr()), ANIM_NONE);
    EXPECT_EQ(GetTargetAnim(GameObjectPtr()), ANIM_NONE);
}

TEST_F(ActorModesTest, MoveTimeGrowsByOneTimerTick)
{
    // The tick is added once to the stored time: 1.0 plus 0.04 gives 1.04.
    EVENTSYSTEM().SetTimerInterval(0.04f);
    GameObjectPtr actor = MakeActor(4);
    actor->GetVariable<float>(MOVETIME) = 1.0f;
    AdvanceMoveTime(actor);
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(MOVETIME), 1.04f);
}
} // namespace
