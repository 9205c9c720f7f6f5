/*
 * Backs each critical section with a heap-allocated std::recursive_mutex that exists between
 * InitializeCriticalSection and DeleteCriticalSection, so entering, trying and leaving must happen
 * between those two calls.
 */
#include "platform/win32/CriticalSection.h"

void InitializeCriticalSection(CRITICAL_SECTION* section)
{
    section->mutex = new std::recursive_mutex;
}

void DeleteCriticalSection(CRITICAL_SECTION* section)
{
    delete section->mutex;
    section->mutex = nullptr;
}

void EnterCriticalSection(CRITICAL_SECTION* section)
{
    section->mutex->lock();
}

void LeaveCriticalSection(CRITICAL_SECTION* section)
{
    section->mutex->unlock();
}

bool TryEnterCriticalSection(CRITICAL_SECTION* section)
{
    return section->mutex->try_lock();
}
