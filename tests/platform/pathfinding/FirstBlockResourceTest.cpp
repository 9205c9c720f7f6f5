#include "platform/pathfinding/mesh/FirstBlockResource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace pathfinding::test {

// A list that fits takes the block; one that grows beyond it moves to the heap and gives the
// block back, and the next list takes the block again.
TEST(FirstBlockResource, TheBlockServesTheListThatFitsAndTheHeapTheRest)
{
    FirstBlockResource<8 * sizeof(int64_t)> memory;
    std::pmr::vector<int64_t> grown(&memory);
    grown.reserve(8);
    const int64_t* block = grown.data();
    std::pmr::vector<int64_t> beside(&memory);
    beside.reserve(2);
    EXPECT_NE(beside.data(), block);
    for (int64_t i = 0; i < 20; ++i)
    {
        grown.push_back(i);
    }
    EXPECT_NE(grown.data(), block);
    EXPECT_EQ(grown[19], 19);
    std::pmr::vector<int64_t> next(&memory);
    next.reserve(4);
    EXPECT_EQ(next.data(), block);
}

} // namespace pathfinding::test
