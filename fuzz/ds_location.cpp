// Reads any bytes as a DS location file's global sections, at the smallest
// and the largest DS-to-PC factor, and checks that what a read leaves is
// written and read back to the same text.
#include "FuzzSupport.h"
#include "editor/DSLocationSettings.h"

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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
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
    return 0;
}
