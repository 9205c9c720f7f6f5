#pragma once
// A small set kept as one sorted vector: its values are walked in ascending
// order, each once. For sets of a few values that change often, where a node
// set allocates and frees a node on every insert and erase and scatters them
// in the heap; the vector keeps its storage when cleared.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

template <typename T> class SortedSet
{
public:
    SortedSet() = default;
    SortedSet(std::initializer_list<T> values)
    {
        for (const T& value : values)
        {
            Insert(value);
        }
    }

    bool Empty() const { return m_values.empty(); }
    size_t Size() const { return m_values.size(); }
    void Clear() { m_values.clear(); }

    bool Contains(const T& value) const
    {
        return std::binary_search(m_values.begin(), m_values.end(), value);
    }

    // A value already held is not added again.
    void Insert(const T& value)
    {
        const auto at = std::lower_bound(m_values.begin(), m_values.end(), value);
        if (at == m_values.end() || *at != value)
        {
            m_values.insert(at, value);
        }
    }

    // A value not held changes nothing.
    void Erase(const T& value)
    {
        const auto at = std::lower_bound(m_values.begin(), m_values.end(), value);
        if (at != m_values.end() && *at == value)
        {
            m_values.erase(at);
        }
    }

    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

    bool operator==(const SortedSet&) const = default;

private:
    std::vector<T> m_values;
};
