#pragma once
// Range-checked reads of the animation code tables. Codes come from save games and peers, so a
// code outside the tables (below 0 or from 700 on) reads as a plain action without forms.

#include "objects/AnimCode.h"

#include <cstdint>

// Whether the code indexes the animation code tables.
bool IsTableAnimCode(int32_t code);
// The water form of the code (stand to wstand, walk to swim, ...); the code itself when it has
// none.
AnimCode WaterAnimCode(AnimCode code);
// The land form of the code, the reverse of the water form plus the flying and climbing forms
// (wstand, fstand to stand; swim, fly, climb to walk; ...); the code itself when it has none.
AnimCode LandAnimCode(AnimCode code);
// The code's fallback animation; stand outside the tables.
AnimCode FallbackAnimCode(AnimCode code);
