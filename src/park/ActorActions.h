#pragma once
// The actor helpers of the actor AI that park objects use: an actor's
// interactor, its pose and movement. Each setter replicates its change online
// as the actor AI does.

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class ActorActions
{
public:
    virtual ~ActorActions() = default;

    // The object named by the object's INTERACTORID; null when none.
    virtual GameObjectPtr GetInteractor(const GameObject& object) const = 0;
    // Whether the object's ANIMATION is a seated or mounted one.
    virtual bool IsAnimationOfKind7(const GameObject& object) const = 0;
    virtual void SetActorInteractor(GameObject& actor, const GameObject& interactor) = 0;
    // Points the actor at its interactor's spot with the animation.
    virtual void SetActorInteractorTarget(GameObject& actor, int32_t animCode) = 0;
    virtual void SetGravityMode(GameObject& actor, bool on) = 0;
    virtual void SetObjectRotation(GameObject& object, float angle) = 0;
    virtual void SetObjectTranslation(GameObject& object, const NiPoint3& translation) = 0;
    virtual void SetTargetAnimSequence(GameObject& object, int32_t animCode) = 0;
    // Frees the actor's path and clears its targets and interactor.
    virtual void StopActor(GameObject& actor) = 0;
    // TRANSLATION z and the tilt of ROTATION from the ground under the object.
    virtual void AlignObjectToGround(GameObject& object) = 0;
    // A staff post without its member yet makes the member its emitter names, linked to it.
    virtual void TriggerEmitter(GameObject& post) = 0;
    // The object's linked work area follows it onto the path mesh and the ground.
    virtual void RefreshObjectPosition(GameObject& object) = 0;
    // A staff object's emitted member goes with it when the object is discarded unplaced.
    virtual void RemoveEmittedObject(GameObject& staff) = 0;
};
