#include "core/memory/CustomHeap.h"
#include "core/memory/AllocObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {
constexpr size_t kHeader = CustomHeap::kHeaderSize;
constexpr size_t kRegion = 65536;
// Payload of the one block of a fresh 64 KB region.
constexpr size_t kRegionPayload = kRegion - CustomHeap::kRegionOverhead;
} // namespace

TEST(CustomHeap, SizeClasses)
{
    const struct
    {
        size_t request;
        size_t payload;
    } cases[] = {{0, 24}, {1, 24}, {20, 24}, {24, 24}, {25, 32}, {100, 104}, {1000, 1000}};
    CustomHeap heap;
    for (const auto& c : cases)
    {
        void* data = heap.Allocate(c.request);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(CustomHeap::PayloadOf(data), c.payload) << "request " << c.request;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(data) % 8, 0u);
    }
    EXPECT_TRUE(heap.CheckConsistency());
}

TEST(CustomHeap, FirstAllocationCommitsOneRegionAndCachesTheRest)
{
    CustomHeap heap;
    void* data = heap.Allocate(100);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(heap.GetTotal(), kRegion);
    EXPECT_EQ(CustomHeap::PayloadOf(data), 104u);
    EXPECT_EQ(heap.GetCachedPayload(), kRegionPayload - 104 - kHeader);
    EXPECT_TRUE(heap.CheckConsistency());
}

TEST(CustomHeap, LargeRequestCommitsRoundedRegion)
{
    CustomHeap heap;
    void* data = heap.Allocate(kRegion);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(heap.GetTotal(), 2 * kRegion);
    std::memset(data, 0xab, kRegion);
    EXPECT_TRUE(heap.CheckConsistency());
}

TEST(CustomHeap, FreedNeighboursMergeIntoOneBlock)
{
    CustomHeap heap;
    void* a = heap.Allocate(100);
    void* b = heap.Allocate(200);
    void* guard = heap.Allocate(24);
    void* c = heap.Allocate(100);
    ASSERT_TRUE(a && b && guard && c);
    heap.Free(a);
    EXPECT_EQ(heap.GetCachedPayload(), 104u);
    heap.Free(b);
    EXPECT_EQ(heap.GetCachedPayload(), 104u + 200u + kHeader);
    heap.Free(c);
    // c merges with the region's remainder behind it.
    EXPECT_EQ(heap.GetCachedPayload(), kRegionPayload - 104 - 200 - 24 - 3 * kHeader);
    heap.Free(guard);
    EXPECT_EQ(heap.GetCachedPayload(), kRegionPayload) << "everything merged back";
    EXPECT_EQ(heap.GetTreeNodeCount(), 0u);
    EXPECT_TRUE(heap.CheckConsistency());
}

TEST(CustomHeap, SmallRemainderWaitsOnTheListUntilANeighbourIsFreed)
{
    CustomHeap heap;
    void* first = heap.Allocate(200);
    void* guard = heap.Allocate(24);
    heap.Free(first);
    // Taking 152 of the cached 200 leaves a 32-byte remainder as the cached block.
    void* reuse = heap.Allocate(152);
    EXPECT_EQ(reuse, first);
    EXPECT_EQ(heap.GetCachedPayload(), 32u);
    // A request the cache cannot serve comes from the tree; the remainder goes to the list.
    void* big = heap.Allocate(1000);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(heap.GetSmallBlockCount(), 1u);
    void* other = heap.Allocate(24);
    EXPECT_NE(static_cast<unsigned char*>(other),
              static_cast<unsigned char*>(reuse) + 152 + kHeader)
        << "the list is never searched";
    EXPECT_EQ(heap.GetSmallBlockCount(), 1u);
    heap.Free(guard);
    EXPECT_EQ(heap.GetSmallBlockCount(), 0u);
    EXPECT_EQ(heap.GetCachedPayload(), 32u + 24u + kHeader);
    EXPECT_TRUE(heap.CheckConsistency());
}

TEST(CustomHeap, BlocksOfOneSizeShareATreeNode)
{
    CustomHeap heap;
    std::vector<void*> blocks;
    for (int i = 0; i < 3; ++i)
    {
        blocks.push_back(heap.Allocate(100));
        blocks.push_back(heap.Allocate(24));
    }
    heap.Free(blocks[0]);
    heap.Free(blocks[2]);
    heap.Free(blocks[4]);
    // The region's remainder and one node for both 104-byte blocks.
    EXPECT_EQ(heap.GetTreeNodeCount(), 2u);
    EXPECT_TRUE(heap.CheckConsistency());
    EXPECT_EQ(heap.Allocate(100), blocks[4]) << "the cached block first";
    void* fromNode = heap.Allocate(100);
    EXPECT_TRUE(fromNode == blocks[0] || fromNode == blocks[2]);
    EXPECT_EQ(heap.GetTreeNodeCount(), 2u) << "the ring member took the node's place";
    EXPECT_TRUE(heap.CheckConsistency());
    void* fromRing = heap.Allocate(100);
    EXPECT_TRUE(fromRing == blocks[0] || fromRing == blocks[2]);
    EXPECT_NE(fromRing, fromNode);
    EXPECT_EQ(heap.GetTreeNodeCount(), 1u);
    EXPECT_TRUE(heap.CheckConsistency());
}

TEST(CustomHeap, FailedCommitGivesNull)
{
    CustomHeap heap;
    EXPECT_EQ(heap.Allocate(size_t(1) << 39), nullptr);
    EXPECT_EQ(heap.Allocate(SIZE_MAX), nullptr);
    EXPECT_EQ(heap.GetTotal(), 0u);
    heap.Free(nullptr);
}

TEST(CustomHeap, RandomSequencesKeepTheHeapConsistent)
{
    std::mt19937 random(12345);
    for (int round = 0; round < 4; ++round)
    {
        CustomHeap heap;
        struct Live
        {
            unsigned char* data;
            size_t size;
            unsigned char fill;
        };
        std::vector<Live> live;
        for (int step = 0; step < 3000; ++step)
        {
            const bool allocate = live.empty() || random() % 100 < 55;
            if (allocate)
            {
                const size_t size = random() % 50 == 0 ? 70000 + random() % 5000 : random() % 600;
                auto* data = static_cast<unsigned char*>(heap.Allocate(size));
                ASSERT_NE(data, nullptr);
                const auto fill = static_cast<unsigned char>(random());
                std::memset(data, fill, size);
                live.push_back({data, size, fill});
            }
            else
            {
                const size_t index = random() % live.size();
                const Live block = live[index];
                for (size_t i = 0; i < block.size; ++i)
                {
                    ASSERT_EQ(block.data[i], block.fill) << "block overwritten at step " << step;
                }
                heap.Free(block.data);
                live[index] = live.back();
                live.pop_back();
            }
            ASSERT_TRUE(heap.CheckConsistency()) << "round " << round << " step " << step;
        }
        for (const Live& block : live)
        {
            heap.Free(block.data);
        }
        ASSERT_TRUE(heap.CheckConsistency());
        EXPECT_EQ(heap.GetSmallBlockCount(), 0u) << "all free space merged back into regions";
    }
}

namespace {
class HeapService : public AllocObject<HeapService>
{
public:
    explicit HeapService(int value) : m_value(value) {}
    int m_value;
    char m_bytes[300] = {};
};
} // namespace

TEST(AllocObject, ObjectsLiveOnTheClassHeap)
{
    auto first = std::make_unique<HeapService>(7);
    EXPECT_EQ(first->m_value, 7);
    EXPECT_EQ(CustomHeap::PayloadOf(first.get()), (sizeof(HeapService) + 7) / 8 * 8);
    EXPECT_EQ(HeapService::Heap().GetTotal(), 65536u);
    first.reset();
    EXPECT_TRUE(HeapService::Heap().CheckConsistency());
}
