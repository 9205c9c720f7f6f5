#pragma once
// Uncounted lookups of registered game objects.

#include "objects/GameObject.h"

#include <cstdint>

// True and the object's pointer when the id is registered; otherwise false and
// the pointer untouched. The pointer is not counted: it stays valid only while
// the registry or a handle keeps the object.
bool FindObjectPointer(uint32_t id, GameObject*& object);
