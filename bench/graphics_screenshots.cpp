// Screenshots of a 1920 x 1080 back buffer on the recording device: the
// capture the frame pays for (copy into the capture texture and read-back)
// against writing the file at once in each format (read-back, encoding and
// the disk), which the writer thread takes off the frame.

#include "graphics/screenshot/ScreenshotWriter.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {
constexpr UINT kBenchShotWidth = 1920;
constexpr UINT kBenchShotHeight = 1080;

// A device whose back buffer holds a gradient, so the encoders see varied pixels.
struct ShotBenchDevice
{
    ShotBenchDevice()
    {
        D3DPRESENT_PARAMETERS parameters = RecordingDevice9::DefaultParameters();
        parameters.BackBufferWidth = kBenchShotWidth;
        parameters.BackBufferHeight = kBenchShotHeight;
        device = new RecordingDevice9(std::make_shared<D3D9CallLog>(), D3DCAPS9{}, parameters);
        device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back);
        D3DLOCKED_RECT locked;
        back->LockRect(&locked, nullptr, 0);
        for (UINT y = 0; y < kBenchShotHeight; ++y)
        {
            auto* row =
                reinterpret_cast<DWORD*>(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch);
            for (UINT x = 0; x < kBenchShotWidth; ++x)
            {
                row[x] = 0xFF000000 | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x + y) & 0xFF);
            }
        }
        back->UnlockRect();
    }
    ~ShotBenchDevice()
    {
        back->Release();
        device->Release();
    }

    RecordingDevice9* device = nullptr;
    IDirect3DSurface9* back = nullptr;
};

void BM_ScreenshotCapture(benchmark::State& state)
{
    ShotBenchDevice shot;
    TempFolder folder;
    ScreenshotWriter writer(shot.device, kBenchShotWidth, kBenchShotHeight,
                            ScreenshotWriter::Settings::FromValues({}, "bmp"));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(
            writer.Capture(folder.Wide("shot"), ScreenshotWriter::Naming::Replace, shot.back));
        state.PauseTiming();
        writer.StartWrite();
        while (!writer.IsWriteDone())
        {
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScreenshotCapture)->Unit(benchmark::kMillisecond);

void BM_ScreenshotWrite(benchmark::State& state, const char* format)
{
    ShotBenchDevice shot;
    TempFolder folder;
    ScreenshotWriter writer(shot.device, kBenchShotWidth, kBenchShotHeight,
                            ScreenshotWriter::Settings::FromValues({}, format));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(writer.SaveSurface(
            folder.Wide("shot"), ScreenshotWriter::Naming::Replace, shot.back, false));
    }
}
BENCHMARK_CAPTURE(BM_ScreenshotWrite, bmp, "bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenshotWrite, tga, "tga")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenshotWrite, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenshotWrite, jpg, "jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenshotWrite, dds, "dds")->Unit(benchmark::kMillisecond);
} // namespace
