#pragma once
// What an actor's path planning needs of the door controller (registered with
// the AI system under "door"): the doors an actor may pass leave the collision
// map while its path is planned and come back afterwards.

#include "objects/GameObjectPtr.h"

class DoorPassageLink
{
public:
    virtual ~DoorPassageLink() = default;

    // Takes every door the actor may pass out of the collision map.
    virtual void UnblockDoorsFor(GameObjectPtr actor) = 0;
    // Puts those doors back.
    virtual void BlockDoorsFor(GameObjectPtr actor) = 0;
};
