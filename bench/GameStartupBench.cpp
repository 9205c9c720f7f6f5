// From the program's entry to its first presented frame: the Game is made,
// runs the start-up order over a copy of the shipped data tree (headless:
// SDL's offscreen video, Mesa, no sound device), draws one frame and shuts
// down again, as the program does. The engine libraries are registered as
// the program's entry does, with its system check; services of areas the composition root installs
// are absent here and their steps go on without them.
#include "app/DataFileCheck.h"
#include "app/FrameServices.h"
#include "app/window/SystemCheck.h"
#include "core/SingletonRegistry.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/shaderdesc/NiD3DShaderModule.h"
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
// the program's own folder) and the data-file fingerprint made for its name.
// Runs in the folder, as the check reads the listed files from there.
void PrepareStartupData(const TempFolder& folder)
{
    namespace fs = std::filesystem;
    const fs::path source = fs::path(TOLVENAR_SOURCE_DIR) / "data";
    fs::copy(source, folder.Path(), fs::copy_options::recursive);
    std::ifstream in(source / "tolvenar.def");
    std::ostringstream text;
    text << in.rdbuf();
    const std::regex pathKey("^(\\w+path) = (\\w+)$", std::regex::multiline);
    std::string def =
        std::regex_replace(text.str(), pathKey, "$1 = " + folder.Path().string() + "/$2");
    std::smatch checked;
    const std::regex filesKey("^hkfiles = (\\S+)$", std::regex::multiline);
    String fingerprint;
    if (std::regex_search(def, checked, filesKey))
    {
        ComputeFingerprint({String(checked[1].str())}, u"bench_game_startup.def", fingerprint);
    }
    const std::regex checkKey("^hk = .*$", std::regex::multiline);
    def = std::regex_replace(def, checkKey, "hk = \"" + std::string(fingerprint.c_str()) + "\"");
    folder.Write("bench_game_startup.def", def);
}

void EntryToFirstFrame(benchmark::State& state)
{
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    TempFolder folder;
    ::setenv("XDG_DATA_HOME", (folder.Path() / "userdata").c_str(), 1);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    PrepareStartupData(folder);
    static int instance = 0;
    Window::s_instance = &instance;
    NiMainLibrary::Register();
    NiCollisionLibrary::Register();
    NiAnimationLibrary::Register();
    NiDX9Renderer::RegisterLibrary();
    NiD3DShaderModule::RegisterLibrary();
    for (auto _ : state)
    {
        auto game = std::make_unique<Game>();
        SystemCheck systemCheck(*game, [] { return NiDX9Renderer::GetAdapterInfo(); });
        FRAMESERVICES().startupConfig = &systemCheck;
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
        FRAMESERVICES().startupConfig = nullptr;
        game.reset();
        SingletonRegistry::Instance().DestroyAll();
    }
    std::filesystem::current_path(previous);
}
BENCHMARK(EntryToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
