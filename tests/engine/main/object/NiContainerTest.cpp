/*
 * Checks the container templates with small cases worked out by hand, then the node pool under
 * several threads. Sizes, order and return values are compared after calls that build on one
 * another, so statements inside a test cannot be reordered freely. Where a container owns its
 * elements, a live-instance counter shared by the tests shows the moment the last reference goes.
 */
#include "engine/main/object/NiArrayTpl.h"
#include "engine/main/object/NiMapTpl.h"
#include "engine/main/object/NiNodePool.h"
#include "engine/main/object/NiObjArrayTpl.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiPrimArrayTpl.h"
#include "engine/main/object/NiPtrListTpl.h"
#include "engine/main/object/NiSetTpl.h"
#include "engine/main/object/NiStringMapTpl.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {
// Counts live instances so tests can see exactly when arrays release them.
class Counted : public NiObject
{
public:
    Counted() { ++ms_iLive; }
    ~Counted() override { --ms_iLive; }
    // Shared by every test that uses Counted, so each of those sets it to 0 before creating
    // instances.
    static int ms_iLive;
};
int Counted::ms_iLive = 0;

// Only the addresses matter, as distinct non-null elements; the values are never read.
int A = 1, B = 2, C = 3;
} // namespace

TEST(NiArrayTpl, SetAtBeyondCapacityAndFullAddWithoutGrowth)
{
    // Two slots and a growth step of 0, so the valid indices stay 0 and 1 and SetAt(2) is ignored.
    NiArrayTpl<int*> array(2, 0);
    array.SetAt(2, &A);
    EXPECT_EQ(array.GetSize(), 0u);
    EXPECT_EQ(array.Add(&A), 0u);
    EXPECT_EQ(array.Add(&B), 1u);
    EXPECT_EQ(array.Add(&C), 2u); // index returned, nothing stored
    // The index returned by the third Add equals the size, which is how a caller can tell that
    // nothing was stored.
    EXPECT_EQ(array.GetSize(), 2u);
    EXPECT_EQ(array.GetEffectiveSize(), 2u);
    EXPECT_EQ(array.GetAt(2), nullptr);
}

TEST(NiArrayTpl, SparseSlotsAndRemoval)
{
    NiPrimArrayTpl<int*> array(4, 2);
    array.SetAt(0, &A);
    array.SetAt(2, &B);
    // The size is one past the highest used slot, here 2 + 1 = 3, while the effective size counts
    // the non-null slots, here 2.
    EXPECT_EQ(array.GetSize(), 3u);
    EXPECT_EQ(array.GetEffectiveSize(), 2u);
    array.SetAt(2, nullptr); // null at the last used slot keeps the used size
    EXPECT_EQ(array.GetSize(), 3u);
    EXPECT_EQ(array.GetEffectiveSize(), 1u);
    // The slot is already empty, so null comes back, yet removing at the last used index still
    // lowers the size from 3 to 2.
    EXPECT_EQ(array.RemoveAt(2), nullptr);
    EXPECT_EQ(array.GetSize(), 2u); // only one lower, although slot 1 is empty too
    EXPECT_EQ(array.RemoveAt(0), &A);
    // Slot 0 is not the last used one, so removing it empties the slot without changing the size.
    EXPECT_EQ(array.GetSize(), 2u);
    EXPECT_EQ(array.GetEffectiveSize(), 0u);
    EXPECT_EQ(array.AddFirstEmpty(&C), 0u); // fills the hole first
    EXPECT_EQ(array.AddFirstEmpty(&B), 1u);
    EXPECT_EQ(array.AddFirstEmpty(&A), 2u);
    // Null is refused with an index no slot can have, and the size stays 3.
    EXPECT_EQ(array.AddFirstEmpty(nullptr), 0xFFFFFFFFu);
    EXPECT_EQ(array.GetSize(), 3u);
    // SetSize changes the allocation itself, so all three counts drop to 0, not just the used
    // size.
    array.SetSize(0);
    EXPECT_EQ(array.GetAllocatedSize(), 0u);
    EXPECT_EQ(array.GetSize(), 0u);
    EXPECT_EQ(array.GetEffectiveSize(), 0u);
    EXPECT_EQ(array.Add(&A), 0u); // grows by 2 again
    EXPECT_EQ(array.GetAllocatedSize(), 2u);
}

TEST(NiObjArrayTpl, HoldsReferencesAndCompacts)
{
    Counted::ms_iLive = 0;
    {
        NiObjArrayTpl<Counted> array(3, 1);
        auto* a = new Counted;
        auto* b = new Counted;
        array.SetAt(0, a);
        array.SetAt(2, b);
        // The array holds the only reference. The raw pointers a and b add none and are valid only
        // while the array keeps the objects.
        EXPECT_EQ(a->GetRefCount(), 1u);
        // b moves from slot 2 to slot 1 and the allocation shrinks from 3 to 2. Counts still at 1
        // show that the move neither adds nor loses a reference.
        array.Compact();
        EXPECT_EQ(array.GetAllocatedSize(), 2u);
        EXPECT_EQ(array.GetAt(0), a);
        EXPECT_EQ(array.GetAt(1), b);
        EXPECT_EQ(a->GetRefCount(), 1u);
        {
            // The removed element is handed over as a reference, so it outlives its slot and dies
            // at the end of this block, taking the live count from 2 to 1.
            NiRefPtr<Counted> removed = array.RemoveAt(1);
            EXPECT_EQ(Counted::ms_iLive, 2);
        }
        EXPECT_EQ(Counted::ms_iLive, 1);
        array.SetAt(0, new Counted); // overwriting releases the old element
        EXPECT_EQ(Counted::ms_iLive, 1);
        array.SetSize(0); // cutting off releases
        EXPECT_EQ(Counted::ms_iLive, 0);
        array.SetSize(4);
        array.Add(new Counted);
        array.Add(new Counted);
        // Unlike SetSize(0), RemoveAll releases the elements but keeps the four allocated slots.
        array.RemoveAll();
        EXPECT_EQ(Counted::ms_iLive, 0);
        EXPECT_EQ(array.GetAllocatedSize(), 4u);
        // Left in place so that the array's destructor has something to release.
        array.Add(new Counted);
    }
    EXPECT_EQ(Counted::ms_iLive, 0);
}

TEST(NiMapTpl, SetGetReplaceRemoveAndIterate)
{
    // With 7 buckets, 3, 10 and 17 all leave remainder 3, which forces a chain, while 5 gets a
    // bucket of its own.
    NiMapTpl<uint32_t, int> map(7);
    for (uint32_t key : {3u, 10u, 17u, 5u})
    {
        map.SetAt(key, static_cast<int>(key) * 2);
    }
    EXPECT_EQ(map.GetCount(), 4u);
    map.SetAt(10, -1);
    EXPECT_EQ(map.GetCount(), 4u);
    int value = 0;
    ASSERT_TRUE(map.GetAt(10, value));
    EXPECT_EQ(value, -1);
    EXPECT_FALSE(map.GetAt(4, value));

    // 3, 10 and 17 share bucket 3; the newest comes first in its bucket.
    std::vector<uint32_t> order;
    // GetNext fills key and value and moves pos on; pos becomes null after the last entry.
    for (auto pos = map.GetFirstPos(); pos;)
    {
        uint32_t key = 0;
        map.GetNext(pos, key, value);
        order.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<uint32_t>{17, 10, 3, 5}));

    EXPECT_TRUE(map.RemoveAt(10));
    EXPECT_FALSE(map.RemoveAt(10));
    EXPECT_EQ(map.GetCount(), 3u);
    map.RemoveAll();
    EXPECT_EQ(map.GetCount(), 0u);
    EXPECT_EQ(map.GetFirstPos(), nullptr);
}

TEST(NiStringMapTpl, HashesSignedCharacters)
{
    EXPECT_EQ(NiStringMapTpl<int>::HashString("a"), 97u);
    // Each step multiplies the hash by 33 and adds the character: 97 * 33 + 98 = 3299.
    EXPECT_EQ(NiStringMapTpl<int>::HashString("ab"), 97u * 33 + 98);
    // Byte 0xE9 counts as -23, not 233, and wraps to 4294967273. Hashing it as unsigned would put
    // such keys in other buckets.
    EXPECT_EQ(NiStringMapTpl<int>::HashString("\xE9"), static_cast<uint32_t>(-23));
}

TEST(NiStringMapTpl, OwnedKeysAreCopiedAndReplaced)
{
    NiStringMapTpl<int> map(37, true);
    char key[] = "texture.dds";
    map.SetAt(key, 1);
    key[0] = 'X'; // the map holds its own copy
    int value = 0;
    EXPECT_TRUE(map.GetAt("texture.dds", value));
    EXPECT_EQ(value, 1);
    // Equal text in a different buffer finds the same entry, so the value is replaced and the
    // count stays 1.
    map.SetAt("texture.dds", 2);
    EXPECT_EQ(map.GetCount(), 1u);
    EXPECT_TRUE(map.GetAt("texture.dds", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(map.GetAt("Texture.dds", value));
    EXPECT_TRUE(map.RemoveAt("texture.dds"));
    map.SetAt("left for the destructor", 3);
}

TEST(NiStringMapTpl, BorrowedKeysAreThePointersGiven)
{
    NiStringMapTpl<int> map(59, false);
    // The map stores this pointer without copying the text, so the array has to outlive the map.
    // The check on key below compares addresses, not characters.
    static const char name[] = "NiNode";
    map.SetAt(name, 7);
    auto pos = map.GetFirstPos();
    const char* key = nullptr;
    int value = 0;
    map.GetNext(pos, key, value);
    EXPECT_EQ(key, name);
    EXPECT_EQ(pos, nullptr);
}

TEST(NiPtrListTpl, AddRemoveAndOrder)
{
    NiPtrListTpl<int*> list;
    list.AddTail(&B);
    list.AddHead(&A);
    list.AddTail(&C);
    list.AddTail(&B);
    EXPECT_EQ(list.GetSize(), 4u);
    // The list is A, B, C, B at this point, and losing the first B leaves A, C, B.
    EXPECT_TRUE(list.Remove(&B)); // the first one, from the head
    std::vector<int*> items;
    for (auto pos = list.GetHeadPos(); pos;)
    {
        items.push_back(list.GetNext(pos));
    }
    EXPECT_EQ(items, (std::vector<int*>{&A, &C, &B}));
    auto pos = list.GetHeadPos();
    // RemovePos returns the removed element and moves pos on to the next one, so a loop can remove
    // while it walks.
    EXPECT_EQ(list.RemovePos(pos), &A);
    EXPECT_EQ(list.Get(pos), &C);
    EXPECT_EQ(list.GetHead(), &C);
    EXPECT_EQ(list.RemoveTail(), &B);
    EXPECT_EQ(list.GetTail(), &C);
    EXPECT_FALSE(list.Remove(&A));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPos(), nullptr);
    EXPECT_EQ(list.GetTailPos(), nullptr);
}

TEST(NiPtrListTpl, ListOfCountedPointersHoldsReferences)
{
    Counted::ms_iLive = 0;
    {
        NiPtrListTpl<NiRefPtr<Counted>> list;
        auto* item = new Counted;
        list.AddTail(item);
        list.AddTail(new Counted);
        EXPECT_EQ(item->GetRefCount(), 1u);
        // This drops the last reference and destroys the object, so item must not be used
        // afterwards.
        list.Remove(item);
        EXPECT_EQ(Counted::ms_iLive, 1);
    }
    EXPECT_EQ(Counted::ms_iLive, 0);
}

TEST(NiSetTpl, GrowsByDoublingAndRemovesByMovingTheLast)
{
    NiSetTpl<uint32_t> set;
    for (uint32_t i = 0; i < 5; ++i)
    {
        set.Add(i * 10);
    }
    EXPECT_EQ(set.GetSize(), 5u);
    // Five elements do not fit in 4, so doubling ends at 8.
    EXPECT_EQ(set.GetAllocatedSize(), 8u);
    // The last element, 40, fills the gap and gives 0, 40, 20, 30. Order is not kept, and a loop
    // that removes has to look at the same index again.
    set.RemoveAt(1);
    EXPECT_EQ(set.GetAt(1), 40u);
    EXPECT_EQ(set.GetSize(), 4u);
    set.Realloc(4);
    EXPECT_EQ(set.GetAllocatedSize(), 4u);
    EXPECT_EQ(set.GetAt(3), 30u);
    set.Realloc(0);
    EXPECT_EQ(set.GetSize(), 0u);
    EXPECT_EQ(set.GetBase(), nullptr);
}

TEST(NiNodePoolThreads, NodesAreNeverHandedOutTwice)
{
    constexpr int Threads = 4;
    constexpr int Nodes = 3000;
    // Sized before the threads start, so each thread appends only to its own inner vector and the
    // pool is the only thing they contend for.
    std::vector<std::vector<void*>> taken(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
    {
        threads.emplace_back([&taken, t] {
            for (int i = 0; i < Nodes; ++i)
            {
                taken[t].push_back(NiNodePool::AllocNode());
            }
        });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    std::set<void*> distinct;
    for (const auto& nodes : taken)
    {
        distinct.insert(nodes.begin(), nodes.end());
    }
    // A node handed out twice would collapse into one set entry and leave fewer than 4 * 3000 =
    // 12000.
    EXPECT_EQ(distinct.size(), size_t{Threads * Nodes});
    // A lower bound, because the pool is shared by the whole process and may already hold blocks.
    EXPECT_GE(NiNodePool::GetNumBlocks(), 6u);
    // Nodes go back only after the comparison; freed earlier, an address could rightly be handed
    // out again.
    for (const auto& nodes : taken)
    {
        for (void* node : nodes)
        {
            NiNodePool::FreeNode(node);
        }
    }
}
