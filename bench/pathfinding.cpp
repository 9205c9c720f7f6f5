// The pathfinding library on the game's terrain: a 249 x 249-cell ground (49600 units a side,
// 80 x 80 squares of two faces) with 0, 200 or 2000 obstacles in an obstacle set.
// Measures shortest-path queries of about 100 and 5000 units, short collision moves,
// preprocessing a new shape, and the memory of a mesh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/pathfinding/Mesh.h"
#include "platform/pathfinding/PathEngine.h"
#include "platform/pathfinding/PathfindingTestSupport.h"

namespace {

using pathfinding::test::Octagon;
using pathfinding::test::PartitionedSquare;

constexpr int32_t kSide = 49600;

// One terrain with its obstacles and a list of free start and goal pairs.
struct Park
{
    pathfinding::PathEngine engine;
    iMesh* mesh = nullptr;
    iShape* walker = nullptr;
    iContext* context = nullptr;
    std::vector<std::pair<cPosition, cPosition>> queries;

    Park(int obstacles, int length)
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
                set->addAgent(mesh->placeAgent(
                    shape, mesh->positionFor3DPoint(place(random), place(random), 10000000)));
                shape->destroy();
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
};

void BM_ShortestPath(benchmark::State& state)
{
    Park park(int(state.range(0)), int(state.range(1)));
    size_t i = 0;
    int64_t found = 0;
    for (auto _ : state)
    {
        const auto& [start, goal] = park.queries[i++ % park.queries.size()];
        iPath* path = park.mesh->findShortestPath(park.walker, park.context, start, goal);
        if (path != nullptr)
        {
            ++found;
            path->destroy();
        }
        benchmark::DoNotOptimize(path);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["found"] = benchmark::Counter(double(found) / double(state.iterations()));
}
BENCHMARK(BM_ShortestPath)
    ->ArgNames({"obstacles", "length"})
    ->ArgsProduct({{0, 200, 500, 1000, 2000, 4000}, {100, 5000}})
    ->Unit(benchmark::kMicrosecond);

void BM_FirstCollisionStep(benchmark::State& state)
{
    Park park(int(state.range(0)), 30);
    size_t i = 0;
    for (auto _ : state)
    {
        const auto& [start, goal] = park.queries[i++ % park.queries.size()];
        int32_t cell = -1;
        iCollisionResult* result =
            park.mesh->firstCollision(park.walker, park.context, start, goal.x, goal.y, cell);
        if (result != nullptr)
        {
            result->destroy();
        }
        benchmark::DoNotOptimize(cell);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FirstCollisionStep)->ArgName("obstacles")->Arg(0)->Arg(2000);

// Preprocessing one more shape: the mesh walls and the context's obstacles expanded by it.
void BM_PreprocessShape(benchmark::State& state)
{
    Park park(int(state.range(0)), 100);
    int32_t k = 1;
    for (auto _ : state)
    {
        const std::vector<int32_t> octagon = Octagon(1 + k++ % 50);
        iShape* shape = park.engine.newShape(8, octagon.data());
        park.mesh->preprocessCollision(shape, nullptr);
        park.mesh->preprocessPathfinding(shape, nullptr);
        park.context->preparePathfinding(shape);
        state.PauseTiming();
        park.mesh->releasePreprocess(shape);
        shape->destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreprocessShape)
    ->ArgName("obstacles")
    ->Arg(0)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

void BM_BuildTerrainMesh(benchmark::State& state)
{
    pathfinding::PathEngine engine;
    PartitionedSquare square(620, 80);
    const iFaceVertexMesh* meshes[] = {&square};
    size_t bytes = 0;
    for (auto _ : state)
    {
        iMesh* mesh = engine.buildMesh(meshes, 1, nullptr);
        bytes = static_cast<pathfinding::Mesh*>(mesh)->MemoryBytes();
        mesh->destroy();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_BuildTerrainMesh)->Unit(benchmark::kMillisecond);

// Memory of the terrain mesh with its obstacles, 50 preprocessed shapes and prepared contexts.
void BM_MeshMemory(benchmark::State& state)
{
    Park park(int(state.range(0)), 100);
    std::vector<iShape*> shapes;
    for (int32_t k = 1; k <= 50; ++k)
    {
        const std::vector<int32_t> octagon = Octagon(k);
        shapes.push_back(park.engine.newShape(8, octagon.data()));
        park.mesh->preprocessPathfinding(shapes.back(), nullptr);
        park.context->preparePathfinding(shapes.back());
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(static_cast<pathfinding::Mesh*>(park.mesh)->MemoryBytes());
    }
    state.counters["bytes"] = double(static_cast<pathfinding::Mesh*>(park.mesh)->MemoryBytes());
}
BENCHMARK(BM_MeshMemory)->ArgName("obstacles")->Arg(0)->Arg(2000)->Iterations(1);

} // namespace
