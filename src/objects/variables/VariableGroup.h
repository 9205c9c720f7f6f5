#pragma once
// Variables of one type that a hot loop visits together on thousands of
// objects: the group keeps which of them the shape it last met has, and where,
// so that objects of one shape resolve them once and the loop visits only the
// present ones. It resolves them again when an object of another shape comes,
// and knows the shape by its id, as a shape released meanwhile may leave its
// address to another.

#include "objects/variables/HashKey.h"
#include "objects/variables/VariableBlock.h"
#include "objects/variables/VariableShape.h"
#include "objects/variables/VariableTypes.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

template <typename T> class VariableGroup
{
public:
    struct Present
    {
        HashKey key;
        uint32_t offset;
    };

    // The group's variables that a block of the shape holds, in the group's
    // order, and whether all of them lie in the block's first chunk: the hot
    // variables do, and a walk over them then needs no chunk per value.
    struct Places
    {
        std::span<const Present> present;
        bool inFirstChunk;
    };

    VariableGroup(std::initializer_list<HashKey> keys) : m_keys(keys) {}

    Places In(const VariableShape& shape)
    {
        if (shape.Id() != m_shapeId) [[unlikely]]
        {
            Resolve(shape);
        }
        return {m_present, m_inFirstChunk};
    }

private:
    // Out of line, as VariableHandle's: the loop meets a new shape seldom, and the search
    // inlined would keep the check of the shape from being inlined into the loop.
    [[gnu::noinline]] void Resolve(const VariableShape& shape)
    {
        m_shapeId = shape.Id();
        m_present.clear();
        m_inFirstChunk = true;
        for (const HashKey key : m_keys)
        {
            const uint32_t offset = shape.Find(kTableIndex<T>, key);
            if (offset != VariableShape::kMissing)
            {
                m_present.push_back({key, offset});
                m_inFirstChunk = m_inFirstChunk && offset < VariableBlock::kFirstChunk;
            }
        }
    }

    std::vector<HashKey> m_keys;
    uint64_t m_shapeId = 0; // no shape's
    std::vector<Present> m_present;
    bool m_inFirstChunk = true;
};
