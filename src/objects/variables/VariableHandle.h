#pragma once
// A variable that a hot loop reads on thousands of objects: it keeps the
// offset of the variable for the shape it last met, so that objects of one
// shape resolve it once, and resolves it again when an object of another
// shape comes. It knows the shape by its id, as a shape released meanwhile
// may leave its address to another.

#include "objects/variables/HashKey.h"
#include "objects/variables/VariableShape.h"
#include "objects/variables/VariableTypes.h"

#include <cstdint>

template <typename T> class VariableHandle
{
public:
    explicit VariableHandle(HashKey key) : m_key(key) {}

    // The handle of a key that lives as long as the program and is set at start-up, as a
    // keyword: it takes the key's value when it is asked for, so that it can be made before
    // the key is set. A handle kept in a function's static storage is then constant-initialized
    // (constinit) and needs no guard on each call of the function.
    static constexpr VariableHandle OfKeyword(const HashKey& keyword)
    {
        return VariableHandle(&keyword);
    }

    HashKey Key() const { return m_keyword ? *m_keyword : m_key; }

    // The variable's offset in a block of the shape, or VariableShape::kMissing.
    uint32_t OffsetIn(const VariableShape& shape)
    {
        if (shape.Id() != m_shapeId) [[unlikely]]
        {
            return Resolve(shape);
        }
        return m_offset;
    }

private:
    // Out of line: a hot loop meets a new shape seldom, and the search inlined
    // into every read would keep the reads themselves from being inlined.
    [[gnu::noinline]] uint32_t Resolve(const VariableShape& shape)
    {
        m_shapeId = shape.Id();
        m_offset = shape.Find(kTableIndex<T>, Key());
        return m_offset;
    }

    explicit constexpr VariableHandle(const HashKey* keyword) : m_keyword(keyword) {}

    const HashKey* m_keyword = nullptr; // the key's place, for a keyword's handle
    uint64_t m_shapeId = 0;             // no shape's
    HashKey m_key = 0;
    uint32_t m_offset = VariableShape::kMissing;
};
