/*
 * Loads the settings of a particle effect from its record. Required keys go straight through
 * ReadRecordKey, while optional ones are first checked for presence, so fields whose keys are
 * absent keep their current values.
 */
#include "environment/weather/WeatherEffectSettings.h"

#include "environment/weather/RecordKey.h"
#include "objects/DataRef.h"

#include <string>

namespace {
template <typename T> void ReadOptional(DataRef& record, const char* key, T& value)
{
    // Testing first means ReadRecordKey never sees an absent optional key, so reading does not add
    // that key to the record.
    if (record.HasVariable<T>(key))
    {
        ReadRecordKey(record, key, value);
    }
}

// Reads a value from its key and its variation from the key with "var" appended.
void ReadVaried(DataRef& record, const std::string& key, WeatherEffectSettings::Varied& varied)
{
    // For "speed" this reads the keys "speed" and "speedvar".
    ReadRecordKey(record, key.c_str(), varied.value);
    ReadRecordKey(record, (key + "var").c_str(), varied.variation);
}
} // namespace

void WeatherEffectSettings::Read(DataRef& record)
{
    ReadRecordKey(record, "numpps", birthRate);
    ReadVaried(record, "speed", speed);
    ReadVaried(record, "declination", declination);
    ReadVaried(record, "planarangle", planarAngle);
    ReadRecordKey(record, "initialcolor", initialColor);
    ReadRecordKey(record, "initialradius", initialRadius);
    ReadVaried(record, "lifespan", lifeSpan);
    ReadRecordKey(record, "emitterradius", emitterRadius);
    ReadRecordKey(record, "abovewater", aboveWater);
    ReadRecordKey(record, "underwater", underWater);
    ReadOptional(record, "emitonground", emitOnGround);
    // The record stores the opposite of the field. Starting from the inverted current value means
    // an absent key inverts back to the same precipitation value.
    bool noPrecipitation = !precipitation;
    ReadOptional(record, "noprecipitation", noPrecipitation);
    precipitation = !noPrecipitation;
    ReadOptional(record, "usealphamodifier", useAlphaModifier);
    ReadOptional(record, "usewindmodifier", useWindModifier);
    ReadOptional(record, "fracmultiplyweather", weatherFactor);
    ReadOptional(record, "fracmultiplywindmin", windMinFactor);
    ReadOptional(record, "fracmultiplywindmax", windMaxFactor);
}
