#include "core/threads/ThreadManager.h"

#include "core/threads/ThreadTask.h"
#include "platform/win32/Interlocked.h"
#include "platform/win32/Threads.h"

#include <algorithm>
#include <atomic>

namespace {
void RunTask(ThreadTask* task)
{
    task->Run();
    task->Finish();
}

LONG ReadPending(const LONG& pending)
{
    return std::atomic_ref<LONG>(const_cast<LONG&>(pending)).load();
}
} // namespace

ThreadManager::ThreadManager() : m_firstDummy(m_pool.Pop()), m_queue(m_pool.Nodes(), m_firstDummy)
{
}

ThreadManager::~ThreadManager()
{
    Stop();
}

bool ThreadManager::Start(uint32_t processors)
{
    if (m_running)
    {
        return true;
    }
    // The calling thread is left to the scheduler rather than tied to the first
    // processor: the performance counter reads a clock that is the same on every
    // processor, and tied there, every program running at once (a service and its
    // clients, the test runs) would share that one processor.
    if (processors == 0)
    {
        SYSTEM_INFO info;
        GetNativeSystemInfo(&info);
        processors = info.dwNumberOfProcessors;
    }
    m_processorCount = processors;
    m_workerCount = std::min(processors > 0 ? processors - 1 : 0, kMaxWorkers);
    m_stopping.store(false);
    m_workers = std::make_unique<WorkerRecord[]>(m_workerCount);
    for (uint32_t i = 0; i < m_workerCount; ++i)
    {
        WorkerRecord& record = m_workers[i];
        record.owner = this;
        record.thread =
            CreateThread(nullptr, 0, &WorkerMain, &record, CREATE_SUSPENDED, &record.threadId);
        if (!record.thread)
        {
            Stop();
            return false;
        }
    }
    InterlockedExchange(&m_pending, 0);
    m_running = true;
    return true;
}

void ThreadManager::Stop()
{
    WaitForTasks();
    InterlockedExchange(&m_pending, 0);
    EndWorkers();
    m_running = false;
}

void ThreadManager::EndWorkers()
{
    if (!m_workers)
    {
        return;
    }
    // A worker may be between finding the queue empty and suspending itself,
    // so a resume can come too early: repeat it until the worker has ended.
    m_stopping.store(true);
    for (uint32_t i = 0; i < m_workerCount; ++i)
    {
        HANDLE thread = m_workers[i].thread;
        if (!thread)
        {
            continue;
        }
        do
        {
            ResumeThread(thread);
        } while (WaitForSingleObject(thread, 1) != WAIT_OBJECT_0);
        CloseHandle(thread);
    }
    m_workers.reset();
}

DWORD ThreadManager::WorkerMain(void* parameter)
{
    auto* record = static_cast<WorkerRecord*>(parameter);
    ThreadManager* owner = record->owner;
    const DWORD self = GetCurrentThreadId();
    for (uint32_t i = 0; i < owner->m_workerCount; ++i)
    {
        if (owner->m_workers[i].threadId == self)
        {
            owner->WorkerLoop(i);
            return 0;
        }
    }
    return 0;
}

void ThreadManager::WorkerLoop(uint32_t index)
{
    SetThreadIdealProcessor(GetCurrentThread(), index + 1);
    while (!m_stopping.load())
    {
        if (!RunQueuedTask())
        {
            SuspendThread(GetCurrentThread());
        }
    }
}

bool ThreadManager::RunQueuedTask()
{
    const uint32_t index = m_queue.Dequeue();
    if (index == TaskNodePool::kNone)
    {
        return false;
    }
    ThreadTask* task = m_pool.Node(index).task.load();
    m_pool.Push(index);
    if (!task)
    {
        return false;
    }
    RunTask(task);
    InterlockedDecrement(&m_pending);
    return true;
}

void ThreadManager::AddTask(ThreadTask* task)
{
    if (!task)
    {
        return;
    }
    const uint32_t index = m_running && m_workerCount > 0 ? m_pool.Pop() : TaskNodePool::kNone;
    if (index == TaskNodePool::kNone)
    {
        RunTask(task);
        return;
    }
    TaskNode& node = m_pool.Node(index);
    node.task.store(task);
    // Counted before it is queued, so a worker finishing it at once never
    // takes the count below zero.
    InterlockedIncrement(&m_pending);
    m_queue.Enqueue(index);
    for (uint32_t i = 0; i < m_workerCount; ++i)
    {
        if (ResumeThread(m_workers[i].thread) == 1)
        {
            break;
        }
    }
}

uint32_t ThreadManager::GetCurrentWorkerIndex() const
{
    if (!m_workers)
    {
        return 0;
    }
    const DWORD self = GetCurrentThreadId();
    for (uint32_t i = 0; i < m_workerCount; ++i)
    {
        if (m_workers[i].threadId == self)
        {
            return i + 1;
        }
    }
    return 0;
}

void ThreadManager::WaitForTasks()
{
    if (!m_running)
    {
        return;
    }
    while (RunQueuedTask())
    {
    }
    // Only tasks already taken by workers remain; they are short.
    while (ReadPending(m_pending) != 0)
    {
    }
    InterlockedExchange(&m_pending, 0);
}
