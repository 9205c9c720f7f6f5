#pragma once
// The converters that turn a record parameter's value texts into a typed
// variable of a game object, one per type name of the data type table.

#include "core/Strings.h"
#include "core/records/RecordObject.h"

#include <string_view>

// Parses the values as its type says, removes the object's variable of that
// type and name, and adds the parsed value in its place.
using ParameterCopier = void (*)(std::string_view name, RecordObject& object,
                                 const StringList& values);

// The converter of a type name; null for a name the copy does not know.
ParameterCopier FindParameterCopier(std::string_view typeName);

// The type names in the order they are matched.
const StringList& CopyableTypeNames();
