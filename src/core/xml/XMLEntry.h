#pragma once
// One named entry of an XML tag tree: a child level, one typed value or a
// vector of typed values.

#include "core/xml/XMLTypes.h"

#include <cstdint>

struct XMLEntry
{
    XMLValue data;
    int32_t type = kXMLNoType;
    bool isVector = false;
};
