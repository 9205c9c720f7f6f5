/*
 * Exact integer tests on points, boxes and convex outlines, and the sum of two outlines. Nearly
 * everything rests on the sign of Orient: positive is left of a line, and zero, on the line,
 * counts as outside for the polygon tests, so touching an outline does not enter it.
 * SegmentEntersInside tells whether a segment gets in, and FirstEntry then tells where, as a ratio
 * that EntryBefore compares without dividing.
 */
#include "platform/pathfinding/mesh/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pathfinding {

void Box::Add(Vec2 p)
{
    // The sides of an empty box are placeholders that would pull the result towards the origin, so
    // the first point replaces them.
    if (Empty())
    {
        *this = {p.x, p.y, p.x, p.y};
        return;
    }
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
}

Box BoxOf(std::span<const Vec2> points)
{
    Box box;
    for (Vec2 p : points)
    {
        box.Add(p);
    }
    return box;
}

bool LineMeetsBox(Vec2 a, Vec2 b, const Box& box)
{
    bool left = false;
    bool right = false;
    for (const Vec2 corner : {Vec2{box.minX, box.minY}, Vec2{box.maxX, box.minY},
                              Vec2{box.minX, box.maxY}, Vec2{box.maxX, box.maxY}})
    {
        const int64_t o = Orient(a, b, corner);
        // A corner on the line counts for both sides, which makes a mere touch a meeting.
        left |= o >= 0;
        right |= o <= 0;
    }
    return left && right;
}

int32_t GridCellSize(std::span<const Box> boxes, const Box& bounds, int64_t maxSide,
                     int32_t minCell)
{
    const int64_t width = int64_t(bounds.maxX) - bounds.minX + 1;
    const int64_t height = int64_t(bounds.maxY) - bounds.minY + 1;
    const int64_t count = int64_t(boxes.size());
    // Starts near the square root of the count: 100 boxes give 11 cells a side, and bounds 1000
    // wide and no higher then give cells of 91, rounded up so that 11 of them span the whole.
    int64_t side = std::clamp<int64_t>(int64_t(std::sqrt(double(count))) + 1, 1, maxSide);
    for (;;)
    {
        const int64_t cell =
            std::max<int64_t>((std::max(width, height) + side - 1) / side, minCell);
        int64_t entries = 0;
        for (const Box& b : boxes)
        {
            // Counts the cells each box would be listed in. For 100 boxes and 11 cells a side the
            // limit is 8 * (100 + 121) = 1768 entries; beyond it the side is halved, down to 1 at
            // the latest, which ends the loop.
            entries += ((int64_t(b.maxX) - bounds.minX) / cell -
                        (int64_t(b.minX) - bounds.minX) / cell + 1) *
                       ((int64_t(b.maxY) - bounds.minY) / cell -
                        (int64_t(b.minY) - bounds.minY) / cell + 1);
        }
        if (side == 1 || entries <= 8 * (count + side * side))
        {
            return int32_t(std::min<int64_t>(cell, INT32_MAX));
        }
        side /= 2;
    }
}

namespace {

// 0 for directions in [0, pi), 1 for [pi, 2 pi).
int HalfPlane(Vec2 e)
{
    return (e.y > 0 || (e.y == 0 && e.x > 0)) ? 0 : 1;
}

// Orders directions by angle from the positive x axis. The cross product decides only within one
// half-plane, where two directions are less than pi apart.
bool AngleLess(Vec2 e, Vec2 f)
{
    const int he = HalfPlane(e);
    const int hf = HalfPlane(f);
    return he < hf || (he == hf && Cross(e, f) > 0);
}

} // namespace

bool IsStrictlyConvexCounterClockwise(std::span<const Vec2> polygon)
{
    const size_t n = polygon.size();
    if (n < 3)
    {
        return false;
    }
    // Every corner turns left and the edge directions wind around exactly once.
    int wraps = 0;
    for (size_t i = 0; i < n; ++i)
    {
        Vec2 a = polygon[i];
        Vec2 b = polygon[(i + 1) % n];
        Vec2 c = polygon[(i + 2) % n];
        if (Orient(a, b, c) <= 0)
        {
            return false;
        }
        // The angle falls back once per full turn. A square's edges at 0, 90, 180 and 270 degrees
        // do so only from 270 to 0, while a five-pointed star turns left at every corner but winds
        // twice and is refused.
        if (AngleLess(c - b, b - a))
        {
            ++wraps;
        }
    }
    return wraps == 1;
}

namespace {

// From the lowest corner, leftmost on a tie, a counter-clockwise outline's edges run in order of
// angle from 0, so both outlines of a sum can be merged from there.
size_t LowestIndex(std::span<const Vec2> p)
{
    size_t best = 0;
    for (size_t i = 1; i < p.size(); ++i)
    {
        if (p[i].y < p[best].y || (p[i].y == p[best].y && p[i].x < p[best].x))
        {
            best = i;
        }
    }
    return best;
}

} // namespace

std::vector<Vec2> MinkowskiSum(std::span<const Vec2> a, std::span<const Vec2> b)
{
    const size_t n = a.size();
    const size_t m = b.size();
    std::vector<Vec2> raw;
    if (n == 0 || m == 0)
    {
        return raw;
    }
    const size_t ia = LowestIndex(a);
    const size_t ib = LowestIndex(b);
    auto at = [](std::span<const Vec2> p, size_t start, size_t k) {
        return p[(start + k) % p.size()];
    };
    raw.reserve(n + m);
    size_t i = 0;
    size_t j = 0;
    while (i < n || j < m)
    {
        raw.push_back(at(a, ia, i) + at(b, ib, j));
        const int64_t turn =
            Cross(at(a, ia, i + 1) - at(a, ia, i), at(b, ib, j + 1) - at(b, ib, j));
        // The edge with the smaller angle goes next. The checks on i and j come first because a
        // finished outline wraps round to its first edge, whose turn means nothing. Parallel edges
        // advance together: lengths 2 and 3 become one edge of 5.
        if (j == m || (i < n && turn > 0))
        {
            ++i;
        }
        else if (i == n || turn < 0)
        {
            ++j;
        }
        else
        {
            ++i;
            ++j;
        }
    }
    // Drop corners on a straight run so that every corner turns.
    std::vector<Vec2> out;
    out.reserve(raw.size());
    const size_t r = raw.size();
    for (size_t k = 0; k < r; ++k)
    {
        Vec2 prev = raw[(k + r - 1) % r];
        Vec2 next = raw[(k + 1) % r];
        if (raw[k] == prev)
        {
            continue;
        }
        if (Orient(prev, raw[k], next) != 0)
        {
            out.push_back(raw[k]);
        }
    }
    return out;
}

bool PointInside(std::span<const Vec2> polygon, Vec2 p)
{
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i)
    {
        if (Orient(polygon[i], polygon[(i + 1) % n], p) <= 0)
        {
            return false;
        }
    }
    return n >= 3;
}

bool SegmentEntersInside(std::span<const Vec2> polygon, Vec2 a, Vec2 b)
{
    // Separating axes: the polygon's edges and the segment's own line.
    const size_t n = polygon.size();
    if (n < 3)
    {
        return false;
    }
    for (size_t i = 0; i < n; ++i)
    {
        Vec2 v = polygon[i];
        Vec2 w = polygon[(i + 1) % n];
        // Both ends on or outside one edge's line: that edge separates the segment from the
        // inside.
        if (Orient(v, w, a) <= 0 && Orient(v, w, b) <= 0)
        {
            return false;
        }
    }
    // Having passed every edge, a single point is strictly inside; it has no line to test against.
    if (a == b)
    {
        return true;
    }
    bool left = false;
    bool right = false;
    for (Vec2 v : polygon)
    {
        // The segment's line must have corners strictly on both sides, so one that only grazes a
        // corner or runs along an edge does not enter.
        const int64_t o = Orient(a, b, v);
        left |= o > 0;
        right |= o < 0;
    }
    return left && right;
}

// Expects a segment that does enter the inside. For the square from (0, 0) to (10, 10) and a
// segment from (-5, 5) to (15, 5), the left edge gives f0 = -50 and a rate of 200, so the entry is
// 50 / 200, a quarter of the way.
Entry FirstEntry(std::span<const Vec2> polygon, Vec2 a, Vec2 b)
{
    // Inside means left of every edge: f_i(t) = orient(v_i, w_i, a) + t * cross(e_i, b - a) > 0.
    // The entry is the latest crossing of an edge the segment moves inwards over.
    const size_t n = polygon.size();
    const Vec2 d = b - a;
    Entry best;
    bool found = false;
    int32_t nearestEdge = 0;
    int64_t nearest = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < n; ++i)
    {
        Vec2 v = polygon[i];
        Vec2 w = polygon[(i + 1) % n];
        const int64_t f0 = Orient(v, w, a);
        const int64_t rate = Cross(w - v, d);
        if (rate > 0)
        {
            Entry e{-f0, rate, int32_t(i)};
            if (!found || EntryBefore(best, e))
            {
                best = e;
                found = true;
            }
        }
        if (f0 < nearest)
        {
            nearest = f0;
            nearestEdge = int32_t(i);
        }
    }
    // A segment of no length inside the polygon: name the edge nearest to it.
    return found ? best : Entry{-1, 1, nearestEdge};
}

bool EntryBefore(const Entry& lhs, const Entry& rhs)
{
    // Multiplying across keeps the order because both denominators are positive. The comparison is
    // strict, so FirstEntry keeps the earlier edge on a tie.
    return static_cast<__int128>(lhs.num) * rhs.den < static_cast<__int128>(rhs.num) * lhs.den;
}

} // namespace pathfinding
