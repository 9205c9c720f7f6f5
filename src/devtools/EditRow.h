#pragma once
// One row of the object editor: a variable of the edited object by name, its
// value as text, and which table it came from.

#include "core/Strings.h"
#include "objects/variables/HashKey.h"

struct EditRow
{
    WString Text;
    // The run-time name of the value type; the element type for a vector row.
    String TypeName;
    HashKey Key = 0;
    // The data store's data-type table holds the variable's name.
    bool HasDataType = false;
    bool IsVector = false;
    // Set when the user committed a text, cleared when the row is filled.
    bool Changed = false;
};
