#pragma once
// Fulfilled while the park evaluation of the statistics (0 to 100 per cent)
// reaches the target.

#include "quest/objectives/park/ParkFigureReached.h"

class ParkEvaluationReached : public ParkFigureReached<uint32_t>
{
public:
    ParkEvaluationReached() : ParkFigureReached(432, "Could not load value parameter") {}

protected:
    uint32_t Figure(const StatisticLink& statistics) const override
    {
        return statistics.GetParkEvaluation();
    }
    WString StatusText(uint32_t figure) const override { return ValueText(figure) + u"%"; }
};
