/*
 * Squares whichever range was taken, the record's or the default, so both fields always agree.
 */
#include "ai/controllers/MaxRangeSetting.h"

#include "objects/DataRef.h"

void MaxRangeSetting::Read(DataRef& config)
{
    range = kDefault;
    if (config.HasVariable<float>("maxrange"))
    {
        bool found = false;
        range = config.Get<float>("maxrange", found, kDefault);
    }
    squared = range * range;
}
