#include "ai/controllers/StateMachine.h"

#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/TargetStateListener.h"

void StateMachine::SetTargetState(GameObjectPtr object, int32_t state)
{
    if (!object)
    {
        return;
    }
    int32_t& target = object->GetVariable<int32_t>(AISTATETARGET);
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
    return object && GAMEOBJECTMANAGER().GetObject(object->id, registered) && registered == object;
}

void StateMachine::ProcessStateChange(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    for (int pass = 0; pass < kMaxChangesPerEvent && object->GetVariable<bool>(AISTATECHANGE);
         ++pass)
    {
        object->GetVariable<bool>(AISTATECHANGE) = false;
        HandleState(object, kEventLeave, nullptr, object->GetVariable<int32_t>(AISTATE));
        // A handler may have removed its own object.
        if (!IsStillRegistered(object))
        {
            return;
        }
        const int32_t state = object->GetVariable<int32_t>(AISTATETARGET);
        object->GetVariable<int32_t>(AISTATE) = state;
        HandleState(object, kEventEnter, nullptr, state);
        if (!IsStillRegistered(object))
        {
            return;
        }
    }
}
