/*
 * Keeps each entry in a node of its own, reached through three lists of pointers: the entries in
 * the order added, which clear walks to free them, a hash table with linear probing for lookup,
 * and a name order built on demand for iteration. Growing or sorting moves only pointers, never
 * nodes.
 */
#include "core/xml/XMLEntryMap.h"

#include "core/xml/XML.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {
bool NameBefore(const XMLEntryMap::value_type* a, const XMLEntryMap::value_type* b)
{
    return a->first < b->first;
}

// The first size of the slot table and of the entry list.
constexpr size_t kFirstSize = 16;
} // namespace

XMLEntryMap::XMLEntryMap(std::pmr::memory_resource* memory)
    : m_memory(memory), m_entries(memory), m_slots(memory)
{
}

XMLEntryMap::~XMLEntryMap()
{
    clear();
}

size_t XMLEntryMap::Hash(std::string_view name)
{
    return std::hash<std::string_view>()(name);
}

// Needs a table that is not empty, since the mask is its size minus one. With 16 slots, a hash
// ending in binary 1111 starts at slot 15 and goes on at slot 0. The loop ends because at least
// half the slots are empty.
size_t XMLEntryMap::Slot(std::string_view name, size_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask)
    {
        const Node* node = m_slots[i];
        if (!node || (node->hash == hash && node->value.first == name))
        {
            return i;
        }
    }
}

XMLEntryMap::value_type* XMLEntryMap::Find(std::string_view name) const
{
    // Before the first entry there may be no slots at all, which Slot could not handle.
    if (m_entries.empty())
    {
        return nullptr;
    }
    Node* node = m_slots[Slot(name, Hash(name))];
    return node ? &node->value : nullptr;
}

XMLEntry& XMLEntryMap::at(std::string_view name)
{
    value_type* found = Find(name);
    if (!found)
    {
        throw std::out_of_range("XMLEntryMap::at");
    }
    return found->second;
}

const XMLEntry& XMLEntryMap::at(std::string_view name) const
{
    return const_cast<XMLEntryMap*>(this)->at(name);
}

std::pair<XMLEntryMap::iterator, bool> XMLEntryMap::try_emplace(String name)
{
    // Counts the entry about to be added: the first makes 16 slots, the ninth (18 > 16) makes 32.
    // This must come before the slot reference is taken, as growing replaces the table.
    if (2 * (m_entries.size() + 1) > m_slots.size())
    {
        Grow();
    }
    const size_t hash = Hash(name);
    Node*& slot = m_slots[Slot(name, hash)];
    if (slot)
    {
        // An entry already there keeps its value, and the sorted order stays valid.
        return {iterator(this, &slot->value, kUnplaced), false};
    }
    // Room first, so that nothing can fail once the entry is made.
    if (m_entries.size() == m_entries.capacity())
    {
        m_entries.reserve(std::max(kFirstSize, 2 * m_entries.size()));
    }
    void* memory = m_memory->allocate(sizeof(Node), alignof(Node));
    Node* node = ::new (memory)
        Node{value_type(std::piecewise_construct, std::forward_as_tuple(std::move(name)),
                        std::forward_as_tuple()),
             hash};
    m_entries.push_back(node);
    // Filled last, so an allocation that throws leaves the slot empty.
    slot = node;
    m_ordered = false;
    return {iterator(this, &node->value, kUnplaced), true};
}

void XMLEntryMap::Grow()
{
    m_slots.assign(std::max(kFirstSize, 2 * m_slots.size()), nullptr);
    for (Node* node : m_entries)
    {
        // The stored hash saves hashing the name again, and as names are unique the search ends at
        // an empty slot.
        m_slots[Slot(node->value.first, node->hash)] = node;
    }
}

void XMLEntryMap::clear()
{
    for (Node* node : m_entries)
    {
        node->~Node();
        // Size and alignment must match the allocation, because XMLArena picks the free list by
        // them.
        m_memory->deallocate(node, sizeof(Node), alignof(Node));
    }
    // The lists' memory goes too: an arena gives its blocks up only when nothing is left in them.
    decltype(m_entries)(m_memory).swap(m_entries);
    // Swapping requires equal allocators, hence the temporary on the same resource.
    decltype(m_slots)(m_memory).swap(m_slots);
    std::vector<value_type*>().swap(m_order);
    m_ordered = true;
}

// Even a const walk rewrites the order here if entries were added since the last one.
const std::vector<XMLEntryMap::value_type*>& XMLEntryMap::Order() const
{
    if (!m_ordered)
    {
        m_order.clear();
        m_order.reserve(m_entries.size());
        for (Node* node : m_entries)
        {
            m_order.push_back(&node->value);
        }
        std::sort(m_order.begin(), m_order.end(), &NameBefore);
        m_ordered = true;
    }
    return m_order;
}

template <typename Value>
XMLEntryMap::Cursor<Value> XMLEntryMap::After(Value* entry, size_t index) const
{
    const std::vector<value_type*>& order = Order();
    if (index == kUnplaced)
    {
        // Names are unique, so the binary search lands on the entry itself.
        index = size_t(std::lower_bound(order.begin(), order.end(), entry, &NameBefore) -
                       order.begin());
    }
    ++index;
    // Past the last entry the pointer is null, which equals end() because cursors compare entries
    // only.
    return Cursor<Value>(this, index < order.size() ? order[index] : nullptr, index);
}

template XMLEntryMap::Cursor<XMLEntryMap::value_type> XMLEntryMap::After(XMLEntryMap::value_type*,
                                                                         size_t) const;
template XMLEntryMap::Cursor<const XMLEntryMap::value_type>
XMLEntryMap::After(const XMLEntryMap::value_type*, size_t) const;
