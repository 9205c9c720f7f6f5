/*
 * Checks objectives that compare a park figure with a target from their element: deposit,
 * statistics, monthly accounts and the takings of facilities. Each test sets the faked services or
 * registers objects, loads objectives through the fixture and then asks for both the verdict and
 * the text shown to the player. The figures are read when asked for, so a test may change a
 * service after loading and query the same objective again. Facility objectives take their figures
 * from the variables of registered objects instead.
 */
#include "ObjectiveFixture.h"
#include "quest/objectives/park/DepositReached.h"
#include "quest/objectives/park/FacilityIncome.h"
#include "quest/objectives/park/FacilityProfit.h"
#include "quest/objectives/park/IncomeReached.h"
#include "quest/objectives/park/OutgoReached.h"
#include "quest/objectives/park/ParkAdrenalinLevelReached.h"
#include "quest/objectives/park/ParkEvaluationReached.h"
#include "quest/objectives/park/ParkValueReached.h"
#include "quest/objectives/park/ProfitReached.h"

namespace {
using ParkFigureObjectivesTest = ObjectiveFixture;

TEST_F(ParkFigureObjectivesTest, DepositReachedComparesSignedWithAndWithoutNegation)
{
    struct Case
    {
        int64_t deposit;
        bool negation;
        bool fulfilled;
    };
    // Equality counts as reached: 10000 against 10000 is fulfilled, and negation turns exactly
    // that into false. The rows with -1 need a signed comparison, since as an unsigned number -1
    // would be far above 10000.
    const Case cases[] = {{10000, false, true}, {9999, false, false}, {10000, true, false},
                          {9999, true, true},   {-1, false, false},   {-1, true, true}};
    for (const Case& c : cases)
    {
        services.ecoSim.deposit = c.deposit;
        auto deposit =
            Load<DepositReached>(c.negation ? "<value.ll>10000</value.ll><negation.b>1</negation.b>"
                                            : "<value.ll>10000</value.ll>");
        ASSERT_TRUE(deposit);
        EXPECT_EQ(deposit->IsFulfilled(), c.fulfilled) << c.deposit << " " << c.negation;
        // The text shows the current deposit, not the target of 10000.
        EXPECT_EQ(Narrow(deposit->GetText()), std::to_string(c.deposit));
    }
    // With no economy service the answer is false even under negation. Negating a plain "not
    // reached" would have given true, so the missing service has to be handled before the
    // negation.
    PARKSERVICES().ecoSim = nullptr;
    auto without = Load<DepositReached>("<value.ll>0</value.ll><negation.b>1</negation.b>");
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->IsFulfilled());
}

TEST_F(ParkFigureObjectivesTest, StatisticFiguresShowWholeNumbers)
{
    // The statistic is a fraction and the target a percentage: 0.499 becomes 49.9, is shown as 49
    // and stays below 50, while 0.5 reaches it.
    services.statistics.adrenaline = 0.499f;
    auto adrenaline = Load<ParkAdrenalinLevelReached>("<value.ul>50</value.ul>");
    ASSERT_TRUE(adrenaline);
    EXPECT_FALSE(adrenaline->IsFulfilled());
    EXPECT_EQ(Narrow(adrenaline->GetText()), "49");
    services.statistics.adrenaline = 0.5f;
    EXPECT_TRUE(adrenaline->IsFulfilled());

    // Cut, not rounded: a text of "1000" would contradict an objective that is still unfulfilled
    // at 999.9.
    services.statistics.parkValue = 999.9;
    auto value = Load<ParkValueReached>("<value.d>1000</value.d>");
    ASSERT_TRUE(value);
    EXPECT_FALSE(value->IsFulfilled());
    EXPECT_EQ(Narrow(value->GetText()), "999");

    services.statistics.evaluation = 100;
    auto evaluation = Load<ParkEvaluationReached>("<value.ul>100</value.ul>");
    ASSERT_TRUE(evaluation);
    EXPECT_TRUE(evaluation->IsFulfilled());
    EXPECT_EQ(Narrow(evaluation->GetText()), "100%");

    // The type suffix is part of the match: the target is read as a double, so a value tagged as a
    // long is not found and the load fails.
    EXPECT_FALSE(Load<ParkValueReached>("<value.l>1000</value.l>"));
    EXPECT_TRUE(log.HasConsole("Could not load  value parameter"));
}

TEST_F(ParkFigureObjectivesTest, AccountObjectivesLookAtTheLastCompletedMonth)
{
    auto profit =
        Load<ProfitReached>("<value.ll>0</value.ll><accounttype.st>ride</accounttype.st>");
    auto income = Load<IncomeReached>("<value.ll>0</value.ll><accounttype.st>sum</accounttype.st>");
    auto outgo =
        Load<OutgoReached>("<value.ll>800</value.ll><accounttype.st>ride</accounttype.st>");
    ASSERT_TRUE(profit && income && outgo);
    // A single entry is the running month, so there is no completed one. Income is then shown as 0
    // and stays unfulfilled, although 0 would meet the target of 0.
    services.statistics.months.resize(1);
    EXPECT_FALSE(income->IsFulfilled());
    EXPECT_EQ(Narrow(income->GetText()), "0");

    MonthData last;
    last.income = 700;
    last.outgo = 900;
    last.incomeByAccount["ride"] = 500;
    // For the ride account the profit is 500 - 800 = -300, below the target of 0. The outgo of 800
    // equals its target, which is enough. The account "sum" takes the month's whole income, 700,
    // and not a single account.
    last.outgoByAccount["ride"] = 800;
    // The running month does not count.
    services.statistics.months = {last, MonthData{}};
    EXPECT_FALSE(profit->IsFulfilled());
    EXPECT_EQ(Narrow(profit->GetText()), "-300");
    EXPECT_TRUE(income->IsFulfilled());
    EXPECT_EQ(Narrow(income->GetText()), "700");
    EXPECT_TRUE(outgo->IsFulfilled());

    // The account has no default: without its tag the load fails.
    EXPECT_FALSE(Load<IncomeReached>("<value.ll>0</value.ll>"));
    EXPECT_TRUE(log.HasConsole("Could not load accounttype parameter"));
}

TEST_F(ParkFigureObjectivesTest, FacilitiesAddTheirTakings)
{
    for (const uint32_t id : {1u, 2u})
    {
        GameObjectPtr shop = Add(id, u"kiosk", u"service");
        Put(*shop, "income", int32_t(100));
        // The division by 30 is done per facility: 59 / 30 gives 1 for each of the two, 2
        // together. Adding first would give 118 / 30 = 3 and a profit of 197, short of the target
        // of 198.
        Put(*shop, "maintenancemonth", int32_t(59));
        Put(*shop, "incometotal", int64_t(1000));
        Register(shop);
    }
    // Has maintenance but no income total. If its 5000 were subtracted, the total profit would be
    // 2000 - 5000 = -3000.
    GameObjectPtr bare = Add(3, u"kiosk", u"service");
    Put(*bare, "maintenancetotal", int64_t(5000));
    Register(bare);

    // 59 / 30 is 1 a day: 200 - 2.
    auto profit =
        Load<FacilityProfit>("<value.ll>198</value.ll><objectname.st>kiosk</objectname.st>"
                             "<objectfolder.st>service</objectfolder.st>"
                             "<total.b>0</total.b>");
    ASSERT_TRUE(profit);
    EXPECT_TRUE(profit->IsFulfilled());
    EXPECT_EQ(Narrow(profit->GetText()), "198");
    // Without INCOMETOTAL a facility adds nothing, its maintenance neither.
    auto total =
        Load<FacilityProfit>("<value.ll>2000</value.ll><objectname.st>kiosk</objectname.st>"
                             "<objectfolder.st>service</objectfolder.st>"
                             "<total.b>1</total.b>");
    ASSERT_TRUE(total);
    EXPECT_TRUE(total->IsFulfilled());

    // Income must exceed the target.
    auto income =
        Load<FacilityIncome>("<value.ll>2000</value.ll><objectname.st>kiosk</objectname.st>"
                             "<total.b>1</total.b>");
    // No folder tag is given here, yet the load succeeds and both kiosks count: 2 * 1000 is
    // exactly the target, which is not enough for income.
    ASSERT_TRUE(income);
    EXPECT_FALSE(income->IsFulfilled());
    EXPECT_EQ(Narrow(income->GetText()), "2000");
}
} // namespace
