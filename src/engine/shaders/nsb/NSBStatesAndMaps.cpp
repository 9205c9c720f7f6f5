/*
 * Makes a constant map on the first request and returns the same one afterwards, when programType
 * no longer matters.
 */
#include "engine/shaders/nsb/NSBStatesAndMaps.h"

NSBConstantMap* NSBStatesAndMaps::MapOnDemand(NSBConstantMapPtr& map, uint32_t programType)
{
    if (!map)
    {
        map = new NSBConstantMap(programType);
    }
    return map;
}
