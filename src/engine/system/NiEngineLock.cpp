/*
 * A critical section with an owner and a depth, both changed only while it is held.
 */
#include "engine/system/NiEngineLock.h"

NiEngineLock::NiEngineLock()
{
    InitializeCriticalSection(&m_kCriticalSection);
}

NiEngineLock::~NiEngineLock()
{
    DeleteCriticalSection(&m_kCriticalSection);
}

uint32_t NiEngineLock::CurrentThreadID()
{
    static std::atomic<uint32_t> next{1};
    thread_local const uint32_t id = next.fetch_add(1);
    return id;
}

void NiEngineLock::Lock()
{
    EnterCriticalSection(&m_kCriticalSection);
    m_uiOwner.store(CurrentThreadID());
    ++m_uiLockCount;
}

void NiEngineLock::Unlock()
{
    // The owner is cleared before leaving, since another thread may enter and store its own id at
    // once.
    if (m_uiLockCount-- == 1)
    {
        m_uiOwner.store(0);
    }
    LeaveCriticalSection(&m_kCriticalSection);
}
