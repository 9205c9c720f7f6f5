/*
 * Checks the triangle strip that covers a grid of vertices, with an optional skirt around its
 * border. BuildGridStrip fills a list of strip lengths and a list of indices, and the tests
 * compare both with hand-written strips, index counts and the result of a refused grid.
 */
#include "environment/ground/BuildGridStrip.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BuildGridStrip, RowsJoinedAndSkirtAppended)
{
    struct Case
    {
        int width;
        int height;
        bool skirt;
        std::vector<int32_t> expected;
    };
    // A strip alternates between the next row and the current one. Rows are joined by repeating
    // the last index and the first of the next row, the 2, 6 in the 3x3 case.
    const Case cases[] = {
        {2, 2, false, {2, 0, 3, 1}},
        {3, 3, false, {3, 0, 4, 1, 5, 2, 2, 6, 6, 3, 7, 4, 8, 5}},
        {2, 2, true, {2, 0, 3, 1, 1, 4, 4, 0, 5, 2,  2,  0, 0,  6,
                      1, 7, 7, 1, 1, 8, 3, 9, 9, 10, 10, 2, 11, 3}},
        // One row has no body; the skirt alone remains.
        {1, 1, false, {}},
        {1, 1, true, {1, 0, 0, 0, 0, 2, 2, 0, 0, 3, 3, 4, 4, 0}},
    };
    for (const Case& c : cases)
    {
        std::vector<int32_t> lengths;
        std::vector<int32_t> indices;
        EXPECT_TRUE(BuildGridStrip(IQXGrid2D<int>(c.width, c.height), lengths, c.skirt, indices));
        EXPECT_EQ(indices, c.expected) << c.width << "x" << c.height << " skirt " << c.skirt;
        EXPECT_EQ(lengths, std::vector<int32_t>{static_cast<int32_t>(c.expected.size())});
    }
}

TEST(BuildGridStrip, TileIndexCountsStayWithinSixteenBits)
{
    // A body has 2 x side x (side - 1) + 2 x (side - 2) indices and the skirt adds 8 x side + 8,
    // so 33 gives 2174 + 272 = 2446.
    for (const auto& [side, count] : {std::pair{2, 28}, {33, 2446}, {128, 33796}})
    {
        std::vector<int32_t> lengths;
        std::vector<int32_t> indices;
        ASSERT_TRUE(BuildGridStrip(IQXGrid2D<int>(side), lengths, true, indices));
        EXPECT_EQ(indices.size(), static_cast<size_t>(count)) << side;
        const int32_t vertices = side * side + 4 * side;
        for (int32_t index : indices)
        {
            ASSERT_GE(index, 0) << side;
            ASSERT_LT(index, vertices) << side;
        }
    }
}

TEST(BuildGridStrip, SkirtOnNonSquareGridIsRefused)
{
    CapturedLog log;
    // Both lists start filled to show that a refusal empties them.
    std::vector<int32_t> lengths{7};
    std::vector<int32_t> indices{1, 2, 3};
    EXPECT_FALSE(BuildGridStrip(IQXGrid2D<int>(3, 2), lengths, true, indices));
    EXPECT_TRUE(indices.empty());
    EXPECT_TRUE(lengths.empty());
    EXPECT_EQ(log.errors, std::vector<std::string>{"A grid skirt needs a square grid (3x2)."});
    // Without a skirt the same grid is fine.
    EXPECT_TRUE(BuildGridStrip(IQXGrid2D<int>(3, 2), lengths, false, indices));
    EXPECT_EQ(indices, (std::vector<int32_t>{3, 0, 4, 1, 5, 2}));
}
