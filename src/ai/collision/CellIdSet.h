#pragma once
// The ids filed under one cell of the partition, walked in ascending order,
// each once. A walker leaves one cell and joins the next on most steps, and
// most cells hold a few ids: up to kInlineIds of them sit in the set itself, so
// that such a move touches no memory beyond the two cells. A fuller cell keeps
// its ids in sorted blocks of at most kBlockIds, one cache-line-aligned array
// after the set, so that an insert or erase moves the ids of one block only and
// reads the set's line, then the block's.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <set>
#include <vector>

class CellIdSet
{
public:
    static constexpr uint32_t kInlineIds = 6;
    // With its count, a block fills four cache lines.
    static constexpr uint32_t kBlockIds = 63;

private:
    struct alignas(64) Block
    {
        uint32_t count = 0;
        std::array<int32_t, kBlockIds> ids;
    };
    using Blocks = std::vector<Block>;

public:
    // Walks the ids in place, or block after block. Any insert or erase may
    // move the ids, so that an iterator held across one is no longer valid.
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = int32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const int32_t*;
        using reference = const int32_t&;

        Iterator() = default;
        reference operator*() const { return *m_at; }
        Iterator& operator++()
        {
            if (++m_at == m_runEnd && m_nextBlock != m_blocksEnd)
            {
                m_at = m_nextBlock->ids.data();
                m_runEnd = m_at + m_nextBlock->count;
                ++m_nextBlock;
            }
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // The next block tells apart the end of the last block from an id at
        // the start of another block that happens to lie just after it.
        bool operator==(const Iterator& other) const
        {
            return m_at == other.m_at && m_nextBlock == other.m_nextBlock;
        }

    private:
        friend class CellIdSet;
        Iterator(const int32_t* at, const int32_t* runEnd, const Block* nextBlock,
                 const Block* blocksEnd)
            : m_at(at), m_runEnd(runEnd), m_nextBlock(nextBlock), m_blocksEnd(blocksEnd)
        {
        }

        const int32_t* m_at = nullptr;
        const int32_t* m_runEnd = nullptr;
        const Block* m_nextBlock = nullptr;
        const Block* m_blocksEnd = nullptr;
    };
    using iterator = Iterator;
    using const_iterator = Iterator;
    using value_type = int32_t;

    CellIdSet() : m_inline{} {}
    CellIdSet(std::initializer_list<int32_t> ids);
    CellIdSet(const CellIdSet& other);
    CellIdSet(CellIdSet&& other) noexcept;
    CellIdSet& operator=(const CellIdSet& other);
    CellIdSet& operator=(CellIdSet&& other) noexcept;
    ~CellIdSet();

    bool empty() const { return m_count == 0; }
    size_t size() const { return m_count; }
    bool contains(int32_t id) const;
    // False (nothing changed) when the id is held already.
    bool insert(int32_t id);
    // False (nothing changed) when the id is not held.
    bool erase(int32_t id);

    Iterator begin() const;
    Iterator end() const;

    bool operator==(const CellIdSet& other) const;
    bool operator==(const std::set<int32_t>& ids) const;

private:
    // The block that holds the id or would take it: the first whose last id is
    // not below it, or the last block.
    size_t BlockFor(int32_t id) const;
    void MoveIntoBlocks();
    void MoveInPlace();
    // Leaves the set empty and in place.
    void Clear();
    // Into an empty set in place.
    void CopyFrom(const CellIdSet& other);
    void TakeFrom(CellIdSet& other);

    uint32_t m_count = 0;
    bool m_inBlocks = false;
    union {
        // The ids while in place, ascending.
        std::array<int32_t, kInlineIds> m_inline;
        // None of them empty; all ids of a block below those of the next.
        Blocks m_blocks;
    };
};
