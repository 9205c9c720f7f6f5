/*
 * Fills the lightning settings from a record, one key per field, without checking ranges;
 * Lightning::Configure limits the values later.
 */
#include "environment/weather/LightningSettings.h"

#include "environment/weather/RecordKey.h"
#include "objects/DataRef.h"

void LightningSettings::Read(DataRef& record)
{
    ReadRecordKey(record, "flashheight", flashHeight);
    ReadRecordKey(record, "flashduration", duration);
    ReadRecordKey(record, "flashtesselation", tesselation);
    ReadRecordKey(record, "flashbolttexture", boltTexture);
    ReadRecordKey(record, "flashradius", radius);
    ReadRecordKey(record, "flashswing", swing);
    ReadRecordKey(record, "flashstretch", stretch);
    ReadRecordKey(record, "flashfuzziness", fuzziness);
    ReadRecordKey(record, "flashmaxsplits", maxSplits);
    // The key must keep exactly this spelling, because a lookup under another one would miss the
    // stored value and leave splitLength at its default.
    ReadRecordKey(record, "flashsplitlenght", splitLength);
    ReadRecordKey(record, "flashalpha", alpha);
    ReadRecordKey(record, "flashstartfading", startFading);
    ReadRecordKey(record, "flashsplitchance", splitChance);
}
