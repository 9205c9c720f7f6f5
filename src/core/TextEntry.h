#pragma once
// One text of the text database with its plural, tooltip, spoken audio file,
// longer description and scope value.

#include "core/Strings.h"

struct TextEntry
{
    WString textual;
    WString textualplural;
    WString hint;
    WString audio;
    WString description;
    WString scope;
};
