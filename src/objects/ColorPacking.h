#pragma once
// A colour with alpha packed into 32 bits, 8 bits per channel: alpha in the
// top byte, then red, green, blue. A channel becomes channel x 255 truncated
// toward zero and reduced to its low 8 bits, so values above 1 wrap.

#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiColorA.h"

#include <cstdint>

uint32_t PackColor(const NiColorA& color);
// Each byte times the single-precision 1/255; the first drops the alpha byte.
NiColor UnpackColor(uint32_t packed);
NiColorA UnpackColorA(uint32_t packed);
