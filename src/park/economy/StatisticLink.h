#pragma once
// The park statistics as the rest of the program reaches them: the park-wide
// figures, the month records the quest objectives, prices and statistics
// screens read, the park level the quests set, and the resets of a level
// being created or loaded.

#include "core/Strings.h"

#include <cstdint>
#include <map>

struct MonthData;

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
    // Also shows the notice of a new park level.
    virtual void SetParkLevel(int32_t level) = 0;
    virtual uint16_t GetMaxParkLevel() const = 0;
    virtual void SetMaxParkLevel(uint16_t level) = 0;
    // The park evaluation, a percentage from 0 to 100.
    virtual uint32_t GetParkEvaluation() const = 0;
    // The visitors counted by the last daily update.
    virtual uint32_t GetVisitorCount() const = 0;
    virtual uint32_t GetMonthCount() const = 0;
    // The n-th record counted from 0; n must be below GetMonthCount().
    virtual const MonthData& GetMonthData(uint32_t n) const = 0;
    // The most animals the park may hold; 0 for no limit.
    virtual uint32_t GetMaxNumAnimals() const = 0;

    // Clears the counters and lists and starts them at the current date.
    virtual void Reset() = 0;
    // The two operations for a newly created level.
    virtual void StartLevel() = 0;
    virtual void StartLevelLists() = 0;
    // The calendar steps: once per game day and once per game month.
    virtual void DailyUpdate() = 0;
    virtual void MonthlyUpdate() = 0;
};
