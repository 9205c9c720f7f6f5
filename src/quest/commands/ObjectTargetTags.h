#pragma once
// The target tags both object command bases read and write: "objectmarker"
// (or, only without it, "objectname"), "objectfolder" and "objectnumber".

#include "core/Strings.h"

#include <cstdint>

class XMLDocument;

struct ObjectTargetTags
{
    WString& marker;
    WString& name;
    WString& folder;
    uint32_t& number;

    // Reads the tags present; absent ones keep their values.
    void Read(XMLDocument& xml) const;
    // Writes the folder always, the marker, name and number only when set;
    // false, with a console entry naming the tag, when a write fails.
    bool Write(XMLDocument& xml) const;
};
