// The search corners of an obstacle field: where they lie and which way they face, also for
// polygons whose edges are too long for the compact record of a corner's neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "platform/pathfinding/search/FociEllipse.h"
#include "platform/pathfinding/search/ObstacleField.h"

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

bool WithinFoci(Vec2 p, Vec2 f, Vec2 g, double bound)
{
    return Distance(p, f) + Distance(p, g) <= bound;
}

TEST(PathfindingField, FociEllipseHoldsEveryPointWithinTheBound)
{
    struct Case
    {
        Vec2 f;
        Vec2 g;
        double margin;
    };
    // Thin and wide, level, steep and slanted, coinciding foci, far from the origin.
    const Case cases[] = {
        {{0, 0}, {5000, 0}, 0.5},        {{0, 0}, {0, -5000}, 30.0},
        {{100, 200}, {3100, 4200}, 0.0}, {{100, 200}, {3100, 4200}, 700.0},
        {{-7, 9}, {-7, 9}, 300.0},       {{60000000, -60000000}, {59990000, -59997000}, 2.0},
    };
    std::mt19937 random(7);
    for (const Case& c : cases)
    {
        const double bound = Distance(c.f, c.g) + c.margin;
        const FociEllipse ellipse(c.f, c.g, bound);
        const Box box = ellipse.Bounds();
        std::uniform_int_distribution<int32_t> x(box.minX - 50, box.maxX + 50);
        std::uniform_int_distribution<int32_t> y(box.minY - 50, box.maxY + 50);
        std::uniform_int_distribution<int32_t> band(0, 400);
        int inside = 0;
        for (int i = 0; i < 200000; ++i)
        {
            // Half of the points on the segment between the foci, where thin ellipses are.
            const double t = std::uniform_real_distribution<double>(0.0, 1.0)(random);
            const Vec2 p = i % 2 == 0 ? Vec2{x(random), y(random)}
                                      : Vec2{int32_t(std::lround(c.f.x + t * (c.g.x - c.f.x))),
                                             int32_t(std::lround(c.f.y + t * (c.g.y - c.f.y)))};
            if (!WithinFoci(p, c.f, c.g, bound))
            {
                continue;
            }
            ++inside;
            ASSERT_TRUE(box.Contains(p)) << p.x << "," << p.y;
            const auto [minX, maxX] = ellipse.Columns(p.y - band(random), p.y + band(random));
            ASSERT_TRUE(minX <= p.x && p.x <= maxX) << p.x << "," << p.y;
        }
        EXPECT_GT(inside, 0);
    }
}

TEST(PathfindingField, CornersOfRowsAreThoseTheColumnsHold)
{
    // Many small squares, so that the corners' grid has many cells.
    ObstacleField field;
    std::mt19937 random(11);
    std::uniform_int_distribution<int32_t> place(-20000, 20000);
    for (int i = 0; i < 600; ++i)
    {
        const Vec2 at{place(random), place(random)};
        const std::vector<Vec2> square{{-40, -40}, {40, -40}, {40, 40}, {-40, 40}};
        field.AddPolygon(square, at, nullptr);
    }
    field.Finish(true);
    const Vec2 f{-15000, -9000};
    const Vec2 g{12000, 14000};
    for (double margin : {500.0, 5000.0})
    {
        const double bound = Distance(f, g) + margin;
        const FociEllipse ellipse(f, g, bound);
        std::set<size_t> seen;
        field.ForEachNodeInRows(
            ellipse.Bounds(),
            [&](int32_t minY, int32_t maxY) { return ellipse.Columns(minY, maxY); },
            [&](size_t index, Vec2 p) {
                EXPECT_EQ(p, field.NodePoint(index));
                EXPECT_TRUE(seen.insert(index).second);
            });
        std::set<size_t> within;
        for (size_t i = 0; i < field.NodeCount(); ++i)
        {
            if (WithinFoci(field.NodePoint(i), f, g, bound))
            {
                within.insert(i);
            }
        }
        EXPECT_TRUE(std::includes(seen.begin(), seen.end(), within.begin(), within.end()));
        // The ellipse lies slanted in its box: the rows leave out corners of the box.
        size_t inBox = 0;
        field.ForEachNodeIn(ellipse.Bounds(), [&](size_t, Vec2) { ++inBox; });
        EXPECT_LT(seen.size(), inBox);
        EXPECT_GT(within.size(), 0u);
    }
}

} // namespace
} // namespace pathfinding
