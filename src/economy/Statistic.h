#pragma once
// The park statistics: the current counts, satisfactions, sell value and
// rating of the park, the park level, and one record per month. Once a game
// day it walks the park and recomputes the figures; at a change of month it
// books the month's maintenance and salaries, may raise the park level by one
// and closes the month's record with the economy's takings per account. The
// last record is always the provisional record of the running month.

#include "park/economy/MonthData.h"
#include "park/economy/StatisticLink.h"
#include "park/online/LocationSection.h"

#include <cstdint>
#include <vector>

class Statistic : public StatisticLink, public LocationSection
{
public:
    // The oldest save version that carries statistics.
    static constexpr int32_t kFirstSaveVersion = 27;

    Statistic();

    // Reads the record "statistic" of the folder "."; false, with nothing
    // read, when there is none.
    bool Initialize();

    void UpdateDay();
    // refreshOnly false closes the month; true refreshes the provisional record.
    void UpdateMonth(bool refreshOnly);
    // Figures, counts and records to 0; the level and configuration stay.
    void Reset() override;
    void ClearCounts();

    uint32_t GetMonthCount() const override;
    // Index 0 is the oldest; past the end a default record, with a log entry.
    const MonthData& GetMonthData(uint32_t index) const override;
    // Progress toward the next park level in percent.
    uint32_t GetParkLevelProgress() const;
    // The rating held within maxparkvalue, truncated; 0 while maxparkvalue is 0.
    int32_t GetBoundedParkValue() const;
    int32_t GetParkLevel() const override { return m_parkLevel; }
    void SetParkLevel(int32_t level) override;
    double GetRating() const { return m_parkValue; }
    double GetParkSellValue() const { return m_parkSellValue; }
    float GetVisitorSatisfaction() const override { return m_visitorSatisfaction; }
    float GetPlantSatisfaction() const override { return m_plantSatisfaction; }
    float GetStaffSatisfaction() const { return m_staffSatisfaction; }
    float GetVisitorAdrenaline() const override { return m_visitorAdrenalin; }
    uint32_t GetMaxNumAnimals() const override { return m_maxNumAnimals; }
    uint16_t GetMaxParkLevel() const override { return m_maxParkLevel; }
    void SetMaxParkLevel(uint16_t level) override { m_maxParkLevel = level; }
    uint32_t GetVisitorCount() const override { return m_visitors; }

    // The link's names of the same operations.
    double GetParkValue() const override { return GetBoundedParkValue(); }
    uint32_t GetParkEvaluation() const override { return GetParkLevelProgress(); }
    void StartLevel() override { UpdateDay(); }
    void StartLevelLists() override { UpdateMonth(true); }
    void DailyUpdate() override { UpdateDay(); }
    void MonthlyUpdate() override { UpdateMonth(false); }

    // The subtree "monthdata" of the save game.
    bool Save(XMLDocument& document) override;
    bool Load(XMLDocument& document, int32_t version) override;

private:
    struct Sums
    {
        double visitorSatisfaction = 0.0;
        double adrenalin = 0.0;
        double staffSatisfaction = 0.0;
        double plantSatisfaction = 0.0;
        double attractiveness = 0.0;
    };

    void UpdateDefaultMarketing() const;
    static void AddDailyMaintenance();
    void CountObjects(Sums& sums);
    static double GetGuestbookScore();
    static double SumSellValues();
    double ComputeRating(const Sums& sums, double guestbook) const;
    double GetLossPenalty() const;
    static void BookMonthlyCosts();
    void RaiseParkLevel();
    void FillLastRecord();
    void TakeDate();
    bool LoadRecord(XMLDocument& document, MonthData& record) const;

    float m_attractivenessWeighting = 0.0f;
    float m_sellValueWeighting = 0.0f;
    float m_visitorWeighting = 0.0f;
    float m_adrenalinWeighting = 0.0f;
    float m_guestbookWeighting = 0.0f;
    float m_lossWeighting = 0.0f;
    std::vector<float> m_parkValueWeightings;
    float m_maxParkValue = 0.0f;
    uint32_t m_parkLevelInterval = 1;
    uint16_t m_maxParkLevel = 5;

    float m_animalSatisfaction = 0.0f;
    float m_visitorSatisfaction = 0.0f;
    float m_visitorAdrenalin = 0.0f;
    float m_staffSatisfaction = 0.0f;
    float m_plantSatisfaction = 0.0f;
    double m_parkValue = 0.0;
    int32_t m_parkLevel = 1;
    double m_parkSellValue = 0.0;
    uint32_t m_visitors = 0;
    uint32_t m_staffs = 0;
    uint32_t m_rides = 0;
    uint32_t m_entertainments = 0;
    uint32_t m_services = 0;
    uint32_t m_plants = 0;
    uint32_t m_decorations = 0;
    uint32_t m_maxVisitors = 100;
    uint32_t m_maxNumAnimals = 0;
    std::vector<MonthData> m_months;
    uint16_t m_year = 0;
    uint16_t m_month = 0;
};
