/*
 * Checks the Win32 locking calls, first for their single-threaded results and then under
 * contention. In both contended parts eight threads add 10000 each to one shared number, so a lost
 * update shows as a total below 80000.
 */
#include "platform/win32/CriticalSection.h"
#include "platform/win32/Interlocked.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(LockThreads, CriticalSectionIsRecursiveAndExclusive)
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    // A plain long, neither atomic nor volatile: the critical section is all that protects it.
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i)
            {
                EnterCriticalSection(&section);
                EnterCriticalSection(&section); // the owner may enter again
                ++counter;
                // Each enter needs its own leave; other threads can get in only after the second
                // one.
                LeaveCriticalSection(&section);
                LeaveCriticalSection(&section);
            }
        });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(counter, 80000);
    DeleteCriticalSection(&section);
}

TEST(LockThreads, InterlockedOperationsReturnWin32Values)
{
    volatile LONG value = 5;
    // Increment and decrement return the new value, while the exchange calls return the old one:
    // the exchange gives 5 and leaves 9, then the add gives 9 and leaves 12.
    EXPECT_EQ(InterlockedIncrement(&value), 6);
    EXPECT_EQ(InterlockedDecrement(&value), 5);
    EXPECT_EQ(InterlockedExchange(&value, 9), 5);
    EXPECT_EQ(InterlockedExchangeAdd(&value, 3), 9);
    EXPECT_EQ(InterlockedCompareExchange(&value, 1, 7), 12); // no match: unchanged
    EXPECT_EQ(value, 12);
    EXPECT_EQ(InterlockedCompareExchange(&value, 1, 12), 12);
    EXPECT_EQ(value, 1);

    // This value needs more than 32 bits, so an exchange that handled only the low half would
    // return 0.
    volatile LONGLONG wide = 1LL << 40;
    EXPECT_EQ(InterlockedCompareExchange64(&wide, 3, 1LL << 40), 1LL << 40);
    EXPECT_EQ(wide, 3);

    volatile LONG shared = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i)
            {
                InterlockedIncrement(&shared);
            }
        });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(shared, 80000);
}
