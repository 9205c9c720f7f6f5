/*
 * Supplies the park level to the shared comparison as a signed whole number; the override of
 * LoadParameters shows it before the first check.
 */
#pragma once
// Fulfilled while the park level reaches the target.

#include "quest/objectives/park/ParkFigureReached.h"

class ParkLevelReached : public ParkFigureReached<int32_t>
{
public:
    ParkLevelReached() : ParkFigureReached(433, "Could not load value parameter") {}

    bool LoadParameters(XMLDocument* xml) override;

protected:
    int32_t Figure(const StatisticLink& statistics) const override
    {
        return statistics.GetParkLevel();
    }
};
