/*
 * Adds to the shared figure check that the level shows as status right after a successful load.
 */
#include "quest/objectives/park/ParkLevelReached.h"

bool ParkLevelReached::LoadParameters(XMLDocument* xml)
{
    if (!ParkFigureReached::LoadParameters(xml))
    {
        return false;
    }
    if (const StatisticLink* statistics = PARKSERVICES().statistics)
    {
        SetStatus(StatusText(Figure(*statistics)));
    }
    return true;
}
