#pragma once
// The game's hook on every change of an object's AI target state; the game
// passes the change on to the online services.

#include "objects/GameObjectPtr.h"

#include <cstdint>

class TargetStateListener
{
public:
    virtual ~TargetStateListener() = default;

    virtual void OnTargetStateChanged(GameObjectPtr object, int32_t state) = 0;
};
