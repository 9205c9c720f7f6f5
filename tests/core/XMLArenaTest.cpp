#include "core/xml/XMLArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
// Fills entries of one size across several blocks with their own index, then
// checks every one: overlapping entries would have overwritten each other.
void FillAndCheckEntries(XMLArena& arena, size_t size, size_t count)
{
    std::vector<void*> entries;
    for (size_t i = 0; i < count; ++i)
    {
        void* entry = arena.allocate(size, alignof(std::max_align_t));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(entry) % alignof(std::max_align_t), 0u) << i;
        std::memset(entry, int(i & 0xff), size);
        entries.push_back(entry);
    }
    for (size_t i = 0; i < count; ++i)
    {
        const auto* bytes = static_cast<const uint8_t*>(entries[i]);
        ASSERT_TRUE(bytes[0] == uint8_t(i) && bytes[size - 1] == uint8_t(i)) << i;
        arena.deallocate(entries[i], size, alignof(std::max_align_t));
    }
}
} // namespace

TEST(XMLArena, ReleasedEntriesAreReusedBySize)
{
    XMLArena arena;
    void* a = arena.allocate(120);
    void* b = arena.allocate(120);
    void* c = arena.allocate(120);
    arena.deallocate(b, 120);
    EXPECT_NE(arena.allocate(48), b) << "another size does not take the entry";
    EXPECT_EQ(arena.allocate(120), b);
    EXPECT_NE(a, c);
}

TEST(XMLArena, EntriesSpanManyBlocksWithoutOverlap)
{
    const size_t count = 3 * XMLArena::kBlockSize / 128;
    {
        XMLArena first;
        FillAndCheckEntries(first, 128, count);
    }
    // The blocks the first arena gave up serve the next one.
    XMLArena second;
    FillAndCheckEntries(second, 120, count);
    second.Trim();
    FillAndCheckEntries(second, 16, 1000);
}

TEST(XMLArena, LargeAndOverAlignedRequestsComeFromTheHeap)
{
    XMLArena arena;
    void* large = arena.allocate(XMLArena::kBlockSize * 2);
    void* aligned = arena.allocate(64, 64);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned) % 64, 0u);
    std::memset(large, 1, XMLArena::kBlockSize * 2);
    std::memset(aligned, 2, 64);
    arena.deallocate(large, XMLArena::kBlockSize * 2);
    arena.deallocate(aligned, 64, 64);
}

TEST(XMLArena, TrimKeepsBlocksThatHoldEntries)
{
    XMLArena arena;
    auto* entry = static_cast<char*>(arena.allocate(64));
    arena.Trim();
    // Under AddressSanitizer a block given up too early fails here.
    std::memset(entry, 3, 64);
    EXPECT_EQ(entry[63], 3);
    arena.deallocate(entry, 64);
}
