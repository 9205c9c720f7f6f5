#pragma once
// One triangle strip over a grid of vertices: row pairs joined by repeated
// indices, and on request a skirt around the four borders whose extra vertices
// are numbered after the grid's own (left, bottom, right, top; W each).

#include "ai/terrain/IQXGrid2D.h"

#include <cstdint>
#include <vector>

// Fills indices and sets stripLengths to the one length of the strip. A skirt
// needs a square grid (its borders run W vertices on every side); on any other
// grid the request is refused with a log entry and both lists are left empty.
bool BuildGridStrip(const IQXGrid2D<int>& grid, std::vector<int32_t>& stripLengths, bool skirt,
                    std::vector<int32_t>& indices);
