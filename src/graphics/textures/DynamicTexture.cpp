/*
 * Draws a square outline as four connected lines, top, right, bottom and left, each starting at
 * the corner where the one before ended; a negative half draws nothing.
 */
#include "graphics/textures/DynamicTexture.h"

#include <algorithm>
#include <climits>

void DynamicTexture::DrawSquare(int32_t x, int32_t y, int32_t half, uint8_t red, uint8_t green,
                                uint8_t blue)
{
    if (half < 0)
    {
        return;
    }
    // 64-bit corners: a texel near the integer limits must not wrap around.
    const auto clampCorner = [](int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    };
    // With x 5 and half 2 the edges are 3 and 7, five texels across; half 0 puts all four corners
    // on the centre.
    const int32_t left = clampCorner(int64_t(x) - half);
    const int32_t right = clampCorner(int64_t(x) + half);
    const int32_t top = clampCorner(int64_t(y) - half);
    const int32_t bottom = clampCorner(int64_t(y) + half);
    DrawLine(left, top, right, top, red, green, blue);
    DrawLine(right, top, right, bottom, red, green, blue);
    DrawLine(right, bottom, left, bottom, red, green, blue);
    DrawLine(left, bottom, left, top, red, green, blue);
}
