#pragma once
// Growable arrays with sparse slots. The slot type is the element itself or,
// for NiObjArrayTpl, a counted pointer to it; a slot holding a null element
// is empty.

#include <cstdint>
#include <memory>
#include <utility>

template <class TSlot, class TElement> class NiArrayBase
{
public:
    static constexpr uint32_t InvalidIndex = 0xFFFFFFFF;

    explicit NiArrayBase(uint32_t maxSize = 0, uint32_t growBy = 1)
        : m_uiMaxSize(maxSize), m_uiGrowBy(growBy)
    {
        if (maxSize > 0)
        {
            m_pBase = std::make_unique<TSlot[]>(maxSize);
        }
    }
    virtual ~NiArrayBase() = default;
    NiArrayBase(const NiArrayBase&) = delete;
    NiArrayBase& operator=(const NiArrayBase&) = delete;

    // Slots in use (one past the highest written), elements, capacity.
    uint32_t GetSize() const { return m_uiSize; }
    uint32_t GetEffectiveSize() const { return m_uiESize; }
    uint32_t GetAllocatedSize() const { return m_uiMaxSize; }
    uint32_t GetGrowBy() const { return m_uiGrowBy; }
    void SetGrowBy(uint32_t growBy) { m_uiGrowBy = growBy; }

    TElement GetAt(uint32_t i) const { return i < m_uiSize ? TElement(m_pBase[i]) : TElement{}; }

    void SetAt(uint32_t i, TElement element)
    {
        if (i >= m_uiMaxSize)
        {
            return;
        }
        const bool filled = !IsNull(element);
        if (i >= m_uiSize)
        {
            m_uiSize = i + 1;
            if (filled)
            {
                ++m_uiESize;
            }
        }
        else
        {
            const bool wasFilled = !IsNull(TElement(m_pBase[i]));
            if (!wasFilled && filled)
            {
                ++m_uiESize;
            }
            else if (wasFilled && !filled)
            {
                --m_uiESize;
            }
        }
        m_pBase[i] = element;
    }

    uint32_t Add(TElement element)
    {
        const uint32_t index = m_uiSize;
        if (m_uiSize >= m_uiMaxSize)
        {
            SetSize(GrownSize());
        }
        SetAt(index, element);
        return index;
    }

    uint32_t AddFirstEmpty(TElement element)
    {
        if (IsNull(element))
        {
            return InvalidIndex;
        }
        for (uint32_t i = 0; i < m_uiSize; ++i)
        {
            if (IsNull(TElement(m_pBase[i])))
            {
                m_pBase[i] = element;
                ++m_uiESize;
                return i;
            }
        }
        return Add(element);
    }

    TSlot RemoveAt(uint32_t i)
    {
        if (i >= m_uiSize)
        {
            return TSlot{};
        }
        TSlot removed = std::move(m_pBase[i]);
        m_pBase[i] = TSlot{};
        if (!IsNull(TElement(removed)))
        {
            --m_uiESize;
        }
        if (i == m_uiSize - 1)
        {
            --m_uiSize;
        }
        return removed;
    }

    // Removes the first slot holding the element; returns its index.
    uint32_t Remove(TElement element)
    {
        if (IsNull(element))
        {
            return InvalidIndex;
        }
        for (uint32_t i = 0; i < m_uiSize; ++i)
        {
            if (TElement(m_pBase[i]) == element)
            {
                RemoveAt(i);
                return i;
            }
        }
        return InvalidIndex;
    }

    void SetSize(uint32_t n)
    {
        if (n == m_uiMaxSize)
        {
            return;
        }
        if (n < m_uiSize)
        {
            for (uint32_t i = n; i < m_uiSize; ++i)
            {
                if (!IsNull(TElement(m_pBase[i])))
                {
                    --m_uiESize;
                }
                m_pBase[i] = TSlot{};
            }
            m_uiSize = n;
        }
        std::unique_ptr<TSlot[]> storage;
        if (n > 0)
        {
            storage = std::make_unique<TSlot[]>(n);
            for (uint32_t i = 0; i < m_uiSize; ++i)
            {
                storage[i] = std::move(m_pBase[i]);
            }
        }
        m_pBase = std::move(storage);
        m_uiMaxSize = n;
    }

    // Moves the elements to the front in order and trims the capacity to them.
    void Compact()
    {
        if (m_uiESize == m_uiSize)
        {
            return;
        }
        std::unique_ptr<TSlot[]> storage;
        if (m_uiESize > 0)
        {
            storage = std::make_unique<TSlot[]>(m_uiESize);
            uint32_t next = 0;
            for (uint32_t i = 0; i < m_uiSize; ++i)
            {
                if (!IsNull(TElement(m_pBase[i])))
                {
                    storage[next++] = std::move(m_pBase[i]);
                }
            }
        }
        m_pBase = std::move(storage);
        m_uiMaxSize = m_uiESize;
        m_uiSize = m_uiESize;
    }

    // Empties every slot; the capacity stays.
    void RemoveAll()
    {
        for (uint32_t i = 0; i < m_uiSize; ++i)
        {
            m_pBase[i] = TSlot{};
        }
        m_uiSize = 0;
        m_uiESize = 0;
    }

protected:
    static bool IsNull(const TElement& element) { return element == TElement{}; }

    uint32_t GrownSize() const
    {
        const uint64_t grown = static_cast<uint64_t>(m_uiSize) + m_uiGrowBy;
        return grown > InvalidIndex ? InvalidIndex : static_cast<uint32_t>(grown);
    }

    std::unique_ptr<TSlot[]> m_pBase;
    uint32_t m_uiMaxSize = 0;
    uint32_t m_uiSize = 0;
    uint32_t m_uiESize = 0;
    uint32_t m_uiGrowBy = 1;
};

// An array of plain elements (usually pointers the array does not own).
template <class T> class NiArrayTpl : public NiArrayBase<T, T>
{
public:
    using NiArrayBase<T, T>::NiArrayBase;
};
