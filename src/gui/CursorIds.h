#pragma once
// The cursors the GUI selects in the cursor system.

#include <cstdint>

namespace gui {

constexpr int32_t kCursorStandard = 2;
constexpr int32_t kCursorOver = 3;
constexpr int32_t kCursorPressed = 4;
constexpr int32_t kCursorLoading = 5;

} // namespace gui
