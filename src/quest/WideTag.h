#pragma once
// Wide quest parameters, which quest files hold as narrow text.

#include "core/Strings.h"

#include <string_view>

class XMLDocument;

class WideTag
{
public:
    WideTag() = delete;

    // Leaves the value as it was when the tag is missing; a missing tag is
    // reported by the reader unless quiet.
    static bool Read(XMLDocument& xml, bool quiet, std::string_view tag, WString& value);
    static bool Write(XMLDocument& xml, std::string_view tag, const WString& value);
};
