#include "actors/actor/ActorModes.h"

#include "actors/messages/ObjectChangeBroadcast.h"
#include "app/events/EventSystem.h"
#include "objects/Keywords.h"

namespace {
// Only actors change, nothing changes during a replay, and a real change is
// marked and broadcast.
template <typename T> void SetActorMode(GameObjectPtr object, HashKey key, const T& value)
{
    if (!object || !object->GetFlag(ACTOR) || IsRecordReplaying())
    {
        return;
    }
    T& stored = object->GetVariable<T>(key);
    if (stored == value)
    {
        return;
    }
    stored = value;
    object->SetChanged<T>(key);
    BroadcastObjectChanges(object);
}

template <typename T> T GetActorMode(const GameObjectPtr& object, HashKey key)
{
    return object ? object->GetVariable<T>(key) : T{};
}
} // namespace

void SetWalkAnim(GameObjectPtr object, AnimCode code)
{
    SetActorMode(std::move(object), WALKANIM, code);
}

void SetGravityMode(GameObjectPtr object, bool on)
{
    SetActorMode(std::move(object), GRAVITYMODE, on);
}

void SetFlyMode(GameObjectPtr object, bool on)
{
    SetActorMode(std::move(object), FLYMODE, on);
}

void SetSmoothMode(GameObjectPtr object, uint16_t mode)
{
    SetActorMode(std::move(object), SMOOTHMODE, mode);
}

void SetSlideMode(GameObjectPtr object, bool on)
{
    SetActorMode(std::move(object), SLIDEMODE, on);
}

void SetWayMode(GameObjectPtr object, bool on)
{
    SetActorMode(std::move(object), WAYMODE, on);
}

void SetWaterMode(GameObjectPtr object, bool on)
{
    SetActorMode(std::move(object), WATERMODE, on);
}

void SetDiveMode(GameObjectPtr object, bool on)
{
    SetActorMode(std::move(object), DIVEMODE, on);
}

AnimCode GetWalkAnim(GameObjectPtr object)
{
    return GetActorMode<AnimCode>(object, WALKANIM);
}

bool GetGravityMode(GameObjectPtr object)
{
    return GetActorMode<bool>(object, GRAVITYMODE);
}

bool GetWayMode(GameObjectPtr object)
{
    return GetActorMode<bool>(object, WAYMODE);
}

AnimCode GetTargetAnim(GameObjectPtr object)
{
    return GetActorMode<AnimCode>(object, TARGETANIM);
}

void SetTargetAnimSequence(GameObjectPtr object, AnimCode code)
{
    if (object)
    {
        object->GetVariable<AnimCode>(TARGETANIM) = code;
    }
}

void AdvanceMoveTime(GameObjectPtr object)
{
    object->GetVariable<float>(MOVETIME) += EVENTSYSTEM().GetTimerInterval();
}
