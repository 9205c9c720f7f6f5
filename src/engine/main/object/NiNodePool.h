#pragma once
// The shared pool of three-word nodes behind every engine map and list. Nodes
// never return to the heap while the engine runs; they are recycled.

#include <cstddef>
#include <cstdint>

class NiNodePool
{
public:
    static constexpr size_t NodeSize = 3 * sizeof(void*);
    static constexpr size_t NodeAlignment = alignof(void*);
    static constexpr uint32_t NodesPerBlock = 2048;

    // Zero-filled node memory.
    static void* AllocNode();
    static void FreeNode(void* node);
    // Frees every block; only when no map or list holds a node.
    static void FreeAll();

    static uint32_t GetNumBlocks();
};

// Checks that a container's node fits a pool node.
template <class TNode> constexpr bool NiFitsNodePool()
{
    return sizeof(TNode) <= NiNodePool::NodeSize && alignof(TNode) <= NiNodePool::NodeAlignment;
}
