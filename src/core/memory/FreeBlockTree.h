#pragma once
// The large free blocks of a custom heap: a red-black tree ordered by payload
// size whose links live in the free blocks themselves. Only one block of each
// size is a node of the tree; the others hang on that node's ring.

#include "core/memory/HeapBlock.h"

#include <cstddef>
#include <functional>

class FreeBlockTree
{
public:
    void Insert(HeapBlock* block);
    void Erase(HeapBlock* block);

    // The tree node with the smallest payload of at least size, or null.
    HeapBlock* FindBestFit(size_t size) const;

    size_t NodeCount() const { return m_count; }

    // Checks the order, the colours, the parent links and the rings, and hands
    // every block of the tree and its rings to visit. False on the first fault.
    bool Check(const std::function<void(HeapBlock*)>& visit) const;

private:
    static TreeFreeLinks& L(HeapBlock* block) { return block->LinksAs<TreeFreeLinks>(); }
    static HeapBlock* Parent(HeapBlock* node);
    static void SetParent(HeapBlock* node, HeapBlock* parent);
    static bool IsRed(HeapBlock* node);
    static void SetRed(HeapBlock* node, bool red);
    static bool IsRingMember(HeapBlock* block);

    // The left child, or the right one when right is set.
    static HeapBlock*& Child(HeapBlock* node, bool right);
    // Turns x down to the side given (right: a right rotation), lifting its child on the
    // other side into its place.
    void Rotate(HeapBlock* x, bool right);
    void ReplaceChild(HeapBlock* parent, HeapBlock* oldChild, HeapBlock* newChild);
    void InsertFixup(HeapBlock* z);
    void EraseNode(HeapBlock* z);
    void EraseFixup(HeapBlock* x, HeapBlock* xParent);
    // Sizes in the subtree lie strictly between above and below.
    int CheckSubtree(HeapBlock* node, HeapBlock* parent, size_t above, size_t below,
                     const std::function<void(HeapBlock*)>& visit, bool& ok) const;

    HeapBlock* m_root = nullptr;
    size_t m_count = 0;
};
