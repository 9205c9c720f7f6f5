#pragma once
// The units of the handheld ("DS") edition's location files: colour channels
// of 0..31, lengths in whole 1/4096 units divided by the DS-to-PC factor, and
// angles in 1/65536 of a full turn. Every conversion holds its result to the
// range of its type, so values a file or a park may hold (huge, infinite,
// undefined) never overflow.

#include <cstdint>

namespace DSUnits {
// A 0..255 byte as a 0..31 channel: floor(b * 31 / 255 + 0.5).
uint8_t ReduceChannel(uint8_t byte);
// A channel read from a file (its low byte) back to 0..255; values above 31
// count as 31.
uint8_t ExpandChannel(uint32_t channel);
// trunc(value) held to the signed 32-bit range; 0 for an undefined value.
int32_t TruncateToInt(float value);
// value * F * 4096 * (1 / F), truncated: a direction component.
int32_t DirectionComponent(float value, float factor);
// v * F * (1 / 4096) * (1 / F): a direction component read back.
float DirectionFromFixed(int32_t fixed, float factor);
} // namespace DSUnits
