#pragma once
// The actor controller an object names as its main controller kind; null
// when the kind is not an actor controller registered with the AI system.

#include "actors/ActorController.h"
#include "objects/GameObject.h"

inline ActorController* ActorControllerOf(const GameObject& object)
{
    return static_cast<ActorController*>(ActorController::FindNavigator(object.controllerName));
}
