#pragma once
// The need codes an object's current activity satisfies, in ascending order
// and each once. The need controller fills it anew for every object on every
// update; the sorted list keeps its storage between them, where a node set
// allocated each code it held.

#include "core/SortedSet.h"
#include "objects/NeedCode.h"

using NeedCodeSet = SortedSet<NeedCode>;
