#pragma once
// The variables of one game object, laid out by the object's shape in its
// value block, each variable's changed flag beside its value. Adding a
// variable moves the object to the shape that has it; removing one leaves
// its place to the next variable of its type. Values never move, so the
// address of a variable stays valid until it is removed.

#include "objects/variables/HashKey.h"
#include "objects/variables/VariableBlock.h"
#include "objects/variables/VariableEntry.h"
#include "objects/variables/VariableGroup.h"
#include "objects/variables/VariableHandle.h"
#include "objects/variables/VariableShape.h"
#include "objects/variables/VariableTable.h"
#include "objects/variables/VariableTypes.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>

class VariableStore
{
public:
    VariableStore();
    VariableStore(const VariableStore&) = delete;
    VariableStore& operator=(const VariableStore&) = delete;
    ~VariableStore();

    const VariableShape& Shape() const { return *m_shape; }
    bool Empty() const { return m_shape->Slots().empty(); }

    template <typename T> VariableEntry<T>* Find(HashKey key)
    {
        return EntryAt<T>(m_shape->Find(kTableIndex<T>, key));
    }
    template <typename T> const VariableEntry<T>* Find(HashKey key) const
    {
        return const_cast<VariableStore*>(this)->Find<T>(key);
    }
    template <typename T> VariableEntry<T>* Find(VariableHandle<T>& handle)
    {
        return EntryAt<T>(handle.OffsetIn(*m_shape));
    }

    // The entry at an offset the store's shape gave, or null for VariableShape::kMissing.
    template <typename T> VariableEntry<T>* FindAt(uint32_t offset) { return EntryAt<T>(offset); }

    // Calls visit(key, entry) for each variable of the group the store holds.
    // The visit may change values but must not add or remove variables.
    template <typename T, typename Visit> void ForEachIn(VariableGroup<T>& group, Visit&& visit)
    {
        const typename VariableGroup<T>::Places places = group.In(*m_shape);
        if (places.inFirstChunk)
        {
            // The hot variables' case, on every object and step: one base for all.
            std::byte* const first = m_block.FirstChunk();
            VisitEach<T>(places.present, visit,
                         [first](uint32_t offset) { return first + offset; });
        }
        else
        {
            VisitEach<T>(places.present, visit,
                         [this](uint32_t offset) { return m_block.At(offset); });
        }
    }

    // Adds the zero or empty variable; null when the store holds it already.
    template <typename T> VariableEntry<T>* Add(HashKey key)
    {
        if (m_shape->Find(kTableIndex<T>, key) != VariableShape::kMissing)
        {
            return nullptr;
        }
        return EntryAt<T>(AddSlot(kTableIndex<T>, key));
    }

    // False when the store lacks the variable.
    bool Remove(size_t type, HashKey key);

    // Takes a copy of every variable of the source; this store holds none.
    void CopyFrom(const VariableStore& source);

    template <typename T> VariableTable<T> Table() { return {*m_shape, m_block}; }
    template <typename T> ConstVariableTable<T> Table() const { return {*m_shape, m_block}; }

    // The bytes the store holds beyond itself.
    size_t Capacity() const { return m_block.Capacity(); }
    // Starts loading the variables with fixed places and the runs' members, which the AI
    // step reads on every object.
    void PrefetchHot() const
    {
        m_block.PrefetchFirstChunk();
        for (const VariableShape::RunRoom& room : m_shape->Rooms())
        {
            m_block.Prefetch(room.begin, room.offset);
        }
    }

private:
    template <typename T> VariableEntry<T>* EntryAt(uint32_t offset)
    {
        if (offset == VariableShape::kMissing)
        {
            return nullptr;
        }
        return &EntryIn<T>(m_block.At(offset));
    }
    template <typename T> static VariableEntry<T>& EntryIn(std::byte* address)
    {
        return std::launder(reinterpret_cast<StoredVariable<T>*>(address))->second;
    }

    // Calls visit(key, entry) for each present variable, found at addressOf(offset).
    template <typename T, typename Visit, typename AddressOf>
    static void VisitEach(std::span<const typename VariableGroup<T>::Present> present, Visit& visit,
                          AddressOf addressOf)
    {
        for (const auto& variable : present)
        {
            visit(variable.key, EntryIn<T>(addressOf(variable.offset)));
        }
    }

    // Moves to the shape with the variable and constructs it; its offset.
    uint32_t AddSlot(size_t type, HashKey key);
    void Release();
    // Moves this store's use to the shape, which another store holds or is the empty one.
    void Take(const VariableShape& shape);

    // Held, as the shapes count their stores.
    const VariableShape* m_shape = &VariableShape::Empty();
    VariableBlock m_block;
};
