#pragma once
// Fulfilled while every visitor has the need satisfied up to the target;
// visitors without the need or inactive ones count as satisfied.

#include "quest/objectives/satisfaction/NeedSatisfaction.h"

class VisitorNeedSatisfaction : public NeedSatisfaction
{
public:
    VisitorNeedSatisfaction();

    WString GetDisplayString() const override;

protected:
    std::pair<int64_t, int64_t> Count() const override;
};
