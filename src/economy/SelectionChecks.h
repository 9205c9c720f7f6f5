#pragma once
// The checks the selection of objects and the build system make when an
// object is picked, moved or put back.

#include "objects/GameObjectPtr.h"

#include <cstdint>

// Whether the object of that id may stand where it is; false for an id that names no object.
bool IsPlacementValid(uint32_t id);
// True for an object that neither is an ACTOR nor has a COLLISIONRADIUS.
bool IsNonCollidingObject(const GameObjectPtr& object);
