#pragma once
// The park's look as a section of level and save files, and its light sets
// as the level editor stores and applies them.

#include "core/Strings.h"
#include "park/online/LocationSection.h"

class GraphicSettingsLink : public LocationSection
{
public:
    // Folder and name are one plain path component each, as the editor's user
    // typed them; false when refused or not written.
    virtual bool SaveLightSet(const WString& setFolder, const WString& setName) = 0;
    // False, changing nothing, when refused or not readable.
    virtual bool LoadLightSet(const WString& setFolder, const WString& setName) = 0;
};
