#pragma once
// Win32 threads over std::thread. POSIX cannot stop another thread from
// outside, so suspension is emulated: each thread has a suspend count guarded
// by a condition variable. A thread created suspended waits before its start
// routine runs, and a thread may suspend itself; ResumeThread lowers the count
// and wakes the thread when it reaches 0. Suspending another running thread is
// refused.

#include "platform/win32/WinTypes.h"

#include <cstddef>
#include <cstdint>

using DWORD_PTR = uintptr_t;
using LPTHREAD_START_ROUTINE = DWORD (*)(void* parameter);

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
// What SuspendThread, ResumeThread and SetThreadIdealProcessor return on failure.
constexpr DWORD THREAD_CALL_FAILED = 0xFFFFFFFF;

struct SYSTEM_INFO
{
    DWORD dwPageSize = 0;
    DWORD_PTR dwActiveProcessorMask = 0;
    DWORD dwNumberOfProcessors = 0;
};

// Starts start(parameter) on a new thread with the host's default stack size
// (stackSize is ignored) and the processors the process started with. With CREATE_SUSPENDED the
// routine waits for the first ResumeThread. Returns the thread's handle, or null when the thread
// cannot be started; stores its id in threadId when given.
HANDLE CreateThread(void* securityAttributes, size_t stackSize, LPTHREAD_START_ROUTINE start,
                    void* parameter, DWORD creationFlags, DWORD* threadId);

// The calling thread's pseudo handle; it need not be closed.
HANDLE GetCurrentThread();
DWORD GetCurrentThreadId();

// Raises the suspend count and returns its previous value. Only the calling
// thread itself can be suspended: the call returns once another thread has
// resumed it. For any other thread the result is THREAD_CALL_FAILED.
DWORD SuspendThread(HANDLE thread);
// Lowers the suspend count when it is above 0 and returns its previous value;
// the thread runs again when the count reaches 0.
DWORD ResumeThread(HANDLE thread);

// Waits until the thread has ended (WAIT_OBJECT_0) or milliseconds have passed
// (WAIT_TIMEOUT); INFINITE waits for ever.
DWORD WaitForSingleObject(HANDLE thread, DWORD milliseconds);
// Closes a thread handle; a thread still running goes on without it.
BOOL CloseHandle(HANDLE handle);

// Restricts the thread to the processors whose bits are set. Returns the
// previous mask, or 0 when the host refuses the new one.
DWORD_PTR SetThreadAffinityMask(HANDLE thread, DWORD_PTR mask);
// Records the processor the thread prefers and returns the previous
// preference. The host's scheduler takes no preference, so it is only kept.
DWORD SetThreadIdealProcessor(HANDLE thread, DWORD processor);

// The number of processors of the machine, and the page size. A 64-bit host
// has no 32-bit emulation layer, so both calls give the same answer.
void GetSystemInfo(SYSTEM_INFO* info);
void GetNativeSystemInfo(SYSTEM_INFO* info);
