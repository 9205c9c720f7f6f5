#pragma once
// Links: a symmetric relation between two game objects, kept in each object's
// LINKEDOBJECTS (the partners' ids, in the order the links were made) and,
// where the object has it, LINKEDDIRECTIONS (one bool per partner). When A is
// linked to B, B lists A with direction true and A lists B with direction
// false: in a track linked piece to next piece, a piece's successor is its
// link with direction false and its predecessor its link with direction true.
//
// The lists hold ids: a removed partner leaves its id behind until an unlink
// drops it, and every lookup goes through the object manager. A flag of an
// object is set when its bool variable under the key exists and is true.

#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableTypes.h"

#include <cstdint>
#include <optional>

// One side only: A's id into, or out of, B's lists.
void LinkOneWay(GameObjectPtr a, GameObjectPtr b, bool direction);
void UnlinkOneWay(GameObjectPtr a, GameObjectPtr b);

void LinkObjects(GameObjectPtr a, GameObjectPtr b);
void LinkObjectsById(uint32_t a, uint32_t b);
void UnlinkAllObjects(GameObjectPtr object);
void UnlinkAllObjectsById(uint32_t id);
// Unlinks the object from every partner whose flag is set.
void UnlinkObjectsWithFlag(GameObjectPtr object, HashKey key);
// Every entry of oldObject's id in the object's list becomes newObject's id.
void ReplaceLinkedId(GameObjectPtr object, GameObjectPtr oldObject, GameObjectPtr newObject);
// B takes over all of A's links, and A is left without links. A link between
// A and B is dropped rather than turned into a link of B with itself.
void TransferLinks(GameObjectPtr a, GameObjectPtr b);
void TransferLinksById(uint32_t a, uint32_t b);

// The raw list, ids of removed objects included.
uint32_t GetLinkedObjectCount(GameObjectPtr object);
uint32_t GetLinkedObjectCountById(uint32_t id);
uint32_t GetLinkedObjectId(GameObjectPtr object, uint32_t index);
uint32_t GetLinkedObjectIdById(uint32_t id, uint32_t index);

// The n-th (from 0) existing partner whose flag is set; 0 when there are not that many.
uint32_t FindLinkedObjectWithFlag(GameObjectPtr object, HashKey key, int32_t n);
uint32_t FindLinkedObjectWithFlagById(uint32_t id, HashKey key);
uint32_t CountLinkedObjectsWithFlag(GameObjectPtr object, HashKey key);
// The first partner with that direction whose flag is set; 0 when none or
// when the object keeps no directions.
uint32_t FindLinkedObjectWithFlagInDirection(GameObjectPtr object, HashKey key, bool direction);
uint32_t FindLinkedObjectWithFlagInDirectionById(uint32_t id, HashKey key, bool direction);
// Appends the partners that have a bool variable under the key, whatever its value.
void CollectLinkedObjectsWithVariable(GameObjectPtr object, HashKey key, STDvector<uint32_t>& ids);
void CollectLinkedObjectsWithVariableById(uint32_t id, HashKey key, STDvector<uint32_t>& ids);

// How two pieces meet, by their end points (FRONTTRANSLATION, BACKTRANSLATION) in the plane,
// tested in this order: 2 front at front, 1 front at back, 3 back at front, 4 back at back;
// ends meet when both |dx| and |dy| are below 1. 0 when apart or when either is null.
int32_t GetConnectionKind(const GameObjectPtr& a, const GameObjectPtr& b);

// Where a rail added to the piece starts: its FRONTTRANSLATION; none when the piece has no front.
std::optional<NiPoint3> FindRailFront(const GameObject& piece);
