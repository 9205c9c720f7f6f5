#pragma once
// Fulfilled while every plant (or every active plant of a record) has the
// need satisfied up to the target.

#include "quest/objectives/satisfaction/NeedSatisfaction.h"

class PlantNeedSatisfaction : public NeedSatisfaction
{
public:
    PlantNeedSatisfaction();

    WString GetDisplayString() const override;

protected:
    std::pair<int64_t, int64_t> Count() const override;
};
