#include "core/Rand15.h"

#include <gtest/gtest.h>

#include <vector>

// The sequence is the one every caller of the C library's generator has seen:
// an unseeded start gives 41, 18467, 6334, ...
TEST(Rand15, UnseededSequenceMatchesTheClassicGenerator)
{
    Rand15 rand;
    std::vector<uint32_t> drawn;
    for (int i = 0; i < 5; ++i)
    {
        drawn.push_back(rand.Next());
    }
    EXPECT_EQ(drawn, (std::vector<uint32_t>{41, 18467, 6334, 26500, 19169}));
}

TEST(Rand15, SeedRestartsTheSequenceAndValuesStayInFifteenBits)
{
    Rand15 rand;
    rand.Seed(12345);
    std::vector<uint32_t> first;
    for (int i = 0; i < 1000; ++i)
    {
        first.push_back(rand.Next());
        ASSERT_LE(first.back(), Rand15::kMax);
    }
    rand.Seed(12345);
    for (int i = 0; i < 1000; ++i)
    {
        ASSERT_EQ(rand.Next(), first[i]) << "draw " << i;
    }
}
