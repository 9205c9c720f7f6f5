#pragma once
// The lock-free first-in first-out queue of the thread manager (Michael and
// Scott's queue with counted pointers) over the nodes of a TaskNodePool. Head
// and tail are tagged indices swapped with one 64-bit compare-and-swap; the
// queue always holds one dummy node in front of the queued ones.

#include "core/threads/TaskNodePool.h"

#include <atomic>
#include <cstdint>

class ThreadTask;

class TaskQueue
{
public:
    TaskQueue(TaskNode* nodes, uint32_t dummy);

    void Enqueue(uint32_t index);
    // Takes the node at the front: returns the index of the node that leaves
    // the queue, now carrying the task, or kNone when the queue is empty.
    uint32_t Dequeue();

private:
    TaskNode* m_nodes;
    std::atomic<uint64_t> m_head;
    std::atomic<uint64_t> m_tail;
};
