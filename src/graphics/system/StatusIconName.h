#pragma once
// The texture names of the object status icons.

#include <cstdint>
#include <string_view>

// 1 "happy" to 9 "narcotized"; any other kind gives the empty name.
std::u16string_view GetStatusIconName(int32_t kind);
