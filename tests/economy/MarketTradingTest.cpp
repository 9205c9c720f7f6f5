/*
 * Exercises the marketplace's static trading calls and its preparation of animals and staff before
 * they go on offer. The trading tests run against the market, bank, fakes and item counts of
 * MarketFixture, and compare the offer list, the sale list and the deposit before and after a
 * call. Changed() is a flag that stays set, so a test clears it before the step it wants to watch.
 * The preparation tests call PrepareAnimal and PrepareStaff directly on new objects; as those draw
 * at random, the tests repeat them and check ranges instead of single values.
 */
#include "MarketFixture.h"

#include "ai/codes/NeedCodes.h"

namespace {
class MarketTradingTest : public MarketFixture
{
protected:
    // An offer of the foal record, priced by the market.
    GameObjectPtr PutFoal()
    {
        // EXPECT is used because ASSERT needs a function that returns void. A new offer is
        // appended, so the back of the list is the foal just put there.
        EXPECT_TRUE(MarketplaceController::PutOffers(u"foal", u"animalmarket", 1, true));
        return Find(Offers().back());
    }
};

TEST_F(MarketTradingTest, BuyingBooksTheSalePriceAndActivatesTheOffer)
{
    const GameObjectPtr foal = PutFoal();
    SetVariable<String>(*foal, "accounttype", String("construction"));
    // The price is read before the purchase, and the ASSERT pins it at 1000 because the deposits
    // below are chosen around that number.
    const int32_t price = foal->GetVariable<int32_t>(SALEPRICE);
    ASSERT_EQ(price, 1000);
    const GameObjectPtr stranger = Create(u"foal", u"animalmarket");
    EXPECT_FALSE(MarketplaceController::Buy(market->id, stranger->id)) << "not on offer";
    EXPECT_FALSE(MarketplaceController::Buy(0, foal->id));

    // With a negative deposit the purchase fails as a whole: the offer stays inactive and the
    // deposit keeps its -5000.
    bank.SetDeposit(-5000);
    EXPECT_FALSE(MarketplaceController::Buy(market->id, foal->id)) << "account blocked";
    EXPECT_FALSE(foal->GetVariable<bool>(ACTIVE));
    EXPECT_EQ(bank.GetDeposit(), -5000);

    // The same offer can still be bought after the refusal: 5000 - 1000 leaves 4000, the foal
    // becomes active and it leaves the offer list.
    bank.SetDeposit(5000);
    EXPECT_TRUE(MarketplaceController::Buy(market->id, foal->id));
    EXPECT_EQ(bank.GetDeposit(), 4000);
    EXPECT_TRUE(foal->GetVariable<bool>(ACTIVE));
    EXPECT_FALSE(MarketplaceController::IsOffered(foal->id));
}

TEST_F(MarketTradingTest, ASaleEarnsTheOfferOnceAndCannotBeUndone)
{
    const GameObjectPtr mine = Create(u"foal", u"animalmarket");
    // The id is kept apart from the object because the checks after the sale look for it in the
    // manager, where it must be gone.
    const uint32_t id = mine->id;
    Sales().push_back(id);
    bank.SetDeposit(0);
    // Each refusal has one cause only: first there is an offer of 700 but disposal is off, then
    // disposal is on but the offer is -1, which stands for no offer.
    fakes.levelSettings.market.disposalEnabled = false;
    mine->GetVariable<int32_t>(SALEOFFER) = 700;
    EXPECT_FALSE(MarketplaceController::Sell(mine)) << "disposal off";
    fakes.levelSettings.market.disposalEnabled = true;
    mine->GetVariable<int32_t>(SALEOFFER) = -1;
    EXPECT_FALSE(MarketplaceController::Sell(mine)) << "no offer";
    EXPECT_EQ(bank.GetDeposit(), 0);

    mine->GetVariable<int32_t>(SALEOFFER) = 700;
    // Log and flag are cleared last, so that what they hold afterwards comes from the successful
    // sale alone and not from the setup or the refused calls.
    fakes.log.Clear();
    Changed() = false;
    EXPECT_TRUE(MarketplaceController::Sell(mine));
    EXPECT_EQ(bank.GetDeposit(), 700);
    EXPECT_FALSE(Find(id));
    EXPECT_TRUE(Sales().empty()) << "the sold id leaves the sale list";
    EXPECT_TRUE(fakes.log.Starting("UndoSystem::RecordRemoval").empty())
        << "an undo of the open build step would give the animal back";
    EXPECT_EQ(CountOffers(u"foal"), 1u) << "the market offers one of its kind again";
    EXPECT_TRUE(Changed());
}

TEST_F(MarketTradingTest, WithdrawingFromSaleClearsTheOffer)
{
    const GameObjectPtr mine = Create(u"foal", u"animalmarket");
    Sales().push_back(mine->id);
    mine->GetVariable<int32_t>(SALEOFFER) = 300;
    // An id that is not on the list counts as withdrawn and gives true, while id 0 gives false.
    // The result therefore doesn't tell whether a sale entry was there.
    EXPECT_TRUE(MarketplaceController::WithdrawSale(mine->id + 100)) << "not on the list";
    EXPECT_FALSE(MarketplaceController::WithdrawSale(0));
    Changed() = false;
    EXPECT_TRUE(MarketplaceController::WithdrawSale(mine->id));
    // Withdrawing puts the offer back to -1, the value that Sell refuses, and leaves the animal
    // itself in place.
    EXPECT_EQ(mine->GetVariable<int32_t>(SALEOFFER), -1);
    EXPECT_TRUE(Sales().empty());
    EXPECT_TRUE(Changed());
}

TEST_F(MarketTradingTest, QuestOffersArePutTakenAwayAndCleared)
{
    EXPECT_FALSE(MarketplaceController::PutOffers(u"foal", u"animalmarket", 0, true));
    // The last argument decides about the maximum volume, which is 5 for the foal. With false,
    // five offers fit and a sixth is refused without touching the changed flag; with true the
    // limit is passed, so 5 + 2 gives the 7 counted below.
    EXPECT_TRUE(MarketplaceController::PutOffers(u"foal", u"animalmarket", 5, false));
    Changed() = false;
    EXPECT_FALSE(MarketplaceController::PutOffers(u"foal", u"animalmarket", 1, false))
        << "the item is at its max volume";
    EXPECT_FALSE(Changed());
    EXPECT_TRUE(MarketplaceController::PutOffers(u"foal", u"animalmarket", 2, true));
    EXPECT_TRUE(MarketplaceController::PutOffers(u"herd", u"animalmarket", 1, true));
    EXPECT_EQ(CountOffers(u"foal"), 7u);
    for (const uint32_t id : Offers())
    {
        EXPECT_FALSE(Find(id)->GetVariable<bool>(ACTIVE)) << id;
    }

    // The list starts with an id that is no offer, to show that GetOffers keeps what is there: 1 +
    // 7 foals + 1 herd = 9.
    STDvector<uint32_t> animals{4242};
    EXPECT_TRUE(MarketplaceController::GetOffers(animals, ANIMAL));
    EXPECT_EQ(animals.size(), 9u) << "a filter appends";

    // The result is the number of offers taken away. The item's count must fall to 0 along with
    // them, since prices and supply are worked out from it; the herd offer is of another record
    // and stays.
    EXPECT_EQ(MarketplaceController::TakeAwayOffers(u"foal", u"animalmarket"), 7);
    EXPECT_EQ(CountOffers(u"foal"), 0u);
    EXPECT_EQ(controller->GetItem(kFoalKey).count, 0u);
    EXPECT_EQ(CountOffers(u"herd"), 1u);

    MarketplaceController::ClearOffers();
    EXPECT_TRUE(Offers().empty());
    // The log was not cleared in this test, so this covers both TakeAwayOffers and ClearOffers:
    // neither may record a removal for undo.
    EXPECT_TRUE(fakes.log.Starting("UndoSystem::RecordRemoval").empty());
}

TEST_F(MarketTradingTest, WithoutAMarketEveryOperationFails)
{
    // Taking the market's id from the controller is enough to make the static calls fail, each
    // with its own empty answer: false, or 0 for the number taken away.
    controller->RemoveObjectById(market->id);
    STDvector<uint32_t> ids;
    EXPECT_FALSE(MarketplaceController::GetOffers(ids, HashKey()));
    EXPECT_FALSE(MarketplaceController::PutOffers(u"foal", u"animalmarket", 1, true));
    EXPECT_EQ(MarketplaceController::TakeAwayOffers(u"foal", u"animalmarket"), 0);
    EXPECT_FALSE(MarketplaceController::AddOffer(Create(u"foal", u"animalmarket")));

    // Counted only now because the AddOffer check above has created a foal of its own, which must
    // not be mistaken for the new market object.
    const size_t objects = GAMEOBJECTMANAGER().GetObjectCount();
    MarketplaceController::EnsureMarketObject();
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), objects + 1) << "a new market object";
}

class MarketPreparationTest : public MarketFixture
{
protected:
    // Need() reads the key and name tables of NeedCodes, so they are built before a test body runs
    // and released after it.
    MarketPreparationTest() { NeedCodes::Build(); }
    ~MarketPreparationTest() override { NeedCodes::Release(); }

    // Gives write access to a need and adds it at 0 when the object lacks it. A call can thus
    // change what kind of animal the object is, as with need 34 below. The name put together here
    // must hash to the same key, or the final lookup would miss the variable just added.
    static float& Need(GameObject& object, int32_t code)
    {
        const HashKey key = NeedCodes::NeedKey[code];
        if (!object.HasVariable<float>(key))
        {
            object.AddVariable<float>(String("need") + NeedCodes::Name[code], 0.0f);
        }
        return object.GetVariable<float>(key);
    }
    static int64_t AgeInMonths(GameObject& animal)
    {
        // The life count is in ticks and a month has 30 days. The division drops the part of a
        // month already begun, so the limits below are whole months.
        return animal.GetVariable<int64_t>(LIFECOUNT) / (30 * GLOBALDATE().GetTicksPerDay());
    }
};

TEST_F(MarketPreparationTest, AnimalsGetAnAgeInTheirRangeAndRandomNeeds)
{
    struct Case
    {
        int32_t puberty;
        int32_t death;
        bool breeds;
        int64_t low;
        int64_t high;
    };
    // Breeders: from puberty up to 90 % of the lifespan; others below 90 % of
    // puberty; an empty range gives its lower end.
    const Case cases[] = {
        {2, 10, true, 24, 107}, {2, 10, false, 0, 20}, {0, 0, false, 0, 0}, {5, 2, true, 60, 60}};
    // Puberty and death are given in years. For {2, 10, true} the age runs from 24 months to below
    // 0.9 * 120 = 108, so 107 at most. For {5, 2, true} the lower end of 60 lies above the upper
    // one of 21.6, which leaves 60.
    for (const Case& entry : cases)
    {
        // Age and needs are random, so one draw could meet the limits by chance; twenty make a
        // wrong range likely to show.
        for (int draw = 0; draw < 20; ++draw)
        {
            const GameObjectPtr foal = Create(u"foal", u"animalmarket");
            SetVariable<int32_t>(*foal, "agepubescence", entry.puberty);
            SetVariable<int32_t>(*foal, "agedead", entry.death);
            if (entry.breeds)
            {
                // Having need 34 is what makes the animal a breeder in these cases. Its 0.25 lies
                // below the drawn range of 0.3 to 1.0, so a draw would be noticed.
                Need(*foal, 34) = 0.25f;
            }
            // Zero lies outside the expected results, so the checks below fail if PrepareAnimal
            // leaves these needs alone.
            Need(*foal, 10) = 0.0f;
            Need(*foal, 54) = 0.0f;
            ASSERT_TRUE(MarketplaceController::PrepareAnimal(foal));
            const int64_t age = AgeInMonths(*foal);
            EXPECT_GE(age, entry.low) << entry.puberty << ' ' << entry.death;
            EXPECT_LE(age, entry.high) << entry.puberty << ' ' << entry.death;
            EXPECT_GE(Need(*foal, 10), 0.3f);
            EXPECT_LT(Need(*foal, 10), 1.0f);
            EXPECT_EQ(Need(*foal, 54), 1.0f) << "weaned: full milk need";
            if (entry.breeds)
            {
                EXPECT_EQ(Need(*foal, 34), 0.25f) << "copulate is never drawn";
            }
        }
    }
    EXPECT_FALSE(MarketplaceController::PrepareAnimal(GameObjectPtr()));
}

TEST_F(MarketPreparationTest, ASucklingAnimalIsFed)
{
    const GameObjectPtr foal = Create(u"foal", u"animalmarket");
    // Puberty at 1 year and no need 34 keep the drawn age below 0.9 * 12 = 10.8 months. The test
    // relies on a lactation duration of 100 covering every such age.
    SetVariable<int32_t>(*foal, "agepubescence", 1);
    SetVariable<int32_t>(*foal, "durationlactation", 100);
    for (const int32_t code : {17, 36, 37, 60, 54})
    {
        Need(*foal, code) = 0.0f;
    }
    ASSERT_TRUE(MarketplaceController::PrepareAnimal(foal));
    // A suckling animal has these four needs filled to exactly 1, while need 54 stays below it.
    // For the weaned animals of the test above it is the other way round: 54 is full.
    for (const int32_t code : {17, 36, 37, 60})
    {
        EXPECT_EQ(Need(*foal, code), 1.0f) << code;
    }
    EXPECT_LT(Need(*foal, 54), 1.0f);
}

TEST_F(MarketPreparationTest, TexturesAreDrawnFromTheList)
{
    struct Case
    {
        STDvector<String> textures;
        bool hasDefault;
        int32_t low;
        int32_t high;
    };
    // With a default texture the index is drawn from the list, 0 to 2 for three textures. Without
    // one, -1 is a possible result too. A single texture that has a default leaves nothing to
    // draw.
    const Case cases[] = {{{"brown"}, true, 7, 7},
                          {{"brown"}, false, -1, 0},
                          {{"brown", "white", "black"}, true, 0, 2},
                          {{"brown", "white"}, false, -1, 1}};
    for (const Case& entry : cases)
    {
        const GameObjectPtr foal = Create(u"foal", u"animalmarket");
        SetVariable<STDvector<String>>(*foal, "texturelist", entry.textures);
        if (entry.hasDefault)
        {
            SetVariable<String>(*foal, "defaulttexture", String("brown"));
        }
        // No list here has an index 7, so a 7 that survives proves that the index was not written,
        // as the first case expects.
        SetVariable<int32_t>(*foal, "textureindex", 7);
        ASSERT_TRUE(MarketplaceController::PrepareAnimal(foal));
        const int32_t index = foal->GetVariable<int32_t>(TEXTUREINDEX);
        EXPECT_GE(index, entry.low) << entry.textures.size() << entry.hasDefault;
        EXPECT_LE(index, entry.high) << entry.textures.size() << entry.hasDefault;
    }
}

TEST_F(MarketPreparationTest, StaffSalariesAreRoundedDown)
{
    // An item left at its defaults adds no variation, so the salary depends on the base alone.
    const MarketItem fixed;
    struct Case
    {
        int32_t base;
        int32_t salary;
    };
    // The rounding step grows with the salary: 47 stays as it is, 73 and 99 drop to a multiple of
    // 5 (70 and 95), and 128 drops to a multiple of 10 (120).
    for (const Case& entry : {Case{47, 47}, Case{73, 70}, Case{128, 120}, Case{99, 95}})
    {
        const GameObjectPtr groom = Create(u"groom", u"staffmarket");
        SetVariable<int32_t>(*groom, "basesalary", entry.base);
        SetVariable<int32_t>(*groom, "salary", 0);
        ASSERT_TRUE(MarketplaceController::PrepareStaff(groom, fixed));
        EXPECT_EQ(groom->GetVariable<int32_t>(SALARY), entry.salary) << entry.base;
    }
    // The groom's own item does vary the salary: a base of 100 may end up 20 % lower or higher,
    // still in steps of 5. The salary starts at 0, which the range check would reject.
    const MarketItem& varied = controller->GetItem(u"staffmarket/groom");
    for (int draw = 0; draw < 20; ++draw)
    {
        const GameObjectPtr groom = Create(u"groom", u"staffmarket");
        SetVariable<int32_t>(*groom, "basesalary", 100);
        SetVariable<int32_t>(*groom, "salary", 0);
        ASSERT_TRUE(MarketplaceController::PrepareStaff(groom, varied));
        const int32_t salary = groom->GetVariable<int32_t>(SALARY);
        EXPECT_TRUE(salary >= 80 && salary <= 120 && salary % 5 == 0) << salary;
    }
}
} // namespace
