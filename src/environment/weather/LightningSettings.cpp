#include "environment/weather/LightningSettings.h"

#include "objects/DataRef.h"

namespace {
template <typename T> void ReadFlashKey(DataRef& record, const char* key, T& value)
{
    bool found = false;
    value = record.Get<T>(key, found, value);
}
} // namespace

void LightningSettings::Read(DataRef& record)
{
    ReadFlashKey(record, "flashheight", flashHeight);
    ReadFlashKey(record, "flashduration", duration);
    ReadFlashKey(record, "flashtesselation", tesselation);
    ReadFlashKey(record, "flashbolttexture", boltTexture);
    ReadFlashKey(record, "flashradius", radius);
    ReadFlashKey(record, "flashswing", swing);
    ReadFlashKey(record, "flashstretch", stretch);
    ReadFlashKey(record, "flashfuzziness", fuzziness);
    ReadFlashKey(record, "flashmaxsplits", maxSplits);
    ReadFlashKey(record, "flashsplitlenght", splitLength);
    ReadFlashKey(record, "flashalpha", alpha);
    ReadFlashKey(record, "flashstartfading", startFading);
    ReadFlashKey(record, "flashsplitchance", splitChance);
}
