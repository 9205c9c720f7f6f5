/*
 * Exercises the shared pool at its size limits, within one chunk and from eight threads at once.
 * Requests up to 64 bytes are pooled and larger ones are not. Each direct release passes the size
 * that was requested along with the pointer.
 */
#include "core/memory/PoolAllocator.h"
#include "core/StringConvert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

TEST(PoolAllocator, SizeClassesAndHeapBlocks)
{
    PoolAllocator& pool = PoolAllocator::Instance();
    // Every size up to the last class, and the first heap size, can be used in full.
    for (size_t size : {size_t{0}, size_t{1}, size_t{4}, size_t{5}, size_t{63}, size_t{64},
                        size_t{65}, size_t{4096}})
    {
        void* block = pool.Allocate(size);
        ASSERT_NE(block, nullptr) << size;
        // A request for 0 bytes must still give a block with room for 4.
        std::memset(block, 0xAB, size == 0 ? 4 : size);
        pool.Deallocate(size, block);
    }
    EXPECT_TRUE(PoolAllocator::IsPooled(64));
    EXPECT_FALSE(PoolAllocator::IsPooled(65));
    pool.Deallocate(16, nullptr);
}

TEST(PoolAllocator, SmallBlocksOfOneClassShareAChunk)
{
    PoolAllocator& pool = PoolAllocator::Instance();
    // The blocks are all held until the check is done, since a released one could be handed out
    // again and hide the spread.
    std::vector<char*> blocks;
    for (int i = 0; i < 32; ++i)
    {
        blocks.push_back(static_cast<char*>(pool.Allocate(24)));
    }
    // 32 blocks of 24 bytes fit in one 4096-byte chunk: they lie within 4096 bytes.
    const auto [low, high] = std::minmax_element(blocks.begin(), blocks.end());
    EXPECT_LT(*high - *low, 4096);
    for (char* block : blocks)
    {
        pool.Deallocate(24, block);
    }
}

TEST(PoolThreads, EightThreadsAllocatingStrings)
{
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so the counters need no lock.
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([t, &failures] {
            std::vector<String> kept;
            for (int i = 0; i < 4000; ++i)
            {
                // Sizes cross the pool's limit so both paths run at once.
                String text(static_cast<size_t>((i * 7 + t) % 90), static_cast<char>('a' + t));
                kept.push_back(text);
                WString wide = NarrowToWide(text);
                if (WideToNarrow(wide) != text)
                {
                    ++failures[t];
                }
                if (kept.size() > 50)
                {
                    // At 51 strings the oldest 25 go, which mixes releases with allocations while
                    // 26 stay alive.
                    kept.erase(kept.begin(), kept.begin() + 25);
                }
            }
            for (const auto& text : kept)
            {
                // Each thread fills its strings with its own letter, so a block shared by two
                // threads shows up as a foreign character.
                if (text.find_first_not_of(static_cast<char>('a' + t)) != String::npos)
                {
                    ++failures[t];
                }
            }
        });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(failures, std::vector<int>(8, 0));
}
