#pragma once
// The ids of the objects filed under one cell, in ascending order. Most cells
// hold a few ids or none, and a walker moves to another cell on many steps:
// moving its id between two short sorted lists touches two small blocks instead
// of unlinking and relinking a tree node scattered in the heap.

#include "core/SortedSet.h"

#include <cstdint>

using CellObjectIds = SortedSet<int32_t>;
