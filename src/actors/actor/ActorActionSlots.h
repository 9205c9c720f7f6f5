#pragma once
// The operations of an actor's controller that the navigation dispatchers
// reach (the dispatchers find the controller by the object's controller name).
// The actor kinds override them; the base answers stand for a plain actor.

#include "objects/GameObjectPtr.h"

#include <cstdint>

class ActorActionSlots
{
public:
    virtual ~ActorActionSlots() = default;

    // Begins the action the animation code names at the interactor; code is
    // the animation to play now. The base begins nothing.
    virtual void StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code);
    // The object's move was blocked by the other object: with both given the
    // base stops the actor where it is (code becomes stop, the target stand).
    virtual void DirectToObject(GameObjectPtr object, GameObjectPtr other, float value,
                                int32_t& code);
    // The object touched the other object while moving; the base does nothing.
    virtual void OnObjectTouched(GameObjectPtr object, GameObjectPtr other, float value,
                                 int32_t& code);
    // ANIMATION changed from oldCode to newCode; the base plays no sound.
    virtual void SwitchAnimationSound(GameObjectPtr object, int32_t newCode, int32_t oldCode);
    // The base stands: TARGETANIM and code become stand.
    virtual void ChooseStandAnimation(GameObjectPtr object, int32_t& code);
};
