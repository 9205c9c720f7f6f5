#pragma once
// The graphic data registry as start-up preloads it: whole casts (folders of
// graphic files) and single resources, named as the registry names them.

#include "core/Strings.h"

#include <string_view>

class GraphicDataPreloadLink
{
public:
    virtual ~GraphicDataPreloadLink() = default;

    // Loads every resource of the cast (lower case); false when the registry
    // has no such cast.
    virtual bool LoadCast(const WString& cast) = 0;
    // Loads one resource; false when it is missing or could not be loaded.
    virtual bool LoadResource(std::u16string_view cast, std::u16string_view name,
                              bool texturesOnly) = 0;
};
