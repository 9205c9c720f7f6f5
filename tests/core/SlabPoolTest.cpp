/*
 * Checks a pool that hands out equally sized, aligned blocks cut from larger slabs. The tests
 * compare raw addresses to pin down the layout within a slab and the order in which freed blocks
 * return, and follow the bytes in use along the way. The last test lets several threads allocate
 * and free at once, then looks for blocks given out twice or overwritten.
 */
#include "core/memory/SlabPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {
uintptr_t Address(const void* block)
{
    return reinterpret_cast<uintptr_t>(block);
}
} // namespace

TEST(SlabPool, BlocksLieInTheOrderAskedForAcrossSlabs)
{
    SlabPool pool(1000);
    ASSERT_EQ(pool.BlockSize(), 1024u) << "rounded up to whole cache lines";
    const size_t perSlab = SlabPool::kSlabSize / pool.BlockSize();
    std::vector<void*> blocks;
    // Three blocks more than one slab holds, so that a second slab is started and its first block
    // is checked too.
    for (size_t i = 0; i < perSlab + 3; ++i)
    {
        blocks.push_back(pool.Allocate());
        // Writes all 1024 bytes, not just the 1000 asked for, since the rounded size belongs to
        // the caller.
        std::memset(blocks.back(), 0x5A, pool.BlockSize());
    }
    EXPECT_EQ(pool.BytesInUse(), blocks.size() * pool.BlockSize());
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        EXPECT_EQ(Address(blocks[i]) % SlabPool::kBlockAlign, 0u) << i;
        // Each slab is handed out from its start, block after block.
        if (i % perSlab == 0)
        {
            EXPECT_EQ(Address(blocks[i]) % SlabPool::kSlabSize, 0u) << i;
        }
        else
        {
            EXPECT_EQ(Address(blocks[i]), Address(blocks[i - 1]) + pool.BlockSize()) << i;
        }
    }
    for (void* block : blocks)
    {
        pool.Deallocate(block);
    }
    EXPECT_EQ(pool.BytesInUse(), 0u);
}

TEST(SlabPool, FreedBlocksAreHandedOutAgainBeforeNewOnes)
{
    SlabPool pool(64);
    void* first = pool.Allocate();
    void* second = pool.Allocate();
    void* third = pool.Allocate();
    EXPECT_EQ(Address(third), Address(second) + 64);
    pool.Deallocate(first);
    pool.Deallocate(third);
    // The block freed last comes back first: third, then first.
    EXPECT_EQ(pool.Allocate(), third);
    EXPECT_EQ(pool.Allocate(), first);
    EXPECT_EQ(Address(pool.Allocate()), Address(third) + 64) << "then the slab's rest";
    // second was never freed; with third, first and the new block, four blocks are live, 256
    // bytes.
    EXPECT_EQ(pool.BytesInUse(), 4 * 64u);
}

TEST(SlabPool, ThreadsGetDistinctBlocks)
{
    SlabPool pool(128);
    constexpr int kThreads = 4;
    constexpr int kBlocks = 2000;
    // Sized before the threads start, so each thread appends only to its own element and needs no
    // lock.
    std::vector<std::vector<void*>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&pool, &kept, t] {
            for (int i = 0; i < kBlocks; ++i)
            {
                void* block = pool.Allocate();
                std::memset(block, t, pool.BlockSize());
                if (i % 2 == 0)
                {
                    pool.Deallocate(block);
                }
                else
                {
                    kept[t].push_back(block);
                }
            }
        });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::set<void*> distinct;
    for (int t = 0; t < kThreads; ++t)
    {
        for (void* block : kept[t])
        {
            EXPECT_EQ(*static_cast<unsigned char*>(block), t) << "written by another thread";
            distinct.insert(block);
        }
    }
    // Each thread keeps the odd-numbered 1000 of its 2000 blocks, 4000 in all. A block held twice
    // would make the set smaller.
    EXPECT_EQ(distinct.size(), size_t{kThreads} * kBlocks / 2);
    EXPECT_EQ(pool.BytesInUse(), distinct.size() * 128);
    for (void* block : distinct)
    {
        pool.Deallocate(block);
    }
}
