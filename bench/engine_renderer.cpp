// State-cache sets per second: hits (the value is already current, no device
// call) and misses (every set reaches the device). The device is the
// recording one, so a miss includes writing its call to the call list; the
// list is emptied every few thousand sets.
#include "engine/renderer/dx9/device/NiDX9StateCache.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr uint32_t kBenchClearEvery = 4096;

struct BenchStateCache
{
    BenchStateCache()
    {
        caps.MaxTextureBlendStages = 8;
        caps.PixelShaderVersion = D3DPS_VERSION(3, 0);
        device = new RecordingDevice9(std::make_shared<D3D9CallLog>(), caps);
        cache = new NiDX9StateCache(device, caps, NiDX9StateCache::Options());
        cache->InitRenderState();
        device->GetLog().ClearCalls();
    }
    ~BenchStateCache()
    {
        cache = nullptr;
        device->Release();
    }
    D3DCAPS9 caps;
    RecordingDevice9* device = nullptr;
    NiDX9StateCachePtr cache;
};

// The states a pass typically sets, cycled through.
constexpr D3DRENDERSTATETYPE kBenchStates[] = {D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND,
                                               D3DRS_DESTBLEND,        D3DRS_ZWRITEENABLE,
                                               D3DRS_CULLMODE,         D3DRS_LIGHTING};

void BM_RenderStateHits(benchmark::State& state)
{
    BenchStateCache bench;
    uint32_t i = 0;
    for (auto _ : state)
    {
        bench.cache->SetRenderState(kBenchStates[i % std::size(kBenchStates)], 1, true);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["device_calls"] = static_cast<double>(bench.device->GetLog().GetCalls().size());
}
BENCHMARK(BM_RenderStateHits);

void BM_RenderStateMisses(benchmark::State& state)
{
    BenchStateCache bench;
    uint32_t i = 0;
    for (auto _ : state)
    {
        // Each state alternates between 0 and 1 across its visits.
        const uint32_t value = (i / std::size(kBenchStates)) & 1;
        bench.cache->SetRenderState(kBenchStates[i % std::size(kBenchStates)], value);
        if (++i % kBenchClearEvery == 0)
        {
            bench.device->GetLog().ClearCalls();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderStateMisses);

void BM_SamplerStateHits(benchmark::State& state)
{
    BenchStateCache bench;
    uint32_t i = 0;
    for (auto _ : state)
    {
        bench.cache->SetSamplerState(i & 7, NiD3DRenderState::SAMP_MAGFILTER, D3DTEXF_POINT);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SamplerStateHits);

void BM_SamplerStateMisses(benchmark::State& state)
{
    BenchStateCache bench;
    uint32_t i = 0;
    for (auto _ : state)
    {
        const uint32_t filter = ((i >> 3) & 1) ? D3DTEXF_LINEAR : D3DTEXF_POINT;
        bench.cache->SetSamplerState(i & 7, NiD3DRenderState::SAMP_MAGFILTER, filter);
        if (++i % kBenchClearEvery == 0)
        {
            bench.device->GetLog().ClearCalls();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SamplerStateMisses);

} // namespace
