/*
 * Pins down how the actor controller runs its state machine, delivers messages, measures nearness
 * and is found by name. A scripted controller writes each handler call into a list of strings, so
 * a test can compare the exact order of leave, enter, update and message calls. The actors start
 * without a pending change, and most of the state tests request one through SetTargetState and
 * then send an event. The last tests work on the AI system's registry instead and check that
 * remembered lookups follow it.
 */
#include "actors/actor/ActorController.h"
#include "actors/actor/ControllerOf.h"
#include "actors/candidates/InteractorListController.h"
#include "ai/AIFixture.h"
#include "ai/AISystemImpl.h"
#include "ai/controllers/AIControllerPtr.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/TargetStateListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
// States scripted per test: which (state, event) pairs a state takes, and what
// a handler does besides recording the call as "id:event:state".
class ScriptedActorController : public ActorController
{
public:
    // Records first, then plays the scripted side effects, then answers. In the strings 1 is
    // update, 2 message, 3 enter and 4 leave, so "5:4:1" is object 5 leaving state 1, and
    // "5:2:5:m0" is object 5 getting a message due at tick 0 in state 5.
    bool HandleState(const GameObjectPtr& object, int32_t event, ActorMessage* message,
                     int32_t state) override
    {
        std::string call =
            std::to_string(object->id) + ":" + std::to_string(event) + ":" + std::to_string(state);
        if (message)
        {
            call += ":m" + std::to_string(message->dueTick);
        }
        calls.push_back(call);
        // Asks for the next state from inside the enter call, which makes an endless chain unless
        // the state machine stops it.
        if (event == kEventEnter && chainOnEnter)
        {
            SetTargetState(object, state + 1);
        }
        // Takes the object away between the leave and the enter of one state change.
        if (event == kEventLeave && object->id == removeOnLeaveId)
        {
            GAMEOBJECTMANAGER().RemoveObject(object->id);
        }
        if (event == kEventMessage && answerWithDueMessage)
        {
            // The answer carries the same due tick as the message being handled, so it is already
            // due when it is queued.
            auto answer = std::make_unique<ActorMessage>();
            answer->targetId = object->id;
            answer->dueTick = message->dueTick;
            AddDelayedMessage(std::move(answer));
        }
        // The set is empty unless a test fills it, so by default each state declines each event.
        return taken.contains({state, event});
    }

    std::set<std::pair<int32_t, int32_t>> taken;
    bool chainOnEnter = false;
    bool answerWithDueMessage = false;
    uint32_t removeOnLeaveId = 0;
    std::vector<std::string> calls;
};

// A navigator that places every object at a fixed point.
class FixedPositionController : public ScriptedActorController
{
public:
    cPosition GetPosition(GameObjectPtr) override { return {1000, 1000, 3}; }
};

class RecordingTargetStateListener : public TargetStateListener
{
public:
    void OnTargetStateChanged(GameObjectPtr object, int32_t state) override
    {
        changes.emplace_back(object->id, state);
    }

    std::vector<std::pair<uint32_t, int32_t>> changes;
};

class ActorControllerTest : public AIFixture
{
protected:
    // The listener is a local variable of the test that sets it, while the services outlive that
    // test. Without the reset they would keep a pointer to a destroyed object.
    ~ActorControllerTest() override
    {
        PARKSERVICES().targetStateListener = nullptr;
        ObjectInfluence::SetRegistry(nullptr);
    }

    // A registered object in the state, with no change pending.
    static GameObjectPtr MakeActor(uint32_t id, int32_t state, cPosition position = {},
                                   float radius = 10.0f)
    {
        // State and target are equal and the change flag is off. A test that wants a transition
        // has to ask for it.
        GameObjectPtr object = MakeObject(id);
        object->AddVariable<int32_t>("aistate", state);
        object->AddVariable<int32_t>("aistatetarget", state);
        object->AddVariable<bool>("aistatechange", false);
        object->AddVariable<cPosition>("position", position);
        object->AddVariable<float>("influenceradius", radius);
        return object;
    }

    // The filter defaults to 0, which lets the message through in whatever state the target is.
    static std::unique_ptr<ActorMessage> Message(uint32_t target, int64_t due, int32_t filter = 0)
    {
        auto message = std::make_unique<ActorMessage>();
        message->targetId = target;
        message->dueTick = due;
        message->stateFilter = filter;
        return message;
    }

    ScriptedActorController controller;
};
} // namespace

TEST_F(ActorControllerTest, TargetStateChangesOnlyOnADifferentState)
{
    RecordingTargetStateListener listener;
    PARKSERVICES().targetStateListener = &listener;
    GameObjectPtr actor = MakeActor(5, 2);

    // Asking for the state the actor is already in sets no flag and tells no listener.
    StateMachine::SetTargetState(actor, 2);
    EXPECT_FALSE(actor->GetVariable<bool>(AISTATECHANGE));
    EXPECT_TRUE(listener.changes.empty());

    StateMachine::SetTargetState(actor, 7);
    EXPECT_TRUE(actor->GetVariable<bool>(AISTATECHANGE));
    EXPECT_EQ(StateMachine::GetTargetState(actor), 7);
    EXPECT_EQ(actor->GetVariable<int32_t>(AISTATE), 2) << "the change waits for the next event";
    EXPECT_EQ(listener.changes, (std::vector<std::pair<uint32_t, int32_t>>{{5, 7}}));

    // A null actor is ignored: the listener still has the single change from before.
    StateMachine::SetTargetState(nullptr, 3);
    EXPECT_EQ(listener.changes.size(), 1u);
}

TEST_F(ActorControllerTest, PendingChangeLeavesBeforeItEntersThenHandlesTheEvent)
{
    GameObjectPtr actor = MakeActor(5, 1);
    StateMachine::SetTargetState(actor, 5);

    // The result is true although no state takes the event, because the scripted set is empty. The
    // change runs first, leaving 1 and entering 5, and the update then reaches the new state
    // rather than the old one.
    EXPECT_TRUE(controller.SendEvent(actor, ActorController::kEventUpdate, nullptr));
    // State 5 does not take the update, so the default state gets it.
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"5:4:1", "5:3:5", "5:1:5", "5:1:0"}));
    EXPECT_EQ(actor->GetVariable<int32_t>(AISTATE), 5);
    EXPECT_FALSE(actor->GetVariable<bool>(AISTATECHANGE));
}

TEST_F(ActorControllerTest, DefaultStateReceivesEventsByTheCurrentStatesAnswer)
{
    struct Case
    {
        const char* name;
        int32_t state;
        int32_t event;
        bool taken;
        std::vector<std::string> calls;
    };
    // An update goes on to state 0 even when the current state takes it, so an actor in state 0
    // gets it twice. An enter goes on to state 0 only when the current state declines it.
    const Case cases[] = {
        {"update not taken", 5, ActorController::kEventUpdate, false, {"5:1:5", "5:1:0"}},
        {"update taken", 5, ActorController::kEventUpdate, true, {"5:1:5", "5:1:0"}},
        {"update taken in state 0", 0, ActorController::kEventUpdate, true, {"5:1:0", "5:1:0"}},
        {"enter taken", 5, ActorController::kEventEnter, true, {"5:3:5"}},
        {"enter not taken", 5, ActorController::kEventEnter, false, {"5:3:5", "5:3:0"}},
    };
    for (const Case& c : cases)
    {
        // Each case uses id 5 again, so the actor of the previous case has to go first.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        ScriptedActorController scripted;
        if (c.taken)
        {
            scripted.taken.insert({c.state, c.event});
        }
        GameObjectPtr actor = MakeActor(5, c.state);
        EXPECT_TRUE(scripted.SendEvent(actor, c.event, nullptr)) << c.name;
        EXPECT_EQ(scripted.calls, c.calls) << c.name;
    }
}

TEST_F(ActorControllerTest, StateFilterOfAMessageMustNameTheCurrentState)
{
    GameObjectPtr actor = MakeActor(5, 5);
    // The message asks for state 7 and the actor is in 5. It is refused before a handler runs, so
    // the default state does not see it either.
    auto filtered = Message(5, 0, 7);
    EXPECT_FALSE(controller.SendEvent(actor, ActorController::kEventMessage, filtered.get()));
    EXPECT_TRUE(controller.calls.empty());

    auto open = Message(5, 0, 0);
    controller.taken.insert({5, ActorController::kEventMessage});
    EXPECT_TRUE(controller.SendEvent(actor, ActorController::kEventMessage, open.get()));
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"5:2:5:m0"}));

    // A filter that equals the current state is let through like an empty one, which adds the
    // second call.
    auto matching = Message(5, 0, 5);
    EXPECT_TRUE(controller.SendEvent(actor, ActorController::kEventMessage, matching.get()));
    EXPECT_EQ(controller.calls.size(), 2u);
}

TEST_F(ActorControllerTest, ChangesRequestedWhileEnteringStopAfterFiftyPasses)
{
    GameObjectPtr actor = MakeActor(5, 0);
    controller.chainOnEnter = true;
    StateMachine::SetTargetState(actor, 1);

    controller.ProcessStateChange(actor);
    // Each pass makes two calls, one leave and one enter. Pass 1 leaves 0 and enters 1, which asks
    // for 2; pass 50 enters 50, which asks for 51, and there the loop stops.
    EXPECT_EQ(controller.calls.size(), 2u * StateMachine::kMaxChangesPerEvent);
    EXPECT_EQ(controller.calls.back(), "5:3:50");
    EXPECT_EQ(actor->GetVariable<int32_t>(AISTATE), 50);
    // The request of the last enter stays pending for the next event.
    EXPECT_TRUE(actor->GetVariable<bool>(AISTATECHANGE));
    EXPECT_EQ(StateMachine::GetTargetState(actor), 51);
}

TEST_F(ActorControllerTest, ObjectRemovedWhileLeavingEntersNoState)
{
    GameObjectPtr actor = MakeActor(5, 1);
    controller.removeOnLeaveId = 5;
    StateMachine::SetTargetState(actor, 2);

    // The event still reports true. The handle in the test keeps the object readable after its
    // removal, and its state is still 1 because the change was broken off after the leave.
    EXPECT_TRUE(controller.SendEvent(actor, ActorController::kEventUpdate, nullptr));
    EXPECT_EQ(controller.calls.front(), "5:4:1");
    EXPECT_EQ(std::count(controller.calls.begin(), controller.calls.end(), "5:3:2"), 0);
    EXPECT_EQ(actor->GetVariable<int32_t>(AISTATE), 1);
}

TEST_F(ActorControllerTest, DueDelayedMessagesAreDeliveredInListOrder)
{
    MakeActor(5, 0);
    MakeActor(6, 0);
    // The messages are queued out of due order on purpose. At tick 10 the first and third are due
    // and go out in the order they were added, while the second stays for tick 12.
    controller.AddDelayedMessage(Message(5, 10));
    controller.AddDelayedMessage(Message(6, 12));
    controller.AddDelayedMessage(Message(6, 10));
    controller.AddDelayedMessage(Message(99, 9)); // its target does not exist
    controller.taken.insert({0, ActorController::kEventMessage});

    SetTick(10);
    MessageController::DispatchDelayedMessages(controller);
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"5:2:0:m10", "6:2:0:m10"}));
    // The message for object 99 was due at tick 9 and is gone too: a message without a target is
    // dropped, not kept for later.
    ASSERT_EQ(controller.GetDelayedMessages().size(), 1u);
    EXPECT_EQ(controller.GetDelayedMessages().front()->dueTick, 12);

    controller.calls.clear();
    SetTick(12);
    MessageController::DispatchDelayedMessages(controller);
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"6:2:0:m12"}));
    EXPECT_TRUE(controller.GetDelayedMessages().empty());
}

TEST_F(ActorControllerTest, MessageQueuedDuringDeliveryWaitsForTheNextDispatch)
{
    MakeActor(5, 3);
    controller.answerWithDueMessage = true;
    controller.AddDelayedMessage(Message(5, 0));

    // State 3 declines and the default state gets the message: both answer it.
    MessageController::DispatchDelayedMessages(controller);
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"5:2:3:m0", "5:2:0:m0"}));
    // Both handlers queued an answer that is due at once, yet neither was delivered in the same
    // dispatch. Otherwise answering a due message with another one would never come to an end.
    EXPECT_EQ(controller.GetDelayedMessages().size(), 2u);

    controller.answerWithDueMessage = false;
    MessageController::DispatchDelayedMessages(controller);
    // The two waiting answers each go to state 3 and then to state 0, which adds four calls to the
    // two from before.
    EXPECT_EQ(controller.calls.size(), 6u);
    EXPECT_TRUE(controller.GetDelayedMessages().empty());
}

TEST_F(ActorControllerTest, UpdateSendsTheUpdateEventThenDueMessages)
{
    GameObjectPtr actor = MakeActor(5, 3);
    controller.taken.insert({3, ActorController::kEventUpdate});
    controller.taken.insert({3, ActorController::kEventMessage});
    controller.AddDelayedMessage(Message(5, 0));

    controller.Update(actor);
    // The update reaches the default state although state 3 takes it; the message stops at state
    // 3. The message comes last because the delivery follows the update.
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"5:1:3", "5:1:0", "5:2:3:m0"}));
}

TEST_F(ActorControllerTest, AddedObjectIsCappedAndEntersItsCurrentStateAgain)
{
    GameObjectPtr actor = MakeActor(5, 4, {}, 80.0f);
    // The radius of 80 lies above this limit, so adding the object has to cut it to 30.
    actor->AddVariable<float>("maxinfluenceradius", 30.0f);
    controller.taken.insert({4, ActorController::kEventEnter});
    controller.SetName("walker");

    EXPECT_TRUE(controller.AddObject(actor));
    EXPECT_FLOAT_EQ(actor->GetVariable<float>(INFLUENCERADIUS), 30.0f);
    // The actor enters state 4, which it was already in, without a leave call before it.
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"5:3:4"}));
    EXPECT_EQ(actor->controllerName, "walker");

    controller.calls.clear();
    EXPECT_TRUE(controller.RemoveObject(actor));
    EXPECT_TRUE(controller.calls.empty()) << "no leave event on removal";
    EXPECT_TRUE(actor->controllerName.empty());
}

TEST_F(ActorControllerTest, NearTestIsASquareOfTheInfluenceRadius)
{
    GameObjectPtr actor = MakeActor(5, 0, {0, 0, 1}, 10.0f);
    struct Case
    {
        int32_t x;
        int32_t y;
        bool near;
    };
    // The two corners prove the square: (10, -10) is about 14.1 away, outside a circle of radius
    // 10, but neither axis exceeds 10. The edge itself counts as near, and 11 on one axis is
    // enough to fail.
    const Case cases[] = {
        {10, -10, true}, {-10, 10, true}, {11, 0, false}, {0, -11, false}, {50000, 50000, false}};
    for (const Case& c : cases)
    {
        // The last argument, 77, differs from the actor's own 1 and has no effect on the answer.
        EXPECT_EQ(controller.IsNearPosition(actor, c.x, c.y, 77), c.near) << c.x << "," << c.y;
    }

    // Coordinates at both ends of their range: the squares need all 64 bits.
    GameObjectPtr wide = MakeActor(6, 0, {std::numeric_limits<int32_t>::min(), 0, 1}, 3.0e9f);
    // From the smallest to the largest 32-bit value is 4294967295, which is more than the radius
    // of 3.0e9. From the smallest value to 0 it is 2147483648, which is within it.
    EXPECT_FALSE(controller.IsNearPosition(wide, std::numeric_limits<int32_t>::max(), 0, 1));
    EXPECT_TRUE(controller.IsNearPosition(wide, 0, 0, 1));
}

TEST_F(ActorControllerTest, NearObjectAsksTheOverriddenPosition)
{
    FixedPositionController fixed;
    GameObjectPtr actor = MakeActor(5, 0, {0, 0, 1}, 10.0f);
    GameObjectPtr close = MakeActor(6, 0, {1005, 995, 2});
    GameObjectPtr origin = MakeActor(7, 0, {0, 0, 1});
    // The override moves the actor to (1000, 1000), while the other object is measured where its
    // own variable puts it. The close one is 5 away on both axes; the one at the origin is 1000
    // away, although the actor's stored position is the same as its own.
    EXPECT_TRUE(fixed.IsNearObject(actor, close));
    EXPECT_FALSE(fixed.IsNearObject(actor, origin));
    EXPECT_TRUE(controller.IsNearObject(actor, origin));
}

TEST_F(ActorControllerTest, ObjectModelAsksTheRegisteredActorController)
{
    auto* fixed = new FixedPositionController;
    ASSERT_TRUE(AISYSTEM().Initialize());
    AISYSTEM().AddController("walker", fixed, 0);
    GameObjectPtr actor = MakeActor(5, 0, {0, 0, 1});
    ASSERT_TRUE(AISYSTEM().RegisterObjectWithController("walker", actor));

    // The actor's variable says (0, 0, 1). The answer comes from the controller registered under
    // its name, and the influence test measures from that point as well.
    EXPECT_EQ(GameObject::GetPosition(actor), (cPosition{1000, 1000, 3}));
    EXPECT_TRUE(GameObject::IsInInfluenceRange(actor, {1010, 990, 0}));
    EXPECT_EQ(ActorController::FindNavigator("unknown"), nullptr);
}

// The lookup keeps its answers between calls; they follow the registry through
// a name's registration, the release of all and a name's reuse.
TEST_F(ActorControllerTest, NavigatorLookupFollowsTheRegistry)
{
    ASSERT_TRUE(AISYSTEM().Initialize());
    auto* walker = new FixedPositionController;
    // This second reference keeps the controller alive when the registry releases it, so the later
    // lookups are tested against an object that still exists and must be refused all the same.
    const AIControllerPtr held(walker);
    AISYSTEM().AddController("walker", walker, 0);
    EXPECT_EQ(ActorController::FindNavigator("walker"), walker);
    // Asking before the name is registered matters: the lookup may remember the miss, and the
    // registration that follows has to replace it.
    EXPECT_EQ(ActorController::FindNavigator("runner"), nullptr);

    auto* runner = new FixedPositionController;
    AISYSTEM().AddController("runner", runner, 0);
    EXPECT_EQ(ActorController::FindNavigator("runner"), runner);
    EXPECT_EQ(ActorController::FindNavigator("walker"), walker);

    // Released, the walker lives on in its holder but navigates for nobody,
    // also once its name belongs to a controller of another kind.
    AISYSTEM().Release();
    EXPECT_EQ(ActorController::FindNavigator("walker"), nullptr);
    ASSERT_TRUE(AISYSTEM().Initialize());
    // The name is taken again, but by a controller that is no actor controller, so the lookup
    // finds no navigator under it.
    AISYSTEM().AddController("walker", new InteractorListController, 0);
    EXPECT_EQ(ActorController::FindNavigator("walker"), nullptr);
}

// An object keeps the controller its name found; the kept answer follows a
// new name and every change of the registry.
TEST_F(ActorControllerTest, ObjectsKeptControllerFollowsNameAndRegistry)
{
    ASSERT_TRUE(AISYSTEM().Initialize());
    auto* walker = new FixedPositionController;
    const AIControllerPtr held(walker);
    AISYSTEM().AddController("walker", walker, 0);
    GameObjectPtr actor = MakeActor(5, 0, {0, 0, 1});
    actor->controllerName = "runner";
    // No controller has this name yet, so the position falls back to the object's own variable.
    EXPECT_EQ(ActorControllerOf(*actor), nullptr);
    EXPECT_EQ(GameObject::GetPosition(actor), (cPosition{0, 0, 1}));

    // Registered after the object asked.
    auto* runner = new FixedPositionController;
    AISYSTEM().AddController("runner", runner, 0);
    EXPECT_EQ(ActorControllerOf(*actor), runner);
    EXPECT_EQ(GameObject::GetPosition(actor), (cPosition{1000, 1000, 3}));
    // A changed name alone must lead to the other controller, with no change to the registry in
    // between.
    actor->controllerName = "walker";
    EXPECT_EQ(ActorControllerOf(*actor), walker);

    AISYSTEM().Release();
    EXPECT_EQ(ActorControllerOf(*actor), nullptr);
    // With the registry empty the object is back at its stored position, not at the point its last
    // controller gave.
    EXPECT_EQ(GameObject::GetPosition(actor), (cPosition{0, 0, 1}));
    ASSERT_TRUE(AISYSTEM().Initialize());
    AISYSTEM().AddController("walker", new InteractorListController, 0);
    EXPECT_EQ(ActorControllerOf(*actor), nullptr);
}
