#pragma once
// One variable of a game object: its value and whether the change of the
// value is still to be passed on.

#include "objects/VariableTypes.h"

template <typename T> struct VariableEntry
{
    bool changed = false;
    T value = ZeroValue<T>();
};
