// Reads arbitrary bytes as the resolution whitelist "Resolution.ini" (the
// record "resolution" of the data folder "config") and intersects it with an
// adapter's modes; every value text of the record also goes through the
// parsers of the display options.
#include "FuzzSupport.h"
#include "app/FrameServices.h"
#include "app/window/AppConfig.h"
#include "app/window/DisplaySettings.h"

#include <cstdint>
#include <vector>

namespace {
// Serves as the readDataList hook: the record is copied into a temporary object and the wanted
// list is taken from there. On failure it returns false and leaves the caller's values as they
// were.
bool ReadDataList(std::u16string_view folder, std::u16string_view record, std::string_view variable,
                  std::vector<uint32_t>& values)
{
    fuzzing::CollectedVariables object;
    if (!DATA().CopyRecordToObject(WString(record), object, WString(folder)))
    {
        return false;
    }
    const auto* list = object.Find<std::vector<uint32_t>>(variable);
    if (list)
    {
        values = *list;
    }
    return list != nullptr;
}

// The results are dropped on purpose, since only getting through each parser counts.
void ParseAsDisplayOption(const String& text)
{
    const int32_t antialiasing = ParseAntialiasing(text);
    AntialiasingName(static_cast<int32_t>(AntialiasingToMultisample(antialiasing)));
    // Here the name lookup gets whatever integer the text holds, not just values the antialiasing
    // parser returns.
    AntialiasingName(ParseInt(text));
    ParseTextureFilter(text);
    ParseAnisotropy(text);
    ParseFloat(text);
    ParseFlag(text);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl, FrameServices>();
    const fuzzing::InputPath root("data");
    // The type table must exist before InitDataService; it declares the list type that
    // ReadDataList later asks for as a vector of uint32_t.
    root.Write("resolutions = ulong_vector\n", "datatypes.ini");
    root.Write(data, size, "config/Resolution.ini");
    if (!fuzzing::InitDataService(root.Path(), {}))
    {
        return 0;
    }
    FRAMESERVICES().readDataList = &ReadDataList;
    AppConfig config;
    config.m_hardwareModes = {DisplayMode{{2}, 800, 600}, DisplayMode{{}, 1024, 768},
                              DisplayMode{{4, 8}, 1280, 1024}};
    config.ReadResolutionIni();
    PickRecommendedMode(config.m_hardwareModes);
    FRAMESERVICES().readDataList = nullptr;

    // Names are parsed as well as values, so a record entry with no values still reaches the
    // parsers.
    if (const DataImpl::ParameterMap* parameters = DATA().GetCurrentRecord())
    {
        for (const auto& [name, values] : *parameters)
        {
            ParseAsDisplayOption(name);
            for (const String& value : values)
            {
                ParseAsDisplayOption(value);
            }
        }
    }
    // Comes after the loop because the parameters belong to the data service.
    Singleton<DataImpl>::Destroy();
    return 0;
}
