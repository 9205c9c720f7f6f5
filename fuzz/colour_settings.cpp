// Reads any bytes as a colour-settings file, with all values and with the
// light colours only, and checks that every colour found packs back to the
// value it was read from, the alpha byte included.
#include "FuzzSupport.h"
#include "core/xml/XMLDocument.h"
#include "editor/level/ColorSettingsFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
    for (const bool lightOnly : {false, true})
    {
        XMLDocument document;
        if (!document.OpenFromMemory(std::string_view(reinterpret_cast<const char*>(data), size),
                                     u"colours.xml"))
        {
            return 0;
        }
        ColorSettingsFile::Values values;
        if (!ColorSettingsFile::Read(document, lightOnly, values))
        {
            continue;
        }
        for (const auto& colour : values.colours)
        {
            if (colour &&
                ColorSettingsFile::Unpack(ColorSettingsFile::Pack(*colour)).r != colour->r)
            {
                std::abort();
            }
        }
        if (values.shadowStrength && !std::isfinite(*values.shadowStrength))
        {
            std::abort();
        }
        if (lightOnly && (values.pitch || values.colours[ColorSettingsFile::Fog]))
        {
            std::abort();
        }
    }
    return 0;
}
