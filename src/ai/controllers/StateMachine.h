#pragma once
// Runs objects through numbered AI states kept in their variables: AISTATE
// (the current state), AISTATETARGET (the requested one) and AISTATECHANGE
// (a request is pending). A request takes effect at the object's next event:
// the old state is left, then the new one entered. The controllers that derive
// from it give their states through HandleState.

#include "objects/GameObjectPtr.h"

#include <cstdint>

struct ActorMessage;

class StateMachine
{
public:
    // Event codes of the state handler.
    static constexpr int32_t kEventUpdate = 1;
    static constexpr int32_t kEventMessage = 2;
    static constexpr int32_t kEventEnter = 3;
    static constexpr int32_t kEventLeave = 4;
    static constexpr int32_t kDefaultState = 0;

    // A request repeated by the handlers beyond this many changes in one event
    // waits for the next event.
    static constexpr int kMaxChangesPerEvent = 50;

    // Requests the state and tells the game's target-state listener, when one
    // is installed; nothing for a null handle or when it is already the target.
    static void SetTargetState(GameObjectPtr object, int32_t state);
    static int32_t GetTargetState(GameObjectPtr object);
    // Performs the pending changes, leave before enter, until none is pending,
    // the object is gone or the limit is reached.
    void ProcessStateChange(const GameObjectPtr& object);
    // True when the state took the event. The caller keeps its handle of the object for the
    // call, so that a handler may remove the object.
    virtual bool HandleState(const GameObjectPtr& object, int32_t event, ActorMessage* message,
                             int32_t state) = 0;

    // Whether the object manager still holds this very object.
    static bool IsStillRegistered(const GameObjectPtr& object);

protected:
    StateMachine() = default;
    virtual ~StateMachine() = default;
};
