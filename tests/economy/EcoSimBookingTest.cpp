/*
 * Checks how bookings move the deposit and the account totals, and what follows from them:
 * blocking, interest, object fees and salaries. A booking scales and rounds its amount, changes
 * the 64-bit deposit and, for a known account, a 32-bit income or outgo total. The deposit is then
 * held against the accounts' limits, which may block or release an account and queue a notice. The
 * fixture loads its records before Init, since Init takes the account names and the interest rate
 * from them. Effects outside the economy are read from the fakes' log.
 */
#include "EconomyFixtures.h"

#include "economy/EcoSimImpl.h"
#include "objects/DataRef.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"

#include <limits>

namespace {
class EcoSimBooking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseFixtureRecords();
        ASSERT_TRUE(eco.Init());
    }

    // at() throws for a missing key, so the name has to be one of the accounts set up by Init.
    int32_t Income(const char* account) const { return eco.GetIncomeTotals().at(account); }
    int32_t Outgo(const char* account) const { return eco.GetOutgoTotals().at(account); }
    bool Blocked(const char* account) const { return eco.IsAccountBlocked(account); }
    // The log also receives other lines, such as deposit refreshes; the prefix keeps those out of
    // the count.
    std::vector<std::string> Notices() const { return fakes.log.Starting("Notice::"); }

    // Members are built in order of declaration and destroyed in reverse, so the fakes exist for
    // the whole life of eco.
    FakeParkServices fakes;
    EcoSimImpl eco;
};

TEST_F(EcoSimBooking, InitReadsTheRecordAndStartsEveryAccountAtZero)
{
    EXPECT_EQ(eco.GetAccountTypes(),
              (StringList{"construction", "facilitysale", "entrancefee", "interest", "shop"}));
    EXPECT_FLOAT_EQ(eco.GetInterestRate(), 0.1f);
    EXPECT_EQ(eco.GetBlockedFlags(), std::vector<int32_t>(5, 0));
    for (const String& account : eco.GetAccountTypes())
    {
        EXPECT_EQ(eco.GetIncomeTotals().at(account), 0) << account;
        EXPECT_EQ(eco.GetOutgoTotals().at(account), 0) << account;
    }
}

TEST_F(EcoSimBooking, BookingRoundsInFloatsAndMovesTheDepositByIncomeMinusOutgo)
{
    // Rounding adds 0.5 and cuts towards zero: 101 × 0.5 + 0.5 is 51, but -3 + 0.5 is -2.5 and
    // becomes -2. A reversed booking goes to the opposite total with its sign flipped: an income
    // of 40 turns into an outgo of -40, and the deposit still rises by 40.
    const struct
    {
        const char* account;
        int32_t amount;
        float factor;
        bool expense;
        bool reverse;
        int64_t deposit;
        int32_t income;
        int32_t outgo;
    } cases[] = {
        {"construction", 100, 1.5f, true, false, -150, 0, 150},
        {"construction", 101, 0.5f, true, false, -51, 0, 51},
        {"construction", -3, 1.0f, false, false, -2, -2, 0},
        {"facilitysale", 40, 1.0f, false, true, 40, 0, -40},
        {"facilitysale", 40, 1.0f, true, true, -40, -40, 0},
    };
    for (const auto& entry : cases)
    {
        // A new economy for each row keeps the expected totals independent of the rows before it.
        EcoSimImpl fresh;
        ASSERT_TRUE(fresh.Init());
        fresh.Book(entry.account, entry.amount, entry.factor, entry.expense, entry.reverse);
        const int32_t income = fresh.GetIncomeTotals().at(entry.account);
        const int32_t outgo = fresh.GetOutgoTotals().at(entry.account);
        EXPECT_EQ(fresh.GetDeposit(), entry.deposit) << entry.account << ' ' << entry.amount;
        EXPECT_EQ(income, entry.income) << entry.account << ' ' << entry.amount;
        EXPECT_EQ(outgo, entry.outgo) << entry.account << ' ' << entry.amount;
        // Deposit equals income minus outgo as long as a single account is booked and no total
        // wraps. Widening first keeps the subtraction itself from overflowing.
        EXPECT_EQ(fresh.GetDeposit(), int64_t{income} - outgo) << entry.account;
    }
}

TEST_F(EcoSimBooking, NamesThatAreNoAccountMoveOnlyTheDeposit)
{
    eco.Book("", 70, 1.0f, false, false);
    eco.Book("lottery", 30, 1.0f, false, false);
    EXPECT_EQ(eco.GetDeposit(), 100);
    // An unknown name must not slip into the totals as a new entry, although its 30 does reach the
    // deposit.
    EXPECT_FALSE(eco.GetIncomeTotals().contains("lottery"));
    EXPECT_EQ(fakes.log.Starting("GuiDeposit::RefreshDeposit").size(), 2u);
}

TEST_F(EcoSimBooking, TotalsWrapAndOutOfRangeProductsAreHeldAtTheRangesEnd)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // 2147483647 × 1.0 + 0.5 is 2^31 in a float: held at the largest amount.
    eco.Book("entrancefee", kMax, 1.0f, false, false);
    // The second booking wraps the 32-bit total: 2 × 2147483647 = 4294967294, which is -2 modulo
    // 2^32. The deposit is 64 bits wide and keeps the true sum.
    eco.Book("entrancefee", kMax, 1.0f, false, false);
    EXPECT_EQ(eco.GetDeposit(), 2 * int64_t{kMax});
    EXPECT_EQ(Income("entrancefee"), -2);
    // A factor that is not a number leaves the deposit where it was.
    eco.Book("entrancefee", 5, std::numeric_limits<float>::quiet_NaN(), false, false);
    EXPECT_EQ(eco.GetDeposit(), 2 * int64_t{kMax});
}

TEST_F(EcoSimBooking, AnAccountBlocksBelowItsLimitAndIsReleasedOnlyAboveItsDelimit)
{
    eco.Book("construction", 1500, 1.0f, true, false);
    EXPECT_EQ(eco.GetDeposit(), -1500);
    EXPECT_TRUE(Blocked("construction"));
    EXPECT_EQ(Notices(),
              std::vector<std::string>{"Notice::QueueNotice block_activated_construction "});

    // -1500 + 2000 = 500 is back above the limit but not above the delimit, so the block holds and
    // no second notice is queued. The next 501 lead to 1001, which releases it.
    eco.Book("", 2000, 1.0f, false, false);
    EXPECT_EQ(eco.GetDeposit(), 500);
    EXPECT_TRUE(Blocked("construction"));
    EXPECT_EQ(Notices().size(), 1u);

    eco.Book("", 501, 1.0f, false, false);
    EXPECT_FALSE(Blocked("construction"));
    EXPECT_EQ(Notices().back(), "Notice::QueueNotice block_deactivated_construction ");
    EXPECT_EQ(Notices().size(), 2u);
    // Limit and delimit equal: never blocked, never announced.
    EXPECT_FALSE(Blocked("shop"));
    EXPECT_FALSE(Blocked(""));
}

TEST_F(EcoSimBooking, UnlimitedCreditLineBooksButNeverBlocks)
{
    // Has to be set before the booking, because the check for blocking runs as part of it.
    fakes.levelSettings.unlimitedCreditLine = true;
    eco.Book("construction", 5000, 1.0f, true, false);
    EXPECT_EQ(eco.GetDeposit(), -5000);
    EXPECT_FALSE(Blocked("construction"));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(EcoSimBooking, SetDepositBooksTheDifferenceAndReachesTheValueExactly)
{
    eco.SetDeposit(1200);
    // Drops what the first call logged, so that the empty log below speaks for the repeated call
    // alone.
    fakes.log.Clear();
    eco.SetDeposit(1200);
    EXPECT_TRUE(fakes.log.lines.empty()) << "no booking, not even a refresh";

    eco.SetDeposit(-500);
    EXPECT_EQ(eco.GetDeposit(), -500);
    EXPECT_TRUE(Notices().empty());
    eco.SetDeposit(-1500);
    EXPECT_EQ(Notices(),
              std::vector<std::string>{"Notice::QueueNotice block_activated_construction "})
        << "the blocking pass runs";
    // The differences were booked without an account, so they show in the deposit but in none of
    // the totals.
    for (const String& account : eco.GetAccountTypes())
    {
        EXPECT_EQ(eco.GetIncomeTotals().at(account), 0) << account;
        EXPECT_EQ(eco.GetOutgoTotals().at(account), 0) << account;
    }
    // Beyond 32 bits and beyond a float's 24 bits of precision alike.
    for (const int64_t value :
         {int64_t{16777217}, (int64_t{1} << 40) + 3, int64_t{-1} << 35,
          std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()})
    {
        // 16777217 is 2^24 + 1, the first whole number a float can't hold, so the difference must
        // not take the float path of an ordinary booking. The values run on from one another: the
        // last step goes from the largest int64 to the smallest, a distance that int64 can't
        // express.
        eco.SetDeposit(value);
        EXPECT_EQ(eco.GetDeposit(), value);
    }
}

TEST_F(EcoSimBooking, DailyInterestIsChargedOnANegativeDepositOnly)
{
    // At the rate of 0.1 a debt of 36000 costs 10 a day. A debt of 100 would cost about 0.03,
    // which rounds to nothing.
    const struct
    {
        int64_t deposit;
        int64_t after;
    } cases[] = {{-36000, -36010}, {-100, -100}, {0, 0}, {5000, 5000}};
    for (const auto& entry : cases)
    {
        // Clears the previous row's deposit and totals; the check after the loop relies on this to
        // see the last row alone.
        eco.Reset();
        eco.SetDeposit(entry.deposit);
        eco.UpdateDay();
        EXPECT_EQ(eco.GetDeposit(), entry.after) << entry.deposit;
    }
    EXPECT_EQ(Outgo("interest"), 0) << "the last case booked nothing";
}

TEST_F(EcoSimBooking, PricesAndSellValuesFollowTheObjectsKind)
{
    // An absent length leaves the dimension variable unset, which is a different case from a
    // length of 0.
    const auto fence = [](std::optional<float> length) {
        GameObjectPtr object = MakeEconomyObject();
        SetVariable<int32_t>(*object, "price", 30);
        SetVariable<bool>(*object, "fence", true);
        if (length)
        {
            SetVariable<NiPoint3>(*object, "dimension", NiPoint3(*length, 1.0f, 1.0f));
        }
        return object;
    };
    const GameObjectPtr longFence = fence(125.0f);
    // A length of 125 costs 2.5 times the price of 30, and the sell value of 60 is 80 % of that
    // 75. Without a dimension the price is 0, and a jamb costs the plain 30 whatever its length.
    EXPECT_EQ(EcoSimImpl::GetObjectPrice(*longFence), 75);
    EXPECT_EQ(EcoSimImpl::GetSellValue(*longFence), 60);
    EXPECT_EQ(EcoSimImpl::GetObjectPrice(*fence(std::nullopt)), 0);
    const GameObjectPtr jamb = fence(125.0f);
    SetVariable<bool>(*jamb, "jamb", true);
    EXPECT_EQ(EcoSimImpl::GetObjectPrice(*jamb), 30);

    const GameObjectPtr plant = MakeEconomyObject();
    SetVariable<int32_t>(*plant, "price", 50);
    SetVariable<bool>(*plant, "plant", true);
    SetVariable<float>(*plant, "decay", 0.25f);
    // 80 % of the price would be 40; a plant with a decay of 0.25 brings far less.
    EXPECT_EQ(EcoSimImpl::GetSellValue(*plant), 8);

    const GameObjectPtr animal = MakeEconomyObject();
    SetVariable<int32_t>(*animal, "price", 500);
    SetVariable<int32_t>(*animal, "saleprice", 320);
    SetVariable<int32_t>(*animal, "saleoffer", 210);
    // The saleprice takes precedence over the price of 500, and the sell value comes from the
    // saleoffer, not from a share of either.
    EXPECT_EQ(EcoSimImpl::GetObjectPrice(*animal), 320);
    bool found = false;
    EXPECT_EQ(EcoSimImpl::GetSellValue(*animal, &found), 210);
    EXPECT_TRUE(found);
    // found is still true from the call before, so this also shows that it is actively set to
    // false.
    EXPECT_EQ(EcoSimImpl::GetSellValue(*MakeEconomyObject(), &found), 0);
    EXPECT_FALSE(found);
}

TEST_F(EcoSimBooking, ObjectFeesBookThePriceOrTheSellValueAndSwapForUndo)
{
    const GameObjectPtr bench = MakeEconomyObject();
    SetVariable<int32_t>(*bench, "price", 100);
    // Without swap an expense books the price of 100 and an income the sell value of 80. Swap
    // exchanges the two amounts but leaves the direction to the expense flag.
    const struct
    {
        bool expense;
        bool swap;
        int64_t deposit;
    } cases[] = {{true, false, -100}, {false, false, 80}, {false, true, 100}, {true, true, -80}};
    for (const auto& entry : cases)
    {
        eco.Reset();
        eco.BookObjectFee(*bench, "construction", entry.expense, entry.swap, 1.0f);
        EXPECT_EQ(eco.GetDeposit(), entry.deposit) << entry.expense << entry.swap;
    }
    // A placement undone refunds what it cost.
    eco.Reset();
    eco.BookObjectFee(*bench, "construction", true, false, 1.0f);
    eco.BookObjectFee(*bench, "construction", false, true, 1.0f);
    EXPECT_EQ(eco.GetDeposit(), 0);
}

TEST_F(EcoSimBooking, SalaryAddsTheActiveSkills)
{
    const auto staff = [](int32_t base, STDvector<int32_t> salaries, STDvector<bool> active) {
        GameObjectPtr object = MakeEconomyObject();
        SetVariable<int32_t>(*object, "basesalary", base);
        SetVariable(*object, "skillsalarylist", salaries);
        SetVariable(*object, "skillactivelist", active);
        return object;
    };
    // 50 + 10 + 13 = 73, as the third skill is inactive. With lists of unequal length no skill
    // counts and the base of 50 remains.
    EXPECT_EQ(eco.GetSalary(*staff(50, {10, 13, 20}, {true, true, false})), 73);
    EXPECT_EQ(eco.GetSalary(*staff(50, {10, 13, 20}, {true, true})), 50) << "lists differ";
    EXPECT_EQ(eco.GetSalary(*MakeEconomyObject()), 0);
}
} // namespace

TEST_F(EcoSimBooking, AnInterestRateThatIsNoNumberBooksNoInterest)
{
    DataRef record(u"ecosim", u".");
    // This reference points into the record itself, so writing to it changes what the next Init
    // reads.
    float& rate = record.GetObject()->GetVariableByName<float>("interestrate");
    const float saved = rate;
    for (const float broken :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        // Declared inside the loop so that each rate has its own capture and the count of one
        // message holds for both.
        CapturedLog log;
        rate = broken;
        ASSERT_TRUE(eco.Init());
        eco.SetDeposit(-36000);
        eco.UpdateDay();
        EXPECT_EQ(eco.GetDeposit(), -36000) << broken;
        EXPECT_EQ(Outgo("interest"), 0) << broken;
        EXPECT_EQ(log.debugs.size(), 1u) << broken;
    }
    // Puts the old rate back, since the loop changed the record and not a copy.
    rate = saved;
}
