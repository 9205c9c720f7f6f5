#pragma once
// Exact integer plane geometry for the pathfinding library. Coordinates stay within
// kMaxCoordinate so that every cross product fits in 64 bits and every comparison of two
// ratios fits in 128 bits.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace pathfinding {

// Mesh and position coordinates; shapes are much smaller (kMaxShapeCoordinate).
inline constexpr int32_t kMaxCoordinate = 1 << 26;
inline constexpr int32_t kMaxShapeCoordinate = 1 << 20;

struct Vec2
{
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Vec2&) const = default;
};

inline Vec2 operator+(Vec2 a, Vec2 b)
{
    return {a.x + b.x, a.y + b.y};
}

inline Vec2 operator-(Vec2 a, Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}

inline int64_t Cross(Vec2 a, Vec2 b)
{
    return int64_t(a.x) * b.y - int64_t(a.y) * b.x;
}

inline int64_t Dot(Vec2 a, Vec2 b)
{
    return int64_t(a.x) * b.x + int64_t(a.y) * b.y;
}

// Positive when c lies left of the line a -> b.
inline int64_t Orient(Vec2 a, Vec2 b, Vec2 c)
{
    return Cross(b - a, c - a);
}

inline double Distance(Vec2 a, Vec2 b)
{
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

inline bool InCoordinateRange(int64_t x, int64_t y)
{
    return x >= -kMaxCoordinate && x <= kMaxCoordinate && y >= -kMaxCoordinate &&
           y <= kMaxCoordinate;
}

struct Box
{
    int32_t minX = 0;
    int32_t minY = 0;
    int32_t maxX = -1;
    int32_t maxY = -1;

    bool Empty() const { return maxX < minX || maxY < minY; }
    bool Overlaps(const Box& o) const
    {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
    bool Contains(Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    void Add(Vec2 p);
    Box Grown(int32_t margin) const
    {
        return {minX - margin, minY - margin, maxX + margin, maxY + margin};
    }
};

Box BoxOf(std::span<const Vec2> points);
// Inline: every line query asks for it, often several times.
inline Box BoxOfSegment(Vec2 a, Vec2 b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
// Whether the line through a and b meets the box or touches it: false when the whole box lies
// strictly on one side.
bool LineMeetsBox(Vec2 a, Vec2 b, const Box& box);

// The cell size of a uniform grid over the boxes within the bounds: about one box per cell, at
// most maxSide cells a side, and coarser when boxes spanning many cells would fill it too much.
int32_t GridCellSize(std::span<const Box> boxes, const Box& bounds, int64_t maxSide,
                     int32_t minCell);

// Whether the outline is strictly convex, counter-clockwise, with at least three corners.
bool IsStrictlyConvexCounterClockwise(std::span<const Vec2> polygon);

// The Minkowski sum of two convex counter-clockwise polygons (either may be a segment given as
// two points), counter-clockwise without collinear corners.
std::vector<Vec2> MinkowskiSum(std::span<const Vec2> a, std::span<const Vec2> b);

// Tests on the open inside of a convex counter-clockwise polygon.
bool PointInside(std::span<const Vec2> polygon, Vec2 p);
bool SegmentEntersInside(std::span<const Vec2> polygon, Vec2 a, Vec2 b);

// Where a segment that enters the polygon's inside first does so, as the ratio num / den of
// its length (negative when a is inside already), and through which edge (corner index of the
// edge's start).
struct Entry
{
    int64_t num = 0;
    int64_t den = 1;
    int32_t edge = -1;
};
Entry FirstEntry(std::span<const Vec2> polygon, Vec2 a, Vec2 b);
bool EntryBefore(const Entry& lhs, const Entry& rhs);

} // namespace pathfinding
