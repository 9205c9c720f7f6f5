#pragma once
// Fulfilled while the facilities of a record (or a marker) in a folder earn
// at least the target: income less maintenance, for the day (a month's
// maintenance over 30 days) or so far with "total".

#include "quest/objectives/park/DayChange.h"

#include <cstdint>

class FacilityProfit : public DayChange
{
public:
    static constexpr int32_t kDaysPerMonth = 30;

    FacilityProfit() : DayChange(OwnCodeTag{442}) {}

    bool IsFulfilled() override;
    WString GetDisplayString() const override;
    bool GetIcon(WString& name, WString& folder) const override;
    QuestParameters Parameters() override;

private:
    int64_t m_llValue = 0;
    WString m_sObjectName;
    WString m_sObjectFolder;
    WString m_sObjectMarker;
    bool m_bTotal = false;
};
