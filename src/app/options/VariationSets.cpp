/*
 * Holds a fixed table of names by variation index, which one function fills and the other reads;
 * until it is filled, a lookup gives null.
 */
#include "app/options/VariationSets.h"

#include <array>
#include <cstddef>

namespace {
std::array<const char*, kVariationSetCount>& Table()
{
    static std::array<const char*, kVariationSetCount> table{};
    return table;
}
} // namespace

void BuildVariationSetNames()
{
    auto& table = Table();
    // Indices not named below, such as 3 to 6, stay null.
    table.fill(nullptr);
    table[0] = "default";
    table[1] = "female";
    table[2] = "male";
    table[7] = "decay1";
    table[8] = "decay2";
    table[9] = "decay3";
    table[10] = "decay4";
    table[11] = "decay5";
    table[12] = "decay6";
    table[20] = "diver";
    table[21] = "summerset";
    table[22] = "winterset";
}

const char* GetVariationSetName(int32_t index)
{
    if (index < 0 || index >= kVariationSetCount)
    {
        return nullptr;
    }
    return Table()[static_cast<size_t>(index)];
}
