// Our shortest paths beside a navigation-mesh query (Recast/Detour) on the same terrain and
// obstacles, for the same start and goal pairs. Built only where Recast/Detour is installed.
// Detour's mesh is made with cells of 20 units, watershed regions and the obstacles grown by the
// walker's radius;
// its query finds the polygons of both ends, the corridor between them and the straight path
// through it. The counters give both times per query (thread processor time, same run) and their
// ratio (ours / Detour's), and our time per obstacle in the region a search may have to look at.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "ReferenceTiming.h"
#include "pathfinding_park.h"

namespace {

using pathfinding::bench::BenchPark;

constexpr float kCell = 20.0f;
// The walker octagon of size 3 reaches this far from its centre.
constexpr float kWalkerRadius = 9.85f;

class DetourPark
{
public:
    explicit DetourPark(const BenchPark& park)
    {
        rcContext context(false);
        const float side = float(pathfinding::bench::kSide);
        const float bmin[3] = {0.0f, -2.0f, 0.0f};
        const float bmax[3] = {side, 8.0f, side};
        const int cells = int(std::ceil(side / kCell));
        rcHeightfield* solid = rcAllocHeightfield();
        rcCreateHeightfield(&context, *solid, cells, cells, bmin, bmax, kCell, 1.0f);
        const float ground[12] = {0, 0, 0, 0, 0, side, side, 0, side, side, 0, 0};
        const int triangles[6] = {0, 1, 2, 0, 2, 3};
        const unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
        rcRasterizeTriangles(&context, ground, 4, triangles, areas, 2, *solid);
        rcCompactHeightfield* compact = rcAllocCompactHeightfield();
        rcBuildCompactHeightfield(&context, 3, 1, *solid, *compact);
        rcFreeHeightField(solid);
        for (const auto& outline : park.outlines)
        {
            float verts[12];
            for (size_t c = 0; c < 4; ++c)
            {
                verts[3 * c] = float(outline[c].x);
                verts[3 * c + 1] = 0.0f;
                verts[3 * c + 2] = float(outline[c].y);
            }
            rcMarkConvexPolyArea(&context, verts, 4, -2.0f, 8.0f, RC_NULL_AREA, *compact);
        }
        rcErodeWalkableArea(&context, int(std::ceil(kWalkerRadius / kCell)), *compact);
        rcBuildDistanceField(&context, *compact);
        rcBuildRegions(&context, *compact, 0, 8, 20);
        rcContourSet* contours = rcAllocContourSet();
        rcBuildContours(&context, *compact, 1.3f, 0, *contours);
        rcPolyMesh* polys = rcAllocPolyMesh();
        rcBuildPolyMesh(&context, *contours, 6, *polys);
        for (int i = 0; i < polys->npolys; ++i)
        {
            polys->flags[i] = 1;
        }
        dtNavMeshCreateParams params{};
        params.verts = polys->verts;
        params.vertCount = polys->nverts;
        params.polys = polys->polys;
        params.polyAreas = polys->areas;
        params.polyFlags = polys->flags;
        params.polyCount = polys->npolys;
        params.nvp = polys->nvp;
        // The ground is flat: Detour makes the height detail from the polygons themselves.
        rcVcopy(params.bmin, polys->bmin);
        rcVcopy(params.bmax, polys->bmax);
        params.walkableHeight = 3.0f;
        params.walkableRadius = kWalkerRadius;
        params.walkableClimb = 1.0f;
        params.cs = kCell;
        params.ch = 1.0f;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        built_ = dtCreateNavMeshData(&params, &data, &size);
        polygons_ = polys->npolys;
        rcFreePolyMesh(polys);
        rcFreeContourSet(contours);
        rcFreeCompactHeightfield(compact);
        mesh_ = dtAllocNavMesh();
        built_ = built_ && dtStatusSucceed(mesh_->init(data, size, DT_TILE_FREE_DATA));
        query_ = dtAllocNavMeshQuery();
        built_ = built_ && dtStatusSucceed(query_->init(mesh_, 65535));
        filter_.setIncludeFlags(1);
    }

    ~DetourPark()
    {
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
    }
    DetourPark(const DetourPark&) = delete;
    DetourPark& operator=(const DetourPark&) = delete;

    bool Built() const { return built_; }
    int Polygons() const { return polygons_; }

    // The straight path's corner count, 0 when there is none.
    int Path(const cPosition& from, const cPosition& to)
    {
        const float start[3] = {float(from.x), 0.0f, float(from.y)};
        const float goal[3] = {float(to.x), 0.0f, float(to.y)};
        const float extents[3] = {2.0f * kCell, 4.0f, 2.0f * kCell};
        dtPolyRef startRef = 0;
        dtPolyRef goalRef = 0;
        query_->findNearestPoly(start, extents, &filter_, &startRef, nullptr);
        query_->findNearestPoly(goal, extents, &filter_, &goalRef, nullptr);
        if (startRef == 0 || goalRef == 0)
        {
            return 0;
        }
        int corridorSize = 0;
        query_->findPath(startRef, goalRef, start, goal, &filter_, corridor_, &corridorSize,
                         kCorridor);
        int corners = 0;
        query_->findStraightPath(start, goal, corridor_, corridorSize, straight_, nullptr, nullptr,
                                 &corners, kStraight);
        return corners;
    }

private:
    static constexpr int kCorridor = 4096;
    static constexpr int kStraight = 512;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    bool built_ = false;
    int polygons_ = 0;
    dtPolyRef corridor_[kCorridor];
    float straight_[3 * kStraight];
};

// Each iteration answers every pair with ours, then every pair with Detour, each pass timed on
// the thread's processor time; the per-query times are the medians of the passes.
void BM_PathVsDetour(benchmark::State& state)
{
    BenchPark park(int(state.range(0)), int(state.range(1)));
    auto detour = std::make_unique<DetourPark>(park);
    if (!detour->Built())
    {
        state.SkipWithError("Detour's navigation mesh could not be built");
        return;
    }
    int64_t found = 0;
    int64_t detourFound = 0;
    ReferenceTiming timing;
    for (auto _ : state)
    {
        timing.TimeMeasured([&] {
            for (const auto& [start, goal] : park.queries)
            {
                iPath* path = park.mesh->findShortestPath(park.walker, park.context, start, goal);
                if (path != nullptr)
                {
                    ++found;
                    path->destroy();
                }
            }
        });
        timing.TimeReference([&] {
            for (const auto& [start, goal] : park.queries)
            {
                const int corners = detour->Path(start, goal);
                detourFound += corners > 0 ? 1 : 0;
                benchmark::DoNotOptimize(corners);
            }
        });
    }
    const double queries = double(park.queries.size());
    const double oursUs = 1e6 * timing.MeasuredMedian() / queries;
    const double theirsUs = 1e6 * timing.ReferenceMedian() / queries;
    state.counters["ours_us"] = oursUs;
    state.counters["detour_us"] = theirsUs;
    state.counters["ratio"] = oursUs / theirsUs;
    // Our cost per obstacle of the searched region stays flat as the obstacles grow when the
    // search grows at most linearly with them.
    const double region = park.ObstaclesInSearchRegion();
    state.counters["region_obstacles"] = region;
    state.counters["ours_ns_per_region_obstacle"] = region > 0.0 ? 1e3 * oursUs / region : 0.0;
    const double asked = double(state.iterations()) * queries;
    state.counters["found"] = double(found) / asked;
    state.counters["detour_found"] = double(detourFound) / asked;
    state.counters["detour_polys"] = detour->Polygons();
}
BENCHMARK(BM_PathVsDetour)
    ->ArgNames({"obstacles", "length"})
    ->ArgsProduct({{0, 200, 500, 1000, 2000, 4000}, {5000}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
