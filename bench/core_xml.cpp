// Speed of the core services of saves and frames: XML documents written as a
// stream and as a tree and read back (a save of about 1 MB), batches of the
// worker-thread manager, and the custom heap beside malloc.
#include "core/StringConvert.h"
#include "core/memory/CustomHeap.h"
#include "core/threads/ThreadManager.h"
#include "core/threads/ThreadTask.h"
#include "core/xml/XMLDocument.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {
// About 1 MB of save text: records with scalars, strings and vectors.
constexpr int kRecords = 4500;

// The names are fixed, so two runs at the same time would write to the same file.
WString BenchPath(const char* name)
{
    return NarrowToWide((std::filesystem::temp_directory_path() / name).string());
}

// Expects a document already opened for writing, and leaves closing it to the caller. The content
// depends only on the loop counters, so every call writes the same save.
void WriteSave(XMLDocument& doc)
{
    doc.OpenTag("objects");
    for (int i = 0; i < kRecords; ++i)
    {
        // Starting at 100000 keeps all tag names distinct and equally long, from object100000 to
        // object104499.
        doc.OpenTag("object" + std::to_string(100000 + i));
        doc.Parameter("id", uint32_t(i));
        doc.Parameter("name", String("park bench number ") + String(std::to_string(i)));
        doc.Parameter("title", WString(u"Bench"));
        doc.Parameter("x", float(i) * 0.5f);
        doc.Parameter("y", double(i) * 0.25);
        doc.OpenVector<int32_t>("path");
        for (int32_t p = 0; p < 8; ++p)
        {
            // The values grow with the record: record 0 holds eight zeros, and the last, 4499,
            // ends with 7 * 4499 = 31493.
            doc.AddElement(p * i);
        }
        doc.CloseTag();
    }
    doc.CloseTag();
}

// Throws if the file doesn't exist, so it has to be called after the document is closed and before
// the file is removed.
uintmax_t FileSize(const WString& path)
{
    return std::filesystem::file_size(std::filesystem::path(std::u16string(path)));
}

void BM_XMLWrite(benchmark::State& state)
{
    const auto mode = static_cast<int32_t>(state.range(0));
    const WString path = BenchPath("tolvenar-bench-write.xml");
    for (auto _ : state)
    {
        // Each pass writes the same path again, so one file remains at the end and its size stands
        // for every pass.
        XMLDocument doc;
        doc.Open(path, mode);
        WriteSave(doc);
        // Closing is timed too, as part of producing the finished file.
        doc.Close();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * FileSize(path)));
    std::filesystem::remove(std::filesystem::path(std::u16string(path)));
}
BENCHMARK(BM_XMLWrite)
    ->Arg(XMLDocument::kStream)
    ->Arg(XMLDocument::kCreate)
    ->Unit(benchmark::kMillisecond);

void BM_XMLRead(benchmark::State& state)
{
    const WString path = BenchPath("tolvenar-bench-read.xml");
    {
        // The inner scope destroys the writing document before the first read. This preparation
        // lies outside the timed loop.
        XMLDocument doc;
        doc.Open(path, XMLDocument::kStream);
        WriteSave(doc);
        doc.Close();
    }
    for (auto _ : state)
    {
        XMLDocument doc;
        // No tag is visited afterwards, so the figure covers opening and closing the document, not
        // looking up its values.
        benchmark::DoNotOptimize(doc.Open(path, XMLDocument::kRead));
        doc.Close();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * FileSize(path)));
    std::filesystem::remove(std::filesystem::path(std::u16string(path)));
}
BENCHMARK(BM_XMLRead)->Unit(benchmark::kMillisecond);

// Each step needs the result of the one before, so the 64 steps can't be done side by side. The
// value carries over from run to run, so a task must not run on two threads at once.
class SmallTask final : public ThreadTask
{
public:
    void Run() override
    {
        for (int i = 0; i < 64; ++i)
        {
            // Unsigned arithmetic wraps on overflow by definition. The first step gives 1 *
            // 1664525 + 1013904223 = 1015568748.
            m_value = m_value * 1664525u + 1013904223u;
        }
        benchmark::DoNotOptimize(m_value);
    }

private:
    uint32_t m_value = 1;
};

// Tasks per second through AddTask and WaitForTasks, batch by batch.
void BM_ThreadManagerBatch(benchmark::State& state)
{
    ThreadManager manager;
    manager.Start();
    // The manager is given the addresses of these elements, so the vector is sized once and must
    // not grow while tasks are queued.
    std::vector<SmallTask> tasks(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
    {
        for (SmallTask& task : tasks)
        {
            manager.AddTask(&task);
        }
        // Waiting here is what allows the same task objects to be queued again in the next pass.
        manager.WaitForTasks();
    }
    manager.Stop();
    state.SetItemsProcessed(int64_t(state.iterations() * tasks.size()));
    state.counters["workers"] = manager.GetWorkerCount();
}
// The work is done on other threads, so rates are taken from wall time; the calling thread's CPU
// time would leave it out.
BENCHMARK(BM_ThreadManagerBatch)->Arg(4)->Arg(64)->UseRealTime();

// The same sequence of service-object sized allocations and releases.
template <typename Allocate, typename Release>
void AllocationPattern(benchmark::State& state, Allocate allocate, Release release)
{
    // The fixed seed gives both allocators the same list of sizes.
    std::mt19937 random(7);
    std::vector<size_t> sizes(256);
    for (size_t& size : sizes)
    {
        // Sizes run from 16 to 2063 bytes.
        size = 16 + random() % 2048;
    }
    std::vector<void*> blocks(sizes.size());
    for (auto _ : state)
    {
        for (size_t i = 0; i < sizes.size(); ++i)
        {
            blocks[i] = allocate(sizes[i]);
        }
        // Releasing blocks 0, 2, 4 and so on first leaves live blocks between the freed ones; the
        // second loop then frees the odd ones. All 256 are released before the next pass.
        for (size_t i = 0; i < sizes.size(); i += 2)
        {
            release(blocks[i]);
        }
        for (size_t i = 1; i < sizes.size(); i += 2)
        {
            release(blocks[i]);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations() * sizes.size()));
}

void BM_CustomHeap(benchmark::State& state)
{
    // Made once outside the timed loop and kept for all passes, so later passes meet a heap that
    // has already been used.
    CustomHeap heap;
    AllocationPattern(
        state, [&](size_t n) { return heap.Allocate(n); }, [&](void* p) { heap.Free(p); });
}
BENCHMARK(BM_CustomHeap);

void BM_Malloc(benchmark::State& state)
{
    AllocationPattern(
        state, [](size_t n) { return std::malloc(n); }, [](void* p) { std::free(p); });
}
BENCHMARK(BM_Malloc);
} // namespace
