#include "EconomyFixtures.h"

#include "ai/CDateImpl.h"
#include "economy/Statistic.h"
#include "economy/market/MarketingSystem.h"
#include "objects/Config.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/InstalledBank.h"
#include "support/InstalledService.h"

#include <fstream>
#include <iterator>
#include <regex>

namespace {
class StatisticTest : public ::testing::Test
{
protected:
    StatisticTest()
    {
        UseFixtureRecords();
        GameObjectManager& manager = GAMEOBJECTMANAGER();
        manager.RemoveAllObjects();
        for (const HashKey flag :
             {OPEN, VISITOR, STAFF, RIDE, ENTERTAINMENT, SERVICE, PLANT, DECORATION})
        {
            manager.AddCategoryFlag(flag);
        }
        GLOBALDATE().SetDate(1, 1, 1);
        statistic.Reset();
        bank.Init();
        EXPECT_TRUE(statistic.Initialize());
    }
    ~StatisticTest() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
    }

    // A registered object with the bool flags set and the variables given.
    GameObjectPtr Add(std::initializer_list<const char*> flags)
    {
        GameObjectPtr object = MakeEconomyObject(++m_lastId);
        SetVariable<bool>(*object, "active", true);
        for (const char* flag : flags)
        {
            SetVariable<bool>(*object, flag, true);
        }
        return object;
    }
    void Register(const GameObjectPtr& object) { GAMEOBJECTMANAGER().AddObject(object); }
    // Visitors whose satisfactions sum to the rating before the cap.
    void AddVisitors(const std::vector<float>& satisfactions)
    {
        for (const float satisfaction : satisfactions)
        {
            GameObjectPtr visitor = Add({"visitor"});
            SetVariable<float>(*visitor, "satisfaction", satisfaction);
            Register(visitor);
        }
    }
    // Ends the current month as the date callbacks do: the month, then the day.
    void CloseMonth()
    {
        CDateImpl& date = GLOBALDATE();
        date.SetDate(date.year, date.month + 1 > 12 ? 1 : date.month + 1, 1);
        statistic.UpdateMonth(false);
        statistic.UpdateDay();
    }
    static void Configure(std::string_view key, float value)
    {
        Config record(u"statistic", u".");
        record.GetObject()->GetVariable<float>(HashKeyCache::LookupOrAdd(key)) = value;
    }

    FakeParkServices fakes;
    InstalledBank bank;
    InstalledService<MarketingSystem, &ParkServices::marketing> marketing;
    Statistic statistic;
    uint32_t m_lastId = 0;
};

TEST_F(StatisticTest, TheMonthsEndBooksMaintenanceAndSalariesOnTheirAccounts)
{
    struct Case
    {
        int32_t daily;
        int32_t booked;
    };
    const Case cases[] = {{299, 9}, {-299, -9}, {29, 0}};
    std::vector<GameObjectPtr> facilities;
    for (const Case& entry : cases)
    {
        GameObjectPtr facility = Add({"open"});
        SetVariable<int32_t>(*facility, "maintenance", 0);
        SetVariable<int32_t>(*facility, "maintenancemonth", entry.daily);
        SetVariable<int64_t>(*facility, "maintenancetotal", 0);
        SetVariable<String>(*facility, "accounttype", String("construction"));
        Register(facility);
        facilities.push_back(facility);
    }
    GameObjectPtr paid = Add({"staff"});
    SetVariable<int32_t>(*paid, "salary", 70);
    SetVariable<String>(*paid, "accounttype", String("shop"));
    Register(paid);
    GameObjectPtr idle = Add({"staff"});
    SetVariable<int32_t>(*idle, "salary", 50);
    SetVariable<bool>(*idle, "active", false);
    Register(idle);

    statistic.UpdateMonth(false);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(facilities[i]->GetVariable<int64_t>(MAINTENANCETOTAL), cases[i].booked)
            << cases[i].daily;
        EXPECT_EQ(facilities[i]->GetVariable<int32_t>(MAINTENANCEMONTH), 0);
    }
    // The bank rounds a booking of -9 to -8: 9 - 8 + 0 on "construction".
    EXPECT_EQ(bank.GetDeposit(), -71);
    // The closed month keeps the takings; the new provisional month starts at 0.
    ASSERT_EQ(statistic.GetMonthCount(), 2u);
    const MonthData& closed = statistic.GetMonthData(0);
    EXPECT_EQ(closed.outgoByAccount.at("shop"), 70);
    EXPECT_EQ(closed.outgoByAccount.at("construction"), 1);
    EXPECT_EQ(closed.outgo, 71);
    EXPECT_EQ(closed.moneyAccount, -71);
    EXPECT_EQ(closed.staffs, 0u) << "the counts of the last daily update";
    EXPECT_EQ(bank.GetOutgoTotals().at("shop"), 0);
}

TEST_F(StatisticTest, TheParkLevelRisesOneLevelAMonthWithinItsBounds)
{
    AddVisitors(std::vector<float>(100, 1.0f));
    statistic.UpdateDay();
    EXPECT_EQ(statistic.GetRating(), 20.0) << "a rating of 100 held to 20 at level 1";
    EXPECT_EQ(statistic.GetParkLevelProgress(), 100u);

    std::vector<int32_t> levels;
    for (int month = 0; month < 6; ++month)
    {
        CloseMonth();
        levels.push_back(statistic.GetParkLevel());
        EXPECT_LE(statistic.GetRating(), 20.0 * statistic.GetParkLevel());
    }
    EXPECT_EQ(levels, (std::vector<int32_t>{2, 3, 4, 5, 5, 5})) << "maxparklevel 5 ends it";
    EXPECT_EQ(fakes.log.Starting("Notice::ShowNotice newparklevel").size(), 4u);
    EXPECT_EQ(marketing.Find(u"default_level5"), 0u);
    EXPECT_EQ(marketing.GetCount(), 1u) << "the old level's default marketing goes";

    statistic.SetParkLevel(1);
    fakes.levelSettings.parkLevelLocked = true;
    CloseMonth();
    EXPECT_EQ(statistic.GetParkLevel(), 1) << "locked";
}

TEST_F(StatisticTest, LossesLowerTheRatingAndALowRatingIsBoosted)
{
    AddVisitors({0.5f, 0.5f, 0.5f, 0.5f});
    statistic.SetParkLevel(5);
    statistic.UpdateDay();
    EXPECT_FLOAT_EQ(statistic.GetRating(), 3.5) << "(0.5 × 4) × 0.5, boosted by 0.5 × 5";
    EXPECT_EQ(statistic.GetVisitorSatisfaction(), 0.5f);

    bank.Book("construction", 100, 1.0f, true, false);
    CloseMonth();
    // (2.0 × 0.5) − min(100 × 0.1, 5) is below 0; the low boost adds 0.5 × 5.
    EXPECT_FLOAT_EQ(statistic.GetRating(), 0.0);

    // With three records the loss is the mean of the last two closed months.
    Configure("lossweighting", 0.02f);
    ASSERT_TRUE(statistic.Initialize());
    CloseMonth();
    EXPECT_FLOAT_EQ(statistic.GetRating(), 1.0 - 1.0 + 2.5) << "a loss of 50 costs 1.0";
    Configure("lossweighting", 0.1f);
}

TEST_F(StatisticTest, AMonthPastTheEndIsADefaultRecordWithALogEntry)
{
    CapturedLog log;
    statistic.UpdateDay();
    ASSERT_EQ(statistic.GetMonthCount(), 1u);
    const MonthData& missing = statistic.GetMonthData(7);
    EXPECT_EQ(missing.income, 0);
    EXPECT_TRUE(missing.incomeByAccount.empty());
    EXPECT_EQ(std::count(log.debugs.begin(), log.debugs.end(), "Monthnumber is Out of Range"), 1);
}

TEST_F(StatisticTest, ARoundTripKeepsTheFiguresAndTheRecords)
{
    AddVisitors({0.8f, 0.6f});
    bank.Book("construction", 250, 1.0f, true, false);
    bank.Book("shop", 40, 1.0f, false, false);
    statistic.UpdateDay();
    CloseMonth();
    statistic.SetParkLevel(3);

    Statistic loaded;
    RoundTrip([this](XMLDocument& out) { EXPECT_TRUE(statistic.Save(out)); },
              [&loaded](XMLDocument& in) { EXPECT_TRUE(loaded.Load(in, 27)); });
    EXPECT_EQ(loaded.GetParkLevel(), 3);
    EXPECT_NEAR(loaded.GetVisitorSatisfaction(), statistic.GetVisitorSatisfaction(), 1e-6);
    EXPECT_EQ(loaded.GetVisitorCount(), 2u);
    EXPECT_NEAR(loaded.GetRating(), statistic.GetRating(), 1e-5);
    ASSERT_EQ(loaded.GetMonthCount(), 2u);
    const MonthData& closed = loaded.GetMonthData(0);
    EXPECT_EQ(closed.outgoByAccount, statistic.GetMonthData(0).outgoByAccount);
    EXPECT_EQ(closed.incomeByAccount.at("shop"), 40);
    EXPECT_EQ(closed.outgo, 250);
    EXPECT_EQ(closed.moneyAccount, -210);
    EXPECT_EQ(closed.month, 1u);
    EXPECT_EQ(closed.visitors, 2u);
    EXPECT_EQ(loaded.GetMonthData(1).month, 2u);
}

TEST_F(StatisticTest, AParkSavedBeforeItsFirstDayLoadsWithItsRunningMonthsRecord)
{
    bank.Book("construction", 300, 1.0f, true, false);
    Statistic fresh;
    ASSERT_EQ(fresh.GetMonthCount(), 0u);
    Statistic loaded;
    RoundTrip([&fresh](XMLDocument& out) { EXPECT_TRUE(fresh.Save(out)); },
              [&loaded](XMLDocument& in) { EXPECT_TRUE(loaded.Load(in, 27)); });
    ASSERT_EQ(loaded.GetMonthCount(), 1u);
    const MonthData& running = loaded.GetMonthData(0);
    EXPECT_EQ(running.outgoByAccount.at("construction"), 300);
    EXPECT_EQ(running.incomeByAccount.size(), bank.GetIncomeTotals().size());
    EXPECT_EQ(running.incomeByAccount.at("shop"), 0) << "every account, booked or not";
    EXPECT_EQ(running.moneyAccount, bank.GetDeposit());
}

// Saves the statistics as text, takes the first match of each pattern out
// (or puts the replacement in), and loads the text back.
class StatisticLoadTest : public StatisticTest
{
protected:
    using Edits = std::vector<std::pair<std::string, std::string>>;

    StatisticLoadTest()
    {
        statistic.UpdateDay();
        CloseMonth();
    }

    bool LoadEdited(const Edits& edits, int32_t version = 27)
    {
        TempFolder folder;
        const WString path = folder.Wide("park.sav");
        {
            XMLDocument out;
            EXPECT_TRUE(out.Open(path, XMLDocument::kCreate));
            EXPECT_TRUE(statistic.Save(out));
            EXPECT_TRUE(out.Close());
        }
        std::ifstream file(folder.Path() / "park.sav", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const auto& [pattern, replacement] : edits)
        {
            const std::string before = text;
            text = std::regex_replace(text, std::regex(pattern), replacement,
                                      std::regex_constants::format_first_only);
            EXPECT_NE(text, before) << pattern;
        }
        XMLDocument in;
        EXPECT_TRUE(in.OpenFromMemory(text, u"edited"));
        return loaded.Load(in, version);
    }

    Statistic loaded;
    CapturedLog log;
};

TEST_F(StatisticLoadTest, OldOrDamagedSubtreesLoadWhatTheyCan)
{
    EXPECT_TRUE(LoadEdited({}, 26));
    EXPECT_EQ(loaded.GetMonthCount(), 0u) << "saves before version 27 carry no statistics";

    EXPECT_TRUE(LoadEdited({{"<maxparklevel\\.us>[^<]*</maxparklevel\\.us>", ""}}));
    EXPECT_EQ(loaded.GetMaxParkLevel(), 5u);
    EXPECT_EQ(loaded.GetMonthCount(), 2u);

    EXPECT_TRUE(LoadEdited({{"<incomeaccounts>[\\s\\S]*?</incomeaccounts>", ""}}));
    EXPECT_TRUE(log.HasConsole("'incomeaccounts' wurde nicht gefunden"));
    EXPECT_EQ(loaded.GetMonthCount(), 2u);

    EXPECT_TRUE(LoadEdited({{"<0>[\\s\\S]*?</0>\\s*<1>", "<1>"}}));
    ASSERT_EQ(loaded.GetMonthCount(), 2u);
    EXPECT_EQ(loaded.GetMonthData(0).month, 0u) << "a missing record stays default";
    EXPECT_EQ(loaded.GetMonthData(1).month, 2u);

    EXPECT_TRUE(LoadEdited(
        {{"(<0>[\\s\\S]*?)<parksellvalue\\.[a-z]+>[^<]*</parksellvalue\\.[a-z]+>", "$1"}}));
    EXPECT_EQ(loaded.GetMonthData(1).month, 2u) << "a record from before the sale value loads";

    EXPECT_FALSE(LoadEdited({{"<totaloutgo\\.ll>[^<]*</totaloutgo\\.ll>", ""}}));
    EXPECT_EQ(loaded.GetMonthData(1).month, 0u) << "records after a failed one stay default";

    EXPECT_FALSE(LoadEdited({{"<maxvisitors\\.ul>[^<]*</maxvisitors\\.ul>", ""}}));
}

TEST_F(StatisticLoadTest, AHugeSizeAllocatesNothing)
{
    EXPECT_TRUE(LoadEdited({{"<monthdatasize\\.ul>2<", "<monthdatasize.ul>2147483647<"},
                            {"<size\\.ui>[0-9]+<", "<size.ui>2147483647<"}}));
    EXPECT_EQ(loaded.GetMonthCount(), 2u);
    EXPECT_TRUE(log.HasConsole("'incomeaccounts' wurde nicht gefunden"));

    // One record numbered far past any park's age is dropped, not reached by
    // making every record before it.
    EXPECT_TRUE(LoadEdited({{"<monthdatasize\\.ul>2<", "<monthdatasize.ul>4000000000<"},
                            {"<1>", "<3999999999>"},
                            {"</1>", "</3999999999>"}}));
    EXPECT_EQ(loaded.GetMonthCount(), 1u);
    EXPECT_TRUE(log.HasConsole("monthdatasize 4000000000 cut to 12000"));
}
} // namespace
