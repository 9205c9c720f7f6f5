#pragma once
// Wide quest texts are stored as narrow tags and converted through the ANSI
// code page.

#include "core/StringConvert.h"
#include "core/Strings.h"
#include "core/XMLDocument.h"

#include <string_view>

// Leaves value unchanged when the tag is missing (logged unless quiet).
inline bool ReadWideTag(XMLDocument& xml, bool quiet, std::string_view name, WString& value)
{
    String text;
    if (!xml.GetParameter(quiet, name, text))
    {
        return false;
    }
    value = NarrowToWide(text);
    return true;
}

inline bool WriteWideTag(XMLDocument& xml, std::string_view name, const WString& value)
{
    return xml.Parameter(name, WideToNarrow(value));
}
