#pragma once
// Fulfilled while the park's sale value reaches the target; both are shown
// as whole numbers.

#include "quest/objectives/park/ParkFigureReached.h"

class ParkValueReached : public ParkFigureReached<double>
{
public:
    ParkValueReached() : ParkFigureReached(430, "Could not load  value parameter") {}

protected:
    double Figure(const StatisticLink& statistics) const override
    {
        return statistics.GetParkValue();
    }
    WString ValueText(double value) const override;
};
