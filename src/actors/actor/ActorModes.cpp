#include "actors/actor/ActorModes.h"

#include "actors/messages/ObjectChangeBroadcast.h"
#include "app/events/EventSystem.h"
#include "objects/HandleReads.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableHandle.h"

namespace {
// Only actors change, nothing changes during a replay, and a real change is
// marked and broadcast. Through a handle of the key's own: the decisions set
// the walking modes of many actors a step, most of them to the mode they
// have, which is left as it is without asking about a replay. A missing mode
// is reported as a search by key reports it.
template <const HashKey& kKey, typename T>
void SetActorMode(const GameObjectPtr& object, const T& value)
{
    if (!object || !HotFlag<ACTOR>(*object))
    {
        return;
    }
    static constinit auto handle = VariableHandle<T>::OfKeyword(kKey);
    T* current = object->FindVariableQuiet(handle);
    if ((current && *current == value) || IsRecordReplaying())
    {
        return;
    }
    // A missing mode reports and reads as the shared fallback, which may equal the value.
    T& stored = current ? *current : MissingThrough<T>(*object, kKey);
    if (stored == value)
    {
        return;
    }
    stored = value;
    object->SetChanged(handle);
    BroadcastObjectChanges(object);
}

// Through a handle of the key's own: the AI step asks the modes of every actor several
// times a step. A missing mode is reported as a search by key reports it.
template <const HashKey& kKey, typename T> T GetActorMode(const GameObjectPtr& object)
{
    static constinit auto handle = VariableHandle<T>::OfKeyword(kKey);
    return object ? VariableThrough(*object, handle) : T{};
}
} // namespace

void SetWalkAnim(GameObjectPtr object, AnimCode code)
{
    SetActorMode<WALKANIM>(object, code);
}

void SetGravityMode(GameObjectPtr object, bool on)
{
    SetActorMode<GRAVITYMODE>(object, on);
}

void SetFlyMode(GameObjectPtr object, bool on)
{
    SetActorMode<FLYMODE>(object, on);
}

void SetSmoothMode(GameObjectPtr object, uint16_t mode)
{
    SetActorMode<SMOOTHMODE>(object, mode);
}

void SetSlideMode(GameObjectPtr object, bool on)
{
    SetActorMode<SLIDEMODE>(object, on);
}

void SetWayMode(GameObjectPtr object, bool on)
{
    SetActorMode<WAYMODE>(object, on);
}

void SetWaterMode(GameObjectPtr object, bool on)
{
    SetActorMode<WATERMODE>(object, on);
}

void SetDiveMode(GameObjectPtr object, bool on)
{
    SetActorMode<DIVEMODE>(object, on);
}

AnimCode GetWalkAnim(GameObjectPtr object)
{
    return GetActorMode<WALKANIM, AnimCode>(object);
}

bool GetGravityMode(GameObjectPtr object)
{
    return GetActorMode<GRAVITYMODE, bool>(object);
}

bool GetWayMode(GameObjectPtr object)
{
    return GetActorMode<WAYMODE, bool>(object);
}

AnimCode GetTargetAnim(GameObjectPtr object)
{
    return GetActorMode<TARGETANIM, AnimCode>(object);
}

void SetTargetAnimSequence(GameObjectPtr object, AnimCode code)
{
    if (object)
    {
        object->GetVariable<AnimCode>(TARGETANIM) = code;
    }
}

void AdvanceMoveTime(const GameObjectPtr& object)
{
    // Through a handle: the AI step advances the time of every moving object each step.
    static constinit auto moveTime = VariableHandle<float>::OfKeyword(MOVETIME);
    VariableThrough(*object, moveTime) += EVENTSYSTEM().GetTimerInterval();
}
