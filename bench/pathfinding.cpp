// The pathfinding library on the game's terrain: a 249 x 249-cell ground (49600 units a side,
// 80 x 80 squares of two faces) with 0 to 4000 obstacles in an obstacle set.
// Measures shortest-path queries of about 100 and 5000 units, short collision moves,
// preprocessing a new shape, and the memory of a mesh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "pathfinding_park.h"

namespace {

using pathfinding::bench::BenchPark;
using pathfinding::test::Octagon;
using pathfinding::test::PartitionedSquare;

void BM_ShortestPath(benchmark::State& state)
{
    BenchPark park(int(state.range(0)), int(state.range(1)));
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
    BenchPark park(int(state.range(0)), 30);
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
    BenchPark park(int(state.range(0)), 100);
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
    BenchPark park(int(state.range(0)), 100);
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
