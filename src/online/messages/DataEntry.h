#pragma once
// One variable that a message carries: its data-type code (NetDataType) and its name's key.

#include "objects/variables/HashKey.h"

#include <cstdint>
#include <vector>

struct DataEntry
{
    uint8_t dataType = 0;
    HashKey key = 0;

    bool operator==(const DataEntry&) const = default;
};

using DataEntries = std::vector<DataEntry>;
