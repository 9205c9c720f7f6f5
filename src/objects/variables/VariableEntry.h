#pragma once
// One variable of a game object: its value and whether the change of the
// value is still to be passed on.

#include "objects/variables/HashKey.h"
#include "objects/variables/VariableTypes.h"

template <typename T> struct VariableEntry
{
    bool changed = false;
    T value = ZeroValue<T>();
};

// A variable as it lies in an object's value block: its key beside its entry,
// so that a walk over the variables of a type yields key and entry as the walk
// over a map does ("for (auto& [key, entry] : ...)", "found->second").
template <typename T> struct StoredVariable
{
    explicit StoredVariable(HashKey key) : first(key) {}

    const HashKey first;
    VariableEntry<T> second;
};
