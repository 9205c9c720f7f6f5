/*
 * Turns two foci and a bound into a tilted ellipse and gives whole-number ranges that contain it.
 * The constructor derives the centre, half axes and extents once, and the const queries only read
 * them. Ranges are rounded outwards, widened by margin_ and clamped to coordinate limits.
 */
#include "platform/pathfinding/search/FociEllipse.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pathfinding {

namespace {

// The clamp comes first because converting a double beyond int32_t's range is undefined.
int32_t ToCoordinate(double v)
{
    return int32_t(std::clamp(v, double(-2 * kMaxCoordinate), double(2 * kMaxCoordinate)));
}

} // namespace

FociEllipse::FociEllipse(Vec2 p, Vec2 q, double bound)
    : cx_(0.5 * (double(p.x) + q.x)), cy_(0.5 * (double(p.y) + q.y)), a_(0.5 * bound)
{
    const double c = 0.5 * Distance(p, q);
    // (ux, uy) is the unit vector along the long axis; coinciding foci have no direction, so the x
    // axis is taken. Foci (0,0) and (6,0) with bound 10 give c = 3, a_ = 5, b_ = 4.
    const double ux = c > 0.0 ? (double(q.x) - p.x) / (2.0 * c) : 1.0;
    const double uy = c > 0.0 ? (double(q.y) - p.y) / (2.0 * c) : 0.0;
    // A bound shorter than the distance between the foci makes the difference negative; it counts
    // as 0 and b_ becomes 1.
    b_ = std::max(1.0, std::sqrt(std::max(0.0, a_ * a_ - c * c)));
    a_ = std::max(a_, b_);
    halfWidth_ = std::sqrt(a_ * a_ * ux * ux + b_ * b_ * uy * uy);
    halfHeight_ = std::sqrt(a_ * a_ * uy * uy + b_ * b_ * ux * ux);
    lean_ = ux * uy * (a_ * a_ - b_ * b_);
    margin_ = 2.0 + 1e-6 * a_;
}

Box FociEllipse::Bounds() const
{
    return {ToCoordinate(std::floor(cx_ - halfWidth_ - margin_)),
            ToCoordinate(std::floor(cy_ - halfHeight_ - margin_)),
            ToCoordinate(std::ceil(cx_ + halfWidth_ + margin_)),
            ToCoordinate(std::ceil(cy_ + halfHeight_ + margin_))};
}

double FociEllipse::Right(double dy) const
{
    // Solving the ellipse's equation for x at the height dy.
    const double h2 = halfHeight_ * halfHeight_;
    return (dy * lean_ + a_ * b_ * std::sqrt(std::max(0.0, h2 - dy * dy))) / h2;
}

double FociEllipse::Left(double dy) const
{
    const double h2 = halfHeight_ * halfHeight_;
    return (dy * lean_ - a_ * b_ * std::sqrt(std::max(0.0, h2 - dy * dy))) / h2;
}

std::pair<int32_t, int32_t> FociEllipse::Columns(int32_t minY, int32_t maxY) const
{
    const double low = std::max(double(minY) - cy_, -halfHeight_ - margin_);
    const double high = std::min(double(maxY) - cy_, halfHeight_ + margin_);
    if (low > high)
    {
        return {1, 0};
    }
    // Rows in the margin beyond the tips are read at the tip, where the root in Right() and Left()
    // is 0.
    const double from = std::clamp(low, -halfHeight_, halfHeight_);
    const double to = std::clamp(high, -halfHeight_, halfHeight_);
    // The right edge is highest at the rightmost point and falls away from it; the left edge
    // likewise round the leftmost point, which lies opposite.
    const double rightmost = lean_ / halfWidth_;
    const double right =
        rightmost >= from && rightmost <= to ? halfWidth_ : std::max(Right(from), Right(to));
    const double left =
        -rightmost >= from && -rightmost <= to ? -halfWidth_ : std::min(Left(from), Left(to));
    return {ToCoordinate(std::floor(cx_ + left - margin_)),
            ToCoordinate(std::ceil(cx_ + right + margin_))};
}

} // namespace pathfinding
