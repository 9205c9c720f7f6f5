#pragma once
// A value of the terrain's vertex grid at a point of a finer mesh (each grid
// cell split into L x L quads): the grid value itself on grid points, else a
// blend of the cell, its right, upper and upper-right neighbours. A neighbour
// beyond the last column or row is the cell itself.

#include <cstdint>

struct GroundCellBlend
{
    int32_t cell;
    int32_t right;
    int32_t up;
    int32_t upRight;
    float fx;
    float fy;

    // Mesh point (gx, gy) at resolution L on a grid of n x n vertices.
    static GroundCellBlend At(int32_t gx, int32_t gy, int32_t level, int32_t n)
    {
        const int32_t cx = gx / level;
        const int32_t cy = gy / level;
        const int32_t cell = cx + cy * n;
        const int32_t right = cx + 1 < n ? cell + 1 : cell;
        const int32_t up = cy + 1 < n ? cell + n : cell;
        const int32_t upRight = cx + 1 < n ? up + 1 : up;
        return {cell,
                right,
                up,
                upRight,
                static_cast<float>(gx % level) / static_cast<float>(level),
                static_cast<float>(gy % level) / static_cast<float>(level)};
    }

    bool OnGridPoint() const { return fx == 0.0f && fy == 0.0f; }

    // Smoothstep weight of the height and normal blends.
    static float Smooth(float f) { return 3.0f * f * f - 2.0f * f * f * f; }
    static float Linear(float f) { return f; }

    // value(cell) blended with the weight function along x and y.
    template <typename T, typename Value, typename Weight> T Blend(Value value, Weight weight) const
    {
        const float hx = weight(fx);
        const float hy = weight(fy);
        const T left = value(cell) * (1.0f - hy) + value(up) * hy;
        const T right_ = value(right) * (1.0f - hy) + value(upRight) * hy;
        return left * (1.0f - hx) + right_ * hx;
    }
};
