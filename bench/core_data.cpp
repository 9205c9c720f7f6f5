// Throughput of the "COMP" container on XML text, of ini parsing, and the time
// of the start-up scan of a data tree of 2,000 records over two roots.
#include "core/files/Compression.h"
#include "core/files/IniFile.h"
#include "core/records/DataImpl.h"
#include "platform/win32/FileSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// About 1 MB of XML as the game saves it: one element per line, typed tags.
std::string XmlText()
{
    std::string text = "<Park>\n";
    // The size is tested before each element, so the text passes 1,048,576 bytes by less than one
    // element. Element 2 has the id 15838 and the position 2.5 0 62.25.
    for (int i = 0; text.size() < (1 << 20); ++i)
    {
        text += " <Object>\n  <Name_s>visitor_" + std::to_string(i) + "</Name_s>\n  <Id_l>" +
                std::to_string(i * 7919) + "</Id_l>\n  <Position_v3>" + std::to_string(i % 512) +
                ".5 0 " + std::to_string((i * 31) % 512) + ".25</Position_v3>\n </Object>\n";
    }
    return text + "</Park>\n";
}

// Makes about 1 MB of ini text with Windows line ends, quoted values and trailing comments. The
// section line is written before each key, so a section is named fifty times in a row: keys 100 to
// 149 each follow their own [Section2] line.
std::string IniText()
{
    std::string text;
    for (int i = 0; text.size() < (1 << 20); ++i)
    {
        text += "[Section" + std::to_string(i / 50) + "]\r\n" + "key" + std::to_string(i) +
                " = value, \"quoted value\", " + std::to_string(i) + " // comment\r\n";
    }
    return text;
}

void BM_CompressXml(benchmark::State& state)
{
    const std::string text = XmlText();
    for (auto _ : state)
    {
        // A new object for each pass, so no pass can profit from buffers left by the one before.
        Compression packer;
        benchmark::DoNotOptimize(packer.Compress(text.data(), text.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_CompressXml)->Unit(benchmark::kMillisecond);

// Packs the text once, then times unpacking. The rate uses the size of the unpacked text, as in
// BM_CompressXml, so the two can be compared.
void BM_DecompressXml(benchmark::State& state)
{
    const std::string text = XmlText();
    Compression packer;
    if (!packer.Compress(text.data(), text.size()))
    {
        state.SkipWithError("compression failed");
        return;
    }
    for (auto _ : state)
    {
        Compression unpacker;
        benchmark::DoNotOptimize(unpacker.Decompress(packer.GetData(), packer.GetSize()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_DecompressXml)->Unit(benchmark::kMillisecond);

void BM_ParseIni(benchmark::State& state)
{
    const std::string text = IniText();
    for (auto _ : state)
    {
        IniFile ini(true);
        benchmark::DoNotOptimize(ini.ReadBytes(text, false));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_ParseIni)->Unit(benchmark::kMillisecond);

// 2,000 records in 40 folders, half under each of two roots.
class DataTree
{
public:
    DataTree()
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tolvenar-bench-XXXXXX";
        m_path = ::mkdtemp(pattern);
        for (int i = 0; i < 2000; ++i)
        {
            // All three parts follow from i % 40, which gives 40 folders of 50 records. Record 47
            // lands in root2/kind7/group7; even kinds are under root1 and odd ones under root2, so
            // the roots share no folder.
            const fs::path folder = m_path / (i % 2 ? "root2" : "root1") /
                                    ("kind" + std::to_string(i % 20)) /
                                    ("group" + std::to_string(i % 40));
            fs::create_directories(folder);
            std::ofstream(folder / ("record" + std::to_string(i) + ".ini"))
                << "name = record" << i << "\r\nspeed = " << i << "\r\n";
        }
    }
    ~DataTree() { fs::remove_all(m_path); }

    // Gives the root as a path relative to the module folder. For a module in /opt/bench, root1
    // becomes ../../tmp, then the temporary folder and root1.
    std::u16string Root(const DataImpl& data, const char* name) const
    {
        const fs::path module(platform::ToHostPath(data.GetModuleFolder()));
        return platform::FromHostPath(fs::relative(m_path / name, module).string());
    }

private:
    fs::path m_path;
};

void BM_ScanTwoRoots(benchmark::State& state)
{
    // The tree is written once, outside the timing. Each pass scans it with a new DataImpl, so
    // nothing is kept in the object between passes, though the system's file cache may be warm
    // after the first.
    const DataTree tree;
    for (auto _ : state)
    {
        DataImpl data;
        for (const char* root : {"root1", "root2"})
        {
            data.AddDataRoot(WString(tree.Root(data, root)));
            data.AddTypeRoot(WString(tree.Root(data, root)));
        }
        benchmark::DoNotOptimize(data.Init(u"."));
    }
}
BENCHMARK(BM_ScanTwoRoots)->Unit(benchmark::kMillisecond);
} // namespace
