#pragma once
// The Win32 timing and pausing functions of the frame: sleeping, the
// multimedia timer and the performance counter, over the steady clock.

#include "platform/win32/WinTypes.h"

union LARGE_INTEGER {
    struct
    {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};

void Sleep(DWORD milliseconds);
// Milliseconds since an arbitrary start, wrapping after 2^32.
DWORD timeGetTime();
// Counts per second of the performance counter; always available here.
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
