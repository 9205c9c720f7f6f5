#pragma once
// Reads one key of a settings record into a value; a key the record lacks
// leaves the value as it was.

#include "objects/DataRef.h"

template <typename T> void ReadRecordKey(DataRef& record, const char* key, T& value)
{
    bool found = false;
    value = record.Get<T>(key, found, value);
}
