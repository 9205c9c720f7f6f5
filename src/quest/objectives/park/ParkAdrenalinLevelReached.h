#pragma once
// Fulfilled while the visitors' adrenaline level, in whole per cent, reaches
// the target.

#include "quest/objectives/park/ParkFigureReached.h"

class ParkAdrenalinLevelReached : public ParkFigureReached<uint32_t>
{
public:
    ParkAdrenalinLevelReached() : ParkFigureReached(431, "Could not load value parameter") {}

protected:
    uint32_t Figure(const StatisticLink& statistics) const override;
};
