#pragma once
// The actor controller an object names as its main controller kind; null
// when the kind is not an actor controller registered with the AI system.

#include "actors/actor/ActorController.h"
#include "objects/GameObject.h"
#include "objects/world/ObjectInfluence.h"

// The answer is kept with the object's name, so that the lookups of every
// update need not search by name.
inline ActorController* ActorControllerOf(const GameObject& object)
{
    return static_cast<ActorController*>(
        ObjectInfluence::Find(object.controllerName, &ActorController::FindNavigator));
}
