/*
 * Derives the park's figures from the live objects, turns them into a rating and keeps the monthly
 * records. The daily path sums over the objects, forms averages, computes the rating from them and
 * from the profits of earlier months, and then rewrites the last record. The monthly path books
 * costs, may raise the level, writes the closing record, resets the economy's accounts and appends
 * a fresh record. Both paths share the cached year and month, which move on only after the record
 * has been filled.
 */
#include "economy/Statistic.h"

#include "actors/actor/ObjectEvaluations.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "core/ErrorImpl.h"
#include "economy/EcoSimImpl.h"
#include "economy/MissingLink.h"
#include "objects/Config.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MiscFolder.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/MarketingLink.h"
#include "park/economy/ObjectRatingLink.h"
#include "park/level/LevelSettingsLink.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr uint32_t kDaysPerMonth = 30;
// The rating of a level is held to 20 points per level.
constexpr double kRatingPerLevel = 20.0;
// The most rating points that losses can take away.
constexpr double kMaxLossPenalty = 5.0;
// Ratings at or below this get a lift from visitor satisfaction, which cannot carry them above it.
constexpr double kLowRating = 5.0;

// An object that lacks the variable yields the fallback, so callers need no check of their own.
template <typename T> T StatValue(const GameObject& object, HashKey key, T fallback = T())
{
    const T* value = object.FindVariableQuiet<T>(key);
    return value ? *value : fallback;
}

bool StatFlag(const GameObject& object, HashKey key)
{
    return StatValue<bool>(object, key, false);
}

// An object without an OPEN variable counts as open; a decoration that cannot be closed thus still
// adds its attractiveness.
bool StatIsOpen(const GameObject& object)
{
    return StatValue<bool>(object, OPEN, true);
}

float StatAttractiveness(const GameObject& object)
{
    const ObjectRatingLink* rating = PARKSERVICES().rating;
    if (!rating)
    {
        ReportMissingLink("OBJECTRATING");
        return 0.0f;
    }
    return rating->GetAttractiveness(object);
}

// The objects of the flag index in ascending id order, so that sums of
// floats come out the same on every run.
std::vector<GameObjectPtr> StatObjects(HashKey flag)
{
    const GameObjectManager::ObjectMap& objects = GAMEOBJECTMANAGER().ObjectsWithFlag(flag);
    std::vector<GameObjectPtr> sorted;
    sorted.reserve(objects.size());
    for (const auto& entry : objects)
    {
        // Null entries are left out here because the sort and the callers dereference each
        // pointer.
        if (entry.second)
        {
            sorted.push_back(entry.second);
        }
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const GameObjectPtr& a, const GameObjectPtr& b) { return a->id < b->id; });
    return sorted;
}

void StatShowParkLevelNotice()
{
    NoticeLink* notices = PARKSERVICES().notices;
    if (!notices)
    {
        ReportMissingLink("GUINOTICE");
        return;
    }
    notices->ShowNotice(NoticeData("newparklevel"));
}

// Adds in 64 bits, so that several large 32-bit accounts cannot overflow the total.
int64_t StatSum(const std::map<String, int32_t>& accounts)
{
    int64_t sum = 0;
    for (const auto& entry : accounts)
    {
        sum += entry.second;
    }
    return sum;
}

int64_t StatProfit(const MonthData& record)
{
    return record.income - record.outgo;
}
} // namespace

Statistic::Statistic()
{
    Reset();
}

bool Statistic::Initialize()
{
    Config record(u"statistic", u".");
    if (!record.GetObject())
    {
        return false;
    }
    bool found = false;
    // The present member value goes in as the fallback, and found is not looked at afterwards, so
    // an absent key is no error here.
    m_attractivenessWeighting =
        record.Get<float>("attractivenessweighting", found, m_attractivenessWeighting);
    m_sellValueWeighting = record.Get<float>("sellvalueweighting", found, m_sellValueWeighting);
    m_visitorWeighting = record.Get<float>("visitorweighting", found, m_visitorWeighting);
    m_adrenalinWeighting = record.Get<float>("adrenalinweighting", found, m_adrenalinWeighting);
    m_guestbookWeighting = record.Get<float>("guestbookweighting", found, m_guestbookWeighting);
    m_lossWeighting = record.Get<float>("lossweighting", found, m_lossWeighting);
    if (record.HasVariable<STDvector<float>>("parkvalueweightinglist"))
    {
        const STDvector<float> list =
            record.Get<STDvector<float>>("parkvalueweightinglist", found, STDvector<float>());
        m_parkValueWeightings.assign(list.begin(), list.end());
    }
    m_maxParkValue = record.Get<float>("maxparkvalue", found, m_maxParkValue);
    m_parkLevelInterval = record.Get<uint32_t>("parklevelinterval", found, m_parkLevelInterval);
    if (record.HasVariable<uint32_t>("maxnumanimals"))
    {
        m_maxNumAnimals = record.Get<uint32_t>("maxnumanimals", found, m_maxNumAnimals);
    }
    return true;
}

void Statistic::Reset()
{
    m_animalSatisfaction = 0.0f;
    m_visitorSatisfaction = 0.0f;
    m_visitorAdrenalin = 0.0f;
    m_staffSatisfaction = 0.0f;
    m_plantSatisfaction = 0.0f;
    m_parkValue = 0.0;
    m_parkSellValue = 0.0;
    ClearCounts();
    m_months.clear();
}

void Statistic::ClearCounts()
{
    m_visitors = m_staffs = m_rides = m_entertainments = m_services = m_plants = m_decorations = 0;
    // Clearing also renews the cached date, so the next record filled is stamped with the date of
    // the clearing.
    TakeDate();
}

// Records are stamped with this cached date and not with the global one, so the moment of this
// call decides which month a record belongs to.
void Statistic::TakeDate()
{
    const CDateImpl& date = GLOBALDATE();
    m_year = static_cast<uint16_t>(date.year);
    m_month = static_cast<uint16_t>(date.month);
}

uint32_t Statistic::GetMonthCount() const
{
    return static_cast<uint32_t>(m_months.size());
}

const MonthData& Statistic::GetMonthData(uint32_t index) const
{
    if (index < m_months.size())
    {
        return m_months[index];
    }
    ERRORLOG().At(u"Statistic", __LINE__).Debug("Monthnumber is Out of Range");
    // Static, so that the returned reference stays valid after the call.
    static const MonthData empty;
    return empty;
}

int32_t Statistic::GetBoundedParkValue() const
{
    if (m_maxParkValue == 0.0f)
    {
        return 0;
    }
    return static_cast<int32_t>(std::min(m_parkValue, static_cast<double>(m_maxParkValue)));
}

uint32_t Statistic::GetParkLevelProgress() const
{
    if (m_maxParkValue == 0.0f)
    {
        return 0;
    }
    const uint32_t value = static_cast<uint32_t>(GetBoundedParkValue());
    const uint32_t base =
        m_parkLevel >= 1 ? static_cast<uint32_t>(m_parkLevel - 1) * static_cast<uint32_t>(20) : 0;
    if (value >= 100)
    {
        return 100;
    }
    // A level spans 20 points, each worth 5 percent: at level 2 a value of 33 gives (33 - 20) * 5
    // = 65. The comparison keeps the unsigned subtraction from wrapping when the value lies below
    // the level's base.
    return value > base ? (value - base) * 5 : 0;
}

void Statistic::SetParkLevel(int32_t level)
{
    m_parkLevel = level;
    StatShowParkLevelNotice();
}

void Statistic::UpdateDefaultMarketing() const
{
    static const WString names[] = {u"default_level1", u"default_level2", u"default_level3",
                                    u"default_level4", u"default_level5"};
    WString name;
    if (m_parkLevel >= 1)
    {
        // Levels above 5 share the fifth name: level 7 picks names[4].
        name = names[std::min<int32_t>(m_parkLevel, 5) - 1];
    }
    MarketingLink& marketing = *PARKSERVICES().marketing;
    // Find signals "not there" by returning the count. When the level's record is already present,
    // the daily call ends here and changes nothing.
    if (marketing.Find(name) != marketing.GetCount())
    {
        return;
    }
    // The defaults of other levels go before the new one is added, so a change of level swaps the
    // record instead of piling up a second.
    for (const WString& old : names)
    {
        const size_t position = marketing.Find(old);
        if (position != marketing.GetCount())
        {
            marketing.Remove(position);
        }
    }
    // Below level 1 no record is named, so none is added.
    if (!name.empty())
    {
        marketing.Add(name);
    }
}

void Statistic::AddDailyMaintenance()
{
    for (const GameObjectPtr& object : StatObjects(OPEN))
    {
        if (StatFlag(*object, ACTIVE) && object->HasVariable<int32_t>(MAINTENANCE) &&
            object->HasVariable<int32_t>(MAINTENANCEMONTH))
        {
            int32_t& month = object->GetVariable<int32_t>(MAINTENANCEMONTH);
            // Added as unsigned because signed overflow is undefined. The field gathers one full
            // maintenance amount per day; BookMonthlyCosts divides the sum by the days of a month.
            month = static_cast<int32_t>(static_cast<uint32_t>(month) +
                                         static_cast<uint32_t>(GetMaintenance(object)));
        }
    }
}

void Statistic::CountObjects(Sums& sums)
{
    // The key table may be too short to hold the adrenalin need; then its sum stays 0 and the
    // table is not read out of range.
    const bool hasAdrenalin = static_cast<size_t>(NEED_ADRENALIN) < NeedCodes::NeedKey.size();
    const HashKey adrenalinKey = hasAdrenalin ? NeedCodes::NeedKey[NEED_ADRENALIN] : HashKey();
    // The loops below count upward in the members themselves, so they must start from 0 each day.
    m_visitors = m_staffs = m_rides = m_entertainments = m_services = m_plants = m_decorations = 0;
    for (const GameObjectPtr& visitor : StatObjects(VISITOR))
    {
        if (StatFlag(*visitor, ACTIVE))
        {
            ++m_visitors;
            sums.visitorSatisfaction += StatValue<float>(*visitor, SATISFACTION);
            if (hasAdrenalin)
            {
                sums.adrenalin += StatValue<float>(*visitor, adrenalinKey);
            }
        }
    }
    for (const GameObjectPtr& staff : StatObjects(STAFF))
    {
        // Staff without a SALARY variable enter neither the count nor the satisfaction sum, which
        // keeps the later average consistent.
        if (StatFlag(*staff, ACTIVE) && staff->HasVariable<int32_t>(SALARY))
        {
            ++m_staffs;
            sums.staffSatisfaction += StatValue<float>(*staff, SATISFACTION);
        }
    }
    const std::pair<HashKey, uint32_t*> facilities[] = {
        {RIDE, &m_rides}, {ENTERTAINMENT, &m_entertainments}, {SERVICE, &m_services}};
    for (const auto& [flag, count] : facilities)
    {
        for (const GameObjectPtr& facility : StatObjects(flag))
        {
            if (StatFlag(*facility, ACTIVE))
            {
                ++*count;
                // A closed facility is still counted, but adds no attractiveness.
                if (StatIsOpen(*facility))
                {
                    sums.attractiveness += StatAttractiveness(*facility);
                }
            }
        }
    }
    for (const GameObjectPtr& plant : StatObjects(PLANT))
    {
        if (StatFlag(*plant, ACTIVE))
        {
            ++m_plants;
            sums.plantSatisfaction += StatValue<float>(*plant, SATISFACTION);
            // Decay scales a plant's share down: at 0.25 it contributes 75 percent of its
            // attractiveness.
            sums.attractiveness +=
                StatAttractiveness(*plant) * (1.0f - StatValue<float>(*plant, DECAY));
        }
    }
    for (const GameObjectPtr& decoration : StatObjects(DECORATION))
    {
        // A decoration that is also a ride or an entertainment belongs to the facility loop above;
        // taking it again would add its attractiveness twice.
        if (StatFlag(*decoration, ENTERTAINMENT) || StatFlag(*decoration, RIDE) ||
            !StatFlag(*decoration, ACTIVE))
        {
            continue;
        }
        ++m_decorations;
        if (StatIsOpen(*decoration))
        {
            sums.attractiveness += StatAttractiveness(*decoration);
        }
    }
}

// Weights each entry's satisfaction by its level, averages over BLOGSIZE and scales by 20. Levels
// 2 and 4 with satisfactions 0.5 and 1.0 sum to 5; with a size of 2 that is 2.5, so the score is
// 50. Without a guestbook the score is 0.
double Statistic::GetGuestbookScore()
{
    GameObjectPtr guestbook;
    if (!GAMEOBJECTMANAGER().FindObjectByName(guestbook, kMiscFolder, u"guestbook") || !guestbook)
    {
        return 0.0;
    }
    const auto* satisfactions =
        guestbook->FindVariableQuiet<STDvector<float>>(BLOGSATISFACTIONLIST);
    const auto* levels = guestbook->FindVariableQuiet<STDvector<uint32_t>>(BLOGLEVELLIST);
    double score = 0.0;
    if (satisfactions && levels)
    {
        // The two lists are read in parallel, so the shorter one sets the limit.
        const size_t count = std::min(satisfactions->size(), levels->size());
        for (size_t i = 0; i < count; ++i)
        {
            score += static_cast<double>((*levels)[i]) * (*satisfactions)[i];
        }
    }
    const uint32_t size = StatValue<uint32_t>(*guestbook, BLOGSIZE);
    if (size != 0)
    {
        score /= size;
    }
    return score * 20.0;
}

double Statistic::SumSellValues()
{
    // Ascending ids: the sum of doubles is then the same on every run.
    std::vector<uint32_t> ids;
    const GameObjectManager::ObjectMap& objects = GAMEOBJECTMANAGER().GetObjects();
    ids.reserve(objects.size());
    for (const auto& entry : objects)
    {
        // The null test here is what allows the summing loop to dereference objects.at(id)
        // unchecked.
        if (entry.second && StatFlag(*entry.second, ACTIVE))
        {
            ids.push_back(entry.first);
        }
    }
    std::sort(ids.begin(), ids.end());
    double sum = 0.0;
    for (const uint32_t id : ids)
    {
        sum += EcoSimImpl::GetSellValue(*objects.at(id));
    }
    // A negative total is raised to 0, so it cannot pull the rating down.
    return std::max(sum, 0.0);
}

double Statistic::GetLossPenalty() const
{
    // The last record is the unfinished month, so the newest closed one sits at count - 2. At
    // least two records are therefore needed, and with three or more the last two closed months
    // are averaged.
    const size_t count = m_months.size();
    if (count < 2)
    {
        return 0.0;
    }
    int64_t loss = StatProfit(m_months[count - 2]);
    if (count >= 3)
    {
        // Integer division truncates toward zero, hence the extra 1 for negative sums: profits of
        // -300 and -101 add up to -401, which becomes -(402 / 2) = -201.
        const int64_t sum = loss + StatProfit(m_months[count - 3]);
        // Halved toward minus infinity.
        loss = sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
    }
    if (loss >= 0)
    {
        return 0.0;
    }
    return std::min(static_cast<double>(-loss) * m_lossWeighting, kMaxLossPenalty);
}

// Reads m_visitorSatisfaction and m_parkSellValue as well as its arguments, so both must already
// hold today's values. The weighted sum is multiplied by the mean satisfaction, so a park without
// visitors starts from 0.
double Statistic::ComputeRating(const Sums& sums, double guestbook) const
{
    double rating =
        (m_guestbookWeighting * guestbook + m_visitorWeighting * sums.visitorSatisfaction +
         m_attractivenessWeighting * sums.attractiveness + m_sellValueWeighting * m_parkSellValue) *
        m_visitorSatisfaction;
    if (m_parkLevel >= 1)
    {
        const size_t entry = static_cast<size_t>(m_parkLevel - 1);
        // The weighting list is indexed from level 1 at entry 0; a level past its end is left
        // unscaled.
        rating *= entry < m_parkValueWeightings.size() ? m_parkValueWeightings[entry] : 1.0f;
    }
    // The cap comes before the loss penalty, so a loss always costs points even when the raw
    // rating lies far above the level's limit. At level 2 the cap is 40, and a penalty of 3 leaves
    // 37.
    rating = std::min(rating, m_parkLevel * kRatingPerLevel);
    rating -= GetLossPenalty();
    if (rating <= kLowRating)
    {
        // A rating of 1 with satisfaction 0.5 becomes 1 + 2.5 = 3.5; one of 4 would reach 6.5 and
        // is held at 5.
        rating = std::min(rating + m_visitorSatisfaction * kLowRating, kLowRating);
    }
    return std::max(rating, 0.0);
}

// The order matters: counting supplies the sums for the averages, the sell value and averages feed
// the rating, and the record is refreshed last so that it copies finished figures.
void Statistic::UpdateDay()
{
    UpdateDefaultMarketing();
    AddDailyMaintenance();
    Sums sums;
    CountObjects(sums);
    const double guestbook = GetGuestbookScore();
    m_parkSellValue = SumSellValues();

    m_animalSatisfaction = 0.0f;
    // The test for a zero count avoids a division by zero and reports 0 for an empty group.
    m_visitorSatisfaction =
        m_visitors ? static_cast<float>(sums.visitorSatisfaction / m_visitors) : 0.0f;
    m_plantSatisfaction = m_plants ? static_cast<float>(sums.plantSatisfaction / m_plants) : 0.0f;
    m_staffSatisfaction = m_staffs ? static_cast<float>(sums.staffSatisfaction / m_staffs) : 0.0f;

    m_parkValue = ComputeRating(sums, guestbook);
    // Unlike the averages above, adrenalin keeps its previous value on a day without visitors.
    if (m_visitors != 0)
    {
        m_visitorAdrenalin = static_cast<float>(m_adrenalinWeighting * sums.adrenalin / m_visitors);
    }
    m_visitorAdrenalin = std::min(m_visitorAdrenalin, 1.0f);
    UpdateMonth(true);
}

void Statistic::BookMonthlyCosts()
{
    EcoSimLink& bank = *PARKSERVICES().ecoSim;
    for (const GameObjectPtr& object : StatObjects(OPEN))
    {
        if (!StatFlag(*object, ACTIVE))
        {
            continue;
        }
        const String account = StatValue<String>(*object, ACCOUNTTYPE);
        if (object->HasVariable<int32_t>(MAINTENANCE) &&
            object->HasVariable<int32_t>(MAINTENANCEMONTH))
        {
            int32_t& month = object->GetVariable<int32_t>(MAINTENANCEMONTH);
            // Thirty daily additions of 300 make 9000, booked as 300. If the rate doubles after 15
            // days, the sum is 13500 and 450 is booked; any remainder is cut off.
            const int32_t amount = month / static_cast<int32_t>(kDaysPerMonth);
            // Emptied here so that the next month gathers its daily amounts from 0.
            month = 0;
            if (int64_t* total = object->FindVariableQuiet<int64_t>(MAINTENANCETOTAL))
            {
                *total = amount;
            }
            bank.Book(account, amount, 1.0f, true, false);
        }
        // The month's income moves to the total, replacing the earlier value, and the running
        // figure restarts at 0.
        if (int32_t* income = object->FindVariableQuiet<int32_t>(INCOME))
        {
            if (int64_t* total = object->FindVariableQuiet<int64_t>(INCOMETOTAL))
            {
                *total = *income;
            }
            *income = 0;
        }
    }
    for (const GameObjectPtr& staff : StatObjects(STAFF))
    {
        const int32_t salary = StatValue<int32_t>(*staff, SALARY);
        // Salaries of 0 or less are not booked.
        if (StatFlag(*staff, ACTIVE) && salary >= 1)
        {
            bank.Book(StatValue<String>(*staff, ACCOUNTTYPE), salary, 1.0f, true, false);
        }
    }
}

void Statistic::RaiseParkLevel()
{
    // The interval is tested for 0 first because the remainder would otherwise divide by it. With
    // an interval of 3, m_month values 2, 5, 8 and 11 pass.
    if (m_parkLevelInterval == 0 || (m_month + 1u) % m_parkLevelInterval != 0)
    {
        return;
    }
    const LevelSettingsLink* settings = PARKSERVICES().levelSettings;
    if (!settings)
    {
        // A missing link is logged but does not block the raise; only an installed one can lock
        // the level.
        ReportMissingLink("LEVELSETTINGS");
    }
    else if (settings->IsParkLevelLocked())
    {
        return;
    }
    // A bounded value of 45 gives 45 / 20 + 1 = 3. Since the rating is capped at 40 on level 2,
    // target 3 is reached there only by a full 40, with no loss penalty left over.
    const int64_t target = std::min<int64_t>(
        GetBoundedParkValue() / static_cast<int32_t>(kRatingPerLevel) + 1, m_maxParkLevel);
    if (target > m_parkLevel)
    {
        // One step per call, however far the target lies ahead.
        SetParkLevel(m_parkLevel + 1);
    }
}

// Needs at least one record, since back() on an empty vector is undefined; both branches of
// UpdateMonth see to that.
void Statistic::FillLastRecord()
{
    const EcoSimLink& bank = *PARKSERVICES().ecoSim;
    MonthData& record = m_months.back();
    record.animalSatisfaction = 0.0f;
    record.visitorSatisfaction = m_visitorSatisfaction;
    record.visitorAdrenalin = m_visitorAdrenalin;
    record.staffSatisfaction = m_staffSatisfaction;
    record.plantSatisfaction = m_plantSatisfaction;
    record.visitors = m_visitors;
    record.staffs = m_staffs;
    record.rides = m_rides;
    record.entertainments = m_entertainments;
    record.services = m_services;
    record.plants = m_plants;
    record.decorations = m_decorations;
    record.parkValue = m_parkValue;
    record.parkLevel = m_parkLevel;
    record.parkSellValue = m_parkSellValue;
    record.moneyAccount = bank.GetDeposit();
    // The record may be refreshed many times, and insert does not overwrite existing keys; without
    // the clear, old amounts would stay.
    record.incomeByAccount.clear();
    record.incomeByAccount.insert(bank.GetIncomeTotals().begin(), bank.GetIncomeTotals().end());
    record.outgoByAccount.clear();
    record.outgoByAccount.insert(bank.GetOutgoTotals().begin(), bank.GetOutgoTotals().end());
    // Summed from the copied maps, so the totals always match the accounts stored beside them.
    record.income = StatSum(record.incomeByAccount);
    record.outgo = StatSum(record.outgoByAccount);
    record.monthCounter = static_cast<uint16_t>(GLOBALDATE().monthsElapsed);
    record.year = m_year;
    record.month = m_month;
}

void Statistic::UpdateMonth(bool refreshOnly)
{
    if (refreshOnly)
    {
        if (m_months.empty())
        {
            m_months.emplace_back();
        }
        FillLastRecord();
        TakeDate();
        return;
    }
    // A last record with the cached year and month is the provisional one of the month being
    // closed. It is removed so that the final record takes its place instead of following it.
    if (!m_months.empty() && m_months.back().year == m_year && m_months.back().month == m_month)
    {
        m_months.pop_back();
    }
    PARKSERVICES().marketing->AgeOneMonth();
    // Costs must be booked before FillLastRecord copies the account totals, or they would be
    // missing from the month they belong to.
    BookMonthlyCosts();
    RaiseParkLevel();
    m_months.emplace_back();
    FillLastRecord();
    // Only after the totals are copied may the accounts be reset; the other way round the record
    // would lose its income and outgo.
    PARKSERVICES().ecoSim->ResetAccounts();
    // Opens the new month's record, which later daily refreshes fill and which GetLossPenalty
    // skips as unfinished.
    m_months.emplace_back();
    // Taken last, because RaiseParkLevel and FillLastRecord above still need the month being
    // closed.
    TakeDate();
}
