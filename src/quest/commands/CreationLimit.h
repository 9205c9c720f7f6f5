#pragma once
// How many objects one execution of a creating command makes. The count
// comes from a quest file and may reach 2^32, so it is capped.

#include <cstdint>
#include <string_view>

class CreationLimit
{
public:
    static constexpr uint32_t kMaxObjects = 1000;

    CreationLimit() = delete;

    // The requested count (0 for a negative one), at most kMaxObjects; a
    // larger request is logged under the command's source.
    static uint32_t Apply(int64_t requested, std::u16string_view source);
};
