#pragma once
// A pool of renderer objects that are taken and given back every draw: free
// objects wait on a stack; an empty pool makes a block of objects at once,
// each block twice the size of the one before, so taking and giving back
// allocate nothing once the pool has grown to the working set. The blocks are
// freed with the pool. Objects taken through Create carry a pooled flag
// (m_bPooled) and are cleared (Clear) when given back through Release.

#include <cstdint>
#include <memory>
#include <vector>

template <class T> class NiD3DObjectPool
{
public:
    explicit NiD3DObjectPool(uint32_t firstBlockSize) : m_uiNextBlockSize(firstBlockSize) {}
    NiD3DObjectPool(const NiD3DObjectPool&) = delete;
    NiD3DObjectPool& operator=(const NiD3DObjectPool&) = delete;

    T* Take()
    {
        if (m_kFree.empty())
            Grow();
        T* object = m_kFree.back();
        m_kFree.pop_back();
        return object;
    }
    // The caller makes sure an object is given back once.
    void GiveBack(T* object) { m_kFree.push_back(object); }

    // Takes from the pool, made on first use.
    static T* Create(std::unique_ptr<NiD3DObjectPool>& pool, uint32_t firstBlockSize)
    {
        if (!pool)
            pool = std::make_unique<NiD3DObjectPool>(firstBlockSize);
        T* object = pool->Take();
        object->m_bPooled = true;
        return object;
    }
    // A pooled object is cleared and given back; one made with new is deleted.
    static void Release(NiD3DObjectPool* pool, T* object)
    {
        if (!object->m_bPooled)
        {
            delete object;
            return;
        }
        object->Clear();
        object->m_bPooled = false;
        pool->GiveBack(object);
    }

    uint32_t GetNextBlockSize() const { return m_uiNextBlockSize; }
    size_t GetFreeCount() const { return m_kFree.size(); }
    // Objects in all blocks.
    size_t GetAllocatedCount() const { return m_uiAllocated; }

private:
    void Grow()
    {
        const uint32_t size = m_uiNextBlockSize;
        m_kBlocks.push_back(std::make_unique<T[]>(size));
        m_kFree.reserve(m_uiAllocated + size);
        for (uint32_t i = size; i-- > 0;)
            m_kFree.push_back(&m_kBlocks.back()[i]);
        m_uiAllocated += size;
        m_uiNextBlockSize *= 2;
    }

    std::vector<std::unique_ptr<T[]>> m_kBlocks;
    std::vector<T*> m_kFree;
    uint32_t m_uiNextBlockSize;
    size_t m_uiAllocated = 0;
};
