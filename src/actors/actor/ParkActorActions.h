#pragma once
// The actor helpers as the lower layers reach them (PARKSERVICES().actors).

#include "park/ActorActions.h"

class ParkActorActions : public ActorActions
{
public:
    GameObjectPtr GetInteractor(const GameObject& object) const override;
    bool IsAnimationOfKind7(const GameObject& object) const override;
    void SetActorInteractor(GameObject& actor, const GameObject& interactor) override;
    // Aims at the actor's current interactor, without a node or a difference.
    void SetActorInteractorTarget(GameObject& actor, int32_t animCode) override;
    void SetGravityMode(GameObject& actor, bool on) override;
    void SetObjectRotation(GameObject& object, float angle) override;
    void SetObjectTranslation(GameObject& object, const NiPoint3& translation) override;
    void SetTargetAnimSequence(GameObject& object, int32_t animCode) override;
    void StopActor(GameObject& actor) override;
    void AlignObjectToGround(GameObject& object) override;
    void TriggerEmitter(GameObject& post) override;
    void RefreshObjectPosition(GameObject& object) override;
    void RemoveEmittedObject(GameObject& staff) override;
};
