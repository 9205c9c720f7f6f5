/*
 * Compares three things that must agree: the keyword list on disk, the table of handles and the
 * names in the process-wide cache. A keyword's position in the list is its handle's value and its
 * cache key, so inserting, removing or moving one keyword shifts the numbers expected here. The
 * list and the table hold upper case, while the cache holds the same names in lower case.
 */
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {
// Blank lines are skipped and take no position. A list that can't be opened gives an empty vector,
// which the size check in the table test then reports.
std::vector<std::string> ReadKeywordList()
{
    std::ifstream in(TOLVENAR_SOURCE_DIR "/src/objects/KeywordList.txt");
    std::vector<std::string> keywords;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty())
        {
            keywords.push_back(line);
        }
    }
    return keywords;
}

// Changes only A to Z, whatever the locale, so the result can be compared with the cached names.
std::string Lower(std::string text)
{
    for (char& c : text)
    {
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}
} // namespace

TEST(KeywordHandles, NamedHandlesHoldTheirListPositions)
{
    struct Case
    {
        // A reference to the handle itself, so the value is read when the case is checked and not
        // when the array is built.
        const HashKey& handle;
        HashKey value;
        const char* name;
    };
    const Case cases[] = {
        {ACCELERATION, 0, "acceleration"},
        {ACCOUNT, 1, "account"},
        {ADDICTIONQUALITY, 12, "addictionquality"},
        {BACKINTERACTOR, 55, "backinteractor"},
        {CABIN, 104, "cabin"},
        {DIMENSION, 219, "dimension"},
        {GATE, 345, "gate"},
        {PORTAL, 786, "portal"},
        {TRIGGERDISTANCE, 1130, "triggerdistance"},
        {ZOOMGODVIEW, 1197, "zoomgodview"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.handle, c.value) << c.name;
        EXPECT_EQ(HashKeyCache::GetName(c.handle), c.name);
        EXPECT_EQ(HashKeyCache::LookupOrAdd(c.name), c.value) << c.name;
    }
}

TEST(KeywordHandles, TableFollowsTheKeywordListInOrder)
{
    const std::vector<std::string> keywords = ReadKeywordList();
    ASSERT_EQ(keywords.size(), 1198u);
    // These size checks stop the test on failure, because the loop below uses one index for both
    // the list and the table.
    ASSERT_EQ(kKeywordHandleCount, keywords.size());
    for (size_t i = 0; i < keywords.size(); ++i)
    {
        EXPECT_EQ(kKeywordHandles[i].keyword, keywords[i]) << i;
        EXPECT_EQ(*kKeywordHandles[i].handle, i) << keywords[i];
        EXPECT_EQ(std::string_view(HashKeyCache::GetName(static_cast<HashKey>(i))),
                  Lower(keywords[i]))
            << i;
    }
}

TEST(KeywordHandles, ListHasTheShapeOfTheKeywordSet)
{
    const std::vector<std::string> keywords = ReadKeywordList();
    std::set<std::string> unique(keywords.begin(), keywords.end());
    EXPECT_EQ(unique.size(), keywords.size());
    size_t withDigits = 0;
    for (const std::string& keyword : keywords)
    {
        EXPECT_GE(keyword.size(), 3u) << keyword;
        EXPECT_LE(keyword.size(), 38u) << keyword;
        EXPECT_EQ(keyword.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
                  std::string::npos)
            << keyword;
        // The comparison adds 1 for a keyword with at least one digit and 0 otherwise.
        withDigits += keyword.find_first_of("0123456789") != std::string::npos;
    }
    EXPECT_EQ(withDigits, 23u);

    // Each initial letter's group starts where the list of groups says.
    const std::pair<char, size_t> groupStarts[] = {
        {'A', 0},   {'B', 55},   {'C', 104},  {'D', 169},  {'E', 250},  {'F', 270},
        {'G', 345}, {'H', 373},  {'I', 390},  {'J', 442},  {'K', 445},  {'L', 448},
        {'M', 574}, {'N', 691},  {'O', 731},  {'P', 753},  {'Q', 904},  {'R', 909},
        {'S', 951}, {'T', 1064}, {'U', 1135}, {'V', 1144}, {'W', 1151}, {'Z', 1195}};
    for (const auto& [letter, start] : groupStarts)
    {
        EXPECT_EQ(keywords[start][0], letter) << start;
        if (start > 0)
        {
            // With the check above, this pins the exact start: keyword 55 begins with B and
            // keyword 54 does not.
            EXPECT_NE(keywords[start - 1][0], letter) << start;
        }
    }

    // Alphabetical, but for fourteen pairs whose second keyword comes first.
    size_t outOfOrder = 0;
    for (size_t i = 1; i < keywords.size(); ++i)
    {
        // Compares neighbours only, so each place where the order steps back counts once.
        outOfOrder += keywords[i] < keywords[i - 1];
    }
    EXPECT_EQ(outOfOrder, 14u);
}

TEST(KeywordHandles, FirstNameInternedAfterTheHandlesGets1198)
{
    // Other tests intern names too, so find the first one after the handles.
    const bool nothingAfterHandles = HashKeyCache::GetName(1198).empty();
    // Key 1198 had to be examined before this call, since the call itself fills it if it is still
    // free.
    const HashKey next = HashKeyCache::LookupOrAdd("first name after the handles");
    if (nothingAfterHandles)
    {
        EXPECT_EQ(next, 1198u);
    }
    EXPECT_GE(next, 1198u);
    // The handles' names are in lower case, so the upper-case spelling is a new name and does not
    // get DIMENSION's 219.
    EXPECT_GE(HashKeyCache::LookupOrAdd("DIMENSION"), 1198u);
}
