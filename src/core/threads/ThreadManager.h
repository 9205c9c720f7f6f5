#pragma once
// Spreads short, independent pieces of per-frame work over the processors.
// Start pins the calling (main) thread to the first processor and creates one
// suspended worker per further processor. A caller queues a batch of tasks
// with AddTask, which wakes a sleeping worker, and then calls WaitForTasks,
// which runs queued tasks on the calling thread as well and returns once every
// task of the batch has finished. Workers suspend themselves when the queue is
// empty. AddTask and WaitForTasks are called from one thread (the main thread).

#include "core/Singleton.h"
#include "core/threads/TaskNodePool.h"
#include "core/threads/TaskQueue.h"
#include "platform/win32/WinTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>

class ThreadTask;

class ThreadManager
{
public:
    static constexpr uint32_t kMaxWorkers = 65535;

    ThreadManager();
    virtual ~ThreadManager();
    ThreadManager(const ThreadManager&) = delete;
    ThreadManager& operator=(const ThreadManager&) = delete;

    // Creates processors - 1 workers; processors 0 asks the system how many it
    // has. False when a worker cannot be created (nothing is left running).
    bool Start(uint32_t processors = 0);
    // Finishes queued work, ends the workers and waits for them.
    void Stop();

    // Queues a task, or runs it at once on the caller when the manager is not
    // running, has no workers or has no free queue node left.
    void AddTask(ThreadTask* task);
    // Runs queued tasks on the caller and waits until all queued tasks are done.
    void WaitForTasks();

    // Callers size per-thread buffers by it (workers + 1 for the caller).
    uint32_t GetWorkerCount() const { return m_workerCount; }
    uint32_t GetProcessorCount() const { return m_processorCount; }
    // 1 + the worker's position when called on a worker, 0 on any other
    // thread: an index into per-thread buffers sized GetWorkerCount() + 1.
    uint32_t GetCurrentWorkerIndex() const;
    bool IsRunning() const { return m_running; }

private:
    struct WorkerRecord
    {
        ThreadManager* owner = nullptr;
        DWORD threadId = 0;
        HANDLE thread = nullptr;
    };

    static DWORD WorkerMain(void* record);
    void WorkerLoop(uint32_t index);
    // Takes one node off the queue and runs its task; false when the queue was
    // empty or the node carried no task.
    bool RunQueuedTask();
    void EndWorkers();

    uint32_t m_workerCount = 0;
    uint32_t m_processorCount = 0;
    std::unique_ptr<WorkerRecord[]> m_workers;
    TaskNodePool m_pool;
    uint32_t m_firstDummy;
    TaskQueue m_queue;
    LONG m_pending = 0; // changed only by interlocked operations
    std::atomic<bool> m_stopping{false};
    bool m_running = false;
};

inline ThreadManager& THREADMANAGER()
{
    return Singleton<ThreadManager>::Instance();
}
