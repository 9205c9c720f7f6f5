#include "platform/pathfinding/mesh/FieldList.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/pathfinding/search/ObstacleField.h"

namespace pathfinding::test {

// Lists of each length around the room held in place keep every field in the order it came,
// also once they have moved to the heap and after a clear brings them back into place.
TEST(FieldList, KeepsTheOrderInPlaceAndBeyond)
{
    std::vector<ObstacleField> fields(40);
    FieldList list;
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 40u, 3u})
    {
        list.clear();
        for (size_t i = 0; i < length; ++i)
        {
            list.push_back(&fields[i]);
        }
        ASSERT_EQ(list.size(), length);
        ASSERT_EQ(size_t(list.end() - list.begin()), length);
        for (size_t i = 0; i < length; ++i)
        {
            EXPECT_EQ(list.Span()[i], &fields[i]) << "length " << length << ", field " << i;
        }
    }
}

} // namespace pathfinding::test
