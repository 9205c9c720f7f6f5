/*
 * Reads a path's positions and measures its length; an index past the end gives a default
 * position.
 */
#include "platform/pathfinding/search/Path.h"

#include <cmath>
#include <limits>

namespace pathfinding {

cPosition Path::position(uint32_t index) const
{
    return index < positions_.size() ? positions_[index] : cPosition{};
}

uint32_t Path::length() const
{
    double total = 0.0;
    for (size_t i = 1; i < positions_.size(); ++i)
    {
        // Widening to double first keeps the difference of far-apart coordinates from overflowing.
        total += std::hypot(double(positions_[i].x) - positions_[i - 1].x,
                            double(positions_[i].y) - positions_[i - 1].y);
    }
    // Saturates, else truncates: 1.41 gives 1.
    return total >= double(std::numeric_limits<uint32_t>::max())
               ? std::numeric_limits<uint32_t>::max()
               : uint32_t(total);
}

} // namespace pathfinding
