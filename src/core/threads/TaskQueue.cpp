/*
 * Passes tasks between threads through linked nodes: Enqueue links a node behind the last one and
 * then moves the tail, while Dequeue moves the head and hands back the old dummy. The caller owns
 * a node before Enqueue and again once Dequeue returns it.
 */
#include "core/threads/TaskQueue.h"

TaskQueue::TaskQueue(TaskNode* nodes, uint32_t dummy)
    : m_nodes(nodes), m_head(TagIndex(dummy, 0)), m_tail(TagIndex(dummy, 0))
{
    m_nodes[dummy].task.store(nullptr);
    m_nodes[dummy].next.store(TaskNodePool::kNone);
}

void TaskQueue::Enqueue(uint32_t index)
{
    m_nodes[index].next.store(TaskNodePool::kNone);
    uint64_t tail;
    for (;;)
    {
        tail = m_tail.load();
        uint32_t next = TaskNodePool::kNone;
        // On failure the exchange leaves the actual successor in next, which the tail is then
        // moved to.
        if (m_nodes[TaggedIndex(tail)].next.compare_exchange_strong(next, index))
        {
            break;
        }
        // The tail lags behind: help it along before retrying.
        m_tail.compare_exchange_strong(tail, TagIndex(next, TaggedCounter(tail) + 1));
    }
    // May fail harmlessly: another thread has then already advanced the tail.
    m_tail.compare_exchange_strong(tail, TagIndex(index, TaggedCounter(tail) + 1));
}

uint32_t TaskQueue::Dequeue()
{
    for (;;)
    {
        uint64_t head = m_head.load();
        uint64_t tail = m_tail.load();
        const uint32_t first = TaggedIndex(head);
        const uint32_t next = m_nodes[first].next.load();
        // An unchanged head shows that first was still the dummy when its link was read.
        if (head != m_head.load())
        {
            continue;
        }
        if (first == TaggedIndex(tail))
        {
            if (next == TaskNodePool::kNone)
            {
                return TaskNodePool::kNone;
            }
            m_tail.compare_exchange_strong(tail, TagIndex(next, TaggedCounter(tail) + 1));
            continue;
        }
        // Read before the swap: once the head moves, the next node may be taken and reused.
        ThreadTask* task = m_nodes[next].task.load();
        if (m_head.compare_exchange_strong(head, TagIndex(next, TaggedCounter(head) + 1)))
        {
            // The node at next stays behind as the new dummy, so its task travels out in the old
            // one.
            m_nodes[first].task.store(task);
            return first;
        }
    }
}
