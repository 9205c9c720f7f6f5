#pragma once
// The fixed set of queue nodes of the thread manager, allocated once, and the
// lock-free stack of the free ones.
//
// Nodes are named by their index in the array. The stack's top is one 64-bit
// word holding the top index (low half) and a pop counter (high half), swapped
// with one 64-bit compare-and-swap, so a node that was popped and pushed back
// meanwhile makes a stale swap fail. Indices fit where a pointer and a counter
// would need a 128-bit swap.

#include <atomic>
#include <cstdint>
#include <memory>

class ThreadTask;

struct TaskNode
{
    std::atomic<ThreadTask*> task{nullptr};
    std::atomic<uint32_t> next{0};     // queue link
    std::atomic<uint32_t> poolLink{0}; // free-stack link
};

// An index with the counter that changes each time the word is swapped.
inline uint64_t TagIndex(uint32_t index, uint32_t counter)
{
    return uint64_t(index) | (uint64_t(counter) << 32);
}
inline uint32_t TaggedIndex(uint64_t word)
{
    return uint32_t(word);
}
inline uint32_t TaggedCounter(uint64_t word)
{
    return uint32_t(word >> 32);
}

class TaskNodePool
{
public:
    static constexpr uint32_t kSize = 256;
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    // All nodes free, pushed in array order so the last one is on top.
    TaskNodePool();

    // A free node's index, or kNone when every node is in use.
    uint32_t Pop();
    void Push(uint32_t index);

    TaskNode& Node(uint32_t index) { return m_nodes[index]; }
    TaskNode* Nodes() { return m_nodes.get(); }

private:
    std::atomic<uint64_t> m_top;
    std::unique_ptr<TaskNode[]> m_nodes;
};
