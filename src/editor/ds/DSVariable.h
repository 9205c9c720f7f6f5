#pragma once
// The DS files and the DS editor set object variables that an object may not
// have yet: they are added on first use.

#include "objects/GameObject.h"

#include <string_view>

// The object's variable of that name, added with initial when it lacks it.
template <typename T>
T& DSVariable(GameObject& object, std::string_view name, const T& initial = T())
{
    if (T* value = object.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name)))
    {
        return *value;
    }
    object.AddVariable<T>(name, initial);
    return object.GetVariable<T>(HashKeyCache::LookupOrAdd(name));
}
