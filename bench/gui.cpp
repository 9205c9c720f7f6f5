// The GUI's per-tick and per-frame costs: one timer tick of a tree of 1,000
// buttons with the default look (7 tween controllers each), and one mouse move
// plus the draw calls of a screen of 40 rows, each a button with a picture and
// a caption; loading a layout layer of 500 "_Vector" rows; typing into a field
// of 200 characters. Graphics go to a renderer that only counts its calls.
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/SingletonRegistry.h"
#include "core/StringConvert.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/gui/SpriteTransformPool.h"
#include "graphics/textures/TextureManager.h"
#include "gui/Container.h"
#include "gui/ContainerLoad.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"

#include "BenchGui.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using benchgui::BenchGui;

void UpdateGuiOfThousandButtons(benchmark::State& state)
{
    BenchGui bench;
    gui::Manager& manager = *bench.manager;
    auto* screen = new gui::Container(&manager);
    for (int i = 0; i < 1000; ++i)
    {
        gui::Button* button = bench.AddButton(screen, 0.03f * static_cast<float>(i % 32),
                                              0.03f * static_cast<float>(i / 32), 0.025f, 0.025f);
        gui::Component::AttachDefaultControllers(button);
    }
    // The controllers the buttons and their pictures really carry.
    size_t controllers = 0;
    for (const gui::Component* button : screen->GetChildren())
    {
        controllers += button->GetControllers().size();
        if (const auto* parts = dynamic_cast<const gui::Container*>(button))
        {
            for (const gui::Component* part : parts->GetChildren())
            {
                controllers += part->GetControllers().size();
            }
        }
    }
    if (controllers == 0)
    {
        state.SkipWithError("the buttons carry no controllers");
        return;
    }
    const EventData tick;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(manager.UpdateGui(tick));
    }
    state.counters["controllers"] = static_cast<double>(controllers);
}
BENCHMARK(UpdateGuiOfThousandButtons)->Unit(benchmark::kMicrosecond);

void MouseMoveAndDrawOfFortyRows(benchmark::State& state)
{
    BenchGui bench;
    gui::Manager& manager = *bench.manager;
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
    auto* field = new gui::EditText(bench.manager.get());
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
