/*
 * Keeps sorted, unique ids in one of two storages that share the same bytes: a small array inside
 * the set, or a vector of sorted blocks. m_inBlocks tells which one is alive, so a change of
 * storage has to end one, start the other and set the flag together. A new id that finds the array
 * full switches to blocks, and erasing down to kBackInPlaceIds switches back. In blocks, BlockFor
 * picks the block and a binary search finds the place in it.
 */
#include "ai/collision/CellIdSet.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Back in place only below the size that moved the ids out, so that a cell
// whose count goes up and down by one does not move its ids at every change.
constexpr uint32_t kBackInPlaceIds = CellIdSet::kInlineIds - 2;

} // namespace

CellIdSet::CellIdSet(std::initializer_list<int32_t> ids) : CellIdSet()
{
    for (const int32_t id : ids)
    {
        insert(id);
    }
}

CellIdSet::CellIdSet(const CellIdSet& other) : CellIdSet()
{
    CopyFrom(other);
}

CellIdSet::CellIdSet(CellIdSet&& other) noexcept : CellIdSet()
{
    TakeFrom(other);
}

CellIdSet& CellIdSet::operator=(const CellIdSet& other)
{
    if (this != &other)
    {
        Clear();
        CopyFrom(other);
    }
    return *this;
}

CellIdSet& CellIdSet::operator=(CellIdSet&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        TakeFrom(other);
    }
    return *this;
}

CellIdSet::~CellIdSet()
{
    Clear();
}

void CellIdSet::Clear()
{
    if (m_inBlocks)
    {
        // A union does not destroy its members by itself, so without this call the vector's memory
        // would leak.
        std::destroy_at(&m_blocks);
        std::construct_at(&m_inline);
        m_inBlocks = false;
    }
    m_count = 0;
}

void CellIdSet::CopyFrom(const CellIdSet& other)
{
    if (other.m_inBlocks)
    {
        std::construct_at(&m_blocks, other.m_blocks);
        // Set only once the vector is built: if the copy throws, Clear must not destroy a vector
        // that never came to life.
        m_inBlocks = true;
    }
    else
    {
        m_inline = other.m_inline;
    }
    m_count = other.m_count;
}

void CellIdSet::TakeFrom(CellIdSet& other)
{
    if (other.m_inBlocks)
    {
        std::construct_at(&m_blocks, std::move(other.m_blocks));
        m_inBlocks = true;
    }
    else
    {
        m_inline = other.m_inline;
    }
    m_count = other.m_count;
    // Moving the vector out changes neither the flag nor the count of the other set; Clear
    // destroys the emptied vector and resets both.
    other.Clear();
}

size_t CellIdSet::BlockFor(int32_t id) const
{
    // Needs at least one block and no empty one, as it reads the last id of a block. The last
    // block is left out of the search, so an id above all others lands there. With last ids 30, 60
    // and 90, id 45 gives index 1 and id 200 gives index 2.
    const auto found =
        std::partition_point(m_blocks.begin(), m_blocks.end() - 1,
                             [id](const Block& block) { return block.ids[block.count - 1] < id; });
    return static_cast<size_t>(found - m_blocks.begin());
}

bool CellIdSet::contains(int32_t id) const
{
    if (!m_inBlocks)
    {
        return std::binary_search(m_inline.begin(), m_inline.begin() + m_count, id);
    }
    const Block& block = m_blocks[BlockFor(id)];
    return std::binary_search(block.ids.begin(), block.ids.begin() + block.count, id);
}

bool CellIdSet::insert(int32_t id)
{
    if (!m_inBlocks)
    {
        const auto end = m_inline.begin() + m_count;
        const auto at = std::lower_bound(m_inline.begin(), end, id);
        if (at != end && *at == id)
        {
            return false;
        }
        if (m_count < kInlineIds)
        {
            std::copy_backward(at, end, end + 1);
            *at = id;
            ++m_count;
            return true;
        }
        MoveIntoBlocks();
    }
    size_t index = BlockFor(id);
    {
        const Block& block = m_blocks[index];
        const auto end = block.ids.begin() + block.count;
        const auto at = std::lower_bound(block.ids.begin(), end, id);
        if (at != end && *at == id)
        {
            return false;
        }
    }
    // A full block holding 10, 20 and so on up to 630 keeps the 31 ids up to 310 and hands 320 to
    // 630 on. A new id 315 is above 310, so it goes to the front of the upper block and the order
    // across blocks holds.
    if (m_blocks[index].count == kBlockIds)
    {
        // The upper part goes to a new block after this one.
        m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(index) + 1, Block{});
        // Taken after the insert, which may move all blocks to new memory.
        Block& lower = m_blocks[index];
        Block& upper = m_blocks[index + 1];
        constexpr uint32_t kKept = kBlockIds / 2;
        std::copy(lower.ids.begin() + kKept, lower.ids.end(), upper.ids.begin());
        upper.count = kBlockIds - kKept;
        lower.count = kKept;
        if (id > lower.ids[kKept - 1])
        {
            ++index;
        }
    }
    Block& block = m_blocks[index];
    const auto end = block.ids.begin() + block.count;
    const auto at = std::lower_bound(block.ids.begin(), end, id);
    std::copy_backward(at, end, end + 1);
    *at = id;
    ++block.count;
    ++m_count;
    return true;
}

bool CellIdSet::erase(int32_t id)
{
    if (!m_inBlocks)
    {
        const auto end = m_inline.begin() + m_count;
        const auto at = std::lower_bound(m_inline.begin(), end, id);
        if (at == end || *at != id)
        {
            return false;
        }
        std::copy(at + 1, end, at);
        --m_count;
        return true;
    }
    const size_t index = BlockFor(id);
    Block& block = m_blocks[index];
    const auto end = block.ids.begin() + block.count;
    const auto at = std::lower_bound(block.ids.begin(), end, id);
    if (at == end || *at != id)
    {
        return false;
    }
    std::copy(at + 1, end, at);
    --block.count;
    --m_count;
    if (block.count == 0)
    {
        // BlockFor reads the last id of a block, so an emptied one cannot stay. The vector does
        // not run empty this way, since the set goes back in place while four ids are left.
        m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (m_count <= kBackInPlaceIds)
    {
        MoveInPlace();
    }
    return true;
}

void CellIdSet::MoveIntoBlocks()
{
    Block block{};
    std::copy(m_inline.begin(), m_inline.begin() + m_count, block.ids.begin());
    block.count = m_count;
    // Building the vector overwrites the bytes of m_inline, so the ids must be in the local block
    // by now.
    std::construct_at(&m_blocks);
    m_blocks.push_back(block);
    m_inBlocks = true;
}

void CellIdSet::MoveInPlace()
{
    // The ids and their count are saved outside the union first, because Clear destroys the blocks
    // and zeroes the count.
    std::array<int32_t, kInlineIds> ids{};
    std::copy(begin(), end(), ids.begin());
    const uint32_t count = m_count;
    Clear();
    m_inline = ids;
    m_count = count;
}

CellIdSet::Iterator CellIdSet::begin() const
{
    if (!m_inBlocks)
    {
        return Iterator(m_inline.data(), m_inline.data() + m_count, nullptr, nullptr);
    }
    const Block* first = m_blocks.data();
    const Block* blocksEnd = first + m_blocks.size();
    return Iterator(first->ids.data(), first->ids.data() + first->count, first + 1, blocksEnd);
}

CellIdSet::Iterator CellIdSet::end() const
{
    if (!m_inBlocks)
    {
        const int32_t* idsEnd = m_inline.data() + m_count;
        return Iterator(idsEnd, idsEnd, nullptr, nullptr);
    }
    const Block* blocksEnd = m_blocks.data() + m_blocks.size();
    const Block& last = m_blocks.back();
    const int32_t* idsEnd = last.ids.data() + last.count;
    // Matches what ++ leaves behind after the last id, so that a walk from begin() stops here.
    return Iterator(idsEnd, idsEnd, blocksEnd, blocksEnd);
}

bool CellIdSet::operator==(const CellIdSet& other) const
{
    // The storage does not matter: five ids in place equal the same five in blocks. Comparing the
    // counts first keeps std::equal from running past the end of a shorter set.
    return m_count == other.m_count && std::equal(begin(), end(), other.begin());
}

bool CellIdSet::operator==(const std::set<int32_t>& ids) const
{
    return m_count == ids.size() && std::equal(begin(), end(), ids.begin());
}
