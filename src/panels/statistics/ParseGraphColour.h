#pragma once
// A series colour of the statistics chart from its six hexadecimal digits
// ("ff8000"): two digits a byte, red, green, blue.

#include <array>
#include <cstdint>
#include <string_view>

using GraphColour = std::array<uint8_t, 3>;

// Digits 0-9, a-f and A-F; anything else, or fewer than six digits, gives white
// with one log entry per such string.
GraphColour ParseGraphColour(std::string_view text);
