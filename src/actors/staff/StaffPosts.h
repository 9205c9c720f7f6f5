#pragma once
// What build mode and the trade screens do when a staff post or a staff
// member is placed, moved or removed: a new post brings its member, a moved
// one takes its member along, a dismissed member takes its post away.

#include "objects/GameObjectPtr.h"

#include <cstdint>

// When the post has no linked object yet, creates the object its
// EMITTERTARGET names (in the folder of EMITTERFOLDER, else the post's own)
// at the post's TRANSLATION, puts it on the ground and links the two.
void TriggerEmitter(GameObjectPtr post);
// Moves the object's first linked object onto the path mesh at the object's
// POSITION and aligns it to the ground.
void RefreshObjectPosition(GameObjectPtr object);
// Removes the object a STAFF object's emitter made (its first linked object),
// without an undo record: the build action that made it is being discarded.
void RemoveEmittedObject(GameObjectPtr staff);
