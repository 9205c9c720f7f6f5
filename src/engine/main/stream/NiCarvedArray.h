#pragma once
// An array of a geometry object: either owned on the heap or carved from the
// allocation group its object was loaded into. Carved arrays are never freed
// one by one; the group's memory lives as long as the object holds the group.

#include "engine/main/stream/NiAllocGroup.h"

#include <algorithm>
#include <cstdint>
#include <memory>

template <class T> class NiCarvedArray
{
public:
    NiCarvedArray() = default;
    explicit NiCarvedArray(std::unique_ptr<T[]> owned) : m_pkData(owned.release()), m_bOwned(true)
    {
    }
    ~NiCarvedArray() { Reset(); }
    NiCarvedArray(const NiCarvedArray&) = delete;
    NiCarvedArray& operator=(const NiCarvedArray&) = delete;
    NiCarvedArray(NiCarvedArray&& other) noexcept { *this = std::move(other); }
    NiCarvedArray& operator=(NiCarvedArray&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            m_pkData = other.m_pkData;
            m_bOwned = other.m_bOwned;
            other.m_pkData = nullptr;
            other.m_bOwned = false;
        }
        return *this;
    }

    T* Get() const { return m_pkData; }
    explicit operator bool() const { return m_pkData != nullptr; }
    T& operator[](uint32_t i) const { return m_pkData[i]; }
    bool IsCarved() const { return m_pkData && !m_bOwned; }

    void Reset()
    {
        if (m_bOwned)
        {
            delete[] m_pkData;
        }
        m_pkData = nullptr;
        m_bOwned = false;
    }
    void Adopt(std::unique_ptr<T[]> owned)
    {
        Reset();
        m_pkData = owned.release();
        m_bOwned = m_pkData != nullptr;
    }
    // count value-initialised entries from the group when it has room, else
    // from the heap.
    void Allocate(uint32_t count, NiAllocGroup* group)
    {
        Reset();
        if (count == 0)
        {
            return;
        }
        if (group)
        {
            void* carved = group->Allocate(count * static_cast<uint32_t>(sizeof(T)));
            // A group shared with arrays of smaller elements may be off by a
            // few bytes; such a piece is left unused.
            if (carved && reinterpret_cast<uintptr_t>(carved) % alignof(T) == 0)
            {
                m_pkData = static_cast<T*>(carved);
                std::uninitialized_value_construct_n(m_pkData, count);
                return;
            }
        }
        Adopt(std::make_unique<T[]>(count));
    }
    // A heap copy of count entries of another array (empty when it has none).
    void CopyFrom(const T* source, uint32_t count)
    {
        Reset();
        if (source && count > 0)
        {
            auto copy = std::make_unique<T[]>(count);
            std::copy(source, source + count, copy.get());
            Adopt(std::move(copy));
        }
    }

private:
    T* m_pkData = nullptr;
    bool m_bOwned = false;
};
