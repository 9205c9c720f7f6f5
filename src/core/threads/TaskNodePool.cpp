/*
 * Hands out node indices from a linked stack, where Pop and Push retry until their swap of the top
 * word succeeds.
 */
#include "core/threads/TaskNodePool.h"

TaskNodePool::TaskNodePool()
    : m_top(TagIndex(kNone, 0)), m_nodes(std::make_unique<TaskNode[]>(kSize))
{
    for (uint32_t i = 0; i < kSize; ++i)
    {
        Push(i);
    }
}

uint32_t TaskNodePool::Pop()
{
    uint64_t top = m_top.load();
    for (;;)
    {
        const uint32_t index = TaggedIndex(top);
        if (index == kNone)
        {
            return kNone;
        }
        // The link may be outdated if another thread popped this node, but then the counter has
        // moved on and the swap fails.
        const uint64_t below = TagIndex(m_nodes[index].poolLink.load(), TaggedCounter(top) + 1);
        if (m_top.compare_exchange_weak(top, below))
        {
            return index;
        }
    }
}

void TaskNodePool::Push(uint32_t index)
{
    uint64_t top = m_top.load();
    do
    {
        m_nodes[index].poolLink.store(TaggedIndex(top));
    } while (!m_top.compare_exchange_weak(top, TagIndex(index, TaggedCounter(top))));
}
