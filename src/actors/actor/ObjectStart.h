#pragma once
// Starting and stopping placed objects: STARTED with the object's effects
// (particles, sounds), told to the clients when the program runs as a
// location service.

#include "objects/GameObjectPtr.h"

#include <cstdint>

// Nothing when STARTED is already true.
void StartObject(GameObjectPtr object);
// Nothing unless STARTED is true.
void StopStartedObject(GameObjectPtr object);
// The same for the object with the id; nothing when no object has it.
void StartObjectById(uint32_t id);
void StopStartedObjectById(uint32_t id);
// Removes the object unless a recording is being replayed or, on a network
// client, the object is one of the location service's (ids below the range
// of the client's own objects).
void AutoDestroy(GameObjectPtr object);
