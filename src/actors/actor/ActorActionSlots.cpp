/*
 * Supplies the answers of a plain actor: it stops when blocked, stands when asked for a pose, and
 * otherwise leaves code as the caller set it.
 */
#include "actors/actor/ActorActionSlots.h"

#include "actors/messages/ObjectChangeBroadcast.h"
#include "actors/motion/TargetHelpers.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

void ActorActionSlots::StartAction(GameObjectPtr, GameObjectPtr, int32_t&) {}

void ActorActionSlots::DirectToObject(GameObjectPtr object, GameObjectPtr other, float,
                                      int32_t& code)
{
    if (!object || !other)
    {
        return;
    }
    code = ANIM_STOP;
    SetActorMoveTarget(object, NiPoint3{0.0f, 0.0f, 0.0f}, NiPoint3{0.0f, 0.0f, 0.0f}, ANIM_STAND);
}

void ActorActionSlots::OnObjectTouched(GameObjectPtr, GameObjectPtr, float, int32_t&) {}

void ActorActionSlots::SwitchAnimationSound(GameObjectPtr, int32_t, int32_t) {}

void ActorActionSlots::ChooseStandAnimation(GameObjectPtr object, int32_t& code)
{
    // The broadcast depends on WriteChanged reporting a change, so standing again sends nothing.
    // The code becomes stand even for a null object.
    if (object && WriteChanged(*object, TARGETANIM, ANIM_STAND))
    {
        BroadcastObjectChanges(object);
    }
    code = ANIM_STAND;
}
