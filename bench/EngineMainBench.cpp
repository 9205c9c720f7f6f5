// NIF objects loaded per second from a 10,000-object file, container node
// allocations per second, and the hot maths routines.
#include "engine/main/math/NiMath.h"
#include "engine/main/math/NiRotQuat.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/object/NiMapTpl.h"
#include "engine/main/object/NiPtrListTpl.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/stream/NiSceneStream.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
// 10,000 objects: materials carrying names, each a root.
std::vector<char> TenThousandObjectFile()
{
    // The load and save benchmarks start the library only through this call, so it has to stay
    // ahead of the first object made here.
    NiMainLibrary::Startup();
    NiSceneStream stream;
    for (int i = 0; i < 10000; ++i)
    {
        auto* material = new NiMaterialProperty;
        // Odd numbers become bark and even ones leaf, 5,000 of each, so the file repeats two names
        // while the shineness differs from object to object.
        material->SetName(i % 2 ? "bark" : "leaf");
        material->SetShineness(static_cast<float>(i));
        stream.AddRoot(material);
    }
    std::unique_ptr<char[]> data;
    uint32_t size = 0;
    stream.SaveToBuffer(data, size);
    // The bytes are copied out because the buffer is released when data goes out of scope on
    // return.
    return std::vector<char>(data.get(), data.get() + size);
}

void BM_NifLoad10000Objects(benchmark::State& state)
{
    // A function-local static is built once per process, so the file is not made again when the
    // library calls this function repeatedly to settle on an iteration count.
    static const std::vector<char> file = TenThousandObjectFile();
    for (auto _ : state)
    {
        // The stream lives for one iteration, so making and destroying it is timed together with
        // the load.
        NiSceneStream stream;
        const bool loaded = stream.LoadFromBuffer(file.data(), static_cast<uint32_t>(file.size()));
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_NifLoad10000Objects)->Unit(benchmark::kMillisecond);

void BM_NifSave10000Objects(benchmark::State& state)
{
    static const std::vector<char> file = TenThousandObjectFile();
    // This stream outlives the loop and supplies the same roots to each new stream. An iteration
    // therefore times adding 10,000 roots as well as writing them, but not creating the materials.
    NiSceneStream loaded;
    loaded.LoadFromBuffer(file.data(), static_cast<uint32_t>(file.size()));
    for (auto _ : state)
    {
        NiSceneStream stream;
        for (uint32_t i = 0; i < loaded.GetRootCount(); ++i)
        {
            stream.AddRoot(loaded.GetRootAt(i));
        }
        std::unique_ptr<char[]> data;
        uint32_t size = 0;
        benchmark::DoNotOptimize(stream.SaveToBuffer(data, size));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_NifSave10000Objects)->Unit(benchmark::kMillisecond);

void BM_ListNodeAllocations(benchmark::State& state)
{
    // All 1,000 entries point to this one int, so no element is allocated and the cost measured is
    // that of the list itself.
    int element = 0;
    for (auto _ : state)
    {
        NiPtrListTpl<int*> list;
        for (int i = 0; i < 1000; ++i)
        {
            list.AddTail(&element);
        }
        list.RemoveAll();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ListNodeAllocations);

void BM_MapNodeAllocations(benchmark::State& state)
{
    // Unlike the list above, the map is made once and reused. RemoveAll at the end of a round
    // empties it, so the next round inserts keys 0 to 999 anew instead of overwriting them.
    NiMapTpl<uint32_t, uint32_t> map(257);
    for (auto _ : state)
    {
        for (uint32_t i = 0; i < 1000; ++i)
        {
            map.SetAt(i, i);
        }
        map.RemoveAll();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MapNodeAllocations);

void BM_TransformPoints(benchmark::State& state)
{
    // Called ahead of the loop so that selecting the routines is not part of the measured time.
    NiSelectTransformRoutines();
    NiXform xform;
    xform.m_Rotate.SetFromAnglesXYZ(0.1f, 0.2f, 0.3f);
    xform.m_fScale = 1.5f;
    // The point count is narrowed to 16 bits in the call below, so this size must stay at or under
    // 65,535; 4,096 fits.
    std::vector<NiPoint3> source(4096, NiPoint3(1, 2, 3));
    std::vector<NiPoint3> destination(source.size());
    for (auto _ : state)
    {
        NiTransformPoints(static_cast<uint16_t>(source.size()), source.data(), destination.data(),
                          xform);
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_TransformPoints);

void BM_Slerp(benchmark::State& state)
{
    NiRotQuat p, q;
    p.FromAngleAxis(0.2f, NiPoint3(0, 1, 0));
    q.FromAngleAxis(1.4f, NiPoint3(1, 0, 0));
    float t = 0.0f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(NiRotQuat::Slerp(t, p, q));
        // The blend factor moves on by 0.001 per iteration and returns to 0 once it has passed 1,
        // so successive calls get different inputs over a cycle of roughly 1,000 steps.
        t = t > 1.0f ? 0.0f : t + 0.001f;
    }
}
BENCHMARK(BM_Slerp);
} // namespace
