#pragma once
// The engine's recursive lock, which knows its owning thread and how often
// that thread holds it.

#include "platform/win32/CriticalSection.h"

#include <atomic>
#include <cstdint>

class NiEngineLock
{
public:
    NiEngineLock();
    ~NiEngineLock();
    NiEngineLock(const NiEngineLock&) = delete;
    NiEngineLock& operator=(const NiEngineLock&) = delete;

    void Lock();
    void Unlock();

    // 0 when free.
    uint32_t GetOwningThreadID() const { return m_uiOwner.load(); }
    uint32_t GetLockCount() const { return m_uiLockCount; }

    // A non-zero number for the calling thread, stable for its lifetime.
    static uint32_t CurrentThreadID();

private:
    CRITICAL_SECTION m_kCriticalSection;
    std::atomic<uint32_t> m_uiOwner{0};
    uint32_t m_uiLockCount = 0;
};

// Holds an engine lock for one scope.
class NiEngineLockGuard
{
public:
    explicit NiEngineLockGuard(NiEngineLock& lock) : m_kLock(lock) { m_kLock.Lock(); }
    ~NiEngineLockGuard() { m_kLock.Unlock(); }
    NiEngineLockGuard(const NiEngineLockGuard&) = delete;
    NiEngineLockGuard& operator=(const NiEngineLockGuard&) = delete;

private:
    NiEngineLock& m_kLock;
};
