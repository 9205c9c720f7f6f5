/*
 * Each factory fills only the fields of its own row kind and leaves the others at their defaults,
 * so kind has to be read before the fields.
 */
#include "tradescreens/objectinfo/ObjectInfoRow.h"

#include <utility>

ObjectInfoRow ObjectInfoRow::Text(WString label, WString value)
{
    // A new row already starts as Kind::Text, so kind is not set here.
    ObjectInfoRow row;
    row.label = std::move(label);
    row.value = std::move(value);
    return row;
}

ObjectInfoRow ObjectInfoRow::Bar(WString label, float value, bool warn)
{
    ObjectInfoRow row;
    row.kind = Kind::Bar;
    row.label = std::move(label);
    row.barValue = value;
    row.warn = warn;
    return row;
}

ObjectInfoRow ObjectInfoRow::Columns(WString first, WString second, WString third)
{
    ObjectInfoRow row;
    row.kind = Kind::Columns;
    row.columns = {std::move(first), std::move(second), std::move(third)};
    return row;
}
