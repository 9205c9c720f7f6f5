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

#include "actors/ActorActionSlots.h"
#include "actors/MessageController.h"
#include "ai/controllers/AIController.h"
#include "ai/controllers/ActorMessage.h"
#include "ai/controllers/StateMachine.h"
#include "objects/GameObjectPtr.h"
#include "objects/ObjectInfluence.h"

#include <cstdint>
#include <memory>

class ActorController : public AIController,
                        public ActorActionSlots,
                        public ObjectInfluence,
                        public StateMachine,
                        public MessageController
{
public:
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
    // The actor kinds give their states here; the base takes no event.
    bool HandleState(GameObjectPtr object, int32_t event, ActorMessage* message,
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

    // ---- Object hooks of the game side ----------------------------------------
    // Caps the influence radius at the maximum and enters the current state again.
    bool OnObjectAdded(GameObjectPtr object);
    bool OnObjectRemoved(GameObjectPtr object);
    // The update event, then the due delayed messages.
    void OnObjectUpdate(GameObjectPtr object);
    bool EnterCurrentState(GameObjectPtr object);
    void UpdateCurrentState(GameObjectPtr object);

    // ---- Delayed messages ----------------------------------------------------
    void AddDelayedMessage(std::unique_ptr<ActorMessage> message);
    MessageList& GetDelayedMessages() { return m_delayedMessages; }

    // The navigator of a controller name: the registered actor controller of
    // that name, else null.
    static ObjectInfluence* FindNavigator(const String& controllerName);

private:
    MessageList m_delayedMessages;
};
