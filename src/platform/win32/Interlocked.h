#pragma once
// Win32 interlocked operations: sequentially consistent atomic operations on
// plain 32- and 64-bit variables. Each returns what Win32 returns: the new
// value for increment and decrement, the old value for the others.

#include "platform/win32/WinTypes.h"

#include <atomic>

inline LONG InterlockedIncrement(volatile LONG* target)
{
    return std::atomic_ref<LONG>(*const_cast<LONG*>(target)).fetch_add(1) + 1;
}

inline LONG InterlockedDecrement(volatile LONG* target)
{
    return std::atomic_ref<LONG>(*const_cast<LONG*>(target)).fetch_sub(1) - 1;
}

inline LONG InterlockedExchange(volatile LONG* target, LONG value)
{
    return std::atomic_ref<LONG>(*const_cast<LONG*>(target)).exchange(value);
}

inline LONG InterlockedExchangeAdd(volatile LONG* target, LONG value)
{
    return std::atomic_ref<LONG>(*const_cast<LONG*>(target)).fetch_add(value);
}

inline LONG InterlockedCompareExchange(volatile LONG* target, LONG exchange, LONG comparand)
{
    std::atomic_ref<LONG>(*const_cast<LONG*>(target)).compare_exchange_strong(comparand, exchange);
    return comparand;
}

inline LONGLONG InterlockedCompareExchange64(volatile LONGLONG* target, LONGLONG exchange,
                                             LONGLONG comparand)
{
    std::atomic_ref<LONGLONG>(*const_cast<LONGLONG*>(target))
        .compare_exchange_strong(comparand, exchange);
    return comparand;
}
