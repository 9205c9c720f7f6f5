/*
 * Checks the random number generator against the published MT19937 sequence, then its bounded
 * draws and its saved state. The fixture gives tests a generator with a fixed seed, so their
 * numbers repeat from run to run. SaveState writes the state words and then the count of words
 * left, separated by tabs, and LoadState must take up the sequence at exactly that point or refuse
 * the text.
 */
#include "core/MTRand.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>

namespace {
// The generator of the test, seeded by the reference default seed.
struct SeededRand : ::testing::Test
{
    SeededRand() { rand.Seed(5489u); }
    MTRand rand;
};
} // namespace

TEST_F(SeededRand, ReferenceSeedGivesReferenceSequence)
{
    EXPECT_EQ(rand.NextUInt32(), 3499211612u);
    EXPECT_EQ(rand.NextUInt32(), 581869302u);
    // The standard library's MT19937 is the same algorithm: compare across several refills,
    // then check the value the C++ standard requires as the 10000th output.
    std::mt19937 reference(5489u);
    // Skips the two outputs already checked above. The loop then compares 9997 more, which makes
    // the draw after it the 10000th.
    reference();
    reference();
    for (int i = 2; i < 9999; ++i)
    {
        ASSERT_EQ(rand.NextUInt32(), reference()) << "output " << i;
    }
    EXPECT_EQ(rand.NextUInt32(), 4123659995u);
}

TEST(MTRand, SeedByArrayGivesReferenceOutput)
{
    MTRand rand;
    const std::array<uint32_t, 4> key = {0x123, 0x234, 0x345, 0x456};
    rand.SeedByArray(key.data(), key.size());
    EXPECT_EQ(rand.NextUInt32(), 1067595299u);
    EXPECT_EQ(rand.NextUInt32(), 955945823u);
    EXPECT_EQ(rand.NextUInt32(), 477289528u);
}

TEST_F(SeededRand, NextUpToStaysWithinBoundAndFullRangeIsRaw)
{
    MTRand raw;
    raw.Seed(5489u);
    for (int i = 0; i < 200; ++i)
    {
        // The largest bound allows every 32-bit value, so the draw must pass through unchanged and
        // use up one output.
        EXPECT_EQ(rand.NextUpTo(0xFFFFFFFFu), raw.NextUInt32());
    }
    bool sawBound = false;
    for (int i = 0; i < 1000; ++i)
    {
        EXPECT_EQ(rand.NextUpTo(0), 0u);
        const uint32_t v = rand.NextUpTo(5);
        EXPECT_LE(v, 5u);
        // The bound itself belongs to the range: 5 has to turn up among the draws from 0 to 5.
        sawBound |= v == 5;
    }
    EXPECT_TRUE(sawBound);
}

TEST_F(SeededRand, RealDrawsStayWithinTheirRange)
{
    for (int i = 0; i < 1000; ++i)
    {
        const double r = rand.NextReal(2.5);
        EXPECT_GE(r, 0.0);
        EXPECT_LE(r, 2.5);
        // The limits are given with the larger one first, and the result must still lie between
        // them.
        const double b = rand.NextRealBetween(4.0, -1.0);
        EXPECT_GE(b, -1.0);
        EXPECT_LE(b, 4.0);
    }
}

TEST_F(SeededRand, SavedStateResumesTheSameSequence)
{
    for (int i = 0; i < 700; ++i)
    {
        rand.NextUInt32();
    }
    std::ostringstream saved;
    rand.SaveState(saved);
    const std::string text = saved.str();
    // One refill gives 624 words. After 700 draws 76 of the second batch are used, so 624 - 76 =
    // 548 are left.
    EXPECT_EQ(text.substr(text.size() - 4), "\t548");

    MTRand restored;
    std::istringstream in(text);
    ASSERT_TRUE(restored.LoadState(in));
    for (int i = 0; i < 1000; ++i)
    {
        ASSERT_EQ(restored.NextUInt32(), rand.NextUInt32()) << "draw " << i;
    }
}

TEST_F(SeededRand, StateSavedRightAfterRefillHasAllWordsLeft)
{
    std::ostringstream saved;
    rand.SaveState(saved);
    const std::string text = saved.str();
    // Nothing has been drawn since seeding, so the whole batch of 624 is still to come.
    EXPECT_EQ(text.substr(text.rfind('\t')), "\t624");
    MTRand restored;
    std::istringstream in(text);
    ASSERT_TRUE(restored.LoadState(in));
    EXPECT_EQ(restored.NextUInt32(), 3499211612u);
}

TEST_F(SeededRand, BadStateTextIsRefusedAndOldStateKept)
{
    std::ostringstream saved;
    rand.SaveState(saved);
    const std::string good = saved.str();
    // Keeps the last tab, so a case can put its own count of words left behind valid words.
    const std::string words = good.substr(0, good.rfind('\t') + 1);
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"too few numbers", "1\t2\t3\t"},
        {"left above 624", words + "625"},
        {"left negative", words + "-1"},
        {"left missing", words},
        {"word too wide", "4294967296\t" + good.substr(good.find('\t') + 1)},
        {"word not a number", "abc\t" + good.substr(good.find('\t') + 1)},
    };
    MTRand target;
    target.Seed(1337u);
    MTRand expected;
    expected.Seed(1337u);
    for (const auto& c : cases)
    {
        std::istringstream in(c.text);
        EXPECT_FALSE(target.LoadState(in)) << c.name;
    }
    // Both generators had the same seed, so a word changed by a refused text would show up; 700
    // draws go through the whole batch and into the next.
    for (int i = 0; i < 700; ++i)
    {
        ASSERT_EQ(target.NextUInt32(), expected.NextUInt32());
    }
}

TEST(MTRand, RandomSeedingsDiffer)
{
    MTRand a;
    MTRand b;
    // Two draws are combined so that a chance match is about one in 2^32. The order in which they
    // are made does not matter to the result.
    EXPECT_NE(a.NextUInt32() ^ a.NextUInt32(), b.NextUInt32() ^ b.NextUInt32());
}

TEST(MTRand, AccessorGivesOneGenerator)
{
    EXPECT_EQ(&MTRAND(), &MTRAND());
    // Removes the shared generator, so later tests do not inherit its state.
    Singleton<MTRand>::Destroy();
    EXPECT_FALSE(Singleton<MTRand>::Exists());
}
