// The GUI's per-tick and per-frame costs: one timer tick of a tree of 1,000
// buttons with the default look (7 tween controllers each), and one mouse move
// plus the draw calls of a screen of 40 rows, each a button with a picture and
// a caption; loading a layout layer of 500 "_Vector" rows; typing into a field
// of 200 characters. Graphics go to a renderer that only counts its calls.
#include "app/EventData.h"
#include "app/EventSystem.h"
#include "core/SingletonRegistry.h"
#include "core/StringConvert.h"
#include "graphics/GuiGraphics.h"
#include "graphics/GuiRenderer.h"
#include "graphics/GuiTexture.h"
#include "graphics/SpriteTransformPool.h"
#include "graphics/TextureManager.h"
#include "gui/Button.h"
#include "gui/Container.h"
#include "gui/ContainerLoad.h"
#include "gui/EditText.h"
#include "gui/Manager.h"
#include "gui/Picture.h"
#include "gui/Text.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Owned by the bench: its last release leaves it alive. Every name matches, so
// each lookup after the first load is one name comparison.
class BenchTexture final : public GuiTexture
{
public:
    mutable int64_t lookups = 0;

    void Release() override { DropReference(); }
    void OnDeviceLost(bool) override {}
    bool IsValid() const override { return true; }
    bool IsNamed(std::u16string_view) const override
    {
        ++lookups;
        return true;
    }
    int32_t GetWidth() const override { return 64; }
    int32_t GetHeight() const override { return 64; }
    bool IsOpaqueAt(int32_t, int32_t) const override { return true; }
    bool HasAlpha() const override { return true; }
    void Wrap(IDirect3DTexture9*) override {}
    IDirect3DTexture9* GetTexture() const override { return nullptr; }
};

class BenchTextures final : public TextureManager
{
public:
    BenchTexture texture;
    int64_t loads = 0;

    ~BenchTextures() override { Clear(); }
    GuiTexture* CreateTextureFromFile(std::u16string_view) override
    {
        ++loads;
        AddLoaded(&texture);
        return &texture;
    }
    GuiTexture* CreateSolidColorTexture(int32_t, int32_t, const NiColorA&) override
    {
        return CreateTexture();
    }
    GuiTexture* CreateTexture() override
    {
        texture.AddRef();
        AddCreated(&texture);
        return &texture;
    }
    int64_t Opens() const { return loads + texture.lookups; }
};

class CountingRenderer final : public GuiRenderer
{
public:
    int64_t draws = 0;

    void BeginRender() override {}
    void EndRender() override {}
    void DrawImage(const SpriteTransform*, GuiTexture*, const NiColorA&, const NiColorA&,
                   const GuiRect*) override
    {
        ++draws;
    }
    void DrawPolyline(const GuiPoint*, int32_t, const NiColorA&, float) override {}
    void DrawRectOutline(int32_t, int32_t, int32_t, int32_t, const NiColorA&, float) override {}
    const WString& GetFontName(int32_t) const override { return m_noName; }
    int32_t GetFontSize(int32_t) const override { return 0; }
    int32_t FindOrCreateFont(std::u16string_view, int32_t, uint32_t) override { return 0; }
    bool SelectFont(int32_t) override { return true; }
    int32_t GetCurrentFont() const override { return 0; }
    int32_t DrawText(const GuiRect&, const NiColorA&, uint32_t, std::u16string_view) override
    {
        ++draws;
        return 16;
    }
    // Glyphs of 8 x 16 pixels.
    void MeasureText(GuiRect& rect, std::u16string_view text, uint32_t) override
    {
        rect.right = rect.left + 8 * static_cast<int32_t>(text.size());
        rect.bottom = rect.top + 16;
    }
    void SetClipRect(int32_t, int32_t, int32_t, int32_t) override {}
    void ResetClipRect() override {}

private:
    WString m_noName;
};

struct CountingGraphics
{
    CountingRenderer renderer;
    BenchTextures textures;
    SpriteTransformPool transforms;
};

// A manager of 1024 x 768 drawing through the counting graphics.
struct BenchGui
{
    CountingGraphics graphics;

    BenchGui()
    {
        GuiGraphics& services = GUIGRAPHICS();
        services.renderer = &graphics.renderer;
        services.textures = &graphics.textures;
        services.transforms = &graphics.transforms;
        gui::GUIMANAGER().Initialize("Verdana", 0, 1024, 768);
    }
    ~BenchGui()
    {
        SingletonRegistry::Instance().DestroyAll();
        GUIGRAPHICS() = GuiGraphics();
    }

    gui::Button* AddButton(gui::Container* parent, float x, float y, float width, float height)
    {
        auto* button = new gui::Button(parent);
        button->SetRelativeRect(x, y, width, height, true);
        auto* picture = new gui::Picture();
        picture->SetTexture(u"button.png", 0.0f, 0.0f, 1.0f, 1.0f);
        button->SetPicture(picture);
        picture->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
        return button;
    }
};

void UpdateGuiOfThousandButtons(benchmark::State& state)
{
    BenchGui bench;
    gui::Manager& manager = gui::GUIMANAGER();
    auto* screen = new gui::Container(&manager);
    for (int i = 0; i < 1000; ++i)
    {
        gui::Button* button = bench.AddButton(screen, 0.03f * static_cast<float>(i % 32),
                                              0.03f * static_cast<float>(i / 32), 0.025f, 0.025f);
        gui::Component::AttachDefaultControllers(button);
    }
    const EventData tick;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(manager.UpdateGui(tick));
    }
    state.counters["controllers"] = 7000;
}
BENCHMARK(UpdateGuiOfThousandButtons)->Unit(benchmark::kMicrosecond);

void MouseMoveAndDrawOfFortyRows(benchmark::State& state)
{
    BenchGui bench;
    gui::Manager& manager = gui::GUIMANAGER();
    auto* screen = new gui::Container(&manager);
    for (int row = 0; row < 40; ++row)
    {
        gui::Button* button =
            bench.AddButton(screen, 0.1f, 0.02f * static_cast<float>(row), 0.8f, 0.018f);
        auto* caption = new gui::Text();
        caption->SetText(u"A row of the list", true);
        button->SetCaptionText(caption);
    }
    EventSystem& events = EVENTSYSTEM();
    EventData move;
    move.type = evtMouseMove;
    int32_t y = 0;
    for (auto _ : state)
    {
        // Every move crosses rows, so hover states change each time.
        y = (y + 13) % 768;
        move.value = 500 | (y << 16);
        events.PostEvent(move);
        events.Update(events.GetCurrentTime());
        manager.Draw();
    }
    state.counters["draws/frame"] = benchmark::Counter(
        static_cast<double>(bench.graphics.renderer.draws), benchmark::Counter::kAvgIterations);
}
BENCHMARK(MouseMoveAndDrawOfFortyRows)->Unit(benchmark::kMicrosecond);

// A layer of 500 button rows, each a 2 x 2 grid with a texture in a texture folder.
void LoadVectorLayerOfFiveHundredRows(benchmark::State& state)
{
    BenchGui bench;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tolvenar_bench_layout_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "textures");
    std::ofstream(folder / "textures" / "slot.tga") << "texture";
    std::u16string table = u"\xFEFFType|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|"
                           u"PixelSizeY|VecNumX|VecNumY|VecPixelOffsetX|VecPixelOffsetY\n";
    for (int row = 0; row < 500; ++row)
    {
        const std::string line = "Button_Vector|layer|row" + std::to_string(row) +
                                 "|menu\\slot.png|0|0|20|20|2|2|20|20\n";
        table.append(line.begin(), line.end());
    }
    std::ofstream(folder / "layer.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(table.data()),
               static_cast<std::streamsize>(table.size() * sizeof(char16_t)));
    const WString path = NarrowToWide((folder / "layer.txt").string());
    const WStringList textures{NarrowToWide((folder / "textures").string())};
    for (auto _ : state)
    {
        std::unique_ptr<gui::Container> root(
            gui::LoadLayoutTable(nullptr, path, u"layer", textures, false, true));
        benchmark::DoNotOptimize(root.get());
    }
    state.counters["opens"] = benchmark::Counter(
        static_cast<double>(bench.graphics.textures.Opens()), benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(folder);
}
BENCHMARK(LoadVectorLayerOfFiveHundredRows)->Unit(benchmark::kMillisecond);

// One character typed into a multi-line field that already holds 200 characters.
void TypeIntoFieldOfTwoHundredCharacters(benchmark::State& state)
{
    BenchGui bench;
    auto* field = new gui::EditText(&gui::GUIMANAGER());
    field->SetPixelRect(0, 0, 400, 20, true);
    field->SetMaxLines(-1);
    field->Select();
    const WString text(200, u'a');
    for (auto _ : state)
    {
        state.PauseTiming();
        field->SetText(text);
        field->SetCursor(100);
        state.ResumeTiming();
        field->OnChar(u'x', false);
    }
}
BENCHMARK(TypeIntoFieldOfTwoHundredCharacters)->Unit(benchmark::kMicrosecond);

} // namespace
