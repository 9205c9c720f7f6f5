#pragma once
// Carrying one segment's colour, jambs and panels along the fence it belongs
// to. Segments are chained through LINKEDOBJECTS; the segments of one fence
// share the record name up to its first "_", and jamb and panel parts differ
// only in "_j_" against "_f_".

#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"

struct NiColorA;

// FENCE, JAMBLESSRAIL or JAMB is set; with withGate, GATE counts as well.
bool IsFenceSegment(const GameObject& object, bool withGate);
// Sets the colour on every segment of the object's fence.
void ApplyColorToChain(GameObjectPtr object, const NiColorA& color, HashKey key);
// Gives every other segment of the fence the object's attached parts and texture.
void RebuildFenceAttachments(GameObjectPtr object);
// Removes every object of the object's child, limb and layer lists.
void RemoveAttachedObjects(GameObject& object);
