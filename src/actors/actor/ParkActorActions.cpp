/*
 * Forwards the calls of the lower layers to the free actor helpers of the same names, wrapping
 * each object reference in a counted handle on the way. The methods add no checks of their own.
 */
#include "actors/actor/ParkActorActions.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/staff/StaffPosts.h"
#include "objects/GameObject.h"

namespace {
// The helpers take counted handles; the link passes objects that their owners hold.
GameObjectPtr Handle(const GameObject& object)
{
    // The handle type takes a non-const pointer, so const is cast away even for the two queries.
    return GameObjectPtr(const_cast<GameObject*>(&object));
}
} // namespace

GameObjectPtr ParkActorActions::GetInteractor(const GameObject& object) const
{
    // The leading :: is needed here and below: without it the name would find the member itself
    // instead of the free helper.
    return ::GetInteractor(Handle(object));
}

bool ParkActorActions::IsAnimationOfKind7(const GameObject& object) const
{
    return ::IsAnimationOfKind7(Handle(object));
}

void ParkActorActions::SetActorInteractor(GameObject& actor, const GameObject& interactor)
{
    ::SetActorInteractor(Handle(actor), interactor.id);
}

void ParkActorActions::SetActorInteractorTarget(GameObject& actor, int32_t animCode)
{
    // The interactor is read at the time of the call, so a change to it has to come first.
    GameObjectPtr handle = Handle(actor);
    ::SetActorInteractorTarget(handle, AnimCode(animCode), ::GetInteractor(handle), 0, String());
}

void ParkActorActions::SetGravityMode(GameObject& actor, bool on)
{
    ::SetGravityMode(Handle(actor), on);
}

void ParkActorActions::SetObjectRotation(GameObject& object, float angle)
{
    ::SetObjectRotation(Handle(object), angle);
}

// The helper takes the translation first and the object second, the reverse of this method.
void ParkActorActions::SetObjectTranslation(GameObject& object, const NiPoint3& translation)
{
    ::SetObjectTranslation(translation, Handle(object));
}

void ParkActorActions::SetTargetAnimSequence(GameObject& object, int32_t animCode)
{
    ::SetTargetAnimSequence(Handle(object), AnimCode(animCode));
}

void ParkActorActions::StopActor(GameObject& actor)
{
    ::StopActor(Handle(actor));
}

void ParkActorActions::AlignObjectToGround(GameObject& object)
{
    ::AlignObjectToGround(Handle(object));
}

void ParkActorActions::TriggerEmitter(GameObject& post)
{
    ::TriggerEmitter(Handle(post));
}

void ParkActorActions::RefreshObjectPosition(GameObject& object)
{
    ::RefreshObjectPosition(Handle(object));
}

void ParkActorActions::RemoveEmittedObject(GameObject& staff)
{
    ::RemoveEmittedObject(Handle(staff));
}
