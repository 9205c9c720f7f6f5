#include "graphics/batch/BatchWeldLimits.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// A one-strip model of v vertices and t triangles.
WeldSource OneStrip(uint32_t v, uint32_t t)
{
    return {v, t, 1, true};
}

TEST(BatchWeldLimitsTest, MaximumCopiesFollowTheVertexAndIndexBounds)
{
    struct Case
    {
        const char* name;
        WeldSource source;
        uint16_t copies;
    };
    const Case cases[] = {
        {"vertex bound", OneStrip(100, 10), 655},
        {"index bound first", OneStrip(100, 98), 636},
        {"index bound", OneStrip(10, 1000), 65},
        {"own strips joined and counted", {10, 1000, 10, true}, 62},
        {"triangle list", {10, 1000, 0, false}, 21},
        {"no vertices", OneStrip(0, 98), 636},
        {"nothing at all", {0, 0, 0, true}, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(BatchWeldLimits::ComputeMaxWeldCopies(c.source), c.copies) << c.name;
    }
}

TEST(BatchWeldLimitsTest, MergedStripsAreJoinedSoEveryCopyKeepsItsWinding)
{
    // Even length: two indices a join; 6 copies of a 100-index strip.
    EXPECT_EQ(BatchWeldLimits::MergedIndexCount({100}, 6), 6u * 100 + 10);
    // Odd length: three indices a join, so each copy starts on an even place.
    EXPECT_EQ(BatchWeldLimits::MergedIndexCount({5}, 3), 3u * 5 + 3 + 3);
    // A model's own strips are joined like copies.
    EXPECT_EQ(BatchWeldLimits::MergedIndexCount({4, 6}, 2), 2u * 10 + 3 * 2);
    // The count stays within what the limit allowed for.
    const WeldSource many{10, 1000, 10, true};
    const uint16_t copies = BatchWeldLimits::ComputeMaxWeldCopies(many);
    EXPECT_LE(BatchWeldLimits::MergedIndexCount(std::vector<uint32_t>(10, 102), copies),
              BatchWeldLimits::kMaxIndex);
}

TEST(BatchWeldLimitsTest, AMergeWithoutVerticesFailsAndTooFewCopiesAreNotMerged)
{
    EXPECT_EQ(BatchWeldLimits::MergeCopies(OneStrip(0, 98), 100), 0u);
    EXPECT_EQ(BatchWeldLimits::MergeCopies(OneStrip(100, 98), 100), 100u);
    // Only 21 of 100 fit: below 40, nothing is merged.
    EXPECT_EQ(BatchWeldLimits::MergeCopies(OneStrip(3000, 1), 100), 0u);
    // All fit: a small merge is fine.
    EXPECT_EQ(BatchWeldLimits::MergeCopies(OneStrip(3000, 1), 21), 21u);
}

TEST(BatchWeldLimitsTest, SlotsFollowEachOtherAndSkipHiddenItems)
{
    uint32_t rest = 0;
    // 300 copies a geometry: 1000 visible items need four.
    const WeldSource at300 = OneStrip(218, 2);
    ASSERT_EQ(BatchWeldLimits::ComputeMaxWeldCopies(at300), 300);
    auto slots = BatchWeldLimits::PlanSlots(at300, std::vector<bool>(1000, true), 300, rest);
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[3].items.size(), 100u);
    EXPECT_EQ(rest, 1000u);

    // 50 copies a geometry: twenty would be needed, ten are made.
    const WeldSource at50 = OneStrip(1310, 2);
    slots = BatchWeldLimits::PlanSlots(at50, std::vector<bool>(1000, true), 50, rest);
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_EQ(rest, 500u);

    // A hidden item inside the first slot's range: the next slot starts
    // after the last merged copy, and every visible item lands once.
    std::vector<bool> visible(120, true);
    visible[10] = false;
    slots = BatchWeldLimits::PlanSlots(at50, visible, 50, rest);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].items.back(), 50u);
    EXPECT_EQ(slots[1].items.front(), 51u);
    EXPECT_EQ(slots[2].items.size(), 19u);
    EXPECT_EQ(rest, 120u);
    std::vector<int> drawn(visible.size(), 0);
    for (const WeldSlot& slot : slots)
    {
        for (const uint32_t item : slot.items)
        {
            ++drawn[item];
        }
    }
    for (uint32_t i = rest; i < visible.size(); ++i)
    {
        drawn[i] += visible[i];
    }
    for (uint32_t i = 0; i < visible.size(); ++i)
    {
        EXPECT_EQ(drawn[i], visible[i] ? 1 : 0) << "item " << i;
    }

    // Five visible copies are not welded; six are.
    EXPECT_TRUE(BatchWeldLimits::PlanSlots(at50, std::vector<bool>(5, true), 50, rest).empty());
    EXPECT_EQ(rest, 0u);
    EXPECT_EQ(BatchWeldLimits::PlanSlots(at50, std::vector<bool>(6, true), 50, rest).size(), 1u);
}

} // namespace
