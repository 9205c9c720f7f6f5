#pragma once
// Conversions between the display options' texts and renderer settings.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

// "none" 0, "simple" 1, "2x" to "16x" 2 to 16, anything else 0.
int32_t ParseAntialiasing(std::string_view text);
// 0 stays 0, 1 ("simple") becomes the top bit alone, 2 to 16 stay.
uint32_t AntialiasingToMultisample(int32_t antialiasing);
// 1 "simple", 2 to 16 "<n>x", anything else "none".
String AntialiasingName(int32_t multisampleKind);
// Lower-cased: "none" 0, "bilinear" 1, "trilinear" 2, anything else 1.
int32_t ParseTextureFilter(std::string_view text);
// The decimal number after the first "x" is removed: "8x" and "8" give 8.
int32_t ParseAnisotropy(std::string_view text);
// A number read as the readers of the options do: 0 when nothing parses, and
// for a float also when the text is no finite float ("nan", "inf", "1e39").
int32_t ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
// "1" true; "0" and every other text false.
bool ParseFlag(std::string_view text);
