/*
 * Forwards the calls of the object sync interface to the actors' start and stop functions, by
 * object or by id.
 */
#include "actors/messages/ParkObjectSync.h"

#include "actors/actor/ObjectStart.h"

void ParkObjectSync::StartObjectSynced(GameObject& object)
{
    // StartObject takes a counted handle, so the reference is wrapped for the call.
    StartObject(GameObjectPtr(&object));
}

void ParkObjectSync::StopObjectSynced(GameObject& object)
{
    StopStartedObject(GameObjectPtr(&object));
}

void ParkObjectSync::StartObjectSyncedById(uint32_t id)
{
    StartObjectById(id);
}

void ParkObjectSync::StopObjectSyncedById(uint32_t id)
{
    StopStartedObjectById(id);
}
