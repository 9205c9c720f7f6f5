// Vertices per second of processor skinning (5,000 vertices, 30 bones),
// partitioning a 10,000-triangle skinned mesh, and sorting 5,000 transparent
// geometries by depth.
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/render/NiAlphaAccumulator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiNode.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
// Two of the three benchmarks draw on one skinned grid whose constructor builds the bones,
// weights, skin instance and triangle list before timing starts, so the loops time engine calls on
// finished data. One loop skins the grid into an interleaved buffer, the other splits its
// triangles into partitions. The third benchmark makes its own one-vertex shapes and feeds them to
// an accumulator in the same order on each pass. Items processed are vertices, triangles or shapes
// per pass, which turns the reported rate into a throughput.
constexpr uint32_t Bones = 30;

// A grid of columns x rows vertices along x; each vertex hangs on the two
// bones nearest to its x position.
struct SkinnedGrid
{
    SkinnedGrid(uint32_t columns, uint32_t rows)
    {
        // Google Benchmark may call a benchmark function several times while it looks for an
        // iteration count, so this start-up call is repeated within one process.
        NiMainLibrary::Startup();
        const uint32_t count = columns * rows;
        positions.resize(count);
        normals.resize(count, NiPoint3(0, 0, 1));
        std::vector<NiSkinData::BoneData> boneData(Bones);
        for (uint32_t v = 0; v < count; ++v)
        {
            const float x = static_cast<float>(v % columns) / static_cast<float>(columns);
            positions[v] = NiPoint3(x, static_cast<float>(v / columns), 0.0f);
            // Maps x onto the chain of bones: the whole part picks the lower bone and the fraction
            // is the weight of the next one. Column 50 of 100 has x = 0.5 and slot = 14.5, so
            // bones 14 and 15 get 0.5 each. The two weights of a vertex add up to 1.
            const float slot = x * (Bones - 1);
            const uint32_t first = static_cast<uint32_t>(slot);
            const float blend = slot - static_cast<float>(first);
            boneData[first].m_kWeights.push_back({static_cast<uint16_t>(v), 1.0f - blend});
            if (first + 1 < Bones)
            {
                boneData[first + 1].m_kWeights.push_back({static_cast<uint16_t>(v), blend});
            }
        }
        for (uint32_t r = 0; r + 1 < rows; ++r)
        {
            for (uint32_t c = 0; c + 1 < columns; ++c)
            {
                // Vertex and triangle numbers are cast to 16 bits, so neither columns x rows nor
                // the triangle count may exceed 65,535.
                const auto at = [&](uint32_t cc, uint32_t rr) {
                    return static_cast<uint16_t>(rr * columns + cc);
                };
                // Splits one grid cell along the diagonal from (c + 1, r) to (c, r + 1); both
                // triangles wind the same way.
                triangles.insert(triangles.end(), {at(c, r), at(c + 1, r), at(c, r + 1),
                                                   at(c + 1, r), at(c + 1, r + 1), at(c, r + 1)});
            }
        }
        root = new NiNode;
        std::vector<NiAVObject*> boneObjects;
        for (uint32_t b = 0; b < Bones; ++b)
        {
            NiNode* bone = new NiNode;
            bone->SetTranslate(NiPoint3(0.0f, 0.01f * static_cast<float>(b), 0.0f));
            root->AttachChild(bone);
            boneObjects.push_back(bone);
        }
        root->Update(0.0f);
        data = new NiSkinData(NiXform(), std::move(boneData));
        // Entry b of boneObjects must be the bone that entry b of boneData describes, which is why
        // both follow the same numbering.
        skin = new NiSkinInstance(data, root, std::move(boneObjects));
        // The mesh takes ownership of its arrays, so it gets copies; the benchmarks still read
        // positions and triangles afterwards.
        auto positionCopy = std::make_unique<NiPoint3[]>(count);
        std::copy(positions.begin(), positions.end(), positionCopy.get());
        auto list = std::make_unique<uint16_t[]>(triangles.size());
        std::copy(triangles.begin(), triangles.end(), list.get());
        mesh = new NiTriShapeData(static_cast<uint16_t>(count), std::move(positionCopy), nullptr,
                                  nullptr, nullptr, 0, 0,
                                  static_cast<uint16_t>(triangles.size() / 3), std::move(list));
    }

    std::vector<NiPoint3> positions;
    std::vector<NiPoint3> normals;
    std::vector<uint16_t> triangles;
    // Members are destroyed in reverse order, so skin lets go of data and root before these two
    // references are dropped.
    NiRefPtr<NiNode> root;
    NiRefPtr<NiSkinData> data;
    NiRefPtr<NiSkinInstance> skin;
    NiRefPtr<NiTriShapeData> mesh;
};

void SkinVertices(benchmark::State& state)
{
    SkinnedGrid grid(100, 50);
    const uint32_t count = static_cast<uint32_t>(grid.positions.size());
    // One output vertex takes 32 bytes: the position at offset 0, the normal at offset 12 and 8
    // bytes left unwritten. Vertex 2 thus has its position at byte 64 and its normal at byte 76.
    constexpr uint32_t Stride = 32;
    std::vector<char> buffer(count * Stride);
    auto* out = reinterpret_cast<NiPoint3*>(buffer.data());
    auto* outNormals = reinterpret_cast<NiPoint3*>(buffer.data() + 12);
    for (auto _ : state)
    {
        grid.skin->SkinVertices(grid.positions.data(), grid.normals.data(),
                                static_cast<uint16_t>(count), out, outNormals, nullptr, nullptr,
                                Stride);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SkinVertices);

void MakePartitions(benchmark::State& state)
{
    // 101 x 51 vertices give 100 x 50 x 2 = 10,000 triangles.
    SkinnedGrid grid(101, 51);
    for (auto _ : state)
    {
        // A new partition per pass means that no pass starts from the result of the one before;
        // its allocation is part of the measured time.
        NiRefPtr<NiSkinPartition> partition = new NiSkinPartition;
        benchmark::DoNotOptimize(partition->MakePartitions(*grid.mesh, *grid.data, 4, 4, false));
    }
    state.SetItemsProcessed(state.iterations() * (grid.triangles.size() / 3));
}
BENCHMARK(MakePartitions)->Unit(benchmark::kMillisecond);

void SortTransparentGeometry(benchmark::State& state)
{
    NiMainLibrary::Startup();
    constexpr uint32_t Count = 5000;
    auto one = [] { return std::make_unique<NiPoint3[]>(1); };
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    alpha->SetAlphaBlending(true);
    std::vector<NiRefPtr<NiTriShape>> shapes;
    for (uint32_t i = 0; i < Count; ++i)
    {
        NiTriShape* shape = new NiTriShape(
            new NiTriShapeData(1, one(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr));
        shape->AttachProperty(alpha);
        // The remainder scatters the shapes over 0 to 500 along x, so they are not registered in
        // order of position. Shape 68 lies at 497.08, while shape 69 wraps from 504.39 to 4.39,
        // between shapes 0 and 1.
        shape->SetTranslate(NiPoint3(std::fmod(static_cast<float>(i) * 7.31f, 500.0f), 0, 0));
        shape->Update(0.0f);
        shape->PushPropertiesDown(nullptr);
        shapes.push_back(shape);
    }
    NiRefPtr<NiCamera> camera = new NiCamera;
    NiRefPtr<NiAlphaAccumulator> accumulator = new NiAlphaAccumulator;
    for (auto _ : state)
    {
        accumulator->StartAccumulating(camera);
        for (NiTriShape* shape : shapes)
        {
            accumulator->RegisterObject(shape);
        }
        accumulator->FinishAccumulating();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(SortTransparentGeometry);
} // namespace
