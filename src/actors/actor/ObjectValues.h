#pragma once
// Quiet writes of optional object variables: a variable the object lacks is not written and
// not reported (the motion code keeps values that only some objects carry).

#include "objects/GameObject.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableTypes.h"

// Writes the value when the object has the variable; false when it has not.
template <typename T> bool StoreIfPresent(GameObject& object, HashKey key, const T& value)
{
    T* stored = object.FindVariableQuiet<T>(key);
    if (!stored)
    {
        return false;
    }
    *stored = value;
    return true;
}

namespace object_values_detail {
template <typename... Ts>
bool HasInAnyTable(const GameObject& object, HashKey key, TypeList<Ts...> /*types*/)
{
    return (object.Table<Ts>().contains(key) || ...);
}
template <typename... Ts>
void EraseFromEveryTable(GameObject& object, HashKey key, TypeList<Ts...> /*types*/)
{
    (object.RemoveVariable<Ts>(key), ...);
}
} // namespace object_values_detail

// Whether the object has a variable of that key in any of its typed tables.
inline bool HasVariableOfAnyType(const GameObject& object, HashKey key)
{
    return object_values_detail::HasInAnyTable(object, key, VariableTypes{});
}

// Removes the variable of that key from every typed table.
inline void RemoveVariableOfAnyType(GameObject& object, HashKey key)
{
    object_values_detail::EraseFromEveryTable(object, key, VariableTypes{});
}
