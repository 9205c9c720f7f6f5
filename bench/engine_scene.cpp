// Scene-graph hot paths: the update and cull passes over a large tree, ray
// picks against many triangles, and saving scenes of 1k, 10k and 30k objects
// to NIF bytes, with the time per object compared with that of a 1k scene.

#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/picking/NiPickWalk.h"
#include "engine/main/scene/picking/NiRayPicker.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiByteStream.h"
#include "support/NullRenderer.h"

#include "ReferenceTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
// A leaf standing in for geometry: a grid of triangles in its model space
// and a bound around them; it counts how often it is seen.
class BenchLeaf : public NiAVObject
{
public:
    BenchLeaf(uint32_t columns = 1, uint32_t rows = 1)
    {
        for (uint32_t y = 0; y <= rows; ++y)
        {
            for (uint32_t x = 0; x <= columns; ++x)
            {
                m_kPositions.emplace_back(static_cast<float>(x), static_cast<float>(y), 0.0f);
            }
        }
        const auto row = static_cast<uint16_t>(columns + 1);
        for (uint16_t y = 0; y < rows; ++y)
        {
            for (uint16_t x = 0; x < columns; ++x)
            {
                const auto corner = static_cast<uint16_t>(y * row + x);
                // Counter-clockwise seen from +z, so rays from above hit fronts.
                for (uint16_t index :
                     {corner, static_cast<uint16_t>(corner + 1),
                      static_cast<uint16_t>(corner + row + 1), corner,
                      static_cast<uint16_t>(corner + row + 1), static_cast<uint16_t>(corner + row)})
                {
                    m_kTriangles.push_back(index);
                }
            }
        }
        m_kModelBound.ComputeFromData(static_cast<int32_t>(m_kPositions.size()),
                                      m_kPositions.data());
    }

    void ComputeWorldBound() override { m_kWorldBound.Transform(m_kModelBound, m_kWorld); }
    void OnVisible(NiCamera&) override { ++m_uiSeen; }

    NiPickTriangleSource Source() const
    {
        NiPickTriangleSource source;
        source.m_pkPositions = m_kPositions.data();
        source.m_uiVertexCount = static_cast<uint32_t>(m_kPositions.size());
        source.m_pusTriangles = m_kTriangles.data();
        source.m_uiTriangleCount = static_cast<uint32_t>(m_kTriangles.size() / 3);
        return source;
    }

    std::vector<NiPoint3> m_kPositions;
    std::vector<uint16_t> m_kTriangles;
    NiSphereBound m_kModelBound;
    uint64_t m_uiSeen = 0;
};

bool PickBenchLeaf(const NiPoint3& origin, const NiPoint3& direction, NiRayPicker& picker,
                   NiAVObject& object)
{
    auto* leaf = dynamic_cast<BenchLeaf*>(&object);
    return leaf && NiPickWalk::PickTriangles(origin, direction, picker, *leaf, leaf->Source());
}

// 8,000 interior nodes, five children each, breadth first, and 2,000 leaves
// under the last level, spread over a 200 x 200 area.
NiNodePtr BuildTree()
{
    NiNodePtr root = new NiNode;
    std::vector<NiNode*> nodes{root};
    for (size_t parent = 0; nodes.size() < 8000; ++parent)
    {
        for (int i = 0; i < 5 && nodes.size() < 8000; ++i)
        {
            auto* node = new NiNode;
            nodes[parent]->AttachChild(node);
            nodes.push_back(node);
        }
    }
    for (uint32_t i = 0; i < 2000; ++i)
    {
        auto* leaf = new BenchLeaf;
        leaf->SetTranslate(
            NiPoint3(static_cast<float>(i % 50) * 4.0f, static_cast<float>(i / 50) * 4.0f, 0.0f));
        nodes[nodes.size() - 1 - i]->AttachChild(leaf);
    }
    return root;
}

void BM_UpdateAndCull(benchmark::State& state)
{
    NiMainLibrary::Startup();
    NiRefPtr<NullRenderer> renderer = new NullRenderer;
    NiNodePtr root = BuildTree();
    NiCameraPtr camera = new NiCamera;
    camera->SetRenderer(renderer);
    camera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.375f, -0.375f, 1.0f, 1000.0f, false));
    camera->SetTranslate(NiPoint3(100, 80, 150));
    camera->Update(0.0f);
    camera->LookAt(NiPoint3(100, 80, 0), NiPoint3(0, 1, 0));
    float time = 0.0f;
    for (auto _ : state)
    {
        root->Update(time);
        root->Cull(*camera);
        time += 0.016f;
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_UpdateAndCull)->Unit(benchmark::kMillisecond);

void BM_PickTriangles(benchmark::State& state)
{
    NiMainLibrary::Startup();
    NiPickWalk::SetGeometryPicker(&PickBenchLeaf);
    // 100 leaves of 1,000 triangles each (25 x 20 squares), laid out 10 x 10.
    NiNodePtr root = new NiNode;
    uint64_t triangles = 0;
    for (uint32_t i = 0; i < 100; ++i)
    {
        auto* leaf = new BenchLeaf(25, 20);
        triangles += leaf->Source().m_uiTriangleCount;
        leaf->SetTranslate(
            NiPoint3(static_cast<float>(i % 10) * 25.0f, static_cast<float>(i / 10) * 20.0f, 0.0f));
        root->AttachChild(leaf);
    }
    root->Update(0.0f);
    NiRayPicker picker;
    picker.m_spRoot = root.Get();
    uint32_t ray = 0;
    for (auto _ : state)
    {
        const float x = static_cast<float>(ray % 250);
        const float y = static_cast<float>((ray * 7) % 200);
        benchmark::DoNotOptimize(
            picker.Pick(NiPoint3(x + 0.3f, y + 0.6f, 50.0f), NiPoint3(0, 0, -1)));
        ++ray;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["triangles"] = static_cast<double>(triangles);
    NiPickWalk::SetGeometryPicker(nullptr);
}
BENCHMARK(BM_PickTriangles);

// A scene of exactly count objects: ten materials shared by every node, and
// nodes under a root, a hundred to a branch.
NiNodePtr BuildSaveScene(uint32_t count)
{
    constexpr uint32_t Materials = 10;
    std::vector<NiRefPtr<NiMaterialProperty>> materials;
    for (uint32_t i = 0; i < Materials; ++i)
    {
        materials.push_back(new NiMaterialProperty);
        materials.back()->SetShineness(static_cast<float>(i));
    }
    NiNodePtr root = new NiNode;
    NiNode* branch = nullptr;
    for (uint32_t i = 1; i + Materials < count; ++i)
    {
        auto* node = new NiNode;
        node->AttachProperty(materials[i % Materials]);
        if (!branch || branch->GetChildCount() == 100)
        {
            branch = node;
            root->AttachChild(node);
        }
        else
        {
            branch->AttachChild(node);
        }
    }
    return root;
}

// Takes a save's bytes as a file would, without growing memory, so the time
// is the save's own; it keeps the object count from the header.
class SaveSink : public NiByteStream
{
public:
    bool IsGood() const override { return true; }
    uint32_t Read(void*, uint32_t) override { return 0; }
    uint32_t Write(const void* buffer, uint32_t bytes) override
    {
        const auto* in = static_cast<const uint8_t*>(buffer);
        for (size_t at = std::max(m_uiSize, m_uiCountOffset);
             at < std::min(m_uiSize + bytes, m_uiCountOffset + 4); ++at)
        {
            m_uiObjects |= uint32_t(in[at - m_uiSize]) << (8 * (at - m_uiCountOffset));
        }
        m_uiSize += bytes;
        return bytes;
    }

    uint32_t m_uiObjects = 0;

private:
    const size_t m_uiCountOffset = std::strlen(NiSceneStream::HeaderText) + 8;
    size_t m_uiSize = 0;
};

// The objects in a save, or 0 when it failed.
uint32_t SaveObjects(NiNode* scene)
{
    NiSceneStream stream;
    stream.AddRoot(scene);
    SaveSink sink;
    return stream.SaveToStream(&sink) ? sink.m_uiObjects : 0;
}

// Saves a scene of the argument's object count, with a 1k-object scene saved
// beside it in every iteration as the reference for the time per object.
void BM_SaveNif(benchmark::State& state)
{
    constexpr uint32_t ReferenceCount = 1000;
    NiMainLibrary::Startup();
    const auto count = static_cast<uint32_t>(state.range(0));
    NiNodePtr scene = BuildSaveScene(count);
    NiNodePtr reference = BuildSaveScene(ReferenceCount);
    ReferenceTiming timing;
    for (auto _ : state)
    {
        uint32_t saved = 0;
        uint32_t referenceSaved = 0;
        timing.TimeMeasured([&] { saved = SaveObjects(scene); });
        timing.TimeReference([&] { referenceSaved = SaveObjects(reference); });
        if (saved != count || referenceSaved != ReferenceCount)
        {
            state.SkipWithError("a save failed or holds the wrong number of objects");
            return;
        }
    }
    const double perObject = timing.MeasuredMedian() / count;
    state.counters["us/object"] = perObject * 1.0e6;
    state.counters["vs_1k"] = perObject / (timing.ReferenceMedian() / ReferenceCount);
}
BENCHMARK(BM_SaveNif)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
} // namespace
