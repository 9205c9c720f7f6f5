// Feeds arbitrary bytes to the weather as the XML document of a save game,
// then runs a day of weather ticks on what was loaded: no value a save can
// hold may crash the load or the ticks after it.
#include "FuzzSupport.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/SingletonRegistry.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "core/xml/XMLDocument.h"
#include "park/ParkServices.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The log files are not what is tested; the services go at exit as in the program.
    static const bool ready = [] {
        GLOBALDATE().SetTicksPerDay(500);
        return true;
    }();
    (void)ready;
    fuzzing::QuietServices<CAIWeatherSystemImpl, AITime, EventSystem, MTRand, DataImpl,
                           ParkServices>();
    const fuzzing::InputPath input("save.xml");
    input.Write(data, size);
    CAIWeatherSystemImpl& weather = AIWEATHERSYSTEM();
    XMLDocument document;
    if (document.Open(input.Wide(), XMLDocument::kRead))
    {
        weather.Load(document);
    }
    for (int tick = 0; tick < 500; ++tick)
    {
        weather.Step();
    }
    return 0;
}
