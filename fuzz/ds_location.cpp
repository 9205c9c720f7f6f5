// Reads any bytes as a DS location file: its global sections, at the smallest
// and the largest DS-to-PC factor, are written and read back to the same
// text, and every other section is imported into a park of plain objects and
// its ways linked.
#include "FuzzSupport.h"
#include "core/records/DataImpl.h"
#include "editor/ds/DSLocationSettings.h"
#include "editor/ds/DSObjectSections.h"
#include "editor/ds/DSObjectTable.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "support/PlainDSScene.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
String WrittenDSGlobal(const DSLocationSettings& settings, float factor)
{
    IniFile ini(true);
    settings.WriteGlobalSection(ini, factor);
    return ini.BuildText(false);
}

void CheckDSGlobal(const IniFile::KeyTable& section, float factor)
{
    DSLocationSettings settings;
    settings.ReadGlobalSection(section, factor);
    const String first = WrittenDSGlobal(settings, factor);
    IniFile back(true);
    const IniFile::KeyTable* global =
        back.ReadBytes(first, false) ? back.GetSections().Find("global") : nullptr;
    if (!global)
    {
        std::abort();
    }
    DSLocationSettings again;
    again.ReadGlobalSection(*global, factor);
    if (WrittenDSGlobal(again, factor) != first)
    {
        std::abort();
    }
}

void ImportDSSections(const IniFile& ini)
{
    PlainDSScene scene;
    DSObjectSections sections(scene, DSLocationSettings::kDefaultFactor, scene.GetTerrainSize());
    for (const auto& [name, keys] : ini.GetSections())
    {
        if (name.find("global") == String::npos)
        {
            sections.ImportDSSection(keys, DSObjectSections::Classify(name, keys));
        }
    }
    sections.LinkDSWays();
    // What was read is written again.
    IniFile out(true);
    sections.WriteDSCameras(out, NiPoint3(0.0F, 0.0F, 0.0F));
    sections.WriteDSObjects(out, NiPoint3(0.0F, 0.0F, 0.0F));
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl, GameObjectManager, DSObjectTable, HashKeyCache>();
    IniFile ini(true);
    if (!ini.ReadBytes(std::string_view(reinterpret_cast<const char*>(data), size), false))
    {
        return 0;
    }
    for (const auto& [name, keys] : ini.GetSections())
    {
        if (name.find("global") == String::npos)
        {
            continue;
        }
        for (const float factor : {DSLocationSettings::kMinFactor, DSLocationSettings::kMaxFactor})
        {
            CheckDSGlobal(keys, factor);
        }
    }
    ImportDSSections(ini);
    return 0;
}
