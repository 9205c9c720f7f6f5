#pragma once
// The variables a location service sends a client for an object's whole state, as the entry
// list of a ClientUpdateLocationObject: the common ones, then those of actors (with every need
// the object holds), animals, inventories, fences and doors, portals and multi-target
// portals, then the hierarchy and bones. An entry is listed only when the object holds the
// variable with that type, since a receiver refuses a block that names one it lacks.

#include "online/messages/DataEntry.h"

class GameObject;

DataEntries FullObjectState(const GameObject& object);
