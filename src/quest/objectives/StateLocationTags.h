#pragma once
// The tags of the objectives that wait for an application state and
// location: "state" (required), "location" and "updateticks" (optional).

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

class XMLDocument;

struct StateLocationTags
{
    String& state;
    WString& location;
    uint16_t& updateTicks;

    // False, logged under the source file, without "state".
    bool Read(XMLDocument& xml, std::u16string_view sourceFile) const;
    // "state", "location" when set and "updateticks" when not 1; false,
    // logged under the source file, when a write fails.
    bool Write(XMLDocument& xml, std::u16string_view sourceFile) const;
};
