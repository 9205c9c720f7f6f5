/*
 * Drives an actor's state table step by step: a test puts an animal into a numbered state, calls
 * Update or SendEvent on the controller and reads the variables afterwards. State() reads the
 * current state, while a requested change travels in AISTATETARGET and AISTATECHANGE. The role and
 * the replay setting decide whether an update may change the actor, and the role also picks the
 * channel that carries a state change to the peers.
 */
#include "ActorBehaviourFixture.h"

#include "actors/messages/StateChangeBroadcast.h"
#include "ai/CDateImpl.h"
#include "park/online/LocationObjectMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using StateEntry = LocationObjectMessage::Entry;

class ActorStateTableTest : public ActorBehaviourFixture
{
protected:
    static int32_t State(const GameObjectPtr& actor) { return Var<int32_t>(actor, AISTATE); }
};
} // namespace

TEST_F(ActorStateTableTest, TheWayPointKeyIsForgottenTwentyFiveUpdatesAfterItWasSet)
{
    struct Case
    {
        uint16_t counter;
        uint16_t counterAfter;
        int32_t keyAfter;
    };
    // Counting up from 1, the counter reads 26 after 25 updates, and the update that finds 26
    // clears both key and counter. At 0 no countdown runs: the key stays and the counter is not
    // raised.
    for (const Case& c : {Case{26, 0, 0}, Case{25, 26, 7}, Case{1, 2, 7}, Case{0, 0, 7}})
    {
        GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 4);
        Put<int32_t>(animal, "lastwaypointactionkey", 7);
        Put<uint16_t>(animal, "lastwaypointactionkeyreset", c.counter);
        controller->Update(animal);
        EXPECT_EQ(Var<uint16_t>(animal, LASTWAYPOINTACTIONKEYRESET), c.counterAfter) << c.counter;
        EXPECT_EQ(Var<int32_t>(animal, LASTWAYPOINTACTIONKEY), c.keyAfter) << c.counter;
        GAMEOBJECTMANAGER().RemoveObject(animal->id);
    }
}

TEST_F(ActorStateTableTest, TheDefaultStateTakesMessagesOfTypeThreeAndMarksThemDelivered)
{
    GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 4);
    for (const int32_t type : {3, 4})
    {
        auto message = std::make_unique<ActorMessage>();
        message->type = type;
        message->targetId = animal->id;
        ActorMessage* queued = message.get();
        // The controller takes ownership here, so queued is valid only until an Update frees the
        // message.
        controller->AddDelayedMessage(std::move(message));
        // The event gets a copy, which keeps the delivered mark off the message waiting in the
        // queue. Both types return true; only the mark tells them apart.
        ActorMessage copy = *queued;
        EXPECT_TRUE(controller->SendEvent(animal, ActorController::kEventMessage, &copy));
        EXPECT_EQ(copy.delivered, type == 3) << "type " << type;
    }
    controller->Update(animal);
    EXPECT_TRUE(controller->GetDelayedMessages().empty()) << "both were due and are freed";
}

TEST_F(ActorStateTableTest, ADecayedActorIsClampedToItsBoundAndRemoved)
{
    // A day of only 100 ticks makes one step of decay large enough to carry 0.99 to the bound.
    GLOBALDATE().SetTicksPerDay(100);
    GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 18);
    Put<float>(animal, "decay", 0.99f);
    Put<float>(animal, "decayspeed", 2.0f);
    const uint32_t id = animal->id;

    controller->Update(animal);
    // The test's own pointer still reaches the object after its removal, so its decay can be read;
    // only the lookup by id shows that it is gone.
    EXPECT_FLOAT_EQ(Var<float>(animal, DECAY), 1.0f);
    EXPECT_EQ(Find(id), nullptr);

    GameObjectPtr capped = Animal(400.0f, 400.0f, {}, 18);
    Put<float>(capped, "decay", 0.5f);
    Put<float>(capped, "decayspeed", 2.0f);
    Put<float>(capped, "maxdecay", 0.5f);
    controller->Update(capped);
    EXPECT_FLOAT_EQ(Var<float>(capped, DECAY), 0.5f) << "already at its bound: nothing happens";
    EXPECT_NE(Find(capped->id), nullptr);
}

// Stopping costs a whole update: the first one turns walking into standing and stays in state 2,
// and only the second chooses the animation for the need and goes on to state 5.
TEST_F(ActorStateTableTest, AWalkingActorComesToAStandBeforeItDecides)
{
    GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_REST, 0.0f}});
    Var<AnimCode>(animal, TARGETANIM) = ANIM_WALK;

    controller->Update(animal);
    EXPECT_EQ(Var<AnimCode>(animal, TARGETANIM), ANIM_STAND);
    EXPECT_EQ(State(animal), 2);

    // Rest is served on the spot: the next decision walks there.
    controller->Update(animal);
    EXPECT_EQ(Var<AnimCode>(animal, TARGETANIM), NeedCodes::DefaultAnim[NEED_REST]);
    EXPECT_EQ(State(animal), 5);
}

TEST_F(ActorStateTableTest, AStartingActorSmoothsItsPathAndDecides)
{
    GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 1);
    // An existing value is left as it is; the variable is added only where it is missing.
    if (!animal->HasVariable<uint16_t>(SMOOTHMODE))
    {
        Put<uint16_t>(animal, "smoothmode", 0);
    }
    controller->Update(animal);
    EXPECT_EQ(Var<uint16_t>(animal, SMOOTHMODE), 2);
    EXPECT_EQ(State(animal), 2);
}

// The actor is set up with work an ordinary update would do: state 1 would lead on to 2 and a
// counter of 26 would be cleared. Both staying put shows that these steps were skipped, while the
// indication is still set.
TEST_F(ActorStateTableTest, AClientOrAReplayChangesNothingButTheIndication)
{
    for (const bool replay : {false, true})
    {
        // The replay pass runs in single play, so the replay flag alone has to stop the changes.
        SetRole(replay ? kSinglePlay : kClient);
        m_fakes.records.replaying = replay;
        GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 1);
        Var<String>(animal, DISEASE) = String("cut");
        Put<int32_t>(animal, "lastwaypointactionkey", 7);
        Put<uint16_t>(animal, "lastwaypointactionkeyreset", 26);

        controller->Update(animal);
        EXPECT_EQ(Indication(animal), u"cure") << replay;
        EXPECT_EQ(State(animal), 1) << replay;
        EXPECT_FALSE(Var<bool>(animal, AISTATECHANGE)) << replay;
        EXPECT_EQ(Var<uint16_t>(animal, LASTWAYPOINTACTIONKEYRESET), 26) << replay;
        EXPECT_FALSE(controller->HandleState(animal, ActorController::kEventUpdate, nullptr, 0));
        GAMEOBJECTMANAGER().RemoveObject(animal->id);
    }
}

// The location service and the client each send through their own channel, with different message
// kinds but the same two entries in the same order.
TEST_F(ActorStateTableTest, TheStateChangeGoesToThePeersAsTargetAndChangeFlag)
{
    StateChangeBroadcast broadcast;
    PARKSERVICES().targetStateListener = &broadcast;
    GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 4);
    const std::vector<StateEntry> entries{{LocationObjectMessage::kLong, AISTATETARGET},
                                          {LocationObjectMessage::kBool, AISTATECHANGE}};

    SetRole(kLocationService);
    StateMachine::SetTargetState(animal, 22);
    ASSERT_EQ(m_fakes.locationService.sent.size(), 1u);
    EXPECT_EQ(m_fakes.locationService.sent[0].kind,
              LocationObjectMessage::Kind::ClientUpdateLocationObject);
    EXPECT_EQ(m_fakes.locationService.sent[0].objectId, animal->id);
    EXPECT_EQ(m_fakes.locationService.sent[0].entries, entries);
    EXPECT_TRUE(m_fakes.log.Has("LocationServiceLocationManager::SendMessage 0 " +
                                std::to_string(animal->id) + " 77 2 true 0"));

    SetRole(kClient);
    StateMachine::SetTargetState(animal, 4);
    ASSERT_EQ(m_fakes.client.sent.size(), 1u);
    EXPECT_EQ(m_fakes.client.sent[0].kind,
              LocationObjectMessage::Kind::LocationServiceUpdateObject);
    EXPECT_EQ(m_fakes.client.sent[0].entries, entries);

    SetRole(kSinglePlay);
    // The target differs from the one before, so the silence comes from the role and not from an
    // unchanged target; the total stays 1 + 1 = 2.
    StateMachine::SetTargetState(animal, 22);
    EXPECT_EQ(m_fakes.locationService.sent.size() + m_fakes.client.sent.size(), 2u);
}

TEST_F(ActorStateTableTest, AMovingActorWhoseInteractorIsGoneStopsAndDecidesAgain)
{
    GameObjectPtr crate = Place(u"crate", 900.0f, 900.0f);
    GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 5);
    Var<uint32_t>(animal, INTERACTORID) = crate->id;
    // -1 allows any drift; with a limit, the crate at (900, 900) could fail the check against a
    // recorded position that this test does not set.
    Var<int32_t>(animal, INTERACTORDIFF) = -1;
    controller->Update(animal);
    EXPECT_EQ(State(animal), 2) << "arrived: no target to walk to";
    EXPECT_EQ(Var<uint32_t>(animal, INTERACTORID), crate->id) << "arriving keeps the interactor";

    // Arriving left state 5, so moving has to be requested again before the crate goes.
    StateMachine::SetTargetState(animal, 5);
    GAMEOBJECTMANAGER().RemoveObject(crate->id);
    controller->Update(animal);
    EXPECT_EQ(State(animal), 2);
    EXPECT_EQ(Var<uint32_t>(animal, INTERACTORID), 0u) << "stopped";
}
