/*
 * Checks what visitors are charged and when they are turned away: facility fees, the park
 * entrance, item purchases and item use. The fixture pairs one visitor with one facility and gives
 * both the variables that the economy reads. A fee is first judged against satisfaction or park
 * value, then paid from the visitor's money and booked on the facility's account. Several tests
 * change the same objects step by step, so a check often depends on the state left by the one
 * before.
 */
#include "EconomyFixtures.h"

#include "economy/EcoSimImpl.h"
#include "support/FakeParkServices.h"

namespace {
class EcoSimPrices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseFixtureRecords();
        ASSERT_TRUE(eco.Init());
        // Neutral starting values: with a satisfaction of 1 and a park value of 100, the fees used
        // below are accepted unless a test changes something.
        fakes.statistics.visitorSatisfaction = 1.0f;
        fakes.statistics.parkValue = 100.0;
        SetVariable<int32_t>(*visitor, "money", 100);
        SetVariable<int32_t>(*visitor, "moneyexpensed", 0);
        SetVariable<WString>(*visitor, "objectname", WString(u"Ann"));
        SetVariable<uint32_t>(*visitor, "attractivenesslevel", 2);
        SetVariable<int32_t>(*facility, "income", 0);
        SetVariable<String>(*facility, "accounttype", String("facilitysale"));
    }

    // A kiosk that sells "lemonade" for fee, bought in for the item's price.
    void SellLemonade(int32_t fee, size_t incomeEntries = 1)
    {
        // The lists are parallel: index 0 stands for the lemonade in each of them. Passing 0 for
        // incomeEntries leaves the income list shorter than the item list, which makes the
        // facility inconsistent on purpose.
        SetVariable<STDvector<String>>(*facility, "provideitemlist", {"lemonade"});
        SetVariable<STDvector<bool>>(*facility, "provideitemopenlist", {true});
        SetVariable<STDvector<int32_t>>(*facility, "provideitemfeelist", {fee});
        SetVariable(*facility, "provideitemincomelist", STDvector<int32_t>(incomeEntries, 0));
        SetVariable(*facility, "provideitemincometotallist", STDvector<int64_t>(1, 0));
        FakeItemTable::Item item;
        item.price = 3;
        item.maxFee = 10;
        // The key has to equal the name in provideitemlist, as that is how the offered item is
        // matched with its price.
        fakes.itemTable.records["lemonade"] = item;
    }

    // T can't be deduced from the arguments, so callers name it and must choose the type the
    // variable was set with.
    template <typename T> T Get(const GameObjectPtr& object, const char* name)
    {
        return object->GetVariable<T>(HashKeyCache::LookupOrAdd(name));
    }

    FakeParkServices fakes;
    EcoSimImpl eco;
    // The ids 1 and 2 return as plain numbers further down, in carried[1] and in the expected blog
    // line.
    GameObjectPtr visitor = MakeEconomyObject(1);
    GameObjectPtr facility = MakeEconomyObject(2);
};

TEST_F(EcoSimPrices, AFeeIsJudgedAgainstTheSatisfactionAndWrittenIntoTheBlog)
{
    SetVariable<int32_t>(*facility, "fee", 6);
    SetVariable<int32_t>(*facility, "maxfee", 10);
    SetVariable<bool>(*facility, "blog", true);
    SetVariable<STDvector<String>>(*facility, "blogtextlabellist", {});
    fakes.facilityRating.attractiveness = 1.0f;
    // The rows fit a maxfee of 10 scaled by satisfaction: at 0.5 that is 5 and a fee of 6 is too
    // much, at 0.7 it is 7 and the fee passes, at 1.4 it is 14 and the fee counts as cheap.
    const struct
    {
        float satisfaction;
        bool overpriced;
        const char* label;
    } cases[] = {
        {0.5f, true, "overpriced"}, {0.7f, false, "normalpriced"}, {1.4f, false, "underpriced"}};
    for (const auto& entry : cases)
    {
        fakes.log.Clear();
        fakes.statistics.visitorSatisfaction = entry.satisfaction;
        EXPECT_EQ(eco.IsFeeOverpriced(visitor, facility, true), entry.overpriced)
            << entry.satisfaction;
        // std::to_string prints six decimals, so 0.7 gives "0.700000" and the first three
        // characters match the logged "0.7".
        EXPECT_EQ(fakes.log.Starting("FacilityRating::AddBlogEntry"),
                  std::vector<std::string>{"FacilityRating::AddBlogEntry 2 " +
                                           std::string(entry.label) + "  Ann " +
                                           std::to_string(entry.satisfaction).substr(0, 3) + " 2"})
            << entry.satisfaction;
    }
    // A label the blog holds already is not written again.
    SetVariable<STDvector<String>>(*facility, "blogtextlabellist", {"underpriced"});
    fakes.log.Clear();
    // Satisfaction is still 1.4 from the last row, so the verdict is underpriced again, and this
    // time the label is already on the list.
    eco.IsFeeOverpriced(visitor, facility, true);
    EXPECT_TRUE(fakes.log.Starting("FacilityRating::AddBlogEntry").empty());
}

TEST_F(EcoSimPrices, EntranceFeeHasToFitBothTheParkValueAndTheVisitorsLimit)
{
    SetVariable<int32_t>(*facility, "maxfee", 50);
    // The fee may be at most half the park value: for 30, 15 passes and 16 doesn't. A worthless
    // park may still charge 1. The last row meets both bounds at once, with half of 100 and the
    // maxfee of 50.
    const struct
    {
        int32_t parkValue;
        int32_t fee;
        bool overpriced;
    } cases[] = {{30, 16, true}, {30, 15, false}, {0, 2, true}, {0, 1, false}, {100, 50, false}};
    for (const auto& entry : cases)
    {
        fakes.statistics.parkValue = entry.parkValue;
        SetVariable<int32_t>(*facility, "fee", entry.fee);
        EXPECT_EQ(eco.IsEntranceOverpriced(visitor, facility, false), entry.overpriced)
            << entry.parkValue << ' ' << entry.fee;
        // Being admitted is the exact opposite of overpriced here only because the visitor's 100
        // covers the fee in each row.
        EXPECT_EQ(eco.CanEnterPark(visitor, facility, false), !entry.overpriced);
    }
    // A blocked entrance fee account lets nobody in.
    eco.Book("", 200000, 1.0f, true, false);
    ASSERT_TRUE(eco.IsAccountBlocked("entrancefee"));
    EXPECT_FALSE(eco.CanEnterPark(visitor, facility, false));
}

TEST_F(EcoSimPrices, PayingAFeeMovesTheMoneyAndBooksIt)
{
    SetVariable<int32_t>(*facility, "fee", 6);
    SetVariable<int32_t>(*facility, "maxfee", 10);
    SetVariable<String>(*facility, "accounttype", String("entrance"));
    EXPECT_TRUE(eco.PayFacilityFee(visitor, facility));
    EXPECT_EQ(Get<int32_t>(visitor, "money"), 94);
    EXPECT_EQ(Get<int32_t>(visitor, "moneyexpensed"), 6);
    EXPECT_EQ(Get<int32_t>(facility, "income"), 6);
    EXPECT_EQ(eco.GetIncomeTotals().at("entrancefee"), 6) << "an entrance books on entrancefee";

    // One less than the fee of 6, so the price is still fair but the purse is too small.
    SetVariable<int32_t>(*visitor, "money", 5);
    EXPECT_FALSE(eco.PayFacilityFee(visitor, facility)) << "cannot afford it";
    SetVariable<bool>(*visitor, "animal", true);
    EXPECT_FALSE(eco.CanVisitFacility(visitor, facility, NeedCode(0), false));
    EXPECT_FALSE(eco.PayFacilityFee(visitor, GameObjectPtr()));
}

TEST_F(EcoSimPrices, BuyingAnItemPaysTheFeeAndTheFacilitysPurchase)
{
    SellLemonade(5);
    EXPECT_TRUE(eco.BuyItem(visitor, facility, 0));
    // The fee of 5 comes in and the purchase price of 3 goes out, which leaves 2. Both are booked
    // on facilitysale, as income and outgo, while the visitor pays just the 5.
    EXPECT_EQ(eco.GetDeposit(), 2);
    EXPECT_EQ(eco.GetIncomeTotals().at("facilitysale"), 5);
    EXPECT_EQ(eco.GetOutgoTotals().at("facilitysale"), 3);
    EXPECT_EQ(Get<int32_t>(visitor, "money"), 95);
    EXPECT_EQ(Get<STDvector<int32_t>>(facility, "provideitemincomelist"), STDvector<int32_t>{5});
    EXPECT_EQ(Get<STDvector<int64_t>>(facility, "provideitemincometotallist"),
              STDvector<int64_t>{5});
}

TEST_F(EcoSimPrices, ARefusedPurchaseChangesNothing)
{
    // The income list lacks the item: the purchase is refused before
    // anything is booked or paid.
    SellLemonade(5, 0);
    EXPECT_FALSE(eco.BuyItem(visitor, facility, 0));
    EXPECT_EQ(eco.GetDeposit(), 0);
    EXPECT_EQ(eco.GetOutgoTotals().at("facilitysale"), 0);
    EXPECT_EQ(Get<int32_t>(visitor, "money"), 100);
    EXPECT_EQ(Get<int32_t>(facility, "income"), 0);

    // Restores a complete income list, so the next refusal is due to the closed offer and not to
    // the missing entry.
    SellLemonade(5);
    SetVariable<STDvector<bool>>(*facility, "provideitemopenlist", {false});
    EXPECT_FALSE(eco.BuyItem(visitor, facility, 0)) << "not on offer";
    EXPECT_FALSE(eco.BuyItem(visitor, facility, 7)) << "no such item";
    EXPECT_EQ(eco.GetDeposit(), 0);
}

TEST_F(EcoSimPrices, ItemUseFollowsTheVisitorsStateAndWhatItCarries)
{
    SellLemonade(5);
    // A reference, so the changes below alter the very entry that the economy looks up.
    FakeItemTable::Item& item = fakes.itemTable.records["lemonade"];
    item.name = u"Lemonade";
    item.folder = u"food";
    EXPECT_TRUE(eco.CanUseItem(visitor, facility, 0, NeedCode(0)));
    EXPECT_FALSE(eco.CanUseItem(visitor, facility, 0, NeedCode(37))) << "serves no drink need";

    // Carried items are kept by visitor id and matched by name and folder together, which is why
    // both were filled in above.
    fakes.visitorItems.carried[1].insert({u"Lemonade", u"food"});
    EXPECT_FALSE(eco.CanUseItem(visitor, facility, 0, NeedCode(0))) << "carries one already";
    // Must be emptied again, or the later refusals would prove nothing about their own conditions.
    fakes.visitorItems.carried.clear();

    item.roofing = true;
    EXPECT_FALSE(eco.CanUseItem(visitor, facility, 0, NeedCode(0)));
    // A roofing item is usable only while visitors need a roof; the flag on the item alone led to
    // the refusal above.
    fakes.visitorItems.needsRoofing = true;
    EXPECT_TRUE(eco.CanUseItem(visitor, facility, 0, NeedCode(0)));

    item.roofing = false;
    item.warming = true;
    // The temperature value by itself doesn't make the visitor cold; the lowtemperature flag set
    // next does.
    SetVariable<float>(*visitor, "sattemperature", 0.5f);
    EXPECT_FALSE(eco.CanUseItem(visitor, facility, 0, NeedCode(0))) << "not cold";
    SetVariable<bool>(*visitor, "lowtemperature", true);
    EXPECT_TRUE(eco.CanUseItem(visitor, facility, 0, NeedCode(0)));

    // The visitor's attractivenesslevel is 2 from SetUp, so an item rated 1 is refused. Resetting
    // the value afterwards lifts the demand altogether.
    item.attractiveness = 1.0f;
    EXPECT_FALSE(eco.CanUseItem(visitor, facility, 0, NeedCode(0))) << "below the visitor's level";

    item.attractiveness.reset();
    item.visitor = true;
    SetVariable<String>(*visitor, "cast", String("cast\\Kid.nif"));
    EXPECT_FALSE(eco.CanUseItem(visitor, facility, 0, NeedCode(0))) << "made for another cast";
    // The copy differs from the lemonade only in its key. Its prefix matches the cast file Kid.nif
    // in lower case, and that makes it usable for this visitor.
    fakes.itemTable.records["kid_lemonade"] = item;
    SetVariable<STDvector<String>>(*facility, "provideitemlist", {"kid_lemonade"});
    EXPECT_TRUE(eco.CanUseItem(visitor, facility, 0, NeedCode(0)));
}
} // namespace
