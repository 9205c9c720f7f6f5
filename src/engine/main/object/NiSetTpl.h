/*
 * Keeps the items packed in one array: slots below m_uiUsed are live, and those up to m_uiAlloced
 * are spare. Add grows the array through Realloc, which moves the items, so pointers and
 * references into the set end there.
 */
#pragma once
// An unordered set of fixed-size items; removing moves the last item into the
// freed slot.

#include <algorithm>
#include <cstdint>
#include <memory>

template <class T> class NiSetTpl
{
public:
    explicit NiSetTpl(uint32_t initialSize = 0) { Realloc(initialSize); }

    uint32_t GetSize() const { return m_uiUsed; }
    uint32_t GetAllocatedSize() const { return m_uiAlloced; }
    const T* GetBase() const { return m_pBase.get(); }
    const T& GetAt(uint32_t i) const { return m_pBase[i]; }
    T& GetAt(uint32_t i) { return m_pBase[i]; }

    void Add(const T& item)
    {
        if (m_uiUsed == m_uiAlloced)
        {
            // Capacity goes 0, 1, 2, 4 and so on. The 64-bit product keeps a doubling past 32 bits
            // from wrapping to 0.
            const uint64_t doubled = m_uiAlloced == 0 ? 1 : static_cast<uint64_t>(m_uiAlloced) * 2;
            Realloc(static_cast<uint32_t>(std::min<uint64_t>(doubled, UINT32_MAX)));
        }
        m_pBase[m_uiUsed++] = item;
    }

    void RemoveAt(uint32_t i)
    {
        if (i >= m_uiUsed)
        {
            return;
        }
        // Removing index 1 of a, b, c, d leaves a, d, c, so a loop that removes must look at the
        // same index again.
        m_pBase[i] = m_pBase[--m_uiUsed];
    }

    // Keeps the storage, and the old items stay constructed until overwritten or reallocated.
    void RemoveAll() { m_uiUsed = 0; }

    // New storage of n items; n below the count drops the items beyond it.
    void Realloc(uint32_t n)
    {
        if (n == m_uiAlloced)
        {
            return;
        }
        std::unique_ptr<T[]> storage;
        m_uiUsed = std::min(m_uiUsed, n);
        if (n > 0)
        {
            storage = std::make_unique<T[]>(n);
            std::copy(m_pBase.get(), m_pBase.get() + m_uiUsed, storage.get());
        }
        m_pBase = std::move(storage);
        m_uiAlloced = n;
    }

private:
    std::unique_ptr<T[]> m_pBase;
    uint32_t m_uiAlloced = 0;
    uint32_t m_uiUsed = 0;
};
