/*
 * Checks VariableTable both as a map and for what a standard map does not promise: iteration
 * follows the order of making, a new key takes a freed place, and an entry keeps its address while
 * others come and go. Fixed sequences cover order, addresses, copies and moves, and a random run
 * compares the contents with std::map.
 */
#include "objects/VariableTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

template <typename T> std::vector<HashKey> KeysInOrder(const VariableTable<T>& table)
{
    std::vector<HashKey> keys;
    for (const auto& [key, entry] : table)
    {
        keys.push_back(key);
    }
    return keys;
}

// Key 0 is an ordinary key here. Erasing 3 frees the second place, and 99, made next, moves into
// it, so the order becomes 40, 99, 17, 0 instead of 99 coming last.
TEST(VariableTableTest, IteratesInTheOrderOfMakingAndReusesFreedPlaces)
{
    VariableTable<int32_t> table;
    for (HashKey key : {40u, 3u, 17u, 0u})
    {
        EXPECT_TRUE(table.try_emplace(key).second);
    }
    EXPECT_FALSE(table.try_emplace(17).second);
    EXPECT_EQ(KeysInOrder(table), (std::vector<HashKey>{40, 3, 17, 0}));

    EXPECT_EQ(table.erase(3), 1u);
    EXPECT_EQ(table.erase(3), 0u);
    table[99].value = 5;
    EXPECT_EQ(KeysInOrder(table), (std::vector<HashKey>{40, 99, 17, 0}));
    EXPECT_EQ(table.at(99).value, 5);
    EXPECT_EQ(table.size(), 4u);
    EXPECT_THROW(table.at(3), std::out_of_range);
}

TEST(VariableTableTest, EntriesStayWhereTheyAreWhileOthersComeAndGo)
{
    VariableTable<std::string> table;
    // This reference is held across 2000 adds and 1000 removals; it would dangle if the table
    // moved its entries when it grows.
    std::string& first = table[7].value;
    first = "kept";
    for (HashKey key = 100; key < 2100; ++key)
    {
        table[key].value = std::to_string(key);
    }
    for (HashKey key = 100; key < 2100; key += 2)
    {
        table.erase(key);
    }
    EXPECT_EQ(&first, &table.at(7).value);
    EXPECT_EQ(first, "kept");
    EXPECT_EQ(table.at(2099).value, "2099");
}

// Random adds and removes against the standard map: after any sequence every
// key is found or missing as in the map, with the same value.
TEST(VariableTableTest, AgreesWithAMapOverRandomAddsAndRemoves)
{
    std::mt19937 random(12345);
    // With only 301 keys for 20000 steps, keys are often overwritten, removed and made again. The
    // fixed seed makes a failure repeatable.
    std::uniform_int_distribution<HashKey> keys(0, 300);
    VariableTable<int64_t> table;
    std::map<HashKey, int64_t> model;
    for (int step = 0; step < 20000; ++step)
    {
        const HashKey key = keys(random);
        if (random() % 3 == 0)
        {
            EXPECT_EQ(table.erase(key), model.erase(key));
        }
        else
        {
            table[key].value = step;
            model[key] = step;
        }
    }
    ASSERT_EQ(table.size(), model.size());
    // Walks the whole range of keys, so that removed keys are checked to be missing as well.
    for (HashKey key = 0; key <= 300; ++key)
    {
        const auto found = table.find(key);
        ASSERT_EQ(found != table.end(), model.contains(key)) << key;
        // The index's own address of the entry survives the rehashes and removals.
        EXPECT_EQ(table.FindEntry(key), found != table.end() ? &found->second : nullptr) << key;
        if (found != table.end())
        {
            EXPECT_EQ(found->second.value, model[key]) << key;
        }
    }
}

TEST(VariableTableTest, CopiesAreIndependentAndMovesLeaveNothingBehind)
{
    VariableTable<std::vector<int32_t>> table;
    table[1].value = {1, 2};
    table[2].value = {3};
    table[2].changed = true;

    VariableTable<std::vector<int32_t>> copy(table);
    copy[1].value.push_back(9);
    EXPECT_EQ(table.at(1).value, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(copy.at(2).changed);

    VariableTable<std::vector<int32_t>> moved(std::move(copy));
    EXPECT_EQ(moved.at(1).value, (std::vector<int32_t>{1, 2, 9}));
    EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): a moved-from table is empty
    // The lookup has to be emptied along with the entries, or it would still find key 1 in the
    // moved-from table.
    EXPECT_EQ(copy.find(1), copy.end());

    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.begin(), table.end());
}

} // namespace
