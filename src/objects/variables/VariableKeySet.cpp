/*
 * Keeps the object's own sorted key list and merges it with the shape's keys while those count.
 */
#include "objects/variables/VariableKeySet.h"

#include <algorithm>

void VariableKeySet::NoteAddedAll(const VariableShape& source)
{
    if (!m_shapeCounts)
    {
        for (const auto& slot : source.Slots())
        {
            Insert(slot.key);
        }
    }
}

void VariableKeySet::Forget(const VariableShape& shape)
{
    // With variables left, the shape's keys stop counting until a Forget meets an empty shape.
    m_extra.clear();
    m_shapeCounts = shape.Slots().empty();
}

std::vector<HashKey> VariableKeySet::Keys(const VariableShape& shape) const
{
    std::vector<HashKey> keys = m_extra;
    if (m_shapeCounts)
    {
        for (const auto& slot : shape.Slots())
        {
            keys.push_back(slot.key);
        }
        // A key removed and added again is in both lists, and one key may have several types.
        std::ranges::sort(keys);
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    }
    return keys;
}

void VariableKeySet::Insert(HashKey key)
{
    const auto place = std::ranges::lower_bound(m_extra, key);
    if (place == m_extra.end() || *place != key)
    {
        m_extra.insert(place, key);
    }
}
