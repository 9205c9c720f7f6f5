#pragma once
// Quiet writes of optional object variables: a variable the object lacks is not written and
// not reported (the motion code keeps values that only some objects carry).

#include "objects/GameObject.h"
#include "objects/HashKey.h"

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
