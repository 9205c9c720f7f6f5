#pragma once
// A hash map keyed by zero-terminated strings, compared byte for byte. When
// it owns its keys it stores and frees copies; otherwise the caller's strings
// must outlive their entries.

#include "engine/main/object/NiMapTpl.h"

#include <cstring>

template <class TVal> class NiStringMapTpl : public NiMapTpl<const char*, TVal>
{
    using Base = NiMapTpl<const char*, TVal>;

public:
    using Item = typename Base::Item;

    explicit NiStringMapTpl(uint32_t hashSize = 37, bool copyKeys = true)
        : Base(hashSize), m_bCopy(copyKeys)
    {
    }
    // The base destructor cannot reach the key-freeing override.
    ~NiStringMapTpl() override { Base::RemoveAll(); }

    bool OwnsKeys() const { return m_bCopy; }

    static uint32_t HashString(const char* key)
    {
        uint32_t h = 0;
        for (const char* c = key; c && *c; ++c)
        {
            h = h * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(*c)));
        }
        return h;
    }

protected:
    uint32_t KeyToHashIndex(const char* key) const override
    {
        return HashString(key) % this->m_uiHashSize;
    }
    bool IsKeysEqual(const char* a, const char* b) const override
    {
        return a && b ? std::strcmp(a, b) == 0 : a == b;
    }
    void SetValue(Item* item, const char* key, TVal val) override
    {
        if (m_bCopy && key)
        {
            const size_t length = std::strlen(key);
            char* copy = new char[length + 1];
            std::memcpy(copy, key, length + 1);
            item->m_key = copy;
        }
        else
        {
            item->m_key = key;
        }
        item->m_val = val;
    }
    void ClearValue(Item* item) override
    {
        if (m_bCopy)
        {
            // The key is this map's own copy.
            delete[] item->m_key;
            item->m_key = nullptr;
        }
    }

private:
    bool m_bCopy;
};
