#include "environment/weather/WeatherEffectSettings.h"

#include "objects/DataRef.h"

namespace {
template <typename T> void ReadKey(DataRef& record, const char* key, T& value)
{
    bool found = false;
    value = record.Get<T>(key, found, value);
}

template <typename T> void ReadOptional(DataRef& record, const char* key, T& value)
{
    if (record.HasVariable<T>(key))
    {
        ReadKey(record, key, value);
    }
}
} // namespace

void WeatherEffectSettings::Read(DataRef& record)
{
    ReadKey(record, "numpps", birthRate);
    ReadKey(record, "speed", speed);
    ReadKey(record, "speedvar", speedVariation);
    ReadKey(record, "declination", declination);
    ReadKey(record, "declinationvar", declinationVariation);
    ReadKey(record, "planarangle", planarAngle);
    ReadKey(record, "planaranglevar", planarAngleVariation);
    ReadKey(record, "initialcolor", initialColor);
    ReadKey(record, "initialradius", initialRadius);
    ReadKey(record, "lifespan", lifeSpan);
    ReadKey(record, "lifespanvar", lifeSpanVariation);
    ReadKey(record, "emitterradius", emitterRadius);
    ReadKey(record, "abovewater", aboveWater);
    ReadKey(record, "underwater", underWater);
    ReadOptional(record, "emitonground", emitOnGround);
    bool noPrecipitation = !precipitation;
    ReadOptional(record, "noprecipitation", noPrecipitation);
    precipitation = !noPrecipitation;
    ReadOptional(record, "usealphamodifier", useAlphaModifier);
    ReadOptional(record, "usewindmodifier", useWindModifier);
    ReadOptional(record, "fracmultiplyweather", weatherFactor);
    ReadOptional(record, "fracmultiplywindmin", windMinFactor);
    ReadOptional(record, "fracmultiplywindmax", windMaxFactor);
}
