#pragma once
// The controller base of everything that walks and acts in the park: the
// actor kinds derive from it and give it their states. It runs its objects
// through the state machine, delivers events and delayed messages to the
// state handler and answers the navigator questions (position, influence
// radius, proximity) that the object model asks the controller named by an
// object.
//
// The state handler receives an event for the object's current state; state 0
// is the default state, which gets every event the current state does not
// take and every update. Main thread only.

#include "actors/actor/ActorActionSlots.h"
#include "actors/messages/MessageController.h"
#include "actors/motion/WayCell.h"
#include "ai/controllers/AIController.h"
#include "ai/controllers/ActorMessage.h"
#include "ai/controllers/StateMachine.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"
#include "objects/world/ObjectInfluence.h"

#include <cstdint>
#include <memory>

class NiPoint3;

// True while the controllers do no AI work: the application runs as a
// network client, or a recorded game is being replayed.
bool IsAIGuardActive();

class ActorController : public AIController,
                        public ActorActionSlots,
                        public ObjectInfluence,
                        public StateMachine,
                        public MessageController
{
public:
    // States of the base table.
    static constexpr int32_t kStartState = 1;
    static constexpr int32_t kDecideState = 2;
    static constexpr int32_t kInteractorState = 3;
    static constexpr int32_t kHoldState = 4;
    static constexpr int32_t kMovingState = 5;
    static constexpr int32_t kActingState = 16;
    static constexpr int32_t kDecayState = 18;
    static constexpr int32_t kOutsideHoldState = 22;

    ActorController() = default;
    ~ActorController() override;

    // Installs the navigator lookup of the object model, then OnInitialize.
    bool Initialize() override;
    void Release() override;
    // The least of the game side: the object hooks below.
    bool AddObject(GameObjectPtr object) override;
    bool RemoveObject(GameObjectPtr object) override;
    void Update(GameObjectPtr object) override;

    // Performs pending state changes, hands the event to the current state's
    // handler (and to the default state's as described above), then performs
    // the changes the handlers requested. False, with no handler called, for a
    // null object and for a message whose state filter names another state.
    virtual bool SendEvent(GameObjectPtr object, int32_t event, ActorMessage* message);
    // Both answer true in the base.
    virtual bool AnswerTrueHookA();
    virtual bool AnswerTrueHookB();
    // The base state table of every actor (states 0 to 5, 16, 18 and 22);
    // nothing is taken under the AI guard.
    bool HandleState(const GameObjectPtr& object, int32_t event, ActorMessage* message,
                     int32_t state) override;
    virtual bool OnInitialize() { return true; }
    virtual void OnRelease() {}

    // ---- Navigator queries -------------------------------------------------
    bool HasInfluenceRadius(GameObjectPtr object) override;
    cPosition GetPosition(GameObjectPtr object) override;
    float GetInfluenceRadius(GameObjectPtr object) override;
    void SetInfluenceRadius(GameObjectPtr object, float radius) override;
    float GetMaxInfluenceRadius(GameObjectPtr object) override;
    bool IsInInfluenceRange(GameObjectPtr object, const cPosition& position) override;
    // Within the square of the influence radius around the object's position;
    // the cell is not compared.
    virtual bool IsNearPosition(GameObjectPtr object, int32_t x, int32_t y, int32_t cell);
    bool IsNearObject(GameObjectPtr object, GameObjectPtr other);

    // ---- Behaviour ---------------------------------------------------------------
    // Walks the actor to a world point; the two words are not used by the base.
    virtual void GoToPoint(GameObjectPtr object, const NiPoint3& point, uint32_t first,
                           uint32_t second);
    // The base begins the action the code names: way points, doors, water,
    // fights, waits and talks; code becomes the animation to play now.
    void StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code) override;
    // False when the running action ended (a new state is set), true while it goes on.
    virtual bool CheckActionEnd(GameObjectPtr object, GameObjectPtr interactor, AnimCode code);
    void SwitchAnimationSound(GameObjectPtr object, int32_t newCode, int32_t oldCode) override;
    // A need of the object was met: its sound and indication; the base answers false.
    virtual bool ShowActionFeedback(GameObjectPtr object, NeedCode need);
    // A need rose by amount: skill progress and the need's indication.
    virtual void ProgressSkills(GameObjectPtr object, NeedCode need, float amount);
    // A need fell by amount; the base does nothing.
    virtual void NoteNeedDecrease(const GameObjectPtr& object, NeedCode need, float amount);
    // The action of the most urgent need the target serves (0: none); urgency
    // is 1 - level of that need, -1 when none.
    virtual AnimCode ChooseNeed(GameObjectPtr object, GameObjectPtr target, float& urgency);
    // The target's action for the need and its offer (value 0 and code 0 when
    // it serves nothing).
    virtual AnimCode GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode need,
                                  float& value);
    // The first need of NEEDLIST the cell serves.
    virtual AnimCode ChooseCellNeed(GameObjectPtr object, const WayCell& cell, float& value);
    virtual AnimCode GetCellNeedOffer(GameObjectPtr object, const WayCell& cell, NeedCode need,
                                      float& value);
    // The value the actor remembers for using the other object with the
    // action; the base writes 0 and answers false.
    virtual bool QueryObjectPair(GameObjectPtr object, GameObjectPtr other, AnimCode code,
                                 float& value);
    // Walks the actor to the target for the action; false when no path was found.
    virtual bool GoToObject(GameObjectPtr object, GameObjectPtr target, AnimCode code);
    // Picks a pressing need and walks to what serves it; need holds the last
    // need looked at. True when a walk was set up.
    virtual bool ChooseNeedTarget(GameObjectPtr object, NeedCode& need, bool cellsOnly);
    // An idle animation or a short stroll; true while the actor idles.
    virtual bool ChooseIdle(GameObjectPtr object);
    // Walks to, or turns towards, the first linked object.
    virtual bool ApproachLinkedObject(GameObjectPtr object, AnimCode code);
    // Moves the actor to the indoor interaction point of the building.
    virtual bool UseInteractorIndoor(GameObjectPtr object, GameObjectPtr interactor);
    // Chooses the walk animation and the fly and dive modes.
    virtual void StartWalking(GameObjectPtr object, bool fast);
    // The actor kinds report their status, as the indication (message count
    // 0) or as up to that many local messages; the base does nothing.
    virtual void ReportStatus(GameObjectPtr object, int32_t messageCount);
    // The actor of this controller to send to the target for the action; the
    // base finds none.
    virtual GameObjectPtr FindObjectFor(GameObjectPtr target, AnimCode code);
    // Both answer false in the base.
    virtual bool TestObjectPair(GameObjectPtr object, GameObjectPtr other);
    virtual bool CanJoinObject(GameObjectPtr object, GameObjectPtr other);
    // The way-point codes of StartAction land here; the base answers false.
    virtual bool WayPointAction(GameObjectPtr object, GameObjectPtr interactor, AnimCode code);
    // Shows or hides the need symbol above the actor.
    virtual void UpdateIndication(GameObjectPtr object);

    // ---- Object hooks of the game side ----------------------------------------
    // Caps the influence radius at the maximum and enters the current state again.
    bool OnObjectAdded(GameObjectPtr object);
    bool OnObjectRemoved(GameObjectPtr object);
    // The indication, then (without the AI guard) the way-point key counter,
    // the update event and the due delayed messages.
    void OnObjectUpdate(GameObjectPtr object);
    bool EnterCurrentState(GameObjectPtr object);
    void UpdateCurrentState(GameObjectPtr object);

    // ---- Delayed messages ----------------------------------------------------
    void AddDelayedMessage(std::unique_ptr<ActorMessage> message);
    MessageList& GetDelayedMessages() { return m_delayedMessages; }

    // The navigator of a controller name: the registered actor controller of
    // that name, else null.
    static ObjectInfluence* FindNavigator(const String& controllerName);

protected:
    // Whether a state takes an event other than an update: only the default state takes
    // one, the message type every actor shares.
    static bool TakesOtherEvent(int32_t event, int32_t state, const ActorMessage* message);
    // The walk to the target: a vanished interactor or an unplannable path
    // stops the actor for a new decision, a missing path is planned, and an
    // arrival ends the walk (indoors at the interactor). False while the actor
    // simply walks on.
    bool FollowTarget(const GameObjectPtr& object);
    // DECAY grows by DECAYSPEED per game day up to MAXDECAY (1 when missing);
    // reaching it removes the object from the park.
    void UpdateDecayState(const GameObjectPtr& object);
    // The acting state's step: the action ends once its animation is through.
    void UpdateActingState(const GameObjectPtr& object);

private:
    // The update handlers of the base states that do more than answer.
    void UpdateDecideState(const GameObjectPtr& object);
    void UpdateInteractorState(const GameObjectPtr& object);
    void UpdateMovingState(const GameObjectPtr& object);

    MessageList m_delayedMessages;
    // Between Initialize and Release: the AI system holds the controller
    // registered, so a kept navigator answer naming it is still true.
    bool m_live = false;
};
