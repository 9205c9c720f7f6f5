#pragma once
// The entries of one level of an XML tag tree, by name. Names are found and
// added through an open-addressing hash table, which keeps that cheap on the
// levels of hundreds of entries that a saved park has; iteration runs in
// ascending byte order of the names, through an order that is sorted when it
// is first walked after a change. Entries never move: a pointer to one stays
// valid until the map is cleared, while adding an entry ends the validity of
// iterators. Entries come from the map's memory resource one by one, so those
// of a level loaded from a file lie in the order of the file, which is also
// the order in which clear visits them.

#include "core/Strings.h"
#include "core/xml/XMLEntry.h"

#include <cstddef>
#include <memory_resource>
#include <string_view>
#include <utility>
#include <vector>

class XMLEntryMap
{
public:
    using value_type = std::pair<const String, XMLEntry>;

    // Walks the entries in name order. One that find gave learns its place in
    // that order on its first step.
    template <typename Value> class Cursor
    {
    public:
        Value& operator*() const { return *m_entry; }
        Value* operator->() const { return m_entry; }
        Cursor& operator++()
        {
            *this = m_map->After(m_entry, m_index);
            return *this;
        }
        bool operator==(const Cursor& other) const { return m_entry == other.m_entry; }

    private:
        friend class XMLEntryMap;
        Cursor(const XMLEntryMap* map, Value* entry, size_t index)
            : m_map(map), m_entry(entry), m_index(index)
        {
        }

        const XMLEntryMap* m_map;
        Value* m_entry; // null at the end
        size_t m_index; // the place in the order, or kUnplaced
    };
    using iterator = Cursor<value_type>;
    using const_iterator = Cursor<const value_type>;

    explicit XMLEntryMap(std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    ~XMLEntryMap();
    XMLEntryMap(const XMLEntryMap&) = delete;
    XMLEntryMap& operator=(const XMLEntryMap&) = delete;

    iterator begin() { return Start<value_type>(); }
    iterator end() { return iterator(this, nullptr, 0); }
    const_iterator begin() const { return Start<const value_type>(); }
    const_iterator end() const { return const_iterator(this, nullptr, 0); }

    iterator find(std::string_view name) { return iterator(this, Find(name), kUnplaced); }
    const_iterator find(std::string_view name) const
    {
        return const_iterator(this, Find(name), kUnplaced);
    }
    size_t count(std::string_view name) const { return Find(name) ? 1 : 0; }
    // Throws std::out_of_range for a missing name.
    XMLEntry& at(std::string_view name);
    const XMLEntry& at(std::string_view name) const;

    // The entry of that name, added empty when missing; the bool tells whether it was added.
    std::pair<iterator, bool> try_emplace(String name);
    XMLEntry& operator[](String name) { return try_emplace(std::move(name)).first->second; }

    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    void clear();

    std::pmr::polymorphic_allocator<value_type> get_allocator() const { return {m_memory}; }

private:
    static constexpr size_t kUnplaced = ~size_t{0};

    struct Node
    {
        value_type value;
        size_t hash;
    };

    static size_t Hash(std::string_view name);
    value_type* Find(std::string_view name) const;
    // The index of the slot that holds the name, or of the empty slot where it would go.
    size_t Slot(std::string_view name, size_t hash) const;
    void Grow();

    template <typename Value> Cursor<Value> Start() const
    {
        const std::vector<value_type*>& order = Order();
        return Cursor<Value>(this, order.empty() ? nullptr : order.front(), 0);
    }

    // The entries sorted by name, sorted again when entries were added since.
    const std::vector<value_type*>& Order() const;
    // The cursor after the entry at index (kUnplaced: not yet looked up).
    template <typename Value> Cursor<Value> After(Value* entry, size_t index) const;

    std::pmr::memory_resource* m_memory;
    // In the order they were added.
    std::pmr::vector<Node*> m_entries;
    // A power of two of slots, at most half of them used; null is an empty slot.
    std::pmr::vector<Node*> m_slots;
    mutable std::vector<value_type*> m_order;
    mutable bool m_ordered = true;
};

// An entry's value may hold a child level, and a level holds a map of its own:
// the tag tree's header completes the level type for every user of the map.
#include "core/xml/XML.h" // IWYU pragma: export
