#pragma once
// The units of the handheld ("DS") edition's location files: colour channels
// of 0..31, lengths in whole 1/4096 units divided by the DS-to-PC factor, and
// angles in 1/65536 of a full turn. Every conversion holds its result to the
// range of its type, so values a file or a park may hold (huge, infinite,
// undefined) never overflow.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"

#include <array>
#include <cstdint>
#include <string_view>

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

// A park position relative to the terrain centre less the origin, in DS axes
// (x, height, -y) and units: trunc(length * 4096 / F) each.
std::array<int32_t, 3> PositionToDS(const NiPoint3& position, float terrainSize,
                                    const NiPoint3& origin, float factor);
// A DS position back in park axes, relative to the terrain centre.
NiPoint3 PositionFromDS(int32_t a, int32_t b, int32_t c, float factor);
// Radians as 1/65536 of a turn, wrapped into 0..65536 (a full turn stays 65536).
int32_t AngleToDS(float radians);
float AngleFromDS(float value);
// The field of view of a camera zoom: trunc(atan(1 / zoom) * 2 * 65536 / 2pi).
int32_t FovToDS(float zoom);
// The handheld's buttons by name: "left", "up", "right", "down", "a", "b",
// "select", "l", "r", "start", "x", "y" and their Windows key codes; any
// other code is "none", any other name code 0.
String KeyCodeToButtonName(int32_t code);
int32_t ButtonNameToKeyCode(std::string_view name);
} // namespace DSUnits
