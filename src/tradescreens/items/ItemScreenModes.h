#pragma once
// The modes of the item screens, the inventory and the customise screen: 0
// lists every item, 1 to 6 the items of one inventory category, and the
// customise mode what the focused object can take on.

#include <cstdint>

constexpr int32_t kItemScreenCustomizeMode = 7;
constexpr int32_t kItemScreenModeCount = 8;
