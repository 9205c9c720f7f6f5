#pragma once
// One node of the shop's offers: a category (a data folder) with its items, or
// an item (a record of that folder).

#include "core/Strings.h"

#include <cstdint>
#include <vector>

struct KontorOffer
{
    static constexpr int32_t kCategory = 0;
    static constexpr int32_t kItem = 1;

    int32_t kind = kCategory;
    // A category's number of items; 0 for an item.
    int32_t count = 0;
    // A category's folder as the shop lists it, or an item's record name.
    WString name;
    std::vector<KontorOffer> children;
};
