/*
 * Runs Win32 threads on std::thread, with a ThreadState shared by the handle, the running thread
 * and its thread-local pointer. CreateThread hands out a ThreadHandle that owns one reference, so
 * closing it leaves a running thread's state alive. One mutex and one condition variable per state
 * serve both suspension and waiting for the end, each waiter testing its own predicate. Resolve
 * turns handles into states and also accepts the pseudo handle, while WaitForSingleObject and
 * CloseHandle take real handles alone. Whichever of those two first sees a finished thread joins
 * it.
 */
#include "platform/win32/Threads.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {
constexpr uint32_t kThreadHandleMagic = 0x54485244; // "THRD"
constexpr DWORD kMaxIdealProcessor = 64;

// After creation id stays fixed and is read without the lock; the other fields are guarded by it.
struct ThreadState
{
    std::mutex lock;
    std::condition_variable changed;
    DWORD suspendCount = 0;
    DWORD idealProcessor = 0;
    bool finished = false;
    DWORD id = 0;
    std::thread thread;
};

struct ThreadHandle
{
    uint32_t magic = kThreadHandleMagic;
    std::shared_ptr<ThreadState> state;
};

// Ids start at 1 because 0 in t_threadId marks a thread that has none yet.
std::atomic<DWORD> g_nextThreadId{1};

// A Win32 thread starts with the process's affinity, not with its creator's as
// a POSIX thread does: keep the mask the process started with.
cpu_set_t InitialAffinity()
{
    cpu_set_t set;
    // If the query fails the set stays empty, and CreateThread then leaves a new thread's affinity
    // alone.
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof(set), &set);
    return set;
}
const cpu_set_t g_processAffinity = InitialAffinity();
thread_local DWORD t_threadId = 0;
// The state of the calling thread; threads not started by CreateThread get one on first use.
thread_local std::shared_ptr<ThreadState> t_state;

HANDLE const kCurrentThreadPseudoHandle = reinterpret_cast<HANDLE>(intptr_t(-2));

ThreadState& CurrentState()
{
    if (!t_state)
    {
        t_state = std::make_shared<ThreadState>();
        t_state->id = GetCurrentThreadId();
    }
    return *t_state;
}

ThreadHandle* AsThreadHandle(HANDLE handle)
{
    auto* thread = static_cast<ThreadHandle*>(handle);
    // The special values are ruled out before magic is read, since they are not addresses of a
    // ThreadHandle.
    return thread && handle != kCurrentThreadPseudoHandle && handle != INVALID_HANDLE_VALUE &&
                   thread->magic == kThreadHandleMagic
               ? thread
               : nullptr;
}

ThreadState* Resolve(HANDLE handle)
{
    if (handle == kCurrentThreadPseudoHandle)
    {
        return &CurrentState();
    }
    ThreadHandle* thread = AsThreadHandle(handle);
    return thread ? thread->state.get() : nullptr;
}

// Joins a finished thread once; a later waiter finds it already joined.
void JoinIfFinished(ThreadState& state, std::unique_lock<std::mutex>& held)
{
    if (state.finished && state.thread.joinable())
    {
        // Moving the thread out under the lock makes it unjoinable for the next caller, so join
        // runs once. The lock is dropped meanwhile so that others can use the state during the
        // join.
        std::thread ended = std::move(state.thread);
        held.unlock();
        ended.join();
        held.lock();
    }
}

bool NativeThread(HANDLE handle, pthread_t& native)
{
    if (handle == kCurrentThreadPseudoHandle)
    {
        native = pthread_self();
        return true;
    }
    ThreadState* state = Resolve(handle);
    if (!state)
    {
        return false;
    }
    std::lock_guard<std::mutex> hold(state->lock);
    if (state->id == GetCurrentThreadId())
    {
        native = pthread_self();
        return true;
    }
    if (!state->thread.joinable())
    {
        return false;
    }
    native = state->thread.native_handle();
    return true;
}
} // namespace

HANDLE CreateThread(void*, size_t, LPTHREAD_START_ROUTINE start, void* parameter,
                    DWORD creationFlags, DWORD* threadId)
{
    if (!start)
    {
        return nullptr;
    }
    auto state = std::make_shared<ThreadState>();
    state->id = g_nextThreadId.fetch_add(1);
    state->suspendCount = (creationFlags & CREATE_SUSPENDED) ? 1 : 0;
    {
        // Held until state->thread is assigned: the new thread needs this lock before it calls
        // start, so the routine cannot run while the member is still being written.
        std::lock_guard<std::mutex> hold(state->lock);
        try
        {
            state->thread = std::thread([state, start, parameter] {
                t_state = state;
                t_threadId = state->id;
                if (CPU_COUNT(&g_processAffinity) > 0)
                {
                    pthread_setaffinity_np(pthread_self(), sizeof(g_processAffinity),
                                           &g_processAffinity);
                }
                {
                    std::unique_lock<std::mutex> held(state->lock);
                    state->changed.wait(held, [&] { return state->suspendCount == 0; });
                }
                start(parameter);
                {
                    std::lock_guard<std::mutex> done(state->lock);
                    state->finished = true;
                }
                state->changed.notify_all();
                t_state.reset();
            });
        }
        catch (const std::system_error&)
        {
            return nullptr;
        }
    }
    if (threadId)
    {
        *threadId = state->id;
    }
    auto handle = std::make_unique<ThreadHandle>();
    handle->state = std::move(state);
    return handle.release();
}

HANDLE GetCurrentThread()
{
    return kCurrentThreadPseudoHandle;
}

DWORD GetCurrentThreadId()
{
    if (t_threadId == 0)
    {
        t_threadId = g_nextThreadId.fetch_add(1);
    }
    return t_threadId;
}

DWORD SuspendThread(HANDLE thread)
{
    ThreadState* state = Resolve(thread);
    // For the pseudo handle Resolve has already filled t_state, so a thread calling with it passes
    // this test.
    if (!state || state != t_state.get())
    {
        return THREAD_CALL_FAILED;
    }
    std::unique_lock<std::mutex> held(state->lock);
    // From 0 the count becomes 1, and the wait lasts until ResumeThread brings it back to 0;
    // waiting releases the lock, which lets the resumer in.
    const DWORD previous = state->suspendCount++;
    state->changed.wait(held, [&] { return state->suspendCount == 0; });
    return previous;
}

DWORD ResumeThread(HANDLE thread)
{
    ThreadState* state = Resolve(thread);
    if (!state)
    {
        return THREAD_CALL_FAILED;
    }
    DWORD previous = 0;
    {
        std::lock_guard<std::mutex> hold(state->lock);
        previous = state->suspendCount;
        if (previous > 0)
        {
            --state->suspendCount;
        }
    }
    // Only the step from 1 to 0 can release the waiter: a thread created suspended has count 1, so
    // the first ResumeThread returns 1 and starts it, and a further call returns 0 and changes
    // nothing.
    if (previous == 1)
    {
        state->changed.notify_all();
    }
    return previous;
}

DWORD WaitForSingleObject(HANDLE thread, DWORD milliseconds)
{
    ThreadHandle* handle = AsThreadHandle(thread);
    if (!handle)
    {
        return WAIT_FAILED;
    }
    ThreadState& state = *handle->state;
    std::unique_lock<std::mutex> held(state.lock);
    const auto ended = [&] { return state.finished; };
    // INFINITE is 4294967295, which taken as milliseconds would end after about 49.7 days; a time
    // of 0 only polls the finished flag.
    if (milliseconds == INFINITE)
    {
        state.changed.wait(held, ended);
    }
    else if (!state.changed.wait_for(held, std::chrono::milliseconds(milliseconds), ended))
    {
        return WAIT_TIMEOUT;
    }
    JoinIfFinished(state, held);
    return WAIT_OBJECT_0;
}

BOOL CloseHandle(HANDLE handle)
{
    std::unique_ptr<ThreadHandle> thread(AsThreadHandle(handle));
    if (!thread)
    {
        return FALSE;
    }
    ThreadState& state = *thread->state;
    std::unique_lock<std::mutex> held(state.lock);
    JoinIfFinished(state, held);
    // Destroying a joinable std::thread ends the program, so a running one is detached. Being
    // declared after thread, held unlocks before the handle, and perhaps its state, is destroyed.
    if (state.thread.joinable())
    {
        state.thread.detach();
    }
    return TRUE;
}

DWORD_PTR SetThreadAffinityMask(HANDLE thread, DWORD_PTR mask)
{
    pthread_t native;
    if (mask == 0 || !NativeThread(thread, native))
    {
        return 0;
    }
    cpu_set_t old;
    CPU_ZERO(&old);
    if (pthread_getaffinity_np(native, sizeof(old), &old) != 0)
    {
        return 0;
    }
    cpu_set_t wanted;
    CPU_ZERO(&wanted);
    DWORD_PTR previous = 0;
    for (unsigned bit = 0; bit < sizeof(DWORD_PTR) * 8; ++bit)
    {
        if (mask & (DWORD_PTR(1) << bit))
        {
            CPU_SET(bit, &wanted);
        }
        if (CPU_ISSET(bit, &old))
        {
            previous |= DWORD_PTR(1) << bit;
        }
    }
    // A thread may use only processors of its process, which here are those of
    // the main thread: the kernel alone would let it widen its set past them.
    cpu_set_t process;
    CPU_ZERO(&process);
    if (sched_getaffinity(getpid(), sizeof(process), &process) != 0)
    {
        return 0;
    }
    // A mask reaching past the process's set is refused whole, not trimmed: with processors 0 to 3
    // allowed, 0x18 asks for 3 and 4, only 3 is left, and the result is 0.
    cpu_set_t granted;
    CPU_AND(&granted, &wanted, &process);
    if (!CPU_EQUAL(&granted, &wanted) ||
        pthread_setaffinity_np(native, sizeof(wanted), &wanted) != 0)
    {
        return 0;
    }
    return previous;
}

DWORD SetThreadIdealProcessor(HANDLE thread, DWORD processor)
{
    ThreadState* state = Resolve(thread);
    if (!state || processor >= kMaxIdealProcessor)
    {
        return THREAD_CALL_FAILED;
    }
    std::lock_guard<std::mutex> hold(state->lock);
    const DWORD previous = state->idealProcessor;
    state->idealProcessor = processor;
    return previous;
}

void GetSystemInfo(SYSTEM_INFO* info)
{
    // Like Win32, the processors of the machine, whatever the calling thread's affinity.
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    const DWORD count = online > 0 ? DWORD(online) : 1;
    const unsigned maskBits = sizeof(DWORD_PTR) * 8;
    info->dwPageSize = DWORD(sysconf(_SC_PAGESIZE));
    // Four processors give (1 << 4) - 1 = 0xF; from the width of the mask on, the shift would be
    // undefined, so all bits are set instead.
    info->dwActiveProcessorMask = count >= maskBits ? ~DWORD_PTR(0) : (DWORD_PTR(1) << count) - 1;
    info->dwNumberOfProcessors = count;
}

void GetNativeSystemInfo(SYSTEM_INFO* info)
{
    GetSystemInfo(info);
}
