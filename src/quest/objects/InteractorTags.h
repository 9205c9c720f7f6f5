#pragma once
// The optional interactor tags of the object commands and objectives:
// "interactormarker", "interactorname" and "interactorfolder", wide fields
// stored narrow in the quest file.

#include "core/Strings.h"

#include <string_view>

class XMLDocument;

struct InteractorTags
{
    WString& marker;
    WString& name;
    WString& folder;

    // Reads each tag present; absent ones keep their values.
    void Read(XMLDocument& xml) const;
    // Writes each tag that is not empty, marker first; false, with a console
    // entry under the source file naming the tag, when a write fails.
    bool Write(XMLDocument& xml, std::u16string_view sourceFile) const;
};
