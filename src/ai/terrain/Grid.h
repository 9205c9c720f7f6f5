#pragma once
// A typed value per vertex of an IQXGrid2D geometry, stored in index order.

#include "ai/terrain/IQXGrid2D.h"
#include "core/ErrorImpl.h"

#include <cstddef>
#include <utility>
#include <vector>

template <typename T, typename G = IQXGrid2D<int>> class Grid
{
public:
    Grid() = default;
    virtual ~Grid() = default;
    Grid(const Grid&) = default;
    Grid& operator=(const Grid&) = default;

    bool Create(int width, int height, const T& value)
    {
        m_geometry.Resize(width, height);
        m_values.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), value);
        return true;
    }

    // Out-of-range access is logged and lands on a scratch value that is cleared before
    // every such access, so a write through it never shows up in another caller's read.
    T& GetCell(int index) { return const_cast<T&>(std::as_const(*this).GetCell(index)); }
    const T& GetCell(int index) const
    {
        if (index >= 0 && static_cast<std::size_t>(index) < m_values.size())
        {
            return m_values[static_cast<std::size_t>(index)];
        }
        ERRORLOG().At(u"Grid", __LINE__).Debug(u"Access to invalid cell[#] was tried!", index);
        static T scratch{};
        scratch = T{};
        return scratch;
    }

    const G& GetGeometry() const { return m_geometry; }
    std::size_t GetSize() const { return m_values.size(); }
    void Clear()
    {
        m_geometry.Resize(0, 0);
        m_values.clear();
    }

protected:
    // Valid indices only; used by the owner's own loops.
    T& Value(int index) { return m_values[static_cast<std::size_t>(index)]; }
    const T& Value(int index) const { return m_values[static_cast<std::size_t>(index)]; }

private:
    G m_geometry;
    std::vector<T> m_values;
};
