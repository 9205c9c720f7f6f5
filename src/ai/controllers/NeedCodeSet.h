#pragma once
// The need codes an object's current activity satisfies, in ascending order and each once. A
// sorted small list: the need controller fills it anew for every object on every update, and
// the list keeps its storage between them, where a node set allocated each code it held.

#include "objects/NeedCode.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

class NeedCodeSet
{
public:
    NeedCodeSet() = default;
    NeedCodeSet(std::initializer_list<NeedCode> codes)
    {
        for (const NeedCode code : codes)
        {
            Insert(code);
        }
    }

    bool Empty() const { return m_codes.empty(); }
    void Clear() { m_codes.clear(); }

    void Insert(NeedCode code)
    {
        const auto at = std::lower_bound(m_codes.begin(), m_codes.end(), code);
        if (at == m_codes.end() || *at != code)
        {
            m_codes.insert(at, code);
        }
    }

    void Erase(NeedCode code)
    {
        const auto at = std::lower_bound(m_codes.begin(), m_codes.end(), code);
        if (at != m_codes.end() && *at == code)
        {
            m_codes.erase(at);
        }
    }

    bool Contains(NeedCode code) const
    {
        return std::binary_search(m_codes.begin(), m_codes.end(), code);
    }

    auto begin() const { return m_codes.begin(); }
    auto end() const { return m_codes.end(); }

    bool operator==(const NeedCodeSet&) const = default;

private:
    std::vector<NeedCode> m_codes;
};
