#pragma once
// What follows a received update of an object's variables, on either role: started and
// active changes run the object's start, stop, activation and deactivation reactions, a new
// move target starts the actor's direct move, and a changed target or path takes the
// message's travel delay as the actor's navigation delay.

#include "objects/GameObjectPtr.h"

#include <cstdint>

class ObjectUpdateReactions
{
public:
    // delayMs is the message's delay in milliseconds; negative without a timestamp.
    static void Apply(const GameObjectPtr& object, int64_t delayMs);
};
