#pragma once
// Fulfilled at the first day change whose new date is the given day and
// month, of any year or of the given one; stays fulfilled.

#include "quest/objectives/park/DayChange.h"

#include <cstdint>

class DateReached : public DayChange
{
public:
    DateReached() : DayChange(OwnCodeTag{427}) {}

    bool IsFulfilled() override;
    WString GetDisplayString() const override;
    QuestParameters Parameters() override;

private:
    int16_t m_sDay = 1;
    int16_t m_sMonth = 1;
    // -1: any year.
    int16_t m_sYear = -1;
};
