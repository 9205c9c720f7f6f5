#pragma once
// The points whose distances from two foci add up to at most a bound: the region a path search
// with that bound may have to look at. It gives its bounding box and, for a band of rows, the
// columns that hold its part of the band, both a little wide for rounding, so that an exact test
// of each point found decides.
#include <cstdint>
#include <utility>

#include "platform/pathfinding/mesh/Geometry.h"

namespace pathfinding {

class FociEllipse
{
public:
    FociEllipse(Vec2 p, Vec2 q, double bound);

    Box Bounds() const;
    // The x range (both ends in) of the part between the rows, empty when first > second.
    std::pair<int32_t, int32_t> Columns(int32_t minY, int32_t maxY) const;

private:
    // The edge's x offset from the centre at a height dy from it, within the half height.
    double Right(double dy) const;
    double Left(double dy) const;

    double cx_;
    double cy_;
    // The half axes; the short one at least 1, so that a thin ellipse stays wide enough.
    double a_;
    double b_;
    double halfWidth_;
    double halfHeight_;
    // How the right and left edges lean: the rightmost point lies this / halfWidth_ above
    // the centre.
    double lean_;
    double margin_;
};

} // namespace pathfinding
