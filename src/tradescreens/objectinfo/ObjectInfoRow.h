#pragma once
// One row of an object information page, ready for the panel's row setters:
// a label with a value text, a label with a bar, or three column texts.

#include "core/Strings.h"

#include <array>
#include <vector>

struct ObjectInfoRow
{
    enum class Kind
    {
        Text,
        Bar,
        Columns,
    };

    static ObjectInfoRow Text(WString label, WString value);
    static ObjectInfoRow Bar(WString label, float value, bool warn);
    static ObjectInfoRow Columns(WString first, WString second, WString third);

    Kind kind = Kind::Text;
    WString label;
    WString value;
    float barValue = 0.0f;
    bool warn = false;
    std::array<WString, 3> columns;
};

using ObjectInfoRows = std::vector<ObjectInfoRow>;
