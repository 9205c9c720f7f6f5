#pragma once
// The generators describe the park in metres, which reads naturally (a
// person is 1.8 tall, a cell 2 wide); the game measures its world in
// centimetres (gravity 981, a collision cell 200). Every length the
// generators write goes through these, at the point where it is written.

#include "engine/main/math/NiPoint3.h"

namespace gameassets {

// World units (centimetres) in a metre.
inline constexpr float kUnitsPerMetre = 100.0f;

constexpr float WorldLength(float metres)
{
    return metres * kUnitsPerMetre;
}

inline NiPoint3 WorldPoint(const NiPoint3& metres)
{
    return metres * kUnitsPerMetre;
}

} // namespace gameassets
