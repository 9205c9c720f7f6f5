#pragma once
// How many copies of one model fit a merged triangle strip with 16-bit
// indices, and which items of a state batch each merged geometry takes.
// Strips are joined, between copies and between a model's own strips, by
// repeating the last index and the next first index, plus one index more
// where the length so far is odd so that every strip keeps its winding.

#include <cstdint>
#include <vector>

struct WeldSource
{
    uint32_t vertices = 0;
    uint32_t triangles = 0;
    uint32_t strips = 0;
    // A triangle strip model; any other geometry counts three indices a
    // triangle and is never merged.
    bool isStrips = true;
};

struct WeldSlot
{
    // Positions in the batch's items of the copies this geometry takes.
    std::vector<uint32_t> items;
};

class BatchWeldLimits
{
public:
    static constexpr uint32_t kMaxIndex = 65535;
    static constexpr uint32_t kMaxSlots = 10;
    // Below this many copies per geometry a batch is not worth welding.
    static constexpr uint32_t kMinWeldCopies = 40;
    // Five or fewer copies are drawn one by one.
    static constexpr uint32_t kMinMergedCopies = 6;

    // Copies of the model that fit one merged geometry (at most 65535).
    static uint16_t ComputeMaxWeldCopies(const WeldSource& source);
    // Indices of one copy inside a merged strip, its own joins included.
    static uint32_t IndicesPerCopy(const WeldSource& source);
    // Indices of c copies of a model with these strips joined into one strip.
    static uint32_t MergedIndexCount(const std::vector<uint32_t>& stripLengths, uint32_t copies);
    // How many of k collected copies one merge takes: 0 when the model has
    // no vertices or indices, or when not all fit and fewer than 40 would.
    static uint32_t MergeCopies(const WeldSource& source, uint32_t collected);
    // The merged geometries of a rebuild over the items' visibility: at most
    // ten, each starting after the last copy the one before took; slots of
    // five or fewer copies stay empty. The items after the last merged copy
    // are drawn one by one from `rest` on.
    static std::vector<WeldSlot> PlanSlots(const WeldSource& source,
                                           const std::vector<bool>& visible, uint16_t maxWeldCopies,
                                           uint32_t& rest);
};
