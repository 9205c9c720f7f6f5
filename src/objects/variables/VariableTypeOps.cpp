/*
 * Builds a set of functions for each variable type, so that code knowing only a type number can
 * handle stored variables in raw memory.
 */
#include "objects/variables/VariableTypeOps.h"

#include "objects/variables/VariableEntry.h"
#include "objects/variables/VariableTypes.h"

#include <array>
#include <new>
#include <utility>

namespace {
template <typename T> VariableTypeOps OpsOf()
{
    using Stored = StoredVariable<T>;
    // The values follow the field order of VariableTypeOps; size and align have the same type, so
    // swapping them would still compile.
    return {sizeof(Stored),
            alignof(Stored),
            [](void* slot, HashKey key) { new (slot) Stored(key); },
            [](void* slot, const void* source) {
                (new (slot) Stored(*static_cast<const Stored*>(source)))->second.changed = false;
            },
            [](void* slot, void* source) {
                auto* from = static_cast<Stored*>(source);
                new (slot) Stored(std::move(*from));
                from->~Stored();
            },
            [](void* slot) { static_cast<Stored*>(slot)->~Stored(); }};
}

template <size_t... I> std::array<VariableTypeOps, sizeof...(I)> AllOps(std::index_sequence<I...>)
{
    return {OpsOf<TableType<I>>()...};
}
} // namespace

const VariableTypeOps& VariableTypeOpsOf(size_t type)
{
    // Built once, on the first call. The index is not checked: type must be below
    // kVariableTableCount.
    static const auto ops = AllOps(std::make_index_sequence<kVariableTableCount>());
    return ops[type];
}
