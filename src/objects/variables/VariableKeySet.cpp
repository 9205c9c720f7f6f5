#include "objects/variables/VariableKeySet.h"

#include "objects/variables/VariableShape.h"

#include <algorithm>

bool VariableKeySet::Contains(const VariableShape& shape, HashKey key) const
{
    return (m_shapeCounts && shape.HasKey(key)) || std::ranges::binary_search(m_extra, key);
}

void VariableKeySet::NoteAddedAll(const VariableShape& source)
{
    if (!m_shapeCounts)
    {
        for (const HashKey key : source.Keys())
        {
            Insert(key);
        }
    }
}

void VariableKeySet::Forget(const VariableShape& shape)
{
    m_extra.clear();
    m_shapeCounts = shape.Slots().empty();
}

std::vector<HashKey> VariableKeySet::Keys(const VariableShape& shape) const
{
    std::vector<HashKey> keys = m_extra;
    if (m_shapeCounts)
    {
        const auto own = shape.Keys();
        keys.insert(keys.end(), own.begin(), own.end());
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
