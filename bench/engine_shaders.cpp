// Start-up costs of the shader libraries: the park's water NSF compiled 100
// times, and a folder of 200 binary shader files loaded into a library.
#include "engine/shaders/NSBShaderLib.h"
#include "engine/shaders/NSBShaderLibModule.h"
#include "engine/shaders/NSFParser.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {
std::string ShaderFixtureText()
{
    std::ifstream file(TOLVENAR_SHADER_FIXTURE, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void BM_CompileWaterNSF100(benchmark::State& state)
{
    const std::string text = ShaderFixtureText();
    for (auto _ : state)
    {
        for (int i = 0; i < 100; ++i)
        {
            NSFParser parser("water.nsf", text);
            benchmark::DoNotOptimize(parser.Parse());
        }
    }
}
BENCHMARK(BM_CompileWaterNSF100)->Unit(benchmark::kMillisecond);

void BM_Load200NSBFiles(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tolvenar-nsb-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    NSFParser parser("water.nsf", ShaderFixtureText());
    parser.Parse();
    NSBShader* water = parser.GetParsedShaders().front()->GetShader();
    for (int i = 0; i < 200; ++i)
    {
        // Each file holds a shader named like the file.
        const std::string name = "Water" + std::to_string(i);
        water->SetName(name.c_str());
        water->Save((folder / (name + ".NSB")).string().c_str());
    }
    NSBShaderLibModule::Startup();
    // The library reports each file it loads on the debug output.
    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
    const std::string directory = folder.string();
    const char* directories[] = {directory.c_str()};
    for (auto _ : state)
    {
        NSBShaderLibPtr library = NSBShaderLib::Create(1, directories, false);
        if (!library || library->GetShaderCount() != 200)
        {
            state.SkipWithError("not every shader loaded");
            break;
        }
    }
    (void)quiet;
    NSBShaderLibModule::Shutdown();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Load200NSBFiles)->Unit(benchmark::kMillisecond);
} // namespace
