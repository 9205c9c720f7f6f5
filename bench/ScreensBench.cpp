// The free-play list of the map selection with 200 levels: the summaries built
// from the list, then each level file opened and read, as the screen does when
// every row has been selected once.
#include "core/xml/XMLDocument.h"
#include "game/level/LevelList.h"
#include "screens/maps/MapInfo.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Builds 200 level names, the list text and the level files in memory before timing starts, so no
// disk access for them is measured. Each iteration then makes fresh summaries from the list and
// parses every summary's file into it.
constexpr int kLevels = 200;

std::string BenchLevelFile(int index)
{
    std::string months;
    for (int month = 0; month < 12; ++month)
    {
        // Levels cycle through 1 to 10 and differ between files: index 3, month 9 gives 1 + 12 %
        // 10 = 3.
        months += " <" + std::to_string(month) + ">\n  <parklevel.l>" +
                  std::to_string(1 + (index + month) % 10) + "</parklevel.l>\n </" +
                  std::to_string(month) + ">\n";
    }
    return "<game.st>jyq3</game.st>\n<version.l>4</version.l>\n"
           "<ground>\n <numtiles.l>64</numtiles.l>\n</ground>\n"
           "<ecosim>\n <deposit.ll>" +
           std::to_string(10000 * index) +
           "</deposit.ll>\n</ecosim>\n"
           "<monthdata>\n <monthdatasize.ul>12</monthdatasize.ul>\n" +
           months +
           "</monthdata>\n<locationsettings>\n"
           " <unlimitedcreditline.b>1</unlimitedcreditline.b>\n"
           " <unlockedfacilities.b>0</unlockedfacilities.b>\n"
           " <disposalenabled.b>1</disposalenabled.b>\n</locationsettings>\n";
}

void LevelsListed(benchmark::State& state)
{
    // The three containers are filled in step: names[i], line i of the list text and files[i]
    // describe the same level.
    StringList names;
    std::string listFile;
    std::vector<std::string> files;
    for (int i = 0; i < kLevels; ++i)
    {
        names.push_back(String("level" + std::to_string(i) + ".loc"));
        listFile += names.back() + "\n";
        files.push_back(BenchLevelFile(i));
    }
    LevelList list;
    list.ReadBytes(listFile);
    for (auto _ : state)
    {
        std::vector<MapInfo> summaries = MapInfo::BuildList(names, list);
        // The files are matched by index, so BuildList must keep the order of names and return no
        // more than kLevels entries.
        for (size_t i = 0; i < summaries.size(); ++i)
        {
            XMLDocument document;
            document.OpenFromMemory(files[i], u"bench.loc");
            summaries[i].ReadDocument(document);
        }
        benchmark::DoNotOptimize(summaries.data());
    }
    // One item is one level, summarised and read.
    state.SetItemsProcessed(state.iterations() * kLevels);
}
BENCHMARK(LevelsListed)->Unit(benchmark::kMillisecond);

} // namespace
