// Collision hot paths: nanoseconds per call of each distance routine and of
// the volume tests and contact finds; building an oriented-box tree over 10k
// triangles and finding the contacts of two such trees; a ray pick over a
// 257 x 257 ground cut into 33 x 33 tiles.

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/collision/NiContact.h"
#include "engine/collision/NiSquaredDistance.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiSphereBV.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/picking/NiRayPicker.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {
// Can be called at the start of every benchmark that needs the engine, as the static runs the
// block only once. Init comes last, after both libraries have registered.
void StartEngine()
{
    static const bool started = [] {
        NiMainLibrary::Register();
        NiCollisionLibrary::Register();
        NiStaticDataRegistry::Init();
        return true;
    }();
    (void)started;
}

// 256 random cases, cycled through, so that branches are not all predicted.
struct Shapes
{
    // The fixed seed repeats the same shapes on every run of one build. C++ leaves the order in
    // which arguments are evaluated open, so another compiler may hand the random numbers to
    // different coordinates.
    Shapes()
    {
        std::mt19937 engine(49);
        std::uniform_real_distribution<float> coordinate(-2.0f, 2.0f);
        const auto point = [&] {
            return NiPoint3(coordinate(engine), coordinate(engine), coordinate(engine));
        };
        // The count must stay at 256 to match the mask of 255 in RunDistance, which would
        // otherwise read past the end or leave cases unused.
        for (int i = 0; i < 256; ++i)
        {
            m_kPoints.push_back(point());
            m_kSegments.emplace_back(point(), point());
            m_kTriangles.emplace_back(point(), point(), point());
            m_kFaces.emplace_back(point(), point(), point());
            m_kBoxes.emplace_back(point(), point(), point(), point());
        }
    }
    std::vector<NiPoint3> m_kPoints;
    std::vector<NiLineSegment> m_kSegments;
    std::vector<NiTriangle3> m_kTriangles;
    std::vector<NiParallelogram3> m_kFaces;
    std::vector<NiParallelepiped3> m_kBoxes;
};

// Built on first use and then shared, so every distance routine is measured on the same shapes.
const Shapes& TheShapes()
{
    static const Shapes shapes;
    return shapes;
}

template <class Measure> void RunDistance(benchmark::State& state, Measure measure)
{
    // Fetched before the loop, which keeps building the shapes out of the measured time.
    const Shapes& s = TheShapes();
    size_t i = 0;
    for (auto _ : state)
    {
        // The second index runs through all 256 cases in a different order, because 7 is odd:
        // passes 0, 1 and 37 use cases 3, 10 and 6. The two indexes differ by 6i + 3, an odd
        // number, so they are never equal and no segment is measured against itself.
        benchmark::DoNotOptimize(measure(s, i & 255, (i * 7 + 3) & 255));
        ++i;
    }
}

void BM_PointToSegment(benchmark::State& state)
{
    RunDistance(state, [](const Shapes& s, size_t a, size_t b) {
        // Only receives a result, so it needs no starting value; the same holds for the locals
        // passed in the routines below. The returned distance alone is kept alive for the
        // optimiser.
        float t;
        return NiSquaredDistance::PointToSegment(s.m_kPoints[a], s.m_kSegments[b], t);
    });
}
void BM_SegmentToSegment(benchmark::State& state)
{
    // Both segments come from the same list, which works because RunDistance never passes equal
    // indexes.
    RunDistance(state, [](const Shapes& s, size_t a, size_t b) {
        float p, q;
        return NiSquaredDistance::SegmentToSegment(s.m_kSegments[a], s.m_kSegments[b], p, q);
    });
}
void BM_PointToTriangle(benchmark::State& state)
{
    RunDistance(state, [](const Shapes& s, size_t a, size_t b) {
        float p, q;
        return NiSquaredDistance::PointToTriangle(s.m_kPoints[a], s.m_kTriangles[b], p, q);
    });
}
void BM_PointToParallelogram(benchmark::State& state)
{
    RunDistance(state, [](const Shapes& s, size_t a, size_t b) {
        float p, q;
        return NiSquaredDistance::PointToParallelogram(s.m_kPoints[a], s.m_kFaces[b], p, q);
    });
}
void BM_PointToParallelepiped(benchmark::State& state)
{
    RunDistance(state, [](const Shapes& s, size_t a, size_t b) {
        float p, q, r;
        return NiSquaredDistance::PointToParallelepiped(s.m_kPoints[a], s.m_kBoxes[b], p, q, r);
    });
}
void BM_SegmentToTriangle(benchmark::State& state)
{
    RunDistance(state, [](const Shapes& s, size_t a, size_t b) {
        float p, q, r;
        return NiSquaredDistance::SegmentToTriangle(s.m_kSegments[a], s.m_kTriangles[b], p, q, r);
    });
}
void BM_SegmentToParallelogram(benchmark::State& state)
{
    RunDistance(state, [](const Shapes& s, size_t a, size_t b) {
        float p, q, r;
        return NiSquaredDistance::SegmentToParallelogram(s.m_kSegments[a], s.m_kFaces[b], p, q, r);
    });
}
void BM_TriangleToParallelogram(benchmark::State& state)
{
    RunDistance(state, [](const Shapes& s, size_t a, size_t b) {
        float p, q, r, u;
        return NiSquaredDistance::TriangleToParallelogram(s.m_kTriangles[a], s.m_kFaces[b], p, q, r,
                                                          u);
    });
}
void BM_SegmentToParallelepiped(benchmark::State& state)
{
    RunDistance(state, [](const Shapes& s, size_t a, size_t b) {
        float p, q, r, u;
        return NiSquaredDistance::SegmentToParallelepiped(s.m_kSegments[a], s.m_kBoxes[b], p, q, r,
                                                          u);
    });
}
BENCHMARK(BM_PointToSegment);
BENCHMARK(BM_SegmentToSegment);
BENCHMARK(BM_PointToTriangle);
BENCHMARK(BM_PointToParallelogram);
BENCHMARK(BM_PointToParallelepiped);
BENCHMARK(BM_SegmentToTriangle);
BENCHMARK(BM_SegmentToParallelogram);
BENCHMARK(BM_TriangleToParallelogram);
BENCHMARK(BM_SegmentToParallelepiped);

// Volume pairs by kind: 0 sphere, 1 box, 2 capsule.
std::unique_ptr<NiBoundingVolume> Volume(int kind, const NiPoint3& center)
{
    switch (kind)
    {
    case 0:
        return std::make_unique<NiSphereBV>(1.0f, center);
    case 1: {
        // Only the centre is set; axes and extents stay as the box's constructor leaves them.
        NiOrientedBox box;
        box.m_kCenter = center;
        return std::make_unique<NiBoxBV>(box);
    }
    // Takes kind 2, and would also give a capsule for any other number.
    default:
        return std::make_unique<NiCapsuleBV>(0.5f, 1.5f, center, NiPoint3(0, 0, 1));
    }
}

void BM_VolumeTest(benchmark::State& state)
{
    StartEngine();
    auto a = Volume(static_cast<int>(state.range(0)), NiPoint3::ZERO);
    // The second volume starts 4 units away and moves by -4 in x within the time of 1, ending at
    // (0, 0.5, 0.25), so the pair meets on the way. Two spheres of radius 1 touch when the x
    // distance is about 1.92, at a time near 0.52.
    auto b = Volume(static_cast<int>(state.range(1)), NiPoint3(4, 0.5f, 0.25f));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(
            NiBoundingVolume::Test(1.0f, *a, NiPoint3::ZERO, *b, NiPoint3(-4, 0, 0)));
    }
}
void BM_VolumeFindContact(benchmark::State& state)
{
    StartEngine();
    auto a = Volume(static_cast<int>(state.range(0)), NiPoint3::ZERO);
    auto b = Volume(static_cast<int>(state.range(1)), NiPoint3(4, 0.5f, 0.25f));
    NiContact contact;
    // Asks for normals too, so their cost is part of the result. One contact object is reused for
    // all passes.
    contact.m_bCalcNormals = true;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(NiBoundingVolume::FindContact(1.0f, *a, NiPoint3::ZERO, *b,
                                                               NiPoint3(-4, 0, 0), contact));
    }
}
void BM_VolumeFindTriangleContact(benchmark::State& state)
{
    StartEngine();
    auto a = Volume(static_cast<int>(state.range(0)), NiPoint3::ZERO);
    NiContact contact;
    contact.m_bCalcNormals = true;
    for (auto _ : state)
    {
        // The triangle lies in the plane z = 3 above the volume and moves down by 4, ending at z =
        // -1. The sphere's top at z = 1 is reached at time 0.5.
        benchmark::DoNotOptimize(NiBoundingVolume::FindTriangleContact(
            1.0f, *a, NiPoint3::ZERO, NiPoint3(-4, -4, 3), NiPoint3(4, -4, 3), NiPoint3(0, 4, 3),
            NiPoint3(0, 0, -4), contact));
    }
}
// All nine ordered pairs are run, so sphere against box and box against sphere are measured
// separately.
BENCHMARK(BM_VolumeTest)->ArgsProduct({{0, 1, 2}, {0, 1, 2}});
BENCHMARK(BM_VolumeFindContact)->ArgsProduct({{0, 1, 2}, {0, 1, 2}});
BENCHMARK(BM_VolumeFindTriangleContact)->DenseRange(0, 2);

// A mesh of separate small triangles scattered in a cube (at most 21845).
NiTriShape* ScatteredMesh(uint32_t seed, uint16_t triangles)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<float> place(-20.0f, 20.0f);
    std::uniform_real_distribution<float> corner(-0.5f, 0.5f);
    // Three vertices per triangle have to fit a 16-bit count: 3 * 21845 = 65535 is the largest,
    // and 10,000 triangles use 30,000.
    auto vertices = std::make_unique<NiPoint3[]>(3u * triangles);
    auto list = std::make_unique<uint16_t[]>(3u * triangles);
    for (uint32_t t = 0; t < triangles; ++t)
    {
        const NiPoint3 center(place(engine), place(engine), place(engine));
        for (uint32_t k = 0; k < 3; ++k)
        {
            // Each corner stays within 0.5 of the centre on every axis, so the triangles are small
            // against the 40-unit cube.
            vertices[3 * t + k] = center + NiPoint3(corner(engine), corner(engine), corner(engine));
            // Every index is simply its own position, as no two triangles share a vertex.
            list[3 * t + k] = static_cast<uint16_t>(3 * t + k);
        }
    }
    // Both arrays are handed over to the shape. The callers put the returned pointer in a
    // NiTriShapePtr at once.
    return new NiTriShape(static_cast<uint16_t>(3u * triangles), std::move(vertices), nullptr,
                          nullptr, nullptr, 0, 0, triangles, std::move(list));
}

void BM_TreeBuild10k(benchmark::State& state)
{
    StartEngine();
    NiTriShapePtr mesh = ScatteredMesh(1, 10000);
    mesh->Update(0.0f);
    for (auto _ : state)
    {
        // Not deleted by hand: the data belongs to the mesh's collision object, which is cleared
        // at the end of the pass. The next pass then builds on a mesh without one, and the
        // clearing is timed with the build.
        NiCollisionData* data = new NiCollisionData(mesh);
        data->CreateOBBTree(1);
        benchmark::DoNotOptimize(data->GetOBBTree());
        mesh->SetCollisionObject(nullptr);
    }
}
BENCHMARK(BM_TreeBuild10k)->Unit(benchmark::kMillisecond);

// Does no work for a contact and returns 0 each time, so the time measured is that of the search.
int CountContact(NiCollisionContact&)
{
    return 0;
}

void BM_TreeFindCollisions10k(benchmark::State& state)
{
    StartEngine();
    // Different seeds give different meshes, but both fill the same cube, so the trees overlap
    // throughout and the search has to go deep.
    NiTriShapePtr first = ScatteredMesh(2, 10000);
    NiTriShapePtr second = ScatteredMesh(3, 10000);
    auto* a = new NiCollisionData(first);
    auto* b = new NiCollisionData(second);
    // The meshes are updated and the trees built before the loop, so only the search is timed.
    first->Update(0.0f);
    second->Update(0.0f);
    a->CreateOBBTree(1);
    b->CreateOBBTree(1);
    // Set only on the first mesh's data, whose tree starts the search.
    a->SetCollideCallback(&CountContact);
    for (auto _ : state)
    {
        // Reset for each search, so that no result is carried over from the pass before.
        bool found = false;
        benchmark::DoNotOptimize(a->GetOBBTree()->FindCollisions(b->GetOBBTree(), first, second,
                                                                 first, second, -1, -1, found));
    }
}
BENCHMARK(BM_TreeFindCollisions10k)->Unit(benchmark::kMillisecond);

// 257 x 257 ground vertices as 8 x 8 tiles of 33 x 33 vertices.
NiNode* Ground()
{
    // Room for the 8 x 8 tiles attached below.
    auto* root = new NiNode(64);
    for (int ty = 0; ty < 8; ++ty)
    {
        for (int tx = 0; tx < 8; ++tx)
        {
            auto vertices = std::make_unique<NiPoint3[]>(33 * 33);
            auto list = std::make_unique<uint16_t[]>(32 * 32 * 6);
            for (int y = 0; y < 33; ++y)
            {
                for (int x = 0; x < 33; ++x)
                {
                    // Neighbouring tiles repeat their border: x = 32 in tile 0 and x = 0 in tile 1
                    // both give 32. The height is worked out from these ground coordinates, not
                    // the tile's own, so the borders match without gaps.
                    const float gx = float(tx * 32 + x);
                    const float gy = float(ty * 32 + y);
                    vertices[y * 33 + x] =
                        NiPoint3(gx, gy, 0.1f * std::sin(gx * 0.3f) * std::cos(gy * 0.2f));
                }
            }
            int n = 0;
            for (int y = 0; y < 32; ++y)
            {
                for (int x = 0; x < 32; ++x)
                {
                    // The cell's first corner; c + 1 is its neighbour in the row and c + 33 the
                    // one in the next row. Cell 0 gives triangles 0, 1, 34 and 0, 34, 33, both
                    // wound the same way. The last cell ends at index 1088, the final vertex of
                    // the tile.
                    const auto c = static_cast<uint16_t>(y * 33 + x);
                    for (uint16_t index : {c, uint16_t(c + 1), uint16_t(c + 34), c,
                                           uint16_t(c + 34), uint16_t(c + 33)})
                    {
                        list[n++] = index;
                    }
                }
            }
            root->AttachChild(new NiTriShape(33 * 33, std::move(vertices), nullptr, nullptr,
                                             nullptr, 0, 0, 32 * 32 * 2, std::move(list)));
        }
    }
    // One update of the root after all tiles are attached brings the whole tree up to date before
    // picking.
    root->Update(0.0f);
    return root;
}

void BM_PickGround(benchmark::State& state)
{
    StartEngine();
    NiRayPicker picker;
    // The picker holds the root for the whole run, so the ground is built once and not timed.
    picker.m_spRoot = Ground();
    picker.m_eQueryType = NiRayPicker::QUERY_FIRST;
    std::mt19937 engine(4);
    // Rays start above the ground, which spans 0 to 256, and drift as they fall 50 units: one from
    // (100, 100) comes down near (105, 102.5). Those starting beyond about x = 251 pass the edge
    // and time a miss.
    std::uniform_real_distribution<float> where(1.0f, 255.0f);
    for (auto _ : state)
    {
        // The random starts are drawn inside the timed loop, so two draws are part of each pick's
        // time.
        benchmark::DoNotOptimize(picker.Pick(NiPoint3(where(engine), where(engine), 50.0f),
                                             NiPoint3(0.1f, 0.05f, -1.0f)));
    }
}
BENCHMARK(BM_PickGround)->Unit(benchmark::kMicrosecond);
} // namespace
