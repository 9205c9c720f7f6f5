// Feeds arbitrary bytes to the reading of a light-set file, as the editor's
// light-set dialog applies one: the sun light and the weather's fog state.
#include "FuzzApplication.h"
#include "FuzzSupport.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/MTRand.h"
#include "core/files/PathHelpers.h"
#include "environment/GraphicSystemData.h"
#include "graphics/scene/LightSystem.h"
#include "park/ParkServices.h"

#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl, MTRand, ParkServices, CAIWeatherSystemImpl, LightSystem,
                           GraphicSystemData>();
    PARKSERVICES().lights = &Singleton<LightSystem>::Instance();
    // The light sets live below the run folder's "level" folder.
    static fuzzing::FuzzApplication application;
    static const bool ready = [] {
        const std::filesystem::path module(platform::ToHostPath(GetModuleFolder()));
        const std::filesystem::path level = fuzzing::RunFolder::Path() / "level";
        std::filesystem::create_directories(level / "lightsets" / "fuzz");
        application.m_levelPathList = {
            WString(platform::FromHostPath(std::filesystem::relative(level, module).string()))};
        return true;
    }();
    (void)ready;
    const fuzzing::InputPath input("level/lightsets/fuzz/set.lht");
    input.Write(data, size);
    Singleton<GraphicSystemData>::Instance().LoadLightSet(u"fuzz", u"set");
    return 0;
}
