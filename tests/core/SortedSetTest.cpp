#include "core/SortedSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int> ValuesOf(const SortedSet<int>& set)
{
    return {set.begin(), set.end()};
}
} // namespace

// The values come out in ascending order and each once, whatever the order they went in;
// erasing a value not held changes nothing.
TEST(SortedSet, HoldsEachValueOnceInAscendingOrder)
{
    SortedSet<int> set;
    for (const int value : {30, 10, 20, 10, 40, 30})
    {
        set.Insert(value);
    }
    EXPECT_EQ(ValuesOf(set), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(set.Size(), 4u);
    EXPECT_TRUE(set.Contains(20));
    EXPECT_FALSE(set.Contains(25));

    set.Erase(25);
    set.Erase(40);
    set.Erase(10);
    EXPECT_EQ(set, (SortedSet<int>{30, 20}));
    EXPECT_FALSE(set.Contains(40));

    set.Clear();
    EXPECT_TRUE(set.Empty());
    set.Insert(5);
    EXPECT_EQ(ValuesOf(set), std::vector<int>{5});
}
