#pragma once
// The benchmark terrain of the pathfinding library: a 249 x 249-cell ground (49600 units a
// side, 80 x 80 squares of two faces) with turned rectangles as obstacles in an obstacle set,
// and free start and goal pairs of about one length.
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "platform/pathfinding/PathEngine.h"
#include "platform/pathfinding/PathfindingTestSupport.h"
#include "platform/pathfinding/mesh/Mesh.h"

namespace pathfinding::bench {

using pathfinding::test::Octagon;
using pathfinding::test::PartitionedSquare;

constexpr int32_t kSide = 49600;

// One terrain with its obstacles and a list of free start and goal pairs.
struct BenchPark
{
    pathfinding::PathEngine engine;
    iMesh* mesh = nullptr;
    iShape* walker = nullptr;
    iContext* context = nullptr;
    std::vector<std::pair<cPosition, cPosition>> queries;
    // The obstacles' outlines where they stand, counter-clockwise.
    std::vector<std::array<Vec2, 4>> outlines;

    BenchPark(int obstacles, int length)
    {
        PartitionedSquare square(620, 80);
        const iFaceVertexMesh* meshes[] = {&square};
        const char* const attributes[] = {"allowCollisionWithoutPreprocess", "true", nullptr};
        mesh = engine.buildMesh(meshes, 1, attributes);
        const std::vector<int32_t> octagon = Octagon(3);
        walker = engine.newShape(8, octagon.data());
        mesh->preprocessCollision(walker, nullptr);
        mesh->preprocessPathfinding(walker, nullptr);
        iObstacleSet* set = mesh->newObstacleSet();
        context = mesh->newContext();
        context->addObstacleSet(set);
        std::mt19937 random(uint32_t(obstacles * 7 + length));
        std::uniform_int_distribution<int> place(500, kSide - 500);
        std::uniform_int_distribution<int> size(50, 500);
        std::uniform_real_distribution<double> turn(0.0, 2 * M_PI);
        for (int i = 0; i < obstacles; ++i)
        {
            // Rectangles turned at random, as the game's buildings and fences are.
            const double a = turn(random);
            const double w = size(random);
            const double h = size(random) / 4 + 10;
            const double corners[4][2] = {{w, h}, {w, -h}, {-w, -h}, {-w, h}};
            int32_t outline[8];
            for (int c = 0; c < 4; ++c)
            {
                outline[2 * c] = int32_t(corners[c][0] * std::cos(a) + corners[c][1] * std::sin(a));
                outline[2 * c + 1] =
                    int32_t(-corners[c][0] * std::sin(a) + corners[c][1] * std::cos(a));
            }
            if (iShape* shape = engine.newShape(4, outline))
            {
                const cPosition at =
                    mesh->positionFor3DPoint(place(random), place(random), 10000000);
                set->addAgent(mesh->placeAgent(shape, at));
                shape->destroy();
                outlines.push_back({});
                for (int c = 0; c < 4; ++c)
                {
                    outlines.back()[size_t(3 - c)] = {at.x + outline[2 * c],
                                                      at.y + outline[2 * c + 1]};
                }
            }
        }
        context->preparePathfinding(walker);
        std::uniform_real_distribution<double> heading(0.0, 2 * M_PI);
        while (queries.size() < 64)
        {
            const cPosition start =
                mesh->positionFor3DPoint(place(random), place(random), 10000000);
            const double a = heading(random);
            const cPosition goal =
                mesh->positionFor3DPoint(start.x + int32_t(length * std::cos(a)),
                                         start.y + int32_t(length * std::sin(a)), 10000000);
            if (goal.cell != -1 && !mesh->testPointCollision(walker, context, start) &&
                !mesh->testPointCollision(walker, context, goal))
            {
                queries.emplace_back(start, goal);
            }
        }
    }

    // The obstacles a search of the query may have to look at, on average: those with a corner
    // inside the ellipse round start and goal whose points are no farther from both together
    // than the shortest path is long. A search never needs to go beyond it.
    double ObstaclesInSearchRegion() const
    {
        int64_t total = 0;
        for (const auto& [start, goal] : queries)
        {
            iPath* path = mesh->findShortestPath(walker, context, start, goal);
            if (path == nullptr)
            {
                continue;
            }
            const double length = path->length() + 1.0;
            path->destroy();
            auto within = [&, start = start, goal = goal](Vec2 p) {
                return std::hypot(double(p.x) - start.x, double(p.y) - start.y) +
                           std::hypot(double(p.x) - goal.x, double(p.y) - goal.y) <=
                       length;
            };
            for (const auto& outline : outlines)
            {
                total += std::any_of(outline.begin(), outline.end(), within) ? 1 : 0;
            }
        }
        return double(total) / double(queries.size());
    }
};

} // namespace pathfinding::bench
