#pragma once
// A hash map whose hashing, key comparison and value handling derived maps
// may replace. Nodes come from the shared node pool.

#include "engine/main/object/NiNodePool.h"

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

template <class TKey, class TVal> class NiMapTpl
{
public:
    struct Item
    {
        Item* m_pkNext = nullptr;
        TKey m_key{};
        TVal m_val{};
    };
    static_assert(NiFitsNodePool<Item>(), "map items must fit a pool node");

    using Position = const Item*;

    explicit NiMapTpl(uint32_t hashSize = 37)
        : m_uiHashSize(hashSize == 0 ? 1 : hashSize),
          m_ppkHashTable(std::make_unique<Item*[]>(m_uiHashSize))
    {
    }
    virtual ~NiMapTpl() { RemoveAll(); }
    NiMapTpl(const NiMapTpl&) = delete;
    NiMapTpl& operator=(const NiMapTpl&) = delete;

    uint32_t GetCount() const { return m_uiCount; }
    bool IsEmpty() const { return m_uiCount == 0; }
    uint32_t GetHashSize() const { return m_uiHashSize; }

    void SetAt(TKey key, TVal val)
    {
        const uint32_t bucket = KeyToHashIndex(key);
        for (Item* item = m_ppkHashTable[bucket]; item; item = item->m_pkNext)
        {
            if (IsKeysEqual(item->m_key, key))
            {
                ClearValue(item);
                SetValue(item, key, val);
                return;
            }
        }
        Item* item = NewItem();
        SetValue(item, key, val);
        item->m_pkNext = m_ppkHashTable[bucket];
        m_ppkHashTable[bucket] = item;
        ++m_uiCount;
    }

    bool GetAt(TKey key, TVal& val) const
    {
        for (const Item* item = m_ppkHashTable[KeyToHashIndex(key)]; item; item = item->m_pkNext)
        {
            if (IsKeysEqual(item->m_key, key))
            {
                val = item->m_val;
                return true;
            }
        }
        return false;
    }

    bool RemoveAt(TKey key)
    {
        Item** link = &m_ppkHashTable[KeyToHashIndex(key)];
        for (Item* item = *link; item; link = &item->m_pkNext, item = item->m_pkNext)
        {
            if (IsKeysEqual(item->m_key, key))
            {
                *link = item->m_pkNext;
                ClearValue(item);
                DeleteItem(item);
                --m_uiCount;
                return true;
            }
        }
        return false;
    }

    void RemoveAll()
    {
        for (uint32_t bucket = 0; bucket < m_uiHashSize; ++bucket)
        {
            while (Item* item = m_ppkHashTable[bucket])
            {
                m_ppkHashTable[bucket] = item->m_pkNext;
                ClearValue(item);
                DeleteItem(item);
            }
        }
        m_uiCount = 0;
    }

    Position GetFirstPos() const { return FirstInBucketFrom(0); }

    void GetNext(Position& pos, TKey& key, TVal& val) const
    {
        key = pos->m_key;
        val = pos->m_val;
        pos = pos->m_pkNext ? pos->m_pkNext : FirstInBucketFrom(KeyToHashIndex(key) + 1);
    }

protected:
    virtual uint32_t KeyToHashIndex(TKey key) const
    {
        if constexpr (std::is_pointer_v<TKey>)
        {
            return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key) % m_uiHashSize);
        }
        else
        {
            return static_cast<uint32_t>(key) % m_uiHashSize;
        }
    }
    virtual bool IsKeysEqual(TKey a, TKey b) const { return a == b; }
    virtual void SetValue(Item* item, TKey key, TVal val)
    {
        item->m_key = key;
        item->m_val = val;
    }
    virtual void ClearValue(Item*) {}
    virtual Item* NewItem() { return new (NiNodePool::AllocNode()) Item; }
    virtual void DeleteItem(Item* item)
    {
        item->~Item();
        NiNodePool::FreeNode(item);
    }

    const Item* FirstInBucketFrom(uint32_t bucket) const
    {
        for (; bucket < m_uiHashSize; ++bucket)
        {
            if (m_ppkHashTable[bucket])
            {
                return m_ppkHashTable[bucket];
            }
        }
        return nullptr;
    }

    uint32_t m_uiHashSize;
    std::unique_ptr<Item*[]> m_ppkHashTable;
    uint32_t m_uiCount = 0;
};
