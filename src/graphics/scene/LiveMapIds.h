#pragma once
// The ids of an id map whose entries still hold something, in the map's
// order: taken first, so that the entries can be removed while they are
// walked.

#include "engine/main/object/NiMapTpl.h"

#include <cstdint>
#include <vector>

template <typename Value> std::vector<uint32_t> LiveMapIds(const NiMapTpl<uint32_t, Value>& map)
{
    std::vector<uint32_t> ids;
    for (auto pos = map.GetFirstPos(); pos;)
    {
        uint32_t id = 0;
        Value value;
        map.GetNext(pos, id, value);
        if (value)
        {
            ids.push_back(id);
        }
    }
    return ids;
}
