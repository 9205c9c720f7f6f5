// A GUI frame of 500 captions and 500 pictures drawn by the GUI renderer, the
// pictures in 1 or 8 additive colours (each colour change ends a picture
// batch), on the recording device and on the GL device; and word wrapping of a
// 2,000-character text in DejaVu Sans Mono.
#include "BenchGLDevice.h"
#include "BenchLogFolder.h"
#include "core/Singleton.h"
#include "core/SingletonRegistry.h"
#include "graphics/device/DXDevice.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRendererDX.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/gui/SpriteTransform.h"
#include "graphics/gui/WrapGuiText.h"
#include "graphics/textures/DXTextureFactory.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/gdi/Gdi.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Times GUI drawing through one shared fixture and text wrapping on its own. GuiFrame registers
// the font, sets the global device, starts its renderer and lays out the pictures and captions
// once, so Draw does nothing but submit them. The two frame benchmarks differ in the device and in
// what follows a frame: clearing the call log or presenting. Globals point at objects with short
// lives, so these are reset before the device goes.
constexpr int kGuiItems = 500;

bool RegisterBenchFont()
{
    // The static runs the registration once per process and remembers its outcome, a failure
    // included. The call returns the number of fonts added, so 0 means the font is not there.
    static const bool registered =
        AddFontResourceExW(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", FR_PRIVATE,
                           nullptr) > 0;
    return registered;
}

// A renderer, a texture and 500 placed pictures on one device.
class GuiFrame
{
public:
    explicit GuiFrame(IDirect3DDevice9* device) : m_pkDevice(device)
    {
        UseBenchLogFolder();
        // The texture factory is used below without a device argument, so the global device has to
        // be set first.
        DXDEVICE().SetDevice(device);
        m_bReady = RegisterBenchFont() && m_kRenderer.Initialize(device, u"DejaVu Sans Mono", 12);
        m_pkTexture =
            DXTEXTUREFACTORY().CreateSolidColorTexture(16, 16, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
        m_bReady = m_bReady && m_pkTexture;
        m_kTransforms.resize(kGuiItems);
        for (int i = 0; i < kGuiItems; ++i)
        {
            // 25 columns of 40 and 20 rows of 24 cover 1000 x 480. Item 499 is in column 24, row
            // 19, at (960, 456).
            const int32_t x = (i % 25) * 40;
            const int32_t y = (i / 25) * 24;
            if (m_pkTexture)
            {
                m_pkTexture->PlaceSprite(m_kTransforms[size_t(i)], GuiRect{x, y, x + 32, y + 20});
            }
            m_kCaptions.push_back(u"Row " + std::u16string(1, char16_t(u'A' + i % 26)));
        }
    }
    ~GuiFrame()
    {
        // Runs before the members are destroyed, so the renderer member is still alive while the
        // singletons go. The texture is a plain pointer that this class does not delete.
        SingletonRegistry::Instance().DestroyAll();
        GUIGRAPHICS() = GuiGraphics();
    }

    bool IsReady() const { return m_bReady; }

    // Each picture with its caption, as a list of buttons draws them.
    void Draw(int colours)
    {
        m_pkDevice->BeginScene();
        m_kRenderer.BeginRender();
        for (int i = 0; i < kGuiItems; ++i)
        {
            // With 8 colours the blue runs from 0 to 7 / 8 = 0.875 and differs between
            // neighbouring pictures, which gives 499 changes in a frame; with 1 it stays 0. A
            // count of 0 would divide by zero.
            const float blue = float(i % colours) / 8.0f;
            m_kRenderer.DrawImage(&m_kTransforms[size_t(i)], m_pkTexture, NiColorA(1, 1, 1, 1),
                                  NiColorA(0.0f, 0.0f, blue, 0.0f), nullptr);
            const int32_t x = (i % 25) * 40;
            const int32_t y = (i / 25) * 24;
            m_kRenderer.DrawText(GuiRect{x, y, x + 40, y + 20}, NiColorA(1, 1, 1, 1), 0,
                                 m_kCaptions[size_t(i)]);
        }
        m_kRenderer.EndRender();
        m_pkDevice->EndScene();
    }

private:
    IDirect3DDevice9* m_pkDevice;
    GuiRendererDX m_kRenderer;
    GuiTexture* m_pkTexture = nullptr;
    std::vector<SpriteTransform> m_kTransforms;
    std::vector<std::u16string> m_kCaptions;
    bool m_bReady = false;
};

void GuiFrameOnRecordingDevice(benchmark::State& state)
{
    RecordingDevice9* device = new RecordingDevice9;
    {
        // The inner block destroys the frame before the device is released.
        GuiFrame frame(device);
        if (!frame.IsReady())
        {
            // No return is needed: after SkipWithError the benchmark loop runs no iterations.
            state.SkipWithError("no font or texture");
        }
        for (auto _ : state)
        {
            frame.Draw(int(state.range(0)));
            state.PauseTiming();
            // The log would otherwise grow with each frame; clearing it is kept out of the time.
            device->GetLog().ClearCalls();
            state.ResumeTiming();
        }
    }
    device->Release();
}
BENCHMARK(GuiFrameOnRecordingDevice)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void GuiFrameOnGLDevice(benchmark::State& state)
{
    BenchGLDevice device(1024);
    if (!device.Get())
    {
        state.SkipWithError("no GL device");
        return;
    }
    GuiFrame frame(device.Get());
    if (!frame.IsReady())
    {
        state.SkipWithError("no font or texture");
    }
    for (auto _ : state)
    {
        frame.Draw(int(state.range(0)));
        device.Get()->Present(nullptr, nullptr, nullptr, nullptr);
    }
}
// Wall time is used because a software GL driver may rasterise on its own threads, which the CPU
// time of the calling thread would miss.
BENCHMARK(GuiFrameOnGLDevice)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void WrapTwoThousandCharacters(benchmark::State& state)
{
    RecordingDevice9* device = new RecordingDevice9;
    {
        auto renderer = std::make_unique<GuiRendererDX>();
        if (!RegisterBenchFont() || !renderer->Initialize(device, u"DejaVu Sans Mono", 12))
        {
            state.SkipWithError("no font");
        }
        GUIGRAPHICS().renderer = renderer.get();
        WString text;
        // The phrase has 44 characters, so 46 rounds give 2,024, and the resize cuts them to
        // exactly 2,000.
        while (text.size() < 2000)
        {
            text += u"the quick brown fox jumps over the lazy dog ";
        }
        text.resize(2000);
        for (auto _ : state)
        {
            // WrapGuiText changes its argument, so each iteration wraps a new copy; the copying is
            // timed too.
            WString wrapped = text;
            WrapGuiText(wrapped, 300, 0);
            benchmark::DoNotOptimize(wrapped.data());
        }
        // Clears the global pointer before the block's end destroys the renderer.
        GUIGRAPHICS().renderer = nullptr;
    }
    device->Release();
}
BENCHMARK(WrapTwoThousandCharacters)->Unit(benchmark::kMicrosecond);

} // namespace
