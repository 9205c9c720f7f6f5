#pragma once
// The shape of the objectives that compare one figure of the park statistics
// with a target "value": fulfilled while the figure reaches the target, the
// figure shown as status, the target in the display text. Without statistics
// the objective is not fulfilled.

#include "core/StringConvert.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "quest/ObjectiveText.h"
#include "quest/objectives/park/DayChange.h"

#include <cstdint>
#include <optional>

template <typename T> class ParkFigureReached : public DayChange
{
public:
    bool IsFulfilled() override
    {
        const StatisticLink* statistics = PARKSERVICES().statistics;
        if (!statistics)
        {
            return false;
        }
        const T figure = Figure(*statistics);
        // A figure that is not a number reaches nothing.
        const bool fulfilled = figure >= m_target;
        m_bDayChanged = false;
        SetStatus(StatusText(figure));
        return fulfilled;
    }

    WString GetDisplayString() const override
    {
        return ObjectiveText::FormatInObjectiveSection(m_sText, {ValueText(m_target)});
    }

    QuestParameters Parameters() override
    {
        return {QuestParameter::Required("value", &m_target, m_missingValueMessage)};
    }

protected:
    ParkFigureReached(int32_t ownCode, const char* missingValueMessage)
        : DayChange(OwnCodeTag{ownCode}), m_missingValueMessage(missingValueMessage)
    {
    }

    virtual T Figure(const StatisticLink& statistics) const = 0;
    // The figure or target as shown: a whole number.
    virtual WString ValueText(T value) const { return ToWString(value); }
    virtual WString StatusText(T figure) const { return ValueText(figure); }

    T m_target{};

private:
    const char* m_missingValueMessage;
};
