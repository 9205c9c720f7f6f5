// The search corners of an obstacle field: where they lie and which way they face, also for
// polygons whose edges are too long for the compact record of a corner's neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/pathfinding/ObstacleField.h"

namespace pathfinding {
namespace {

// The tangent test from the outline itself: both neighbours on one side of the line.
bool TangentFromOutline(const std::vector<Vec2>& outline, Vec2 corner, Vec2 from)
{
    const size_t k = size_t(std::find(outline.begin(), outline.end(), corner) - outline.begin());
    const Vec2 prev = outline[(k + outline.size() - 1) % outline.size()];
    const Vec2 next = outline[(k + 1) % outline.size()];
    const int64_t a = Orient(from, corner, prev);
    const int64_t b = Orient(from, corner, next);
    return from == corner || !((a > 0 && b < 0) || (a < 0 && b > 0));
}

TEST(PathfindingField, CornersFaceTheWayTheirPolygonsDo)
{
    // Counter-clockwise: a small square, a long thin wall whose edges pass the compact range,
    // and a triangle reaching far both ways.
    const std::vector<std::vector<Vec2>> polygons{
        {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}},
        {{-60000, 1000}, {60000, 1000}, {60000, 1100}, {-60000, 1100}},
        {{-40000, -3000}, {40000, -2000}, {0, -1500}},
    };
    ObstacleField field;
    for (const auto& polygon : polygons)
    {
        field.AddPolygon(polygon, {0, 0}, nullptr);
    }
    field.Finish(true);
    ASSERT_EQ(field.NodeCount(), 11u);
    const Vec2 probes[] = {{0, 0},         {0, 2000},   {-70000, 1050},  {70000, 0},
                           {100, -100},    {0, -2600},  {-40000, -3000}, {30000, 30000},
                           {-59000, 1200}, {0, -100000}};
    for (size_t i = 0; i < field.NodeCount(); ++i)
    {
        const Vec2 corner = field.NodePoint(i);
        const auto& outline = polygons[size_t(field.Node(i).polygon)];
        ASSERT_NE(std::find(outline.begin(), outline.end(), corner), outline.end());
        for (const Vec2 from : probes)
        {
            EXPECT_EQ(field.NodeTangent(i, from), TangentFromOutline(outline, corner, from))
                << "corner " << corner.x << "," << corner.y << " from " << from.x << "," << from.y;
        }
    }
}

} // namespace
} // namespace pathfinding
