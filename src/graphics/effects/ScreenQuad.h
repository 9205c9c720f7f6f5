#pragma once
// The one textured quad through which the passes draw a whole target.

#include "engine/main/geometry/screen/NiScreenGeometry.h"

#include <cstdint>

// A quad over the pixels (0, 0) to (width, height) with one set of texture
// coordinates from (0, 0) at the top left to (1, 1) at the bottom right, and
// an empty texturing property ready for its input.
NiRefPtr<NiScreenGeometry> CreateScreenQuad(uint32_t width, uint32_t height);
