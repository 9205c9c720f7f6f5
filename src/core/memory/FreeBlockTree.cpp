/*
 * Keeps free blocks ordered by payload, so that the best fit is found in one descent from the
 * root. Insert adds a node or joins the ring of a node of equal size; Erase drops a ring member,
 * passes a node's place on to a ring member, or removes the node and rebalances. Links and colour
 * lie in the blocks' own payloads, and a block's size must not change while it is filed here.
 */
#include "core/memory/FreeBlockTree.h"

#include <cstdint>

namespace {
// A ring member is marked as a red node without a parent, which no tree node
// can be outside an insertion.
constexpr uintptr_t kRingMember = 1;
constexpr uintptr_t kRed = 1;
} // namespace

HeapBlock* FreeBlockTree::Parent(HeapBlock* node)
{
    // Blocks are 8-byte aligned, so the low bits of an address are free for flags.
    return reinterpret_cast<HeapBlock*>(L(node).parentWord & ~uintptr_t(3));
}

void FreeBlockTree::SetParent(HeapBlock* node, HeapBlock* parent)
{
    // Keeps the colour already in the word, so a new node's word must first be written whole, as
    // Insert does.
    L(node).parentWord = reinterpret_cast<uintptr_t>(parent) | (L(node).parentWord & kRed);
}

bool FreeBlockTree::IsRed(HeapBlock* node)
{
    return node && (L(node).parentWord & kRed) != 0;
}

void FreeBlockTree::SetRed(HeapBlock* node, bool red)
{
    uintptr_t& word = L(node).parentWord;
    word = red ? (word | kRed) : (word & ~kRed);
}

bool FreeBlockTree::IsRingMember(HeapBlock* block)
{
    return L(block).parentWord == kRingMember;
}

// A null newChild empties the slot; a null parent means that the root is replaced.
void FreeBlockTree::ReplaceChild(HeapBlock* parent, HeapBlock* oldChild, HeapBlock* newChild)
{
    if (!parent)
    {
        m_root = newChild;
    }
    else if (L(parent).left == oldChild)
    {
        L(parent).left = newChild;
    }
    else
    {
        L(parent).right = newChild;
    }
    if (newChild)
    {
        SetParent(newChild, parent);
    }
}

HeapBlock*& FreeBlockTree::Child(HeapBlock* node, bool right)
{
    return right ? L(node).right : L(node).left;
}

void FreeBlockTree::Rotate(HeapBlock* x, bool right)
{
    HeapBlock* y = Child(x, !right);
    Child(x, !right) = Child(y, right);
    if (Child(y, right))
    {
        SetParent(Child(y, right), x);
    }
    // Must come before x gets its new parent, because it needs the old one.
    ReplaceChild(Parent(x), x, y);
    Child(y, right) = x;
    SetParent(x, y);
}

void FreeBlockTree::Insert(HeapBlock* block)
{
    const size_t size = block->Payload();
    TreeFreeLinks& links = L(block);
    links.left = nullptr;
    links.right = nullptr;
    HeapBlock* parent = nullptr;
    HeapBlock* node = m_root;
    bool goLeft = false;
    while (node)
    {
        const size_t nodeSize = node->Payload();
        if (nodeSize == size)
        {
            // Same size: join the node's ring right after it.
            HeapBlock* after = L(node).ringNext;
            // Adding B and then C to node A gives the ring A, C, B. The count stays the same, as
            // it counts distinct sizes.
            links.ringNext = after;
            links.ringPrev = node;
            L(after).ringPrev = block;
            L(node).ringNext = block;
            links.parentWord = kRingMember;
            return;
        }
        parent = node;
        goLeft = size < nodeSize;
        node = goLeft ? L(node).left : L(node).right;
    }
    links.ringNext = block;
    links.ringPrev = block;
    links.parentWord = reinterpret_cast<uintptr_t>(parent) | kRed;
    if (!parent)
    {
        m_root = block;
    }
    else if (goLeft)
    {
        L(parent).left = block;
    }
    else
    {
        L(parent).right = block;
    }
    ++m_count;
    InsertFixup(block);
}

void FreeBlockTree::InsertFixup(HeapBlock* z)
{
    while (z != m_root && IsRed(Parent(z)))
    {
        HeapBlock* p = Parent(z);
        // The parent is red and the root is black, so a grandparent exists.
        HeapBlock* g = Parent(p);
        // The cases of a parent on the right mirror those of one on the left.
        const bool parentIsRight = L(g).right == p;
        HeapBlock* uncle = Child(g, !parentIsRight);
        if (IsRed(uncle))
        {
            // Recolouring keeps the black heights equal but may leave two reds in a row at g, so
            // the loop goes on from there.
            SetRed(p, false);
            SetRed(uncle, false);
            SetRed(g, true);
            z = g;
            continue;
        }
        // An inner child is first turned to the outside. With 72, 88 and 80 inserted in turn, 88
        // turns right and 80 comes above it; the rotation of 72 below then makes 80 the root.
        if (z == Child(p, !parentIsRight))
        {
            z = p;
            Rotate(z, parentIsRight);
            p = Parent(z);
        }
        SetRed(p, false);
        SetRed(g, true);
        Rotate(g, !parentIsRight);
    }
    // Also takes the word of a lone first node from 1 to 0, so that it no longer reads as a ring
    // member.
    SetRed(m_root, false);
}

// Three blocks of payload 96 make one node, and the count falls only when the last of them goes.
void FreeBlockTree::Erase(HeapBlock* block)
{
    TreeFreeLinks& links = L(block);
    HeapBlock* next = links.ringNext;
    HeapBlock* prev = links.ringPrev;
    if (next != block)
    {
        L(prev).ringNext = next;
        L(next).ringPrev = prev;
    }
    if (IsRingMember(block))
    {
        return;
    }
    if (next == block)
    {
        EraseNode(block);
        --m_count;
        return;
    }
    // The next ring member takes the node's place in the tree, colour included.
    TreeFreeLinks& heir = L(next);
    heir.left = links.left;
    heir.right = links.right;
    heir.parentWord = links.parentWord;
    if (heir.left)
    {
        SetParent(heir.left, next);
    }
    if (heir.right)
    {
        SetParent(heir.right, next);
    }
    ReplaceChild(Parent(block), block, next);
}

void FreeBlockTree::EraseNode(HeapBlock* z)
{
    // x may be null and then has no parent word to read, so its parent is tracked separately.
    HeapBlock* x = nullptr;
    HeapBlock* xParent = nullptr;
    bool removedRed = IsRed(z);
    if (!L(z).left || !L(z).right)
    {
        x = L(z).left ? L(z).left : L(z).right;
        xParent = Parent(z);
        ReplaceChild(xParent, z, x);
    }
    else
    {
        // A node is the block itself, so its successor y is relinked into z's place rather than
        // copied. y takes over z's colour, so the colour lost from the tree is the one y had.
        HeapBlock* y = L(z).right;
        while (L(y).left)
        {
            y = L(y).left;
        }
        removedRed = IsRed(y);
        x = L(y).right;
        if (Parent(y) == z)
        {
            xParent = y;
        }
        else
        {
            xParent = Parent(y);
            ReplaceChild(xParent, y, x);
            L(y).right = L(z).right;
            SetParent(L(y).right, y);
        }
        ReplaceChild(Parent(z), z, y);
        L(y).left = L(z).left;
        SetParent(L(y).left, y);
        SetRed(y, IsRed(z));
    }
    if (!removedRed)
    {
        EraseFixup(x, xParent);
    }
}

void FreeBlockTree::EraseFixup(HeapBlock* x, HeapBlock* xParent)
{
    // The subtree at x is one black node short; the loop moves the shortage up or ends it with a
    // rotation.
    while (x != m_root && !IsRed(x))
    {
        // The cases of x on the right mirror those of x on the left.
        const bool xIsRight = x != L(xParent).left;
        // The sibling's side has more black nodes than x's, so w is not null, even when x is.
        HeapBlock* w = Child(xParent, !xIsRight);
        if (IsRed(w))
        {
            // Turning a red sibling up gives x a black one, which the cases below need.
            SetRed(w, false);
            SetRed(xParent, true);
            Rotate(xParent, xIsRight);
            w = Child(xParent, !xIsRight);
        }
        if (!IsRed(L(w).left) && !IsRed(L(w).right))
        {
            // If the parent is red, the loop ends there and the parent is made black, which
            // settles the shortage.
            SetRed(w, true);
            x = xParent;
            xParent = Parent(x);
            continue;
        }
        // The last rotation needs a red child on w's far side, so a red one on the near side is
        // turned outward first.
        if (!IsRed(Child(w, !xIsRight)))
        {
            SetRed(Child(w, xIsRight), false);
            SetRed(w, true);
            Rotate(w, !xIsRight);
            w = Child(xParent, !xIsRight);
        }
        SetRed(w, IsRed(xParent));
        SetRed(xParent, false);
        SetRed(Child(w, !xIsRight), false);
        Rotate(xParent, xIsRight);
        // Ends the loop; it is read after the rotation, which may have changed the root.
        x = m_root;
    }
    if (x)
    {
        SetRed(x, false);
    }
}

// For size 80 with 96 at the root and 72 and 128 below it, 96 is noted, 72 is too small and has no
// right child, so 96 is returned.
HeapBlock* FreeBlockTree::FindBestFit(size_t size) const
{
    HeapBlock* best = nullptr;
    HeapBlock* node = m_root;
    while (node)
    {
        if (node->Payload() < size)
        {
            node = L(node).right;
        }
        else
        {
            best = node;
            node = L(node).left;
        }
    }
    return best;
}

bool FreeBlockTree::Check(const std::function<void(HeapBlock*)>& visit) const
{
    bool ok = !IsRed(m_root) && (!m_root || Parent(m_root) == nullptr);
    size_t nodes = 0;
    const std::function<void(HeapBlock*)> countAndVisit = [&](HeapBlock* block) {
        if (!IsRingMember(block))
        {
            ++nodes;
        }
        visit(block);
    };
    CheckSubtree(m_root, nullptr, 0, SIZE_MAX, countAndVisit, ok);
    return ok && nodes == m_count;
}

// Returns the black height of the subtree; clears ok on any fault.
int FreeBlockTree::CheckSubtree(HeapBlock* node, HeapBlock* parent, size_t above, size_t below,
                                const std::function<void(HeapBlock*)>& visit, bool& ok) const
{
    if (!node || !ok)
    {
        return 1;
    }
    if (Parent(node) != parent || IsRingMember(node) ||
        (IsRed(node) && (IsRed(L(node).left) || IsRed(L(node).right))))
    {
        ok = false;
        return 1;
    }
    const size_t size = node->Payload();
    // The strict bounds also reject two nodes of one size, which belong on one ring.
    if (size <= above || size >= below)
    {
        ok = false;
        return 1;
    }
    visit(node);
    for (HeapBlock* member = L(node).ringNext; member != node; member = L(member).ringNext)
    {
        if (!IsRingMember(member) || member->Payload() != size ||
            L(L(member).ringPrev).ringNext != member)
        {
            ok = false;
            return 1;
        }
        visit(member);
    }
    const int leftHeight = CheckSubtree(L(node).left, node, above, size, visit, ok);
    const int rightHeight = CheckSubtree(L(node).right, node, size, below, visit, ok);
    if (leftHeight != rightHeight)
    {
        ok = false;
    }
    return leftHeight + (IsRed(node) ? 0 : 1);
}
