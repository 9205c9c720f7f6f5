#pragma once
// The critical section that serialises every operation of the string pool.
// Created on first use and never destroyed, so strings may be released up to
// the very end of the process.

#include "platform/win32/CriticalSection.h"

class PoolAllocatorLock
{
public:
    static PoolAllocatorLock& Instance();

    void Enter() { EnterCriticalSection(&m_section); }
    void Leave() { LeaveCriticalSection(&m_section); }

private:
    PoolAllocatorLock() { InitializeCriticalSection(&m_section); }

    CRITICAL_SECTION m_section;
};
