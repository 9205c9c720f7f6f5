/*
 * Checks that the economy survives saving and loading, and how it copes with saves that don't
 * match its accounts. Real saves come from eco and are read into loaded; renamed or damaged ones
 * are written by hand with WriteEcoSim. Both economies go through Init first, because loading
 * matches the saved totals with the accounts already known.
 */
#include "EconomyFixtures.h"

#include "economy/EcoSimImpl.h"
#include "support/FakeParkServices.h"

namespace {
class EcoSimSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseFixtureRecords();
        ASSERT_TRUE(eco.Init());
        ASSERT_TRUE(loaded.Init());
    }

    FakeParkServices fakes;
    EcoSimImpl eco;
    EcoSimImpl loaded;
};

// An "ecosim" subtree written by hand: the names, one list of totals for
// both income and outgo, and the blocked flags.
void WriteEcoSim(XMLDocument& out, uint32_t nameCount, const StringList& names,
                 const std::vector<int32_t>& totals, uint32_t blockedCount,
                 const std::vector<int32_t>& blocked)
{
    // A fatal assertion returns from the enclosing function, which therefore has to return void.
    ASSERT_TRUE(out.OpenTag("ecosim"));
    // An unlikely value, so a deposit of -777 after loading proves that the subtree was really
    // read.
    out.Parameter("deposit", int64_t{-777});
    out.OpenTag("accounttypelist");
    // The size is passed separately from the names, so a test can claim more entries than it
    // writes.
    out.Parameter("size", nameCount);
    for (size_t i = 0; i < names.size(); ++i)
    {
        out.Parameter(std::to_string(i), names[i]);
    }
    out.CloseTag();
    for (const char* list : {"incomeaccountlist", "outgoaccountlist"})
    {
        out.OpenTag(list);
        out.Parameter("size", nameCount);
        out.OpenVector<int32_t>("btag");
        for (const int32_t value : totals)
        {
            out.AddElement(value);
        }
        out.CloseTag();
    }
    out.OpenTag("blockedaccountlist");
    out.OpenTag("blockedaccount");
    out.Parameter("size", blockedCount);
    out.OpenTag("vector");
    for (size_t i = 0; i < blocked.size(); ++i)
    {
        out.Parameter(std::to_string(i), blocked[i]);
    }
    // Four tags are still open here: vector, blockedaccount, blockedaccountlist and ecosim.
    out.CloseTag();
    out.CloseTag();
    out.CloseTag();
    out.CloseTag();
}

TEST_F(EcoSimSave, ARoundTripKeepsDepositTotalsAndBlockedFlags)
{
    eco.Book("construction", 1500, 1.0f, true, false);
    eco.Book("facilitysale", 300, 1.0f, false, false);
    eco.Book("interest", 7, 1.0f, true, false);
    // Guards the comparison below: with no account blocked, flags that were never loaded could
    // look equal too. The deposit ends at -1500 + 300 - 7 = -1207, too low to release the account.
    ASSERT_EQ(eco.GetBlockedFlags()[0], 1);

    RoundTrip(eco, loaded);

    EXPECT_EQ(loaded.GetDeposit(), eco.GetDeposit());
    EXPECT_EQ(loaded.GetIncomeTotals(), eco.GetIncomeTotals());
    EXPECT_EQ(loaded.GetOutgoTotals(), eco.GetOutgoTotals());
    EXPECT_EQ(loaded.GetBlockedFlags(), eco.GetBlockedFlags());
    EXPECT_TRUE(loaded.IsAccountBlocked("construction"));
}

TEST_F(EcoSimSave, AListOfTotalsThatCannotBeWrittenFailsTheSave)
{
    TempFolder folder;
    XMLDocument out;
    ASSERT_TRUE(out.Open(folder.Wide("park.sav"), XMLDocument::kCreate));
    EXPECT_TRUE(eco.Save(out));
    // The second save finds the totals' lists taken: it must not report success.
    EXPECT_FALSE(eco.Save(out));
    out.Discard();
}

TEST_F(EcoSimSave, ARenamedAccountStartsAtZeroAndTheOthersKeepTheirTotals)
{
    RoundTrip(
        [](XMLDocument& out) {
            // "building" takes the place of "construction" at index 0. Totals go by name, so its
            // 11 is dropped and construction starts at 0, while facilitysale finds its 22.
            WriteEcoSim(out, 5, {"building", "facilitysale", "entrancefee", "interest", "shop"},
                        {11, 22, 33, 44, 55}, 5, {1, 0, 0, 0, 0});
        },
        [this](XMLDocument& in) { EXPECT_TRUE(loaded.Load(in, 0)); });
    EXPECT_EQ(loaded.GetDeposit(), -777);
    EXPECT_EQ(loaded.GetIncomeTotals().at("construction"), 0);
    EXPECT_EQ(loaded.GetIncomeTotals().at("facilitysale"), 22);
    EXPECT_EQ(loaded.GetOutgoTotals().at("shop"), 55);
    EXPECT_FALSE(loaded.GetIncomeTotals().contains("building"));
    // Blocked flags go by index.
    EXPECT_EQ(loaded.GetBlockedFlags(), (std::vector<int32_t>{1, 0, 0, 0, 0}));
}

TEST_F(EcoSimSave, DamagedSizesReadOnlyTheEntriesPresent)
{
    // A size far beyond what the file holds allocates nothing; the flags that
    // do not match the accounts give way to one 0 per account.
    RoundTrip(
        [](XMLDocument& out) {
            // Claims 2147483647 entries but holds two names, two totals and two flags.
            WriteEcoSim(out, 2147483647u, {"construction", "facilitysale"}, {5, 6}, 2147483647u,
                        {1, 1});
        },
        [this](XMLDocument& in) { EXPECT_TRUE(loaded.Load(in, 0)); });
    EXPECT_EQ(loaded.GetDeposit(), -777);
    EXPECT_EQ(loaded.GetBlockedFlags(), std::vector<int32_t>(5, 0));
    // The totals 5 and 6 aren't taken over, though both names are valid accounts; the deposit is.
    EXPECT_EQ(loaded.GetIncomeTotals().at("construction"), 0);
    EXPECT_EQ(loaded.GetIncomeTotals().at("facilitysale"), 0);
}

TEST_F(EcoSimSave, ASaveWithoutTheSubtreeLeavesTheEconomyReset)
{
    // Gives loaded something to lose, so the zeros below show a reset and not an untouched
    // economy.
    loaded.Book("facilitysale", 300, 1.0f, false, false);
    RoundTrip([](XMLDocument& out) { out.OpenTag("other"); },
              [this](XMLDocument& in) { EXPECT_TRUE(loaded.Load(in, 0)); });
    EXPECT_EQ(loaded.GetDeposit(), 0);
    EXPECT_EQ(loaded.GetIncomeTotals().at("facilitysale"), 0);
    // The flags end up empty here, not as one 0 per account as after Init.
    EXPECT_TRUE(loaded.GetBlockedFlags().empty());
}
} // namespace
