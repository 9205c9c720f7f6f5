#pragma once
// The actors standing in the ground cells under a box around an object: the
// triggers and doors ask who is near before testing each one exactly.

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <set>

// The box of the full size `extents` is centred on the object's TRANSLATION
// plus `offset` and turned by its heading (ROTATION z); the ids the cell
// partition lists in the cells under it are added to out, its actors when
// `actors`, its obstacles when `obstacles`. False for a null object or when
// the terrain finds no cells for the box.
bool CollectObjectsInBox(GameObjectPtr object, const NiPoint3& extents, const NiPoint3& offset,
                         std::set<int32_t>& out, bool actors, bool obstacles);
