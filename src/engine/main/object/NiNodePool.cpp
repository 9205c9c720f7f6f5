#include "engine/main/object/NiNodePool.h"

#include "engine/system/NiEngineLock.h"

#include <cstring>

namespace {
struct PoolLink
{
    PoolLink* m_pkNext;
};

struct PoolState
{
    NiEngineLock m_kLock;
    PoolLink* m_pkFreeList = nullptr;
    // The first node of each block links the blocks together.
    PoolLink* m_pkBlocks = nullptr;
    uint32_t m_uiNumBlocks = 0;
};

PoolState& State()
{
    // Never destroyed: maps and lists with static storage give their nodes
    // back during exit, after ordinary statics may be gone.
    static PoolState& state = *new PoolState;
    return state;
}

} // namespace

void* NiNodePool::AllocNode()
{
    PoolState& state = State();
    NiEngineLockGuard guard(state.m_kLock);
    if (!state.m_pkFreeList)
    {
        auto* block = static_cast<unsigned char*>(::operator new(NodeSize* NodesPerBlock));
        auto* link = reinterpret_cast<PoolLink*>(block);
        link->m_pkNext = state.m_pkBlocks;
        state.m_pkBlocks = link;
        ++state.m_uiNumBlocks;
        for (uint32_t i = NodesPerBlock - 1; i >= 1; --i)
        {
            auto* node = reinterpret_cast<PoolLink*>(block + i * NodeSize);
            node->m_pkNext = state.m_pkFreeList;
            state.m_pkFreeList = node;
        }
    }
    PoolLink* node = state.m_pkFreeList;
    state.m_pkFreeList = node->m_pkNext;
    std::memset(static_cast<void*>(node), 0, NodeSize);
    return node;
}

void NiNodePool::FreeNode(void* node)
{
    if (!node)
    {
        return;
    }
    PoolState& state = State();
    NiEngineLockGuard guard(state.m_kLock);
    auto* free = static_cast<PoolLink*>(node);
    free->m_pkNext = state.m_pkFreeList;
    state.m_pkFreeList = free;
}

void NiNodePool::FreeAll()
{
    PoolState& state = State();
    NiEngineLockGuard guard(state.m_kLock);
    while (state.m_pkBlocks)
    {
        PoolLink* next = state.m_pkBlocks->m_pkNext;
        ::operator delete(state.m_pkBlocks);
        state.m_pkBlocks = next;
    }
    state.m_pkFreeList = nullptr;
    state.m_uiNumBlocks = 0;
}

uint32_t NiNodePool::GetNumBlocks()
{
    PoolState& state = State();
    NiEngineLockGuard guard(state.m_kLock);
    return state.m_uiNumBlocks;
}
