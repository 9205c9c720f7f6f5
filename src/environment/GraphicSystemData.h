#pragma once
// A park's look in its level and save files: the exterior area's textures,
// sky dome and sky colours, the sun light, the water colour, motion and
// shader values, the ground colour under water, the post-process values and
// the ground and mirror switches. It keeps no state of its own and moves the
// values between the file and their owners. Light sets are small files of
// their own holding the sun light and the weather's fog state, stored and
// applied by the level editor.
//
// Missing tags are no error: each value takes its fallback, and so does a
// stored float that is not a number.

#include "core/Strings.h"
#include "park/level/GraphicSettingsLink.h"

#include <cstdint>

class XMLDocument;

class GraphicSystemData : public GraphicSettingsLink
{
public:
    // Always true.
    bool Load(XMLDocument& document);
    bool Load(XMLDocument& document, int32_t version) override;
    // Always true.
    bool Save(XMLDocument& document) override;

    // The "lightsystem" tag alone; false only when it cannot be opened.
    bool LoadLightSystem(XMLDocument& document);
    bool SaveLightSystem(XMLDocument& document);

    // The program's folder, the first level path and "lightsets", joined
    // with "\"; empty when the version file names no level path.
    static WString GetLightSetFolder();
    static WString GetLightSetExtension() { return u"lht"; }
    // The set's file in its own sub-folder of the light-set folder, or in
    // that folder itself for an empty one. Folder and name are typed by the
    // editor's user: each must be one plain path component. False when
    // refused or not written.
    bool SaveLightSet(const WString& setFolder, const WString& setName) override;
    // False, changing nothing, when refused or not readable.
    bool LoadLightSet(const WString& setFolder, const WString& setName) override;

private:
    void LoadExteriorArea(XMLDocument& document);
    void SaveExteriorArea(XMLDocument& document);
    void LoadWater(XMLDocument& document);
    void SaveWater(XMLDocument& document);
    void LoadPostProcess(XMLDocument& document);
    void SavePostProcess(XMLDocument& document);
    // The light-set file's path; false, logged, when a piece is refused.
    static bool LightSetPath(const WString& setFolder, const WString& setName, WString& path);
};
