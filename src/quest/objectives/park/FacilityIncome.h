#pragma once
// Fulfilled while the service facilities of a record take in more than the
// target: their current income, or their income so far with "total".

#include "quest/objectives/park/DayChange.h"

#include <cstdint>

class FacilityIncome : public DayChange
{
public:
    FacilityIncome() : DayChange(OwnCodeTag{441}) {}

    bool IsFulfilled() override;
    WString GetDisplayString() const override;
    QuestParameters Parameters() override;

private:
    int64_t m_llValue = 0;
    String m_sObjectName;
    bool m_bTotal = false;
};
