/*
 * Holds a convex outline around the origin in the given order, reversed and reflected through the
 * origin, and tells the engine when it goes away.
 */
#include "platform/pathfinding/Shape.h"

#include <algorithm>
#include <cstdlib>

#include "platform/pathfinding/PathEngine.h"

namespace pathfinding {

namespace {

// Reads the vertices backwards, which turns clockwise input counter-clockwise.
std::vector<Vec2> CounterClockwise(int32_t vertexCount, const int32_t* coords)
{
    std::vector<Vec2> outline;
    for (int32_t i = vertexCount - 1; i >= 0; --i)
    {
        outline.push_back({coords[2 * i], coords[2 * i + 1]});
    }
    return outline;
}

} // namespace

bool Shape::IsValid(int32_t vertexCount, const int32_t* coords)
{
    if (coords == nullptr || vertexCount < 3 || vertexCount > 1024)
    {
        return false;
    }
    for (int32_t i = 0; i < 2 * vertexCount; ++i)
    {
        // Widened first, since the absolute value of the smallest 32-bit integer overflows.
        if (std::abs(int64_t(coords[i])) > kMaxShapeCoordinate)
        {
            return false;
        }
    }
    const std::vector<Vec2> outline = CounterClockwise(vertexCount, coords);
    return IsStrictlyConvexCounterClockwise(outline) && PointInside(outline, Vec2{0, 0});
}

// Checks nothing itself, so the coordinates must have passed IsValid.
Shape::Shape(PathEngine& engine, uint32_t id, int32_t vertexCount, const int32_t* coords)
    : engine_(engine), id_(id), outline_(CounterClockwise(vertexCount, coords))
{
    for (int32_t i = 0; i < vertexCount; ++i)
    {
        given_.push_back({coords[2 * i], coords[2 * i + 1]});
    }
    for (Vec2 v : outline_)
    {
        // Negating both axes is a half turn, so the order stays counter-clockwise.
        reflected_.push_back({-v.x, -v.y});
    }
    bounds_ = BoxOf(outline_);
}

Shape::~Shape()
{
    engine_.NoteShapeGone(id_);
}

void Shape::destroy()
{
    engine_.ReleaseShape(this);
}

void Shape::vertex(int32_t index, int32_t& x, int32_t& y) const
{
    // Indices follow the caller's order, not the reversed outline.
    if (index < 0 || index >= size())
    {
        x = 0;
        y = 0;
        return;
    }
    x = given_[size_t(index)].x;
    y = given_[size_t(index)].y;
}

int32_t Shape::Reach() const
{
    // Bounds of -20 to 30 and -10 to 15 give 30.
    return std::max({-bounds_.minX, -bounds_.minY, bounds_.maxX, bounds_.maxY});
}

} // namespace pathfinding
