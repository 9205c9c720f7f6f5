#pragma once
// Reading the settings records of the GUI styles: each helper leaves the value as it was when
// the record lacks the key (or holds it under another type).

#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"
#include "gui/style/StdValues.h"
#include "objects/DataRef.h"

#include <cstdint>
#include <string>

namespace gui {

template <typename T> void ReadRecordValue(DataRef& record, const char* key, T& value)
{
    if (record.HasVariable<T>(key))
    {
        bool found = false;
        value = record.Get<T>(key, found, value);
    }
}

// A text the record stores narrow.
void ReadRecordValue(DataRef& record, const char* key, WString& text);

// The four keys stem + "r", "g", "b" and "a".
void ReadRecordColor(DataRef& record, const std::string& stem, NiColorA& color);

// A duration the record gives in milliseconds, as timer ticks.
template <typename Ticks> void ReadRecordTicks(DataRef& record, const char* key, Ticks& ticks)
{
    int32_t value = static_cast<int32_t>(ticks);
    if (StdValues::ReadMilliseconds(record, key, value))
    {
        ticks = static_cast<uint16_t>(value);
    }
}

} // namespace gui
