/*
 * Hands out blocks cut from system regions and merges them again as they are freed. Allocate takes
 * a block from the cache or the tree, or adds a region, then splits off what the caller does not
 * need; Free joins the block with its free neighbours and makes the result the cached block. A
 * free block must leave its structure through Unlink before its payload changes, because the
 * payload decides which structure holds it.
 */
#include "core/memory/CustomHeap.h"

#include "platform/win32/VirtualMemory.h"

#include <algorithm>
#include <set>

namespace {
// Larger requests cannot be a service object; refusing them keeps the size
// arithmetic far from overflow.
constexpr size_t kMaxRequest = size_t(1) << 40;

constexpr size_t RoundUp(size_t value, size_t granularity)
{
    return (value + granularity - 1) / granularity * granularity;
}

HeapBlock* BlockOfLinks(SmallFreeLinks* links)
{
    return HeapBlock::FromData(links);
}
} // namespace

CustomHeap::CustomHeap()
{
    // An empty list is the head linked to itself, so adding and removing need no null checks.
    m_small.next = &m_small;
    m_small.prev = &m_small;
}

void* CustomHeap::Allocate(size_t n)
{
    if (n > kMaxRequest)
    {
        return nullptr;
    }
    // Requests of up to 24 bytes become 24, so a freed block has room for its list links.
    const size_t size = RoundUp(std::max(n, kMinRequest), 8);
    HeapBlock* chosen = FindFit(size);
    if (!chosen)
    {
        chosen = AddRegion(RoundUp(size + kRegionOverhead, kRegionGranularity));
        if (!chosen)
        {
            return nullptr;
        }
    }
    // Splits only when the rest can hold a header and 24 payload bytes: for size 24, a payload of
    // 64 leaves a rest of 24, while one of 56 is handed out whole.
    if (chosen->Payload() >= size + kHeaderSize + kMinPayload)
    {
        auto* rest = reinterpret_cast<HeapBlock*>(chosen->Data() + size);
        rest->previous = chosen;
        // Clears leftover bytes first, since SetPayload keeps the flag bits it finds.
        rest->sizeWord = 0;
        rest->SetPayload(chosen->Payload() - size - kHeaderSize);
        rest->Next()->previous = rest;
        chosen->SetPayload(size);
        SetCachedBlock(rest);
    }
    chosen->SetInUse(true);
    return chosen->Data();
}

void CustomHeap::Free(void* data)
{
    if (!data)
    {
        return;
    }
    HeapBlock* block = HeapBlock::FromData(data);
    if (!block->InUse())
    {
        return;
    }
    block->SetInUse(false);
    // Coalesce runs first and unlinks the cached block if that is a neighbour, so SetCachedBlock
    // cannot file a block that has just been absorbed.
    SetCachedBlock(Coalesce(block));
}

// The cached block is taken when it is large enough, even if the tree holds a closer fit. The
// block found is unlinked, so its payload may then be changed.
HeapBlock* CustomHeap::FindFit(size_t size)
{
    HeapBlock* block = nullptr;
    if (m_cached && m_cached->Payload() >= size)
    {
        block = m_cached;
    }
    else
    {
        block = m_tree.FindBestFit(size);
    }
    if (block)
    {
        Unlink(block);
    }
    return block;
}

HeapBlock* CustomHeap::AddRegion(size_t size)
{
    auto* base = static_cast<unsigned char*>(
        VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!base)
    {
        return nullptr;
    }
    m_total += size;
    // In a region of 65536 bytes the first sentinel lies at 0, the block at 16 with payload 65488,
    // and the last sentinel at 65520.
    auto* first = reinterpret_cast<HeapBlock*>(base);
    first->previous = nullptr;
    // Sentinels count as in use, so Coalesce stops at the edges of the region.
    first->sizeWord = HeapBlock::kInUse;
    HeapBlock* block = first->Next();
    block->previous = first;
    block->sizeWord = 0;
    block->SetPayload(size - kRegionOverhead);
    HeapBlock* last = block->Next();
    last->previous = block;
    last->sizeWord = HeapBlock::kInUse;
    m_regions.push_back({first, size});
    return Coalesce(block);
}

// The block passed in must be in no free structure, and the one returned is in none either.
// Payloads 24 and 40 merge into 24 + 40 + 16 = 80, as the absorbed header becomes payload.
HeapBlock* CustomHeap::Coalesce(HeapBlock* block)
{
    HeapBlock* next = block->Next();
    if (!next->InUse())
    {
        Unlink(next);
        block->SetPayload(block->Payload() + next->Payload() + kHeaderSize);
        block->Next()->previous = block;
    }
    HeapBlock* prev = block->previous;
    if (prev && !prev->InUse())
    {
        Unlink(prev);
        prev->SetPayload(prev->Payload() + block->Payload() + kHeaderSize);
        prev->Next()->previous = prev;
        return prev;
    }
    return block;
}

void CustomHeap::Unlink(HeapBlock* block)
{
    // The cached block is in neither list nor tree, whatever its payload, so it must be recognised
    // before the size is tested.
    if (block == m_cached)
    {
        m_cached = nullptr;
    }
    else if (block->Payload() < kSmallLimit)
    {
        RemoveSmall(block);
    }
    else
    {
        m_tree.Erase(block);
    }
}

void CustomHeap::File(HeapBlock* block)
{
    if (block->Payload() < kSmallLimit)
    {
        PushSmall(block);
    }
    else
    {
        m_tree.Insert(block);
    }
}

void CustomHeap::SetCachedBlock(HeapBlock* block)
{
    if (m_cached)
    {
        File(m_cached);
    }
    m_cached = block;
}

void CustomHeap::PushSmall(HeapBlock* block)
{
    auto& links = block->LinksAs<SmallFreeLinks>();
    links.next = m_small.next;
    links.prev = &m_small;
    m_small.next->prev = &links;
    m_small.next = &links;
}

void CustomHeap::RemoveSmall(HeapBlock* block)
{
    auto& links = block->LinksAs<SmallFreeLinks>();
    links.prev->next = links.next;
    links.next->prev = links.prev;
}

size_t CustomHeap::PayloadOf(const void* data)
{
    return HeapBlock::FromData(const_cast<void*>(data))->Payload();
}

size_t CustomHeap::GetCachedPayload() const
{
    return m_cached ? m_cached->Payload() : 0;
}

size_t CustomHeap::GetSmallBlockCount() const
{
    size_t count = 0;
    for (const SmallFreeLinks* links = m_small.next; links != &m_small; links = links->next)
    {
        ++count;
    }
    return count;
}

bool CustomHeap::CheckConsistency() const
{
    std::set<HeapBlock*> freeInRegions;
    size_t total = 0;
    for (const Region& region : m_regions)
    {
        total += region.size;
        HeapBlock* block = region.first;
        if (block->previous || block->Payload() != 0 || !block->InUse())
        {
            return false;
        }
        unsigned char* end = reinterpret_cast<unsigned char*>(region.first) + region.size;
        bool previousFree = false;
        for (HeapBlock* prev = block;; prev = block)
        {
            block = prev->Next();
            // The bounds test comes first, so that no header is read past the end of the region.
            if (reinterpret_cast<unsigned char*>(block) + kHeaderSize > end ||
                block->previous != prev || block->Payload() % 8 != 0)
            {
                return false;
            }
            if (block->Payload() == 0)
            {
                // Only the end sentinel, in use and closing the region, has no payload.
                if (!block->InUse() || reinterpret_cast<unsigned char*>(block) + kHeaderSize != end)
                {
                    return false;
                }
                break;
            }
            if (block->Payload() < kMinPayload || (!block->InUse() && previousFree))
            {
                return false;
            }
            previousFree = !block->InUse();
            if (previousFree)
            {
                freeInRegions.insert(block);
            }
        }
    }
    std::set<HeapBlock*> filed;
    bool ok = total == m_total;
    const auto fileOnce = [&](HeapBlock* block, bool small) {
        ok = ok && !block->InUse() && (block->Payload() < kSmallLimit) == small &&
             filed.insert(block).second;
    };
    if (m_cached)
    {
        ok = ok && !m_cached->InUse() && filed.insert(m_cached).second;
    }
    for (SmallFreeLinks* links = m_small.next; links != &m_small; links = links->next)
    {
        ok = ok && links->next->prev == links;
        fileOnce(BlockOfLinks(links), true);
    }
    ok = m_tree.Check([&](HeapBlock* block) { fileOnce(block, false); }) && ok;
    // Equal sets mean that no free block is lost and none is filed that the regions do not hold.
    return ok && filed == freeInRegions;
}
