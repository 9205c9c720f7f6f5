/*
 * Writes the index list row pair by row pair, then appends the four skirt borders to the same
 * strip. Each part leaves the joining indices for the next, so the order of the blocks matters.
 */
#include "environment/ground/BuildGridStrip.h"

#include "core/ErrorImpl.h"

#include <algorithm>

namespace {
// Row-major index, or -1 outside the grid: column 2, row 1 at width 3 gives 5.
int32_t GridStripIndex(int32_t column, int32_t row, int32_t width, int32_t height)
{
    if (column < 0 || column >= width || row < 0 || row >= height)
    {
        return -1;
    }
    return column + row * width;
}
} // namespace

bool BuildGridStrip(const IQXGrid2D<int>& grid, std::vector<int32_t>& stripLengths, bool skirt,
                    std::vector<int32_t>& indices)
{
    const int32_t w = grid.GetWidth();
    const int32_t h = grid.GetHeight();
    indices.clear();
    stripLengths.assign(1, 0);
    if (skirt && w != h)
    {
        // The skirt's right and top borders take W as the row count: on any other
        // grid they would name vertices that do not exist.
        ERRORLOG()
            .At(u"BuildGridStrip", __LINE__)
            .Error(u"A grid skirt needs a square grid (#x#).", w, h);
        stripLengths.clear();
        return false;
    }
    indices.reserve(static_cast<size_t>(std::max(w + 2, 0)) *
                    static_cast<size_t>(std::max(h - 1, 0)));
    for (int32_t r = 0; r + 1 < h; ++r)
    {
        for (int32_t c = 0; c < w; ++c)
        {
            indices.push_back((r + 1) * w + c);
            indices.push_back(r * w + c);
        }
        // Repeating this row's last vertex and the next pair's first makes only zero-area
        // triangles. At w = 3 the first row gives 3,0,4,1,5,2,2,6 and the next starts with 6.
        indices.push_back(r * w + w - 1);
        indices.push_back((r + 2) * w);
    }
    if (!skirt)
    {
        // The last join names a row past the grid. The size check keeps a grid of fewer than two
        // rows from wrapping below zero.
        indices.resize(indices.size() >= 2 ? indices.size() - 2 : 0);
    }
    else
    {
        const int32_t v = w * h;
        if (!indices.empty())
        {
            // The last join is turned to the first skirt vertex instead, 9 on a 3 by 3 grid.
            indices.back() = v;
        }
        auto idx = [w, h](int32_t c, int32_t r) { return GridStripIndex(c, r, w, h); };
        for (int32_t i = 0; i < w; ++i)
        {
            indices.push_back(v + i);
            indices.push_back(idx(0, i));
        }
        indices.push_back(idx(0, w - 1));
        indices.push_back(idx(0, 0));
        // Grid vertices come first here and on the right border, skirt vertices first on the left
        // and top, which keeps the winding equal on all four sides.
        for (int32_t j = 0; j < w; ++j)
        {
            indices.push_back(idx(j, 0));
            indices.push_back(v + w + j);
        }
        indices.push_back(v + 2 * w - 1);
        indices.push_back(idx(w - 1, 0));
        for (int32_t j = 0; j < w; ++j)
        {
            indices.push_back(idx(w - 1, j));
            indices.push_back(v + 2 * w + j);
        }
        indices.push_back(v + 3 * w - 1);
        indices.push_back(v + 3 * w);
        for (int32_t j = 0; j < w; ++j)
        {
            indices.push_back(v + 3 * w + j);
            indices.push_back(idx(j, w - 1));
        }
    }
    // A 3 by 3 grid gives 14 indices without a skirt and 46 with one.
    stripLengths[0] = static_cast<int32_t>(indices.size());
    return true;
}
