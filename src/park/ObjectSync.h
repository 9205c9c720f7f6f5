#pragma once
// Starting and stopping objects with the change of STARTED replicated to the
// clients of a location service.

#include "objects/GameObject.h"

#include <cstdint>

class ObjectSync
{
public:
    virtual ~ObjectSync() = default;

    // Starts the object when its STARTED is not true.
    virtual void StartObjectSynced(GameObject& object) = 0;
    // Stops the object when its STARTED is true.
    virtual void StopObjectSynced(GameObject& object) = 0;
    // The same by id; nothing when no object has the id.
    virtual void StartObjectSyncedById(uint32_t id) = 0;
    virtual void StopObjectSyncedById(uint32_t id) = 0;
};
