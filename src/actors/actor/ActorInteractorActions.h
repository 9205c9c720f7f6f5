#pragma once
// The actions of an actor at its interactor: beginning the action its
// animation code names, ending it, swapping animation sounds, and sending the
// actor to a point, to an object or into a building. The actor controller's
// behaviour slots call these. Handles are taken by value.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>

class ActorController;
class NiPoint3;

// Path searches around a requested walk are limited to this budget.
inline constexpr int32_t kRequestedWalkSearchBudget = 10;

// code enters as the action and leaves as the animation to play now.
void StartActorAction(ActorController& controller, GameObjectPtr actor, GameObjectPtr interactor,
                      int32_t& code);
// Out of water the actor stops and decides again; in water it swims, on a
// circle of random radius and side when the interactor is a water cell.
void StartActorSwimming(const GameObjectPtr& actor, const GameObjectPtr& interactor);
// False when the action ended (and the next state was requested).
bool CheckActorActionEnd(GameObjectPtr actor, GameObjectPtr interactor, AnimCode code);
void SwitchActorAnimationSound(GameObjectPtr actor, int32_t newCode, int32_t oldCode);
void GoActorToPoint(ActorController& controller, GameObjectPtr actor, const NiPoint3& point);
bool GoActorToObject(ActorController& controller, GameObjectPtr actor, GameObjectPtr target,
                     AnimCode code);
bool UseActorInteractorIndoor(GameObjectPtr actor, GameObjectPtr interactor);
// Where an actor inside a building uses the interactor: at its centre or where
// the actor stands, facing along it, across it or any way (heading -1).
void GetIndoorInteractionPoint(const GameObject& actor, const GameObject& interactor,
                               cPosition& position, float& heading);
