#pragma once
// The ids of the objects filed under one cell, in ascending order, as one flat list. Most
// cells hold a few ids or none, and a walker moves to another cell on many steps: moving its id
// between two short lists touches two small blocks instead of unlinking and relinking a tree
// node scattered in the heap.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class CellObjectIds
{
public:
    using const_iterator = std::vector<int32_t>::const_iterator;

    const_iterator begin() const { return ids.begin(); }
    const_iterator end() const { return ids.end(); }
    bool empty() const { return ids.empty(); }
    size_t size() const { return ids.size(); }
    bool contains(int32_t id) const { return std::binary_search(ids.begin(), ids.end(), id); }

    // Each id is held once.
    void insert(int32_t id)
    {
        const auto at = std::lower_bound(ids.begin(), ids.end(), id);
        if (at == ids.end() || *at != id)
        {
            ids.insert(at, id);
        }
    }
    void erase(int32_t id)
    {
        const auto at = std::lower_bound(ids.begin(), ids.end(), id);
        if (at != ids.end() && *at == id)
        {
            ids.erase(at);
        }
    }

    bool operator==(const CellObjectIds&) const = default;

private:
    std::vector<int32_t> ids;
};
