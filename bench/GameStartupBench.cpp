// From the program's entry to its first presented frame: the Game is made,
// runs the start-up order over a copy of the shipped data tree (headless:
// SDL's offscreen video, Mesa, no sound device), draws one frame and shuts
// down again, as the program does. Services of areas the composition root
// installs are absent here and their steps go on without them.
#include "core/SingletonRegistry.h"
#include "game/Game.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {
// The data tree beside a version file named after this program, with its
// folders given by full path (the data service takes relative folders from
// the program's own folder).
void PrepareStartupData(const TempFolder& folder)
{
    namespace fs = std::filesystem;
    const fs::path source = fs::path(TOLVENAR_SOURCE_DIR) / "data";
    fs::copy(source, folder.Path(), fs::copy_options::recursive);
    std::ifstream in(source / "tolvenar.def");
    std::ostringstream text;
    text << in.rdbuf();
    const std::regex pathKey("^(\\w+path) = (\\w+)$", std::regex::multiline);
    const std::string def =
        std::regex_replace(text.str(), pathKey, "$1 = " + folder.Path().string() + "/$2");
    folder.Write("bench_game_startup.def", def);
}

void EntryToFirstFrame(benchmark::State& state)
{
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    TempFolder folder;
    PrepareStartupData(folder);
    ::setenv("XDG_DATA_HOME", (folder.Path() / "userdata").c_str(), 1);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    static int instance = 0;
    Window::s_instance = &instance;
    for (auto _ : state)
    {
        auto game = std::make_unique<Game>();
        if (!game->Initialize())
        {
            state.SkipWithError("start-up failed");
        }
        else
        {
            game->SetRunning(true);
            game->Tick();
        }
        game->Shutdown();
        game.reset();
        SingletonRegistry::Instance().DestroyAll();
    }
    std::filesystem::current_path(previous);
}
BENCHMARK(EntryToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
