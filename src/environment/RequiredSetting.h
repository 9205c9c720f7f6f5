#pragma once
// Reads a setting that must be present: a reader that stops at the first
// missing key calls this for each key in order.

#include "objects/DataRef.h"

template <typename T> bool ReadRequiredSetting(const DataRef& record, const char* key, T& value)
{
    bool found = false;
    const T& stored =
        record.GetObject() ? record.GetObject()->FindVariableByName<T>(key, found) : value;
    if (found)
    {
        value = stored;
    }
    return found;
}
