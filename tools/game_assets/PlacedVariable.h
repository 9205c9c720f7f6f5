#pragma once
// A placed object's own value of a variable: set when its record or the
// variable schema gave the object the variable already, added otherwise.

#include "objects/GameObject.h"
#include "objects/variables/HashKeyCache.h"

#include <string_view>

namespace gameassets {

template <typename T>
void SetPlacedVariable(GameObject& object, std::string_view name, const T& value)
{
    if (T* existing = object.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name)))
    {
        *existing = value;
        return;
    }
    object.AddVariable<T>(name, value);
}

} // namespace gameassets
