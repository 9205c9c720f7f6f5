/*
 * Splits a state change in two: a request only records the target and raises a flag, and
 * ProcessStateChange later runs the leave and enter handlers. Both halves meet in the object's own
 * variables, so several requests before that collapse into the last one.
 */
#include "ai/controllers/StateMachine.h"

#include "objects/GameObjectManager.h"
#include "objects/HandleReads.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableHandle.h"
#include "park/ParkServices.h"
#include "park/TargetStateListener.h"

void StateMachine::SetTargetState(GameObjectPtr object, int32_t state)
{
    if (!object)
    {
        return;
    }
    // Through a handle: the actor steps set the target on most updates, nearly always to the
    // state already requested.
    static constinit auto requested = VariableHandle<int32_t>::OfKeyword(AISTATETARGET);
    int32_t& target = VariableThrough(*object, requested);
    // Compares with the last request, not the current state: in state 2, requests for 5 and then 2
    // leave the flag set, so 2 is left and entered again.
    if (target == state)
    {
        return;
    }
    target = state;
    object->GetVariable<bool>(AISTATECHANGE) = true;
    if (TargetStateListener* listener = PARKSERVICES().targetStateListener)
    {
        listener->OnTargetStateChanged(std::move(object), state);
    }
}

int32_t StateMachine::GetTargetState(GameObjectPtr object)
{
    return object ? object->GetVariable<int32_t>(AISTATETARGET) : 0;
}

bool StateMachine::IsStillRegistered(const GameObjectPtr& object)
{
    GameObjectPtr registered;
    // Another object found under the same id does not count.
    return object && GAMEOBJECTMANAGER().GetObject(object->id, registered) && registered == object;
}

void StateMachine::ProcessStateChange(const GameObjectPtr& object)
{
    if (!object)
    {
        return;
    }
    // Through handles: asked twice an event of every object, nearly always with nothing pending.
    static constinit auto pending = VariableHandle<bool>::OfKeyword(AISTATECHANGE);
    static constinit auto current = VariableHandle<int32_t>::OfKeyword(AISTATE);
    static constinit auto target = VariableHandle<int32_t>::OfKeyword(AISTATETARGET);
    GameObject& self = *object;
    for (int pass = 0; pass < kMaxChangesPerEvent && VariableThrough(self, pending); ++pass)
    {
        // Cleared before the handlers run, so that a request from either one survives for another
        // pass.
        VariableThrough(self, pending) = false;
        HandleState(object, kEventLeave, nullptr, VariableThrough(self, current));
        // A handler may have removed its own object.
        if (!IsStillRegistered(object))
        {
            return;
        }
        // Read after the leave handler: if that handler replaces target 2 with 3, state 3 is
        // entered and 2 skipped.
        const int32_t state = VariableThrough(self, target);
        VariableThrough(self, current) = state;
        HandleState(object, kEventEnter, nullptr, state);
        if (!IsStillRegistered(object))
        {
            return;
        }
    }
}
