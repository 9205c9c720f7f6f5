/*
 * Checks which slot GraphicObjectPool hands out next, when it opens another block and when it
 * refuses to destroy an object. PooledThing adds to a counter in the fixture as it is destroyed,
 * and slots are recognised by their addresses. Each test gives its pooled objects back before it
 * ends.
 */
#include "graphics/system/GraphicObjectPool.h"

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Counts its destructions, so that a test sees what the pool destroyed.
class PooledThing : public NiRefObject
{
public:
    explicit PooledThing(int& destroyed) : m_destroyed(destroyed) {}
    ~PooledThing() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

class GraphicObjectPoolTest : public ::testing::Test
{
protected:
    PooledThing* Take() { return m_kPool.Create(m_destroyed); }
    std::vector<PooledThing*> TakeMany(int count)
    {
        std::vector<PooledThing*> things;
        for (int i = 0; i < count; ++i)
        {
            things.push_back(Take());
        }
        return things;
    }
    void ReleaseAll(const std::vector<PooledThing*>& things)
    {
        for (PooledThing* thing : things)
        {
            m_kPool.Release(thing);
        }
    }

    // Declared before the pool and therefore destroyed after it, so the counter that the objects
    // refer to outlives the pool.
    int m_destroyed = 0;
    GraphicObjectPool<PooledThing> m_kPool;
};
} // namespace

TEST_F(GraphicObjectPoolTest, SlotsGivenBackOutOfOrderAreReusedFirst)
{
    const std::vector<PooledThing*> things = TakeMany(10);
    PooledThing* slot3 = things[3];
    ASSERT_TRUE(m_kPool.Release(slot3));
    EXPECT_EQ(m_destroyed, 1);

    EXPECT_EQ(Take(), slot3) << "slot 3 comes before slot 10";
    PooledThing* slot10 = Take();
    // Slot 10 directly follows slot 9 in memory, so the two addresses differ by exactly the size
    // of one object.
    EXPECT_EQ(reinterpret_cast<char*>(slot10) - reinterpret_cast<char*>(things[9]),
              static_cast<std::ptrdiff_t>(sizeof(PooledThing)));
    // things[3] is valid again here, because the first Take put a new object at the same address.
    // The ten pointers and slot10 together cover everything still taken.
    ReleaseAll(things);
    m_kPool.Release(slot10);
}

TEST_F(GraphicObjectPoolTest, TheLastSlotGivenBackIsTheNextTaken)
{
    const std::vector<PooledThing*> things = TakeMany(3);
    m_kPool.Release(things[2]);
    EXPECT_EQ(Take(), things[2]);
    ReleaseAll(things);
}

TEST_F(GraphicObjectPoolTest, The257thAllocationOpensASecondBlock)
{
    // Fills the first block exactly: 256 objects fit into one, and the next opens the second.
    const std::vector<PooledThing*> things = TakeMany(256);
    EXPECT_EQ(m_kPool.GetBlockCount(), 1u);
    PooledThing* next = Take();
    EXPECT_EQ(m_kPool.GetBlockCount(), 2u);
    EXPECT_TRUE(m_kPool.Owns(next));
    ReleaseAll(things);
    m_kPool.Release(next);
    EXPECT_EQ(m_destroyed, 257);
}

TEST_F(GraphicObjectPoolTest, ForeignAndStillHeldObjectsAreNotDestroyed)
{
    int foreignDestroyed = 0;
    NiRefPtr<PooledThing> foreign = new PooledThing(foreignDestroyed);
    EXPECT_FALSE(m_kPool.Release(foreign.Get()));
    EXPECT_EQ(foreignDestroyed, 0);

    PooledThing* thing = Take();
    {
        NiRefPtr<PooledThing> holder = thing;
        EXPECT_FALSE(m_kPool.Release(thing)) << "a handle still holds it";
        EXPECT_EQ(m_destroyed, 0);
    }
    // The end of the handle left the object to the pool: Release succeeds now, and the count of 1
    // shows a single destruction.
    EXPECT_TRUE(m_kPool.Release(thing));
    EXPECT_EQ(m_destroyed, 1);
}
