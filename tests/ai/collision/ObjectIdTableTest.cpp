#include "ai/collision/ObjectIdTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {
using Table = ObjectIdTable<int32_t>;

constexpr uint32_t kLarge = Table::kTableIds;
} // namespace

// Ids of the table and of the map alike: found after Put, replaced by another
// Put, gone after Erase and back after a Put again.
TEST(ObjectIdTableTest, PutFindEraseAndPutAgain)
{
    for (const uint32_t id : {0u, 7u, kLarge - 1, kLarge, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(id);
        Table table;
        EXPECT_EQ(table.Find(id), nullptr);
        table.Put(id, 5);
        ASSERT_NE(table.Find(id), nullptr);
        EXPECT_EQ(*table.Find(id), 5);
        table.Put(id, 6);
        EXPECT_EQ(*table.Find(id), 6);
        *table.Find(id) = 8;
        EXPECT_EQ(*table.Find(id), 8);
        table.Erase(id);
        EXPECT_EQ(table.Find(id), nullptr);
        table.Put(id, 9);
        ASSERT_NE(table.Find(id), nullptr);
        EXPECT_EQ(*table.Find(id), 9);
    }
}

// A missing id is not found, whether it lies inside the grown table, beyond it,
// or in the map; erasing it changes nothing.
TEST(ObjectIdTableTest, MissingIds)
{
    Table table;
    table.Put(10, 1);
    table.Put(kLarge + 3, 2);
    for (const uint32_t id : {0u, 9u, 11u, 5000u, kLarge - 1, kLarge, kLarge + 4})
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(table.Find(id), nullptr);
        table.Erase(id);
    }
    EXPECT_EQ(*table.Find(10), 1);
    EXPECT_EQ(*table.Find(kLarge + 3), 2);
}

// Growing the table keeps the values put before; an erased value is not
// visited, and every kept one is, once.
TEST(ObjectIdTableTest, ForEachVisitsEveryKeptValueOnce)
{
    Table table;
    table.Put(3, 3);
    table.Put(1, 1);
    table.Put(2000, 2000);
    table.Put(kLarge + 1, 7);
    table.Put(2, 2);
    table.Erase(1);
    EXPECT_EQ(*table.Find(3), 3);
    std::multiset<int32_t> seen;
    table.ForEach([&](int32_t& value) { seen.insert(value); });
    EXPECT_EQ(seen, (std::multiset<int32_t>{2, 3, 7, 2000}));
    table.ForEach([](int32_t& value) { value = -value; });
    EXPECT_EQ(*table.Find(2000), -2000);
    EXPECT_EQ(*table.Find(kLarge + 1), -7);
}
