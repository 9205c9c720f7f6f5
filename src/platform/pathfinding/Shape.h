#pragma once
// An agent shape: a convex outline around the agent's position.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/pathfinding/PathEngineInterface.h"
#include "platform/pathfinding/mesh/Geometry.h"

namespace pathfinding {

class PathEngine;

class Shape final : public iShape
{
public:
    // Convex, clockwise, at least three corners, the origin strictly inside, coordinates within
    // kMaxShapeCoordinate.
    static bool IsValid(int32_t vertexCount, const int32_t* coords);

    Shape(PathEngine& engine, uint32_t id, int32_t vertexCount, const int32_t* coords);
    ~Shape() override;

    void destroy() override;
    int32_t size() const override { return int32_t(given_.size()); }
    void vertex(int32_t index, int32_t& x, int32_t& y) const override;

    uint32_t Id() const { return id_; }
    // Counter-clockwise outline, and the outline turned through half a turn (-S), which
    // expands obstacles for this shape.
    std::span<const Vec2> Outline() const { return outline_; }
    std::span<const Vec2> Reflected() const { return reflected_; }
    const Box& Bounds() const { return bounds_; }
    // The largest distance of a corner from the origin along either axis.
    int32_t Reach() const;

private:
    PathEngine& engine_;
    uint32_t id_;
    std::vector<Vec2> given_;
    std::vector<Vec2> outline_;
    std::vector<Vec2> reflected_;
    Box bounds_;
};

} // namespace pathfinding
