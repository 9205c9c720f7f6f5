#pragma once
// Sends an actor's changed motion variables (names only; the messages read the
// values when they are written out) to the network peers and into the game
// recording, then clears the changed flags. The action helpers write a
// variable, mark it changed and call BroadcastObjectChanges once at the end.

#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableHandle.h"

#include <cstdint>

struct LocationObjectMessage;

// Collects the object's changed variables of the broadcast list: a location
// service sends them to every client, a client to its location service, and
// a recording game records what no message took; then every flag of the list
// and the path-changed flag are cleared. Nothing for cameras and non-actors.
void BroadcastObjectChanges(GameObjectPtr object);

// Hands the message to the location service's clients (stamped with its
// server id) or, from a client, to its location service; a missing service is
// logged once.
void DeliverObjectMessage(LocationObjectMessage& message);
// Whether a recorded game is being played back (the helpers then write nothing).
bool IsRecordReplaying();

// Writes the value and marks the variable changed when it differs from the
// stored one; false when nothing changed. A missing variable logs and is not
// added.
template <typename T> bool WriteChanged(GameObject& object, HashKey key, const T& value)
{
    bool found = false;
    T& stored = object.FindVariable<T>(key, found);
    if (!found || stored == value)
    {
        return false;
    }
    stored = value;
    object.SetChanged<T>(key);
    return true;
}

// The same through a handle, for writers that run on many actors a step; a missing variable
// is reported as a search by key reports it.
template <typename T>
bool WriteChanged(GameObject& object, VariableHandle<T>& handle, const T& value)
{
    T* stored = object.FindVariableQuiet(handle);
    if (!stored) [[unlikely]]
    {
        return WriteChanged(object, handle.Key(), value);
    }
    if (*stored == value)
    {
        return false;
    }
    *stored = value;
    object.SetChanged(handle);
    return true;
}
