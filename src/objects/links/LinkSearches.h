#pragma once
// Searches that follow object links from object to object, and the walk of a
// position along a track of linked pieces. A track piece is an object with
// the end points FRONTTRANSLATION and BACKTRANSLATION. The searches and the
// walk run in loops with their own bookkeeping, so a long track or a damaged
// link graph costs neither stack depth nor an endless walk.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"

#include <cstdint>
#include <set>

class GameObjectManager;

// Whether the object closes a ring of at least three linked objects, each
// with its flag set. An object already entered is not entered again, so a
// loop elsewhere in the graph ends the search.
bool IsLinkedRing(GameObjectPtr object, HashKey key);

// Adds every id reachable over links from the object with that id. The
// starting id is added only when a neighbour leads back to it.
void CollectLinkedGroup(uint32_t id, std::set<uint32_t>& visited, const GameObjectManager& manager);
// The same, passing only through objects whose record name begins with the
// prefix; nothing when the starting object's name does not.
void CollectLinkedGroupByRecordPrefixById(uint32_t id, std::set<uint32_t>& visited,
                                          const WString& prefix);

// Which track ends of A and B meet (|dx| and |dy| below 1): 2 front-front,
// 1 front-back, 3 back-front, 4 back-back, tried in that order; 0 none.
int32_t GetTouchingEnds(GameObjectPtr a, GameObjectPtr b);

// Moves the position by distance along the piece, from front to back (back
// to front when reverse), passing on over links to the successor (or the
// predecessor when the move runs backwards) as far as it takes. The id of the
// piece reached; 0 when the track ends first, the position then at its end, and
// 0 after 10,000 pieces more than the distance's units.
uint32_t MoveAlongLinkedObjects(GameObjectPtr object, HashKey key, float distance,
                                NiPoint3& position, bool reverse);
