#include "core/threads/ThreadManager.h"
#include "core/threads/ThreadTask.h"
#include "platform/win32/Threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {
// Counts its runs and checks that Finish follows Run on the same thread.
class CountingTask final : public ThreadTask
{
public:
    void Run() override
    {
        runThread = GetCurrentThreadId();
        runs.fetch_add(1);
        // Some work, so that batches overlap with the workers.
        for (int i = 0; i < 200; ++i)
        {
            sink = sink * 31 + uint32_t(i);
        }
    }
    void Finish() override
    {
        if (runThread == GetCurrentThreadId() && runs.load() == finishes.load() + 1)
        {
            finishes.fetch_add(1);
        }
    }

    std::atomic<int> runs{0};
    std::atomic<int> finishes{0};
    DWORD runThread = 0;
    uint32_t sink = 0;
};

// The threads of this process.
size_t ThreadCount()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return size_t(std::distance(begin(tasks), end(tasks)));
}

// The thread count once it has fallen to `expected`, or after five seconds. A
// joined thread has left its code but the kernel lists it until it has reaped
// it, which on a busy machine can come a little later.
size_t ThreadCountAfterExits(size_t expected)
{
    for (int wait = 0; wait < 500 && ThreadCount() > expected; ++wait)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ThreadCount();
}

void RunBatches(ThreadManager& manager, size_t batchSize, int batches)
{
    for (int b = 0; b < batches; ++b)
    {
        std::vector<CountingTask> tasks(batchSize);
        for (CountingTask& task : tasks)
        {
            manager.AddTask(&task);
        }
        manager.WaitForTasks();
        for (size_t i = 0; i < tasks.size(); ++i)
        {
            ASSERT_EQ(tasks[i].runs.load(), 1) << "batch " << b << " task " << i;
            ASSERT_EQ(tasks[i].finishes.load(), 1) << "batch " << b << " task " << i;
        }
    }
}
} // namespace

TEST(ThreadManagerThreads, OneProcessorRunsEachTaskAtOnceOnTheCaller)
{
    ThreadManager manager;
    ASSERT_TRUE(manager.Start(1));
    EXPECT_EQ(manager.GetWorkerCount(), 0u);
    CountingTask task;
    manager.AddTask(&task);
    EXPECT_EQ(task.runs.load(), 1);
    EXPECT_EQ(task.finishes.load(), 1);
    EXPECT_EQ(task.runThread, GetCurrentThreadId());
    manager.WaitForTasks();
    EXPECT_EQ(task.runs.load(), 1);
    manager.AddTask(nullptr);
}

TEST(ThreadManagerThreads, BeforeStartAndAfterStopTasksRunOnTheCaller)
{
    ThreadManager manager;
    CountingTask before;
    manager.AddTask(&before);
    EXPECT_EQ(before.runs.load(), 1);
    EXPECT_EQ(before.runThread, GetCurrentThreadId());

    ASSERT_TRUE(manager.Start(4));
    EXPECT_EQ(manager.GetWorkerCount(), 3u);
    RunBatches(manager, 4, 5);
    manager.Stop();
    EXPECT_FALSE(manager.IsRunning());

    CountingTask after;
    manager.AddTask(&after);
    EXPECT_EQ(after.runs.load(), 1);
    EXPECT_EQ(after.runThread, GetCurrentThreadId());
    manager.WaitForTasks();
}

TEST(ThreadManagerThreads, EveryTaskOfEveryBatchRunsExactlyOnce)
{
    for (uint32_t processors : {2u, 4u, 9u})
    {
        ThreadManager manager;
        ASSERT_TRUE(manager.Start(processors));
        EXPECT_EQ(manager.GetWorkerCount(), processors - 1);
        RunBatches(manager, 4, 200);
        RunBatches(manager, 64, 50);
    }
}

TEST(ThreadManagerThreads, BatchLargerThanTheNodePoolStillRunsEveryTask)
{
    ThreadManager manager;
    ASSERT_TRUE(manager.Start(3));
    RunBatches(manager, 600, 3);
}

TEST(ThreadManagerThreads, StartAsksTheSystemForItsProcessors)
{
    SYSTEM_INFO info;
    GetNativeSystemInfo(&info);
    for (int round = 0; round < 2; ++round)
    {
        // The second round starts on a caller already pinned to one processor.
        ThreadManager manager;
        ASSERT_TRUE(manager.Start());
        EXPECT_EQ(manager.GetProcessorCount(), info.dwNumberOfProcessors);
        EXPECT_EQ(manager.GetWorkerCount(), info.dwNumberOfProcessors - 1);
        RunBatches(manager, 4, 20);
    }
}

TEST(ThreadManagerThreads, StopEndsTheWorkerThreads)
{
    // Compared with the count while running: a sanitizer may start a thread of
    // its own together with the first worker.
    const size_t before = ThreadCount();
    ThreadManager manager;
    ASSERT_TRUE(manager.Start(5));
    const size_t running = ThreadCount();
    EXPECT_GE(running, before + 4);
    RunBatches(manager, 16, 10);
    manager.Stop();
    // At most: a thread an earlier case joined may still have been listed.
    EXPECT_LE(ThreadCountAfterExits(running - 4), running - 4) << "no worker outlives Stop";
    EXPECT_EQ(manager.GetWorkerCount(), 4u) << "callers still size their buffers by it";
}

TEST(ThreadManagerThreads, RestartAfterStop)
{
    ThreadManager manager;
    for (int round = 0; round < 5; ++round)
    {
        ASSERT_TRUE(manager.Start(3));
        RunBatches(manager, 16, 10);
        manager.Stop();
    }
}

TEST(ThreadManagerThreads, AccessorGivesOneManager)
{
    ThreadManager& manager = THREADMANAGER();
    EXPECT_EQ(&manager, &THREADMANAGER());
    EXPECT_FALSE(manager.IsRunning());
    Singleton<ThreadManager>::Destroy();
}

namespace {
// Records the worker index the manager gives the thread that runs it.
class WorkerIndexTask final : public ThreadTask
{
public:
    explicit WorkerIndexTask(const ThreadManager& manager) : m_manager(manager) {}
    void Run() override
    {
        thread = GetCurrentThreadId();
        index = m_manager.GetCurrentWorkerIndex();
    }
    void Finish() override {}

    DWORD thread = 0;
    uint32_t index = 0;

private:
    const ThreadManager& m_manager;
};
} // namespace

TEST(ThreadManagerThreads, WorkerIndexIsZeroOnTheCallerAndOneThreadPerIndexOnWorkers)
{
    ThreadManager manager;
    EXPECT_EQ(manager.GetCurrentWorkerIndex(), 0u);
    ASSERT_TRUE(manager.Start(4));
    std::vector<WorkerIndexTask> tasks(400, WorkerIndexTask(manager));
    for (WorkerIndexTask& task : tasks)
    {
        manager.AddTask(&task);
    }
    manager.WaitForTasks();
    std::vector<DWORD> threadOfIndex(manager.GetWorkerCount() + 1, 0);
    for (const WorkerIndexTask& task : tasks)
    {
        ASSERT_LE(task.index, manager.GetWorkerCount());
        EXPECT_EQ(task.index == 0, task.thread == GetCurrentThreadId());
        DWORD& owner = threadOfIndex[task.index];
        if (owner == 0)
        {
            owner = task.thread;
        }
        EXPECT_EQ(owner, task.thread) << "index " << task.index;
    }
    EXPECT_EQ(manager.GetCurrentWorkerIndex(), 0u);
    manager.Stop();
}
