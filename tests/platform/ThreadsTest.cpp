/*
 * Exercises the Win32 thread calls: creating, suspending, resuming, waiting, closing and binding
 * to processors. The thread procedures at the top run on the new threads and report through a
 * Shared object or a processor set owned by the test. The tests steer them with handles and
 * compare what was reported. Since the reported data lives on the test's stack, a test must not
 * return before its thread has made the last write to it.
 */
#include "platform/win32/Threads.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <thread>

namespace {
// The fields are atomic because the test may read them while the thread is still running. The
// starting values differ from what a finished thread leaves in steps, seenId and cpu, so a thread
// that did not run is noticed.
struct Shared
{
    std::atomic<int> steps{0};
    std::atomic<DWORD> seenId{0};
    std::atomic<DWORD> suspendResult{0};
    std::atomic<DWORD_PTR> oldMask{0};
    std::atomic<int> cpu{-1};
};

DWORD CountStep(void* parameter)
{
    auto* shared = static_cast<Shared*>(parameter);
    shared->seenId.store(GetCurrentThreadId());
    shared->steps.fetch_add(1);
    return 0;
}

// One step is counted before the suspension and one after it, so steps shows on which side the
// thread is. The result is stored before the second step: whoever sees 2 also sees the result.
DWORD SuspendSelf(void* parameter)
{
    auto* shared = static_cast<Shared*>(parameter);
    shared->steps.fetch_add(1);
    shared->suspendResult.store(SuspendThread(GetCurrentThread()));
    shared->steps.fetch_add(1);
    return 0;
}

DWORD PinToFirstProcessor(void* parameter)
{
    auto* shared = static_cast<Shared*>(parameter);
    shared->oldMask.store(SetThreadAffinityMask(GetCurrentThread(), 1));
    shared->cpu.store(sched_getcpu());
    return 0;
}

DWORD ReadAffinity(void* parameter)
{
    cpu_set_t* set = static_cast<cpu_set_t*>(parameter);
    // A thread id of 0 means the calling thread, so this must run on the thread whose affinity is
    // wanted.
    sched_getaffinity(0, sizeof(*set), set);
    return 0;
}

// Pins itself to the first processor, then starts a thread that reads its own affinity.
DWORD PinThenCreate(void* parameter)
{
    SetThreadAffinityMask(GetCurrentThread(), 1);
    HANDLE child = CreateThread(nullptr, 0, &ReadAffinity, parameter, 0, nullptr);
    // The child writes into memory owned by the test, and the test waits only for this thread.
    // Without this wait the memory could be gone before the child writes.
    WaitForSingleObject(child, INFINITE);
    CloseHandle(child);
    return 0;
}

// Resumes until the thread was found suspended once, i.e. it is now running again.
void ResumeOnceSuspended(HANDLE thread)
{
    // ResumeThread returns the suspend count from before the call. Zero means that the thread has
    // not suspended itself yet and the call had no effect, so it is tried again; 1 means that this
    // call set it running.
    while (ResumeThread(thread) != 1)
    {
        std::this_thread::yield();
    }
}
} // namespace

TEST(SuspendResumeThreads, CreatedSuspendedThreadWaitsForResume)
{
    Shared shared;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, &CountStep, &shared, CREATE_SUSPENDED, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, GetCurrentThreadId());
    // The wait has to run out: a thread created suspended must not start by itself within these 20
    // milliseconds.
    EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
    EXPECT_EQ(shared.steps.load(), 0);
    EXPECT_EQ(ResumeThread(thread), 1u);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(shared.steps.load(), 1);
    EXPECT_EQ(shared.seenId.load(), id);
    EXPECT_EQ(ResumeThread(thread), 0u) << "not suspended any more";
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "waiting again after the end";
    EXPECT_TRUE(CloseHandle(thread));
}

TEST(SuspendResumeThreads, ThreadSuspendsItselfUntilResumed)
{
    Shared shared;
    HANDLE thread = CreateThread(nullptr, 0, &SuspendSelf, &shared, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ResumeOnceSuspended(thread);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(shared.steps.load(), 2);
    EXPECT_EQ(shared.suspendResult.load(), 0u);
    EXPECT_TRUE(CloseHandle(thread));
}

TEST(SuspendResumeThreads, SuspendingAnotherThreadIsRefused)
{
    Shared shared;
    HANDLE thread = CreateThread(nullptr, 0, &CountStep, &shared, CREATE_SUSPENDED, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(SuspendThread(thread), THREAD_CALL_FAILED);
    // The previous count is still 1, from CREATE_SUSPENDED. Had the refused call counted, this
    // would be 2 and the thread would stay suspended during the endless wait below.
    EXPECT_EQ(ResumeThread(thread), 1u) << "the count is unchanged by the refused call";
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(thread));
}

TEST(SuspendResumeThreads, ClosingARunningThreadLetsItFinish)
{
    Shared shared;
    HANDLE thread = CreateThread(nullptr, 0, &SuspendSelf, &shared, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ResumeOnceSuspended(thread);
    EXPECT_TRUE(CloseHandle(thread));
    // With the handle closed there is nothing left to wait on, so the step counter is polled. The
    // loop also keeps the shared object alive, as the second step is the thread's last access to
    // it.
    while (shared.steps.load() != 2)
    {
        std::this_thread::yield();
    }
}

TEST(SuspendResumeThreads, BadHandlesFail)
{
    int notAThread = 0;
    EXPECT_EQ(ResumeThread(nullptr), THREAD_CALL_FAILED);
    // The address of a plain int is no handle, and the call must find that out and fail.
    EXPECT_EQ(WaitForSingleObject(&notAThread, 0), WAIT_FAILED);
    EXPECT_FALSE(CloseHandle(nullptr));
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
}

TEST(SuspendResumeThreads, AffinityAndIdealProcessor)
{
    SYSTEM_INFO info;
    GetNativeSystemInfo(&info);
    ASSERT_GE(info.dwNumberOfProcessors, 1u);
    EXPECT_GT(info.dwPageSize, 0u);
    Shared shared;
    HANDLE thread =
        CreateThread(nullptr, 0, &PinToFirstProcessor, &shared, CREATE_SUSPENDED, nullptr);
    ASSERT_NE(thread, nullptr);
    // Each call returns the ideal processor set before it: 0 at first, then the 3 from the first
    // call. Processor 64 is out of range and is refused.
    EXPECT_EQ(SetThreadIdealProcessor(thread, 3), 0u);
    EXPECT_EQ(SetThreadIdealProcessor(thread, 1), 3u);
    EXPECT_EQ(SetThreadIdealProcessor(thread, 64), THREAD_CALL_FAILED);
    ResumeThread(thread);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    CloseHandle(thread);
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    // The process may be barred from processor 0, for instance in a container. Then pinning to
    // mask 1 must fail and return 0; otherwise the old mask has bit 0 set and the thread runs on
    // processor 0.
    if (CPU_ISSET(0, &allowed))
    {
        EXPECT_NE(shared.oldMask.load() & 1, 0u);
        EXPECT_EQ(shared.cpu.load(), 0);
    }
    else
    {
        EXPECT_EQ(shared.oldMask.load(), 0u) << "processor 0 is not ours to use";
    }
}

TEST(SuspendResumeThreads, NewThreadsTakeTheProcessAffinityNotTheirCreators)
{
    cpu_set_t process;
    ASSERT_EQ(sched_getaffinity(0, sizeof(process), &process), 0);
    cpu_set_t seen;
    // Cleared first, so that a child that never ran leaves an empty set, which can't equal the
    // process's own.
    CPU_ZERO(&seen);
    HANDLE thread = CreateThread(nullptr, 0, &PinThenCreate, &seen, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    // On Linux a new thread inherits the affinity of the thread that creates it. The pinned
    // creator would pass on its single processor, so CreateThread has to give the child the
    // process's set instead.
    EXPECT_TRUE(CPU_EQUAL(&seen, &process)) << CPU_COUNT(&seen) << " of " << CPU_COUNT(&process);
}
