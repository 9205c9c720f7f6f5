#pragma once
// Stream fields of the properties (see NiFieldList.h).

#include "engine/main/stream/NiFieldList.h"

#include <cstdint>

// A property's flags as files before 10.0.1.2 keep them, in the block every
// property starts with: the bits within Mask.
template <uint16_t Mask> uint16_t NiLegacyPropertyFlags(const NiSceneStream& stream)
{
    return static_cast<uint16_t>(stream.GetLegacyPropertyFlags() & Mask);
}

// The refusal of a file whose property holds a mode beyond the mode's names.
inline constexpr const char* NiUnknownPropertyMode = "a property holds an unknown mode";
