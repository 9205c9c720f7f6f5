#include "ai/collision/CellIdSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {
using Model = std::set<int32_t>;

constexpr int32_t kInline = static_cast<int32_t>(CellIdSet::kInlineIds);
constexpr int32_t kBlock = static_cast<int32_t>(CellIdSet::kBlockIds);

// The ids walked, in order, and the size and membership answers agree with the model.
void ExpectSame(const CellIdSet& ids, const Model& model)
{
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.end()),
              std::vector<int32_t>(model.begin(), model.end()));
    EXPECT_EQ(ids.size(), model.size());
    EXPECT_EQ(ids.empty(), model.empty());
    EXPECT_TRUE(ids == model);
}
} // namespace

// Random inserts and erases, held ids and missing ones alike, against a node
// set: small sets stay in place, large ones split blocks and drop emptied ones,
// and sets that grow and shrink about the switch move between the two forms.
TEST(CellIdSetTest, AgreesWithANodeSetAtEverySize)
{
    struct Case
    {
        const char* name;
        int32_t idRange;
        int32_t steps;
    };
    for (const Case& c :
         {Case{"small", kInline, 200}, Case{"about the switch", kInline + 3, 400},
          Case{"a few blocks", kBlock * 3, 4000}, Case{"crowded", kBlock * 20, 20000}})
    {
        SCOPED_TRACE(c.name);
        std::mt19937 random(17);
        std::uniform_int_distribution<int32_t> pick(0, c.idRange - 1);
        CellIdSet ids;
        Model model;
        for (int32_t step = 0; step < c.steps; ++step)
        {
            const int32_t id = pick(random);
            // Grow first, then mostly shrink, so that every size is passed.
            const bool grow = (step < c.steps / 2) ? random() % 4 != 0 : random() % 4 == 0;
            if (grow)
            {
                ASSERT_EQ(ids.insert(id), model.insert(id).second) << step;
            }
            else
            {
                ASSERT_EQ(ids.erase(id), model.erase(id) == 1) << step;
            }
            ASSERT_EQ(ids.contains(id), model.contains(id)) << step;
            ASSERT_EQ(ids.size(), model.size()) << step;
        }
        ExpectSame(ids, model);
    }
}

// Ascending and descending runs fill a block at its end or its start before it
// splits; emptying them again, from either end, takes the blocks out one by one.
TEST(CellIdSetTest, RunsSplitAndEmptyBlocksFromEitherEnd)
{
    const int32_t count = kBlock * 5 + 3;
    for (const bool ascending : {true, false})
    {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        CellIdSet ids;
        Model model;
        for (int32_t i = 0; i < count; ++i)
        {
            const int32_t id = ascending ? i * 3 : (count - i) * 3;
            EXPECT_TRUE(ids.insert(id));
            model.insert(id);
        }
        ExpectSame(ids, model);
        while (!model.empty())
        {
            const int32_t id = ascending ? *model.begin() : *model.rbegin();
            EXPECT_TRUE(ids.erase(id));
            model.erase(id);
            // The id between two held ones, and those beyond either end, are missing.
            EXPECT_FALSE(ids.contains(id + 1));
            EXPECT_FALSE(ids.contains(-1));
            EXPECT_FALSE(ids.contains(count * 3 + 1));
        }
        ExpectSame(ids, model);
    }
}

// A missing id, below, between or above the held ones, changes nothing, in
// place and in blocks.
TEST(CellIdSetTest, MissingIdsChangeNothing)
{
    for (const int32_t count : {0, 1, kInline, kInline + 1, kBlock * 2})
    {
        SCOPED_TRACE(count);
        CellIdSet ids;
        Model model;
        for (int32_t i = 0; i < count; ++i)
        {
            ids.insert(10 + i * 2);
            model.insert(10 + i * 2);
        }
        for (const int32_t missing : {0, 11, 10 + count * 2})
        {
            EXPECT_FALSE(ids.contains(missing)) << missing;
            EXPECT_FALSE(ids.erase(missing)) << missing;
        }
        if (count > 0)
        {
            EXPECT_FALSE(ids.insert(10)) << "held already";
        }
        ExpectSame(ids, model);
    }
}

// A copy holds the same ids and changes apart from the original; the moved-from
// set is empty and usable.
TEST(CellIdSetTest, CopiesAreApartAndMovesLeaveAnEmptySet)
{
    for (const int32_t count : {kInline, kBlock * 2})
    {
        SCOPED_TRACE(count);
        CellIdSet ids;
        for (int32_t i = 0; i < count; ++i)
        {
            ids.insert(i);
        }
        CellIdSet copy = ids;
        EXPECT_TRUE(copy == ids);
        copy.erase(0);
        EXPECT_TRUE(ids.contains(0));
        EXPECT_FALSE(copy == ids);
        copy = ids;
        EXPECT_TRUE(copy == ids);

        CellIdSet moved = std::move(ids);
        EXPECT_EQ(moved.size(), static_cast<size_t>(count));
        EXPECT_TRUE(ids.empty());
        EXPECT_EQ(ids.begin(), ids.end());
        EXPECT_TRUE(ids.insert(4));
        ExpectSame(ids, Model{4});
    }
}
