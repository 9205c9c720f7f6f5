#pragma once
// A screen or texel rectangle: left and top inside, right and bottom the far edges.

#include <cstdint>

struct GuiRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    void Offset(int32_t dx, int32_t dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }

    bool operator==(const GuiRect&) const = default;
};
