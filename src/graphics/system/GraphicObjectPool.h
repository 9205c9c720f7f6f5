#pragma once
// Recycled storage for graphic objects of one class. Storage comes in blocks
// of 256 objects that are never given back while the pool lives; slots given
// back out of order are kept in a block's free list and handed out first in,
// first out, earlier blocks first.
//
// Graphic objects are reference counted and delete themselves when their
// count reaches zero, which must never happen to an object in pool storage:
// Create takes a reference on behalf of the pool, and Release destroys the
// object in place only when that reference is the last one.

#include "core/memory/StrAllocator.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <new>
#include <utility>

template <typename T> class GraphicObjectPool
{
public:
    static constexpr uint32_t BlockSize = 256;

    GraphicObjectPool() = default;
    ~GraphicObjectPool() { Clear(); }
    GraphicObjectPool(const GraphicObjectPool&) = delete;
    GraphicObjectPool& operator=(const GraphicObjectPool&) = delete;

    // Storage for one object, never null.
    void* Allocate()
    {
        for (Block& block : m_kBlocks)
        {
            if (!block.freeSlots.empty())
            {
                const uint16_t index = block.freeSlots.front();
                block.freeSlots.pop_front();
                return block.Slot(index);
            }
            if (block.used < BlockSize)
            {
                return block.Slot(block.used++);
            }
        }
        Block& block = m_kBlocks.emplace_back();
        block.used = 1;
        return block.Slot(0);
    }

    // Constructs an object in pooled storage; the pool holds one reference.
    template <typename... Args> T* Create(Args&&... args)
    {
        void* storage = Allocate();
        T* object = nullptr;
        try
        {
            object = new (storage) T(std::forward<Args>(args)...);
        }
        catch (...)
        {
            GiveBack(storage);
            throw;
        }
        object->IncRefCount();
        return object;
    }

    // Destroys the object in place and keeps its slot. False, destroying
    // nothing, for an object from elsewhere or one still referenced by
    // others than the pool.
    bool Release(T* object)
    {
        Block* block = FindBlock(object);
        if (!block || object->GetRefCount() > 1)
        {
            return false;
        }
        object->~T();
        block->Free(object);
        return true;
    }

    bool Owns(const void* object) const { return FindBlock(object) != nullptr; }
    size_t GetBlockCount() const { return m_kBlocks.size(); }

    // Frees every block; the objects must have been released before.
    void Clear() { m_kBlocks.clear(); }

private:
    struct Block
    {
        std::list<uint16_t, StrAllocator<uint16_t>> freeSlots;
        alignas(T) std::byte slots[BlockSize * sizeof(T)];
        uint32_t used = 0;

        void* Slot(uint32_t index) { return slots + index * sizeof(T); }
        bool Contains(const void* object) const
        {
            const auto* address = static_cast<const std::byte*>(object);
            return address >= slots && address < slots + sizeof(slots);
        }
        void Free(const void* object)
        {
            const auto index =
                static_cast<uint16_t>((static_cast<const std::byte*>(object) - slots) / sizeof(T));
            if (index + 1u == used)
            {
                --used;
            }
            else
            {
                freeSlots.push_back(index);
            }
        }
    };

    Block* FindBlock(const void* object) const
    {
        for (const Block& block : m_kBlocks)
        {
            if (block.Contains(object))
            {
                return const_cast<Block*>(&block);
            }
        }
        return nullptr;
    }
    void GiveBack(void* storage) { FindBlock(storage)->Free(storage); }

    std::list<Block, StrAllocator<Block>> m_kBlocks;
};
