/*
 * Checks how the marketplace controller builds its items from the records, prices objects and
 * changes the offers with each Update. Update works on the market object's offer and sale lists,
 * while the item counts feed the price. Supply and removal involve chance, so most step tests loop
 * many times and check limits or things that must not change. The last test instead fixes the seed
 * and compares two whole runs.
 */
#include "MarketFixture.h"

#include "economy/Statistic.h"

#include <sstream>

namespace {
class MarketplaceControllerTest : public MarketFixture
{
};

TEST_F(MarketplaceControllerTest, ItemsComeFromTheAnimalAndStaffRecords)
{
    // Items are keyed by folder and record name. The lookups with at() throw for a missing key,
    // which fails the test.
    const auto& items = controller->GetItems();
    EXPECT_FALSE(items.contains(u"animalmarket/statue")) << "animal = 0";
    EXPECT_FALSE(items.contains(u"animals/pony")) << "neither flag";
    const MarketItem& foal = items.at(kFoalKey);
    EXPECT_EQ(foal.kind, MarketItem::kAnimal);
    EXPECT_EQ(foal.kindName, "horse");
    EXPECT_EQ(foal.maxPrice, 1000);
    EXPECT_EQ(foal.minParkLevel, 1);
    EXPECT_EQ(items.at(u"animalmarket/herd").maxVolume, 5) << "min volume above max wins";
    EXPECT_EQ(items.at(u"animalmarket/bighorn").maxVolume, 255);
    EXPECT_EQ(items.at(u"animalmarket/bighorn").minParkLevel, 3);
    EXPECT_EQ(items.at(u"staffmarket/groom").kind, MarketItem::kStaff);
    EXPECT_EQ(controller->GetChanceRemove(), MarketplaceController::kDefaultChanceRemove);
}

TEST_F(MarketplaceControllerTest, PricesFollowSupplyAndTheAnimalsState)
{
    const GameObjectPtr foal = Create(u"foal", u"animalmarket");
    struct Case
    {
        uint32_t count;
        int64_t gestation;
        bool sterile;
        int32_t price;
    };
    // The foal costs 1000 with one offer and 200 at its maximum volume of 5, falling by 200 for
    // each offer between: 1000 - 2 * 200 = 600 for three. A gestation count of 7 doubles that to
    // 1200 and being sterile halves it to 300; when both hold, only the doubling counts.
    const Case cases[] = {{1, -1, false, 1000}, {3, -1, false, 600}, {5, -1, false, 200},
                          {3, 7, false, 1200},  {3, -1, true, 300},  {3, 7, true, 1200}};
    // A reference into the controller: writing the count here stands in for real offers, and
    // GetPrice sees it at once.
    MarketItem& item = controller->GetItem(kFoalKey);
    for (const Case& entry : cases)
    {
        item.count = entry.count;
        SetVariable<int64_t>(*foal, "gestationcount", entry.gestation);
        SetVariable<bool>(*foal, "sterile", entry.sterile);
        EXPECT_EQ(controller->GetPrice(*foal, false, 1.0f), entry.price)
            << "count " << entry.count << " gestation " << entry.gestation;
    }
    // One more counts the object as an offer too: 2 of 5, then 5 of 5.
    SetVariable<int64_t>(*foal, "gestationcount", -1);
    SetVariable<bool>(*foal, "sterile", false);
    item.count = 1;
    EXPECT_EQ(controller->GetPrice(*foal, true, 1.0f), 800);
    // The last argument scales the result: half of the 800 above.
    EXPECT_EQ(controller->GetPrice(*foal, true, 0.5f), 400);
    item.count = 4;
    EXPECT_EQ(controller->GetPrice(*foal, true, 1.0f), 200);
    item.count = 5;
    EXPECT_EQ(controller->GetPrice(*foal, true, 1.0f), 200) << "n at max volume: the min price";
}

TEST_F(MarketplaceControllerTest, MarketStepsSupplyUpToTheMinimumOneAtATime)
{
    // One step adds at most one offer to each item that is short of its minimum, so both kinds
    // stand at one.
    controller->Update(market);
    EXPECT_EQ(CountOffers(u"foal"), 1u);
    EXPECT_EQ(CountOffers(u"herd"), 1u);
    EXPECT_EQ(CountOffers(u"bighorn"), 0u) << "park level 1 is below 3";
    EXPECT_TRUE(Changed());
    const GameObjectPtr foal = Find(Offers().front());
    EXPECT_FALSE(foal->GetVariable<bool>(ACTIVE));
    EXPECT_EQ(foal->GetVariable<int32_t>(SALEPRICE), 1000);

    Changed() = false;
    fakes.statistics.parkLevel = 3;
    // From here only limits are checked, because a step can also remove offers at random.
    for (int step = 0; step < 6; ++step)
    {
        controller->Update(market);
    }
    EXPECT_GE(CountOffers(u"foal"), 2u);
    EXPECT_GE(CountOffers(u"bighorn"), 1u);
    EXPECT_LE(CountOffers(u"herd"), 5u);
}

TEST_F(MarketplaceControllerTest, AResetParkSuppliesAndRemovesNothing)
{
    controller->Update(market);
    const STDvector<uint32_t> before = Offers();
    // Without any offers the comparison at the end would hold trivially.
    ASSERT_FALSE(before.empty());
    // With both kinds switched off the market stands still as a whole: offers are neither added
    // nor, over 40 steps, removed.
    fakes.levelSettings.market.animalsEnabled = false;
    fakes.levelSettings.market.staffEnabled = false;
    Changed() = false;
    for (int step = 0; step < 40; ++step)
    {
        controller->Update(market);
    }
    EXPECT_EQ(Offers(), before);
    EXPECT_FALSE(Changed());
}

TEST_F(MarketplaceControllerTest, MarkedOffersAreNeverRemovedAtRandom)
{
    const GameObjectPtr kept = Create(u"herd", u"animalmarket");
    // A marker on the object is what protects the offer; 60 steps give the random removal ample
    // chances to take it.
    SetVariable<WString>(*kept, "objectmarker", WString(u"quest"));
    ASSERT_TRUE(MarketplaceController::AddOffer(kept));
    for (int step = 0; step < 60; ++step)
    {
        controller->Update(market);
    }
    EXPECT_TRUE(MarketplaceController::IsOffered(kept->id));
}

TEST_F(MarketplaceControllerTest, SaleOffersComeWithTheOutflowAndStay)
{
    const GameObjectPtr mine = Create(u"foal", u"animalmarket");
    Sales().push_back(mine->id);
    // An id without an object must do no harm to the steps, and it is not weeded out either: the
    // list still has two entries at the end.
    Sales().push_back(987654) /* gone */;
    int32_t& offer = mine->GetVariable<int32_t>(SALEOFFER);
    ASSERT_EQ(offer, -1);
    // Keeps the market from supplying foals, so the price of the sale offer can be foretold.
    fakes.levelSettings.market.animalsEnabled = false;
    // The offer comes at random, so the loop ends with the first one and gives up after 200 steps.
    // It watches a reference to the variable inside the object.
    for (int step = 0; step < 200 && offer < 0; ++step)
    {
        controller->Update(market);
    }
    // No offers of the foal: one more makes one, priced as scarce.
    EXPECT_EQ(offer, 1000);
    // No price the market works out for a foal is as low as 5, so any new offer would show.
    offer = 5;
    for (int step = 0; step < 50; ++step)
    {
        controller->Update(market);
    }
    EXPECT_EQ(offer, 5) << "kept until an offer of its kind is supplied";
    EXPECT_EQ(Sales().size(), 2u);
}

// 90 game days of market steps, bookings and statistics from one seed, as
// text: every offer with its price, age and salary, the sale list, the
// deposit and the month records.
std::string RunNinetyDays(MarketplaceController& controller, const GameObjectPtr& market)
{
    // The seed must be set before anything draws; the market steps below take their chances from
    // this generator.
    MTRAND().Seed(2024);
    Statistic statistic;
    GLOBALDATE().SetDate(1, 1, 1);
    statistic.Reset();
    for (int day = 1; day <= 90; ++day)
    {
        for (int64_t tick = 0; tick < GLOBALDATE().GetTicksPerDay(); ++tick)
        {
            controller.Update(market);
        }
        // The month is closed on days 30, 60 and 90, ahead of that day's own updates. The order
        // belongs to the state being compared.
        if (day % 30 == 0)
        {
            statistic.UpdateMonth(false);
        }
        PARKSERVICES().ecoSim->UpdateDay();
        statistic.UpdateDay();
        if (day % 7 == 0 && !market->GetVariable<STDvector<uint32_t>>(INVENTORYLIST).empty())
        {
            // The id is copied first because Buy takes it off the offer list. It then goes on the
            // sale list, so that the run covers sale offers as well.
            const uint32_t id = market->GetVariable<STDvector<uint32_t>>(INVENTORYLIST).front();
            MarketplaceController::Buy(market->id, id);
            market->GetVariable<STDvector<uint32_t>>(SELLLIST).push_back(id);
        }
    }
    std::ostringstream text;
    for (const uint32_t id : market->GetVariable<STDvector<uint32_t>>(INVENTORYLIST))
    {
        const GameObjectPtr offer = GAMEOBJECTMANAGER().FindObject(id);
        const int32_t* price = offer->FindVariableQuiet<int32_t>(SALEPRICE);
        const int64_t* age = offer->FindVariableQuiet<int64_t>(LIFECOUNT);
        // Not every offer has a price or a life count; a missing one is written as -1 so that each
        // line keeps its form.
        text << id << ' ' << WideToNarrow(offer->recordName) << ' ' << (price ? *price : -1) << ' '
             << (age ? *age : -1) << '\n';
    }
    for (const uint32_t id : market->GetVariable<STDvector<uint32_t>>(SELLLIST))
    {
        text << "sale " << id << ' '
             << GAMEOBJECTMANAGER().FindObject(id)->GetVariable<int32_t>(SALEOFFER) << '\n';
    }
    text << "deposit " << PARKSERVICES().ecoSim->GetDeposit() << '\n';
    for (uint32_t month = 0; month < statistic.GetMonthCount(); ++month)
    {
        text << "month " << statistic.GetMonthData(month).outgo << ' '
             << statistic.GetMonthData(month).moneyAccount << '\n';
    }
    return text.str();
}

TEST_F(MarketplaceControllerTest, NinetyDaysFromOneSeedGiveOneStateTwice)
{
    const std::string first = RunNinetyDays(*controller, market);
    // Two runs in which nothing happened would be equal too, so offers and sales must appear in
    // the text.
    EXPECT_NE(first.find("foal"), std::string::npos);
    EXPECT_NE(first.find("sale"), std::string::npos);

    // The same park again: the objects, the market object and the bank anew.
    const uint32_t oldMarket = market->id;
    GAMEOBJECTMANAGER().RemoveAllObjects();
    bank.Init();
    market = Create(u"market", u"misc");
    // The texts contain ids and must match, so numbering has to start over and the new market may
    // bear the old id. Removing after adding could then drop the new market.
    controller->RemoveObjectById(oldMarket);
    controller->AddObjectById(market->id);
    const std::string second = RunNinetyDays(*controller, market);
    EXPECT_EQ(first, second);
}
} // namespace
