/*
 * Checks a pool that builds objects a whole block at a time and keeps them until it is destroyed.
 * Acquire hands them out in order, and Rewind starts again at the first without resetting their
 * contents.
 */
#include "gui/ObjectPool.h"
#include "gui/widgets/Picture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct CountedObject
{
    CountedObject() { ++constructed; }
    ~CountedObject() { ++destroyed; }
    int value = 0;
    static inline int constructed = 0;
    static inline int destroyed = 0;
};

TEST(ObjectPoolTest, HandsOutBlocksInOrderAndRewindReusesThemWithoutBuildingMore)
{
    // The counters are static and outlive each object, so they are reset before the pool exists.
    CountedObject::constructed = 0;
    CountedObject::destroyed = 0;
    {
        gui::ObjectPool<CountedObject> pool(3);
        std::vector<CountedObject*> first;
        for (int i = 0; i < 7; ++i)
        {
            first.push_back(pool.Acquire());
            first.back()->value = i;
        }
        EXPECT_EQ(std::set<CountedObject*>(first.begin(), first.end()).size(), 7u);
        // Seven objects in blocks of 3 need 3 blocks, which builds 9 objects, two of them not
        // handed out.
        EXPECT_EQ(pool.GetBlockCount(), 3u);
        EXPECT_EQ(CountedObject::constructed, 9);

        pool.Rewind();
        for (int i = 0; i < 7; ++i)
        {
            // The same objects come back in the same order, keeping what they held.
            CountedObject* again = pool.Acquire();
            EXPECT_EQ(again, first[i]) << i;
            EXPECT_EQ(again->value, i);
        }
        EXPECT_EQ(pool.GetBlockCount(), 3u);
        EXPECT_EQ(CountedObject::constructed, 9);
        EXPECT_EQ(CountedObject::destroyed, 0);
    }
    // Leaving the scope destroys the pool and with it all 9 objects, including the two spare ones.
    EXPECT_EQ(CountedObject::destroyed, 9);
}

TEST(ObjectPoolTest, BlockSizeOfOneOrLessMeansAThousand)
{
    for (const size_t size : {size_t{0}, size_t{1}})
    {
        gui::ObjectPool<int> pool(size);
        EXPECT_EQ(pool.GetBlockSize(), 1000u) << size;
    }
    gui::ObjectPool<gui::Picture> pictures(50);
    // The 51st object no longer fits into a block of 50 and opens the second.
    for (int i = 0; i < 51; ++i)
    {
        pictures.Acquire();
    }
    EXPECT_EQ(pictures.GetBlockCount(), 2u);
}

} // namespace
