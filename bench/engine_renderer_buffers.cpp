// The renderer's buffer and texture paths on the recording device: 5,000
// shared-pool allocate/free pairs, dynamic ring appends, packing 1,000 and
// 65,000 vertices with 1 to 8 texture sets and as skinned partitions, and
// making source textures of 256 to 2048 texels a side with their mipmaps.
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "engine/renderer/dx9/buffers/NiDX9DedicatedBufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9DynamicBufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9VertexBufferManager.h"
#include "engine/renderer/dx9/buffers/NiDX9VertexPool.h"
#include "engine/renderer/dx9/textures/NiDX9SourceTextureData.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A device whose call list is emptied as the benchmark goes, so that it does
// not grow with the iterations.
struct BenchDevice
{
    // The device starts with the one reference that this struct owns and gives back in its
    // destructor. The benchmarks declare their BenchDevice first, so the pools, groups and
    // managers built on the device are destroyed before that reference is dropped.
    BenchDevice() : device(new RecordingDevice9) {}
    ~BenchDevice() { device->Release(); }
    void Forget() { device->GetLog().ClearCalls(); }

    RecordingDevice9* device;
};

void BM_PoolAllocateFreePairs(benchmark::State& state)
{
    BenchDevice bench;
    NiDX9VertexPool pool(bench.device, D3DFVF_XYZ, D3DUSAGE_WRITEONLY);
    constexpr int kPairs = 5000;
    std::vector<std::pair<IDirect3DVertexBuffer9*, uint32_t>> spaces(kPairs);
    for (auto _ : state)
    {
        for (int i = 0; i < kPairs; ++i)
        {
            // Sizes run from 256 to 4,095 bytes in a scattered but repeatable order: i = 0 asks
            // for 256, i = 1 for 353 and i = 40 for 296, since 40 * 97 = 3,880 wraps to 40.
            const uint32_t size = 256 + (static_cast<uint32_t>(i) * 97) % 3840;
            // The buffer and the offset written to second identify the space together. Both must
            // be kept, because Free below takes the pair.
            spaces[i].first = pool.Allocate(size, false, spaces[i].second);
        }
        // Every other space first, then the rest, so chunks hold holes.
        for (int pass = 0; pass < 2; ++pass)
        {
            // Pass 0 frees spaces 0, 2, 4 and so on to 4,998, pass 1 frees 1 to 4,999. In the
            // second pass the spaces allocated just before and after each one are therefore
            // already free.
            for (int i = pass; i < kPairs; i += 2)
            {
                pool.Free(spaces[i].first, spaces[i].second);
                spaces[i].first->Release();
            }
        }
        // The clear is inside the timed loop, but happens only once per 5,000 pairs.
        bench.Forget();
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_PoolAllocateFreePairs);

void BM_RingAppends(benchmark::State& state)
{
    BenchDevice bench;
    NiDX9DynamicBufferGroup group(bench.device, 0);
    NiDX9GeometryBufferData* data = group.CreateData(0, D3DPT_TRIANGLELIST);
    data->SetFVF(D3DFVF_XYZ);
    // Three floats of position make 12 bytes, so the stride has to change together with the FVF
    // above.
    data->SetStride(0, 12);
    uint32_t vertices = 0;
    for (auto _ : state)
    {
        // The count goes through 4 to 63 and starts again, so appends vary from 48 to 756 bytes.
        // Despite its name, vertices counts iterations.
        data->SetVertexCount(4 + (vertices++ % 60));
        benchmark::DoNotOptimize(group.AllocateStream(0, *data));
    }
    // The data came from this group and goes back to it while the group still exists.
    group.ReleaseData(data);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RingAppends);

// Makes a shape that is meant for packing, not for looking at: its single triangle has three zero
// indices, because make_unique clears the array. The texture coordinates hold sets entries per
// vertex, up to 520,000 for 65,000 vertices with 8 sets.
NiRefPtr<NiTriShapeData> MakeBenchShape(uint16_t vertices, uint16_t sets)
{
    auto positions = std::make_unique<NiPoint3[]>(vertices);
    auto normals = std::make_unique<NiPoint3[]>(vertices);
    auto colors = std::make_unique<NiColorA[]>(vertices);
    auto uv = std::make_unique<NiTexCoordPair[]>(size_t{vertices} * sets);
    for (uint32_t v = 0; v < vertices; ++v)
    {
        positions[v] = NiPoint3(static_cast<float>(v), 1.0f, 2.0f);
        normals[v] = NiPoint3(0.0f, 0.0f, 1.0f);
        colors[v] = NiColorA(0.5f, 0.25f, 1.0f, 1.0f);
    }
    return new NiTriShapeData(vertices, std::move(positions), std::move(normals), std::move(colors),
                              std::move(uv), sets, 0, 1, std::make_unique<uint16_t[]>(3));
}

void BM_PackGeometry(benchmark::State& state)
{
    BenchDevice bench;
    NiDX9DedicatedBufferGroup group(bench.device, 0);
    NiDX9VertexBufferManager manager(bench.device, 8);
    // Both arguments are narrowed to 16 bits, so a vertex count above 65,535 would wrap: 70,000
    // would become 4,464.
    NiRefPtr<NiTriShapeData> shape = MakeBenchShape(static_cast<uint16_t>(state.range(0)),
                                                    static_cast<uint16_t>(state.range(1)));
    NiDX9GeometryBufferData* data = group.CreateData(0, D3DPT_TRIANGLELIST);
    for (auto _ : state)
    {
        // CHANGE_ALL asks for every part of the vertex again on each iteration, although the shape
        // itself stays the same.
        benchmark::DoNotOptimize(
            manager.PackGeometry(*shape, nullptr, NiDX9VertexBufferManager::CHANGE_ALL, *data));
        bench.Forget();
    }
    group.ReleaseData(data);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PackGeometry)->ArgsProduct({{1000, 65000}, {1, 2, 4, 8}});

void BM_PackSkinnedPartition(benchmark::State& state)
{
    BenchDevice bench;
    NiDX9DedicatedBufferGroup group(bench.device, 0);
    NiDX9VertexBufferManager manager(bench.device, 8);
    const auto vertices = static_cast<uint16_t>(state.range(0));
    NiRefPtr<NiTriShapeData> shape = MakeBenchShape(vertices, 1);
    NiSkinPartition::PartitionRecord partition;
    partition.m_usVertices = vertices;
    partition.m_usBonesPerVertex = 4;
    // Four weights of 0.25 add up to 1 for each vertex.
    partition.m_pfWeights.assign(size_t{vertices} * 4, 0.25f);
    for (uint16_t v = 0; v < vertices; ++v)
    {
        // The map runs backwards, so partition vertex 0 takes shape vertex 999 of 1,000 and the
        // last takes vertex 0. Packing must follow the map and cannot copy the shape's arrays
        // straight through.
        partition.m_pusVertexMap.push_back(static_cast<uint16_t>(vertices - 1 - v));
    }
    NiDX9GeometryBufferData* data = group.CreateData(0, D3DPT_TRIANGLELIST);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(manager.PackSkinnedPartition(
            *shape, partition, NiDX9VertexBufferManager::CHANGE_ALL, *data));
        bench.Forget();
    }
    group.ReleaseData(data);
    state.SetItemsProcessed(state.iterations() * vertices);
}
BENCHMARK(BM_PackSkinnedPartition)->Arg(1000)->Arg(65000);

void BM_SourceTextureWithMipmaps(benchmark::State& state)
{
    NiDX9RendererMachine machine;
    // The format has to be in the machine's list before Create makes the renderer from it.
    machine.m_kExtraTextureFormats.emplace_back(D3DRTYPE_TEXTURE, D3DFMT_A8R8G8B8);
    NiDX9RendererPtr renderer = machine.Create();
    // The image handler is shared by the whole process. The former one is kept here and put back
    // after the loop, so that benchmarks run later do not inherit this one.
    NiImageHandlerPtr previous = NiImageHandler::GetImageHandler();
    NiImageHandler::SetImageHandler(new NiFullImageHandler);
    const auto side = static_cast<uint32_t>(state.range(0));
    NiPixelDataPtr pixels = new NiPixelData(side, side, NiPixelLayout::RGBA32, 1);
    for (auto _ : state)
    {
        // Each iteration wraps the same pixels in a new texture, so Create is handed a texture
        // that has no renderer data from an earlier iteration.
        NiSourceTexturePtr texture = NiSourceTexture::Create(pixels);
        benchmark::DoNotOptimize(NiDX9SourceTextureData::Create(texture, renderer));
        machine.m_pkD3D->GetLog().ClearCalls();
    }
    NiImageHandler::SetImageHandler(previous);
    // Only the top level counts, at 4 bytes a texel: a side of 256 gives 262,144 bytes an
    // iteration. The mipmaps add to the time but not to the bytes.
    state.SetBytesProcessed(state.iterations() * int64_t{side} * side * 4);
}
BENCHMARK(BM_SourceTextureWithMipmaps)->RangeMultiplier(2)->Range(256, 2048);

} // namespace
