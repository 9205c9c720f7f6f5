/*
 * Checks that the thread holding the lock can take it again, and that other threads stay out until
 * it is released.
 */
#include "engine/system/NiEngineLock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(NiEngineLock, SameThreadMayLockAgain)
{
    NiEngineLock lock;
    EXPECT_EQ(lock.GetOwningThreadID(), 0u);
    lock.Lock();
    lock.Lock();
    EXPECT_EQ(lock.GetLockCount(), 2u);
    EXPECT_EQ(lock.GetOwningThreadID(), NiEngineLock::CurrentThreadID());
    lock.Unlock();
    // The first Unlock only lowers the count from 2 to 1, so the thread still owns the lock. An
    // owner of 0 means it is free.
    EXPECT_EQ(lock.GetOwningThreadID(), NiEngineLock::CurrentThreadID());
    lock.Unlock();
    EXPECT_EQ(lock.GetLockCount(), 0u);
    EXPECT_EQ(lock.GetOwningThreadID(), 0u);
}

TEST(NiEngineLockThreads, SerialisesThreads)
{
    NiEngineLock lock;
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i)
            {
                NiEngineLockGuard guard(lock);
                // A plain int, so overlapping increments could be lost and leave less than 4 *
                // 10000.
                ++counter;
            }
        });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(counter, 40000);
    EXPECT_EQ(lock.GetOwningThreadID(), 0u);
}
