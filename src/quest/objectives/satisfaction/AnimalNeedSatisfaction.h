#pragma once
// Fulfilled while every active animal (of a kind, or every one that has the
// need) has the need satisfied up to the target.

#include "quest/objectives/satisfaction/NeedSatisfaction.h"

class AnimalNeedSatisfaction : public NeedSatisfaction
{
public:
    AnimalNeedSatisfaction();

    WString GetDisplayString() const override;

protected:
    std::pair<int64_t, int64_t> Count() const override;
};
