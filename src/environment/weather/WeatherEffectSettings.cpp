#include "environment/weather/WeatherEffectSettings.h"

#include "environment/weather/RecordKey.h"
#include "objects/DataRef.h"

namespace {
template <typename T> void ReadOptional(DataRef& record, const char* key, T& value)
{
    if (record.HasVariable<T>(key))
    {
        ReadRecordKey(record, key, value);
    }
}
} // namespace

void WeatherEffectSettings::Read(DataRef& record)
{
    ReadRecordKey(record, "numpps", birthRate);
    ReadRecordKey(record, "speed", speed);
    ReadRecordKey(record, "speedvar", speedVariation);
    ReadRecordKey(record, "declination", declination);
    ReadRecordKey(record, "declinationvar", declinationVariation);
    ReadRecordKey(record, "planarangle", planarAngle);
    ReadRecordKey(record, "planaranglevar", planarAngleVariation);
    ReadRecordKey(record, "initialcolor", initialColor);
    ReadRecordKey(record, "initialradius", initialRadius);
    ReadRecordKey(record, "lifespan", lifeSpan);
    ReadRecordKey(record, "lifespanvar", lifeSpanVariation);
    ReadRecordKey(record, "emitterradius", emitterRadius);
    ReadRecordKey(record, "abovewater", aboveWater);
    ReadRecordKey(record, "underwater", underWater);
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
