// Feeds arbitrary bytes to the weather as the XML document of a save game,
// then runs a day of weather ticks on what was loaded: no value a save can
// hold may crash the load or the ticks after it.
#include "ai/AITime.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "ai/CDateImpl.h"
#include "ai/services/ParkServices.h"
#include "app/EventSystem.h"
#include "core/DataImpl.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/SingletonRegistry.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The log files are not what is tested; the services go at exit as in the program.
    static const std::string path = [] {
        ERRORLOG().SetConsoleFlag(false);
        GLOBALDATE().SetTicksPerDay(500);
        // Services made after the exit handler is registered would be forgotten
        // before it runs, so every service the weather uses is made first.
        AIWEATHERSYSTEM();
        AITIME();
        EVENTSYSTEM();
        MTRAND();
        DATA();
        PARKSERVICES();
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
        return (std::filesystem::temp_directory_path() /
                ("tolvenar_fuzz_weather_" + std::to_string(::getpid()) + ".xml"))
            .string();
    }();

    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CAIWeatherSystemImpl& weather = AIWEATHERSYSTEM();
    XMLDocument document;
    if (document.Open(NarrowToWide(path), XMLDocument::kRead))
    {
        weather.Load(document);
    }
    for (int tick = 0; tick < 500; ++tick)
    {
        weather.Step();
    }
    std::filesystem::remove(path);
    return 0;
}
