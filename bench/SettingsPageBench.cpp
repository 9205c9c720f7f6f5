// The settings screen's graphics page as shipped: its rows built from the
// shipped options with the quality "Custom" (every graphics option gets a
// row), and the draw calls of one frame of the page. Graphics go to a
// renderer that only counts its calls.
#include "BenchDataRoot.h"
#include "BenchGui.h"
#include "ShippedMenuLayouts.h"
#include "app/options/Options.h"
#include "gui/widgets/ScrollableContainer.h"
#include "platform/win32/FileSystem.h"
#include "screens/settings/GuiSettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::filesystem::path kShippedInit =
    std::filesystem::path(TOLVENAR_SOURCE_DIR) / "data" / "init";

void BuildShippedGraphicsPage(benchmark::State& state)
{
    if (!UseBenchDataRoot({{"datatypes.ini", "resolutions = ulong_vector\n"},
                           {"config/resolution.ini", "resolutions = 800, 600, 1024, 768\n"}}))
    {
        state.SkipWithError("no data root");
        return;
    }
    benchgui::BenchGui bench;
    ShippedMenuLayouts layouts;
    Options& options = OPTIONS();
    options.ReadDescription({WString(platform::FromHostPath(kShippedInit.string()))});
    options.SetValue(GuiSettings::kQualityOption, "Custom");
    auto* screen = new GuiSettings();
    screen->SetParent(bench.manager.get(), true, true, true, true);
    if (!screen->LoadLayer(false))
    {
        state.SkipWithError("the shipped settings layer did not load");
        return;
    }
    screen->SetVisible(true);
    for (auto _ : state)
    {
        screen->ShowGraphicsPage();
    }
    const int64_t before = bench.graphics.renderer.draws;
    bench.manager->Draw();
    state.counters["draw calls"] = static_cast<double>(bench.graphics.renderer.draws - before);
    state.counters["widgets"] = static_cast<double>(screen->GetOptionList()->GetChildren().size());
}
// One run of fixed length: the data root is set up once per program and gone
// with the services after the run.
BENCHMARK(BuildShippedGraphicsPage)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
