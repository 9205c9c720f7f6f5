#pragma once
// What the quest objectives read of the park statistics: the park-wide
// figures and the month records.

#include "core/Strings.h"

#include <cstdint>
#include <map>

class StatisticLink
{
public:
    // One month's takings; the last record is the running month.
    struct MonthRecord
    {
        int64_t income = 0;
        int64_t outgo = 0;
        std::map<String, int32_t> incomeByAccount;
        std::map<String, int32_t> outgoByAccount;
    };

    virtual ~StatisticLink() = default;

    // Visitors' and plants' satisfaction and the visitors' adrenaline, 0 to 1.
    virtual float GetVisitorSatisfaction() const = 0;
    virtual float GetPlantSatisfaction() const = 0;
    virtual float GetVisitorAdrenaline() const = 0;
    virtual double GetParkValue() const = 0;
    virtual int32_t GetParkLevel() const = 0;
    // The park evaluation, a percentage from 0 to 100.
    virtual uint32_t GetParkEvaluation() const = 0;
    virtual uint32_t GetMonthCount() const = 0;
    // The n-th record counted from 0; n must be below GetMonthCount().
    virtual const MonthRecord& GetMonthData(uint32_t n) const = 0;
};
