#pragma once
// The bits of the application's special-flag word that name its network role.

#include <cstdint>

inline constexpr uint32_t kClientRole = 2;
inline constexpr uint32_t kLocationServiceRole = 4;
