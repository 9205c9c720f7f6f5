/*
 * Walks and searches the variables of one type in place. The constructor takes that type's offset
 * list from the shape, and an iterator steps through the list, turning an offset into an address
 * in the block only when dereferenced. The view refers to shape and block, so both must outlive
 * it; once a variable is added or removed the store has another shape, and a new view is needed.
 */
#pragma once
// The variables of one type of an object, as a view over its value block in
// the order of the block: walked as pairs of key and entry, found by key.

#include "objects/variables/HashKey.h"
#include "objects/variables/VariableBlock.h"
#include "objects/variables/VariableEntry.h"
#include "objects/variables/VariableShape.h"
#include "objects/variables/VariableTypes.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>

template <typename T, bool kConst> class VariableTableView
{
    using Stored = std::conditional_t<kConst, const StoredVariable<T>, StoredVariable<T>>;

public:
    class iterator
    {
    public:
        iterator(const uint32_t* offset, const VariableBlock* block)
            : m_offset(offset), m_block(block)
        {
        }
        Stored& operator*() const
        {
            // The block is held as const in both kinds of view; Stored alone decides whether the
            // caller may write.
            return *std::launder(reinterpret_cast<Stored*>(m_block->At(*m_offset)));
        }
        Stored* operator->() const { return &**this; }
        iterator& operator++()
        {
            ++m_offset;
            return *this;
        }
        // Only places in the offset list are compared, so both iterators must come from views of
        // the same shape.
        bool operator==(const iterator& other) const { return m_offset == other.m_offset; }

    private:
        const uint32_t* m_offset;
        const VariableBlock* m_block;
    };
    using const_iterator = iterator;

    VariableTableView(const VariableShape& shape, const VariableBlock& block)
        : m_shape(shape), m_offsets(shape.OffsetsOf(kTableIndex<T>)), m_block(&block)
    {
    }

    iterator begin() const { return {m_offsets.data(), m_block}; }
    iterator end() const { return {m_offsets.data() + m_offsets.size(), m_block}; }
    size_t size() const { return m_offsets.size(); }
    bool empty() const { return m_offsets.empty(); }

    iterator find(HashKey key) const
    {
        // PlaceInType gives an index into m_offsets, not an offset in the block: with offsets 0,
        // 32 and 96, place 2 yields the variable at 96.
        const uint32_t place = m_shape.PlaceInType(kTableIndex<T>, key);
        return place == VariableShape::kMissing ? end()
                                                : iterator(m_offsets.data() + place, m_block);
    }
    bool contains(HashKey key) const
    {
        return m_shape.Find(kTableIndex<T>, key) != VariableShape::kMissing;
    }
    // Throws std::out_of_range when the key is missing, as a map's at does.
    auto& at(HashKey key) const
    {
        const iterator found = find(key);
        if (found == end())
        {
            throw std::out_of_range("no variable of that key");
        }
        return found->second;
    }

private:
    const VariableShape& m_shape;
    std::span<const uint32_t> m_offsets;
    const VariableBlock* m_block;
};

template <typename T> using VariableTable = VariableTableView<T, false>;
template <typename T> using ConstVariableTable = VariableTableView<T, true>;
