#pragma once
// Reads through a variable handle for callers that must behave as a search by key does when
// the object lacks the variable: the handle finds a present variable without a search, and a
// missing one is left to GetVariable, which reports it and gives its shared fallback.

#include "objects/GameObject.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableHandle.h"

// Out of line: the search and report of a missing variable would keep the reads from inlining.
template <typename T>
[[gnu::noinline, gnu::cold]] T& MissingThrough(GameObject& object, HashKey key)
{
    return object.GetVariable<T>(key);
}

template <typename T> T& VariableThrough(GameObject& object, VariableHandle<T>& handle)
{
    if (T* value = object.FindVariableQuiet(handle)) [[likely]]
    {
        return *value;
    }
    return MissingThrough<T>(object, handle.Key());
}
