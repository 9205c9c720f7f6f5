// The graphic resource registry: scanning two cast roots of 10,000 files
// each (half of the second root's names repeat the first's), and looking
// resources up by cast and name in the case a game object gives them.

#include "graphicobjects/GraphicData.h"
#include "platform/win32/FileSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
constexpr int FilesPerRoot = 10000;
constexpr int FilesPerFolder = 100;
const char* const GraphicBenchExtensions[] = {"nif", "dds", "kf", "png"};

// Two roots of files spread over folders; the registry's cast roots.
const WStringList& GraphicBenchRoots()
{
    static const WStringList roots = [] {
        WStringList list;
        const std::string base = "tolvenar_graphic_bench_" + std::to_string(getpid());
        for (int root = 0; root < 2; ++root)
        {
            const std::filesystem::path folder =
                std::filesystem::absolute(base) / ("root" + std::to_string(root));
            for (int i = 0; i < FilesPerRoot; ++i)
            {
                const int name = root * FilesPerRoot / 2 + i;
                const std::filesystem::path file =
                    folder / ("cast" + std::to_string(i / FilesPerFolder)) /
                    ("file" + std::to_string(name) + "." + GraphicBenchExtensions[i % 4]);
                std::filesystem::create_directories(file.parent_path());
                std::ofstream(file) << 'x';
            }
            list.push_back(WString(platform::FromHostPath(folder.string())));
        }
        std::atexit([] {
            std::filesystem::remove_all("tolvenar_graphic_bench_" + std::to_string(getpid()));
        });
        return list;
    }();
    return roots;
}

void BM_GraphicDataScan(benchmark::State& state)
{
    GraphicData data;
    data.SetCastRoots(GraphicBenchRoots());
    for (auto _ : state)
    {
        data.Initialize(false);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 2 * FilesPerRoot);
}
BENCHMARK(BM_GraphicDataScan)->Unit(benchmark::kMillisecond);

void BM_GraphicDataLookup(benchmark::State& state)
{
    GraphicData data;
    data.SetCastRoots(GraphicBenchRoots());
    data.SetTextureQuality(u"high");
    data.Initialize(false);
    int i = 0;
    for (auto _ : state)
    {
        // Mixed case as game objects give it; every eighth name is missing
        // and also tries the quality cast.
        const WString cast = u"CAST" + WString(1, char16_t(u'0' + (i / FilesPerFolder) % 10));
        const int name = (i % 8 == 7) ? -1 : i % FilesPerRoot;
        const std::string text = "File" + std::to_string(name);
        benchmark::DoNotOptimize(data.LookupEntry(cast, WString(text.begin(), text.end())));
        i = (i + 37) % FilesPerRoot;
    }
}
BENCHMARK(BM_GraphicDataLookup);
} // namespace
