/*
 * Does the arithmetic that decides how many copies of a model share one merged strip and which
 * items supply them. PlanSlots drives it: it collects the visible positions, asks MergeCopies how
 * many fit, and goes on behind the last one taken. For strips the estimate counts joins at their
 * longest, so it errs on the high side.
 */
#include "graphics/batch/BatchWeldLimits.h"

#include <algorithm>

uint32_t BatchWeldLimits::IndicesPerCopy(const WeldSource& source)
{
    if (!source.isStrips)
    {
        return 3 * source.triangles;
    }
    // Each strip of a copy is followed by a join of at most three indices;
    // counting one join per strip covers the join to the next copy too.
    return source.triangles + 2 * source.strips + 3 * source.strips;
}

uint32_t BatchWeldLimits::MergedIndexCount(const std::vector<uint32_t>& stripLengths,
                                           uint32_t copies)
{
    uint32_t total = 0;
    bool first = true;
    for (uint32_t copy = 0; copy < copies; ++copy)
    {
        for (const uint32_t length : stripLengths)
        {
            if (!first)
            {
                // Lengths 5 and 4 for two copies: 5, then 3 + 4 makes 12, 2 + 5 makes 19, and 3 +
                // 4 makes 26.
                total += (total % 2 == 1) ? 3 : 2;
            }
            first = false;
            total += length;
        }
    }
    return total;
}

uint16_t BatchWeldLimits::ComputeMaxWeldCopies(const WeldSource& source)
{
    const uint32_t vertexBound = source.vertices ? kMaxIndex / source.vertices : 0;
    const uint32_t perCopy = IndicesPerCopy(source);
    if (perCopy == 0)
    {
        return uint16_t(vertexBound);
    }
    // The last copy of a strip needs no join after it.
    const uint32_t indexBound = (source.isStrips ? kMaxIndex + 3 : kMaxIndex) / perCopy;
    // One strip of 98 triangles over 100 vertices needs 103 indices a copy: 655 copies fit by
    // vertices and 65538 / 103 = 636 by indices, so the result is 636.
    return uint16_t(vertexBound == 0 ? std::min(indexBound, kMaxIndex)
                                     : std::min(vertexBound, indexBound));
}

uint32_t BatchWeldLimits::MergeCopies(const WeldSource& source, uint32_t collected)
{
    const uint32_t perCopy = IndicesPerCopy(source);
    if (source.vertices == 0 || perCopy == 0)
    {
        return 0;
    }
    uint32_t copies = std::min(collected, kMaxIndex / source.vertices);
    const uint32_t indexLimit = source.isStrips ? kMaxIndex + 3 : 3 * kMaxIndex;
    copies = std::min(copies, indexLimit / perCopy);
    // Only a merge that leaves copies over must reach 40: with room for 30, 30 collected copies
    // merge but 31 give 0.
    if (copies < collected && copies < kMinWeldCopies)
    {
        return 0;
    }
    return copies;
}

std::vector<WeldSlot> BatchWeldLimits::PlanSlots(const WeldSource& source,
                                                 const std::vector<bool>& visible,
                                                 uint16_t maxWeldCopies, uint32_t& rest)
{
    const uint32_t visibleCount = uint32_t(std::count(visible.begin(), visible.end(), true));
    const uint32_t wanted =
        maxWeldCopies ? std::min((visibleCount + maxWeldCopies - 1) / maxWeldCopies, kMaxSlots) : 0;
    std::vector<WeldSlot> slots(wanted);
    rest = 0;
    for (WeldSlot& slot : slots)
    {
        std::vector<uint32_t> collected;
        for (uint32_t i = rest; i < visible.size(); ++i)
        {
            if (visible[i])
            {
                collected.push_back(i);
            }
        }
        if (collected.size() < kMinMergedCopies)
        {
            break;
        }
        const uint32_t copies = MergeCopies(source, uint32_t(collected.size()));
        if (copies == 0)
        {
            break;
        }
        collected.resize(copies);
        // With 93 items, all visible, and room for 45, two slots take 45 each, the three left are
        // too few for a third, and rest ends at 90.
        rest = collected.back() + 1;
        slot.items = std::move(collected);
    }
    while (!slots.empty() && slots.back().items.empty())
    {
        slots.pop_back();
    }
    return slots;
}
