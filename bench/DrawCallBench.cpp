// Draw calls per second on the Direct3D devices: a frame of 10,000 two-triangle
// draws from one vertex buffer with a state change every ten draws (the alpha
// test toggled, which selects another fixed-function program), on the GL
// device (headless runs draw on Mesa's llvmpipe) and on the recording device.
// The GL run also reports its program cache's hits per frame and its misses
// after a first, untimed frame has built the programs.
#include "BenchGLDevice.h"
#include "platform/d3d9/gl/GLDevice9.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int kDrawsPerFrame = 10000;
constexpr int kDrawsPerStateChange = 10;

struct BenchVertex
{
    float x, y, z, rhw;
    D3DCOLOR colour;
};

constexpr DWORD kBenchFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;

IDirect3DVertexBuffer9* MakeQuadBuffer(IDirect3DDevice9& device)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    if (FAILED(device.CreateVertexBuffer(4 * sizeof(BenchVertex), D3DUSAGE_WRITEONLY, kBenchFvf,
                                         D3DPOOL_MANAGED, &buffer, nullptr)))
    {
        return nullptr;
    }
    const BenchVertex quad[4] = {{0, 0, 0.5f, 1, 0xFFFF0000},
                                 {8, 0, 0.5f, 1, 0xFF00FF00},
                                 {0, 8, 0.5f, 1, 0xFF0000FF},
                                 {8, 8, 0.5f, 1, 0x80FFFFFF}};
    void* data = nullptr;
    buffer->Lock(0, 0, &data, 0);
    std::memcpy(data, quad, sizeof(quad));
    buffer->Unlock();
    return buffer;
}

void DrawFrame(IDirect3DDevice9& device, IDirect3DVertexBuffer9* buffer)
{
    device.BeginScene();
    device.Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device.SetFVF(kBenchFvf);
    device.SetStreamSource(0, buffer, 0, sizeof(BenchVertex));
    device.SetRenderState(D3DRS_ALPHAREF, 0x40);
    device.SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    for (int draw = 0; draw < kDrawsPerFrame; ++draw)
    {
        if (draw % kDrawsPerStateChange == 0)
        {
            device.SetRenderState(D3DRS_ALPHATESTENABLE, (draw / kDrawsPerStateChange) % 2);
        }
        device.DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    }
    device.EndScene();
    device.Present(nullptr, nullptr, nullptr, nullptr);
}

void BM_GLDeviceDraws(benchmark::State& state)
{
    BenchGLDevice gl(256);
    IDirect3DDevice9* device = gl.Get();
    if (!device)
    {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DVertexBuffer9* buffer = MakeQuadBuffer(*device);
    const GLProgramCache& cache = static_cast<GLDevice9*>(device)->GetProgramCache();
    // The first frame builds the programs; the timed frames find them cached.
    DrawFrame(*device, buffer);
    const size_t hitsBefore = cache.GetHits();
    const size_t missesBefore = cache.GetMisses();
    for (auto _ : state)
    {
        DrawFrame(*device, buffer);
    }
    const double frames = double(state.iterations());
    state.counters["draws_per_second"] =
        benchmark::Counter(double(kDrawsPerFrame) * frames, benchmark::Counter::kIsRate);
    state.counters["cache_hits_per_frame"] = double(cache.GetHits() - hitsBefore) / frames;
    state.counters["cache_misses"] = double(cache.GetMisses() - missesBefore);
    buffer->Release();
}
BENCHMARK(BM_GLDeviceDraws)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecordingDeviceDraws(benchmark::State& state)
{
    RecordingDevice9* device = new RecordingDevice9();
    IDirect3DVertexBuffer9* buffer = MakeQuadBuffer(*device);
    for (auto _ : state)
    {
        DrawFrame(*device, buffer);
        state.PauseTiming();
        device->GetLog().ClearCalls();
        state.ResumeTiming();
    }
    state.counters["draws_per_second"] = benchmark::Counter(
        double(kDrawsPerFrame) * double(state.iterations()), benchmark::Counter::kIsRate);
    buffer->Release();
    device->Release();
}
BENCHMARK(BM_RecordingDeviceDraws)->Unit(benchmark::kMillisecond);

} // namespace
