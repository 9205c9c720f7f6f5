#include "quest/objectives/park/ParkAdrenalinLevelReached.h"

#include <algorithm>
#include <cmath>

uint32_t ParkAdrenalinLevelReached::Figure(const StatisticLink& statistics) const
{
    const float percent = statistics.GetVisitorAdrenaline() * 100.0f;
    // The level lies between 0 and 1; anything else is held to that range.
    if (!(percent > 0.0f))
    {
        return 0;
    }
    return static_cast<uint32_t>(std::min(percent, 100.0f));
}
