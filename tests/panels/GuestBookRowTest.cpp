/*
 * Checks how the parallel blog lists of a guest book object become display rows, and how a value
 * becomes a bar fill. MakeGuestBook builds such an object and Read turns it into rows, newest
 * entry first. The same index in each list belongs to one entry, even where the lists differ in
 * length.
 */
#include "panels/statistics/GuestBookRow.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

GameObjectPtr MakeGuestBook(uint32_t size, const STDvector<String>& labels,
                            const STDvector<WString>& authors,
                            const STDvector<float>& satisfactions,
                            const STDvector<uint32_t>& levels)
{
    GameObjectPtr book(new GameObject(u"guestbook", u"special"));
    book->AddVariable<uint32_t>("blogsize", size);
    book->AddVariable<STDvector<String>>("blogtextlabellist", labels);
    book->AddVariable<STDvector<WString>>("blogauthorlist", authors);
    book->AddVariable<STDvector<float>>("blogsatisfactionlist", satisfactions);
    book->AddVariable<STDvector<uint32_t>>("bloglevellist", levels);
    return book;
}

TEST(GuestBookRowTest, TheNewestOfTheValidEntriesComeFirst)
{
    std::vector<GuestBookRow> rows;
    const GameObjectPtr book =
        MakeGuestBook(3, {"k0", "k1", "k2", "k3", "k4"}, {u"a0", u"a1", u"a2", u"a3", u"a4"},
                      {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, {1, 2, 3, 4, 5});
    // A size of 3 makes entries 0 to 2 valid; k3 and k4 are ignored and the rest is reversed to
    // k2, k1, k0.
    ASSERT_TRUE(GuestBookRow::Read(*book, rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].textKey, "k2");
    EXPECT_EQ(rows[2].textKey, "k0");
    EXPECT_EQ(rows[0].author, u"a2");
    // The level is scaled to a bar: 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(rows[0].level, 0.6f) << "level 3";

    const GameObjectPtr longer = MakeGuestBook(9, {"k0", "k1"}, {u"a0", u"a1"}, {1, 1}, {1, 1});
    ASSERT_TRUE(GuestBookRow::Read(*longer, rows));
    // The size 9 is cut to the two keys, and the three rows left from the first read are replaced.
    EXPECT_EQ(rows.size(), 2u) << "one entry per text key";

    GameObjectPtr none(new GameObject(u"guestbook", u"special"));
    EXPECT_FALSE(GuestBookRow::Read(*none, rows));
}

TEST(GuestBookRowTest, ShortListsLeaveTheirPartEmpty)
{
    std::vector<GuestBookRow> rows;
    const GameObjectPtr book = MakeGuestBook(3, {"k0", "k1", "k2"}, {u"a0"}, {0.5f}, {});
    ASSERT_TRUE(GuestBookRow::Read(*book, rows));
    ASSERT_EQ(rows.size(), 3u);
    // Gaps follow the entry, not the row: the lone author belongs to k0, which is the last row.
    EXPECT_EQ(rows[0].author, u"");
    EXPECT_EQ(rows[0].satisfaction, 0.0f);
    EXPECT_EQ(rows[0].level, 0.0f);
    EXPECT_EQ(rows[2].author, u"a0");
    EXPECT_EQ(rows[2].satisfaction, 0.5f);
}

TEST(GuestBookRowTest, BarsHoldTheirFillWithinZeroAndOne)
{
    const struct
    {
        float value;
        float fill;
    } cases[] = {{0.6f, 0.6f}, {1.4f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}, {1.0f, 1.0f}};
    // NaN compares false with both limits, so a plain clamp would let it through; here it must
    // give an empty bar.
    for (const auto& c : cases)
    {
        EXPECT_EQ(GuestBookRow::BarFraction(c.value), c.fill) << c.value;
    }
}

} // namespace
