/*
 * Checks that a name cache hands out keys 0, 1, 2 and so on by first use, and that a key leads
 * back to its name. Tests that need known keys build a cache of their own; the static calls share
 * one cache for the whole process, where other tests add names too, so those tests compare keys
 * instead of expecting fixed numbers.
 */
#include "objects/variables/HashKeyCache.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

TEST(HashKeyCache, FreshCacheNumbersNamesInOrderOfFirstInterning)
{
    HashKeyCache cache;
    EXPECT_EQ(cache.Intern("first"), 0u);
    EXPECT_EQ(cache.Intern("second"), 1u);
    EXPECT_EQ(cache.Intern("first"), 0u);
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(cache.Name(1), "second");
}

TEST(HashKeyCache, EmptyNameIsANameOfItsOwn)
{
    HashKeyCache cache;
    cache.Intern("a");
    const HashKey empty = cache.Intern("");
    EXPECT_EQ(empty, 1u);
    EXPECT_EQ(cache.Name(empty), "");
    EXPECT_EQ(cache.Count(), 2u);
}

TEST(HashKeyCache, KeysThatNameNothingReadAsEmptyAndAddNothing)
{
    HashKeyCache cache;
    cache.Intern("ab");
    for (const HashKey key : {1u, 2u, 1000u, 0xFFFFFFFFu})
    {
        EXPECT_EQ(cache.Name(key), "") << key;
    }
    EXPECT_EQ(cache.Count(), 1u);
}

TEST(HashKeyCache, SizeCountsEachNameInMapAndTable)
{
    HashKeyCache cache;
    cache.Intern("ab");
    cache.Intern("cde");
    // Each name costs twice its length plus 4: "ab" gives 8 and "cde" gives 10, 18 in all.
    EXPECT_EQ(cache.SizeInBytes(), 18u);
}

TEST(HashKeyCache, LookupIsCaseSensitiveAndMakeHashKeyLowersAtoZOnly)
{
    const HashKey upper = HashKeyCache::LookupOrAdd("DIMENSION");
    const HashKey lower = HashKeyCache::LookupOrAdd("dimension");
    EXPECT_NE(upper, lower);
    EXPECT_EQ(MakeHashKey("DIMENSION"), lower);
    EXPECT_EQ(HashKeyCache::GetName(MakeHashKey("COLORFORTEXSET0")), "colorfortexset0");
    // The byte 0xC4 lies outside A to Z and must come back unchanged.
    EXPECT_EQ(HashKeyCache::GetName(MakeHashKey("AB\xC4Z_9")), "ab\xC4z_9");
    // The caller's string stays as it was.
    String name = "MiXeD";
    MakeHashKey(name);
    EXPECT_EQ(name, "MiXeD");
}

TEST(HashKeyCache, NameEndsAtItsFirstZeroByte)
{
    // The explicit length of 13 keeps the zero byte and the tail in the view; built from the bare
    // literal, it would already end at "zeroname".
    const std::string_view withZero("zeroname\0tail", 13);
    EXPECT_EQ(HashKeyCache::LookupOrAdd(withZero), HashKeyCache::LookupOrAdd("zeroname"));
}

TEST(HashKeyCache, ProcessCacheSizeMatchesItsNames)
{
    HASHKEYCACHE();
    uint32_t expected = 0;
    // Keys have no gaps, so the key of the newest name plus one is the number of names to add up.
    const HashKey count = HashKeyCache::LookupOrAdd("size check name") + 1;
    for (HashKey key = 0; key < count; ++key)
    {
        expected += 2 * static_cast<uint32_t>(HashKeyCache::GetName(key).size()) + 4;
    }
    EXPECT_EQ(HashKeyCache::GetSizeInBytes(), expected);
}
