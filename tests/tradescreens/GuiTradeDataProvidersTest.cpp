/*
 * Checks the three item providers behind the trade menus: buying from the market's offers, selling
 * to customers and using the avatar's inventory. Tests put objects into the market's lists or the
 * avatar's inventory, ask a provider for its records and then activate, confirm or execute one of
 * them. A record leads back to its object through the id at the end of its name. Results are read
 * from the bank deposit, the carried actor, the market lists and the log of the fakes, all of
 * which start afresh with each test.
 */
#include "TradeScreenFixture.h"
#include "ai/AISystemImpl.h"
#include "ai/controllers/AIController.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "controllers/AppAI.h"
#include "core/StringConvert.h"
#include "economy/EcoSimImpl.h"
#include "economy/market/MarketplaceController.h"
#include "objects/Keywords.h"
#include "platform/win32/Utf.h"
#include "quest/QuestGameFakes.h"
#include "support/FakeBuildModeServices.h"
#include "support/FakeParkServices.h"
#include "support/InstalledBank.h"
#include "support/InstalledService.h"
#include "tradescreens/trade/GuiInventoryData.h"
#include "tradescreens/trade/GuiTradeShopBuyData.h"
#include "tradescreens/trade/GuiTradeShopSellData.h"

#include <algorithm>
#include <optional>

namespace {

// A market controller serving a market object with empty offer and sale lists, the texts
// of the trade boxes, and the build-mode and park fakes the providers reach.
class TradeDataProvidersTest : public tradetest::TradeScreenTest
{
protected:
    void SetUp() override
    {
        TradeScreenTest::SetUp();
        WriteDescribedTexts("messagebox\ttextsellanimal\tSell <value> for <value>?\t\n"
                            "messagebox\tcaptionsellanimal\tSale\t\n"
                            "messagebox\ttextmoneygift\tYou got <value>.\t\n"
                            "messagebox\tcaptionmoneygift\tGift\t\n"
                            "messagebox\ttextuseitemnotpossible\tNot here.\t\n"
                            "messagebox\tcaptionuseitemnotpossible\tSorry\t\n");
        // The services keep plain pointers to members of this fixture, so TearDown has to drop
        // them before the members are destroyed.
        BUILDMODESERVICES().tradeShopInfo = &info;
        BUILDMODESERVICES().focus = &focus;
        QUESTSERVICES().missions = &missions;
        park.levelSettings.market = {true, true, true, 1.0f};
        park.statistics.parkLevel = 2;
        controller = new MarketplaceController();
        // This reference belongs to the test and is given back in TearDown, ahead of the AI
        // system's destruction.
        controller->IncRefCount();
        market = Live(u"misc", u"market");
        market->AddVariable<STDvector<uint32_t>>("inventorylist", {});
        market->AddVariable<STDvector<uint32_t>>("selllist", {});
        market->AddVariable<bool>("marketchanged", false);
        controller->AddObjectById(market->id);
        bank.SetDeposit(10000);
    }
    void TearDown() override
    {
        controller->DecRefCount();
        Singleton<AISystemImpl>::Destroy();
        QUESTSERVICES().missions = nullptr;
        // Assigning a default record drops the links to info and focus together.
        BUILDMODESERVICES() = BuildModeServices();
        TradeScreenTest::TearDown();
    }

    // A live object of the record with the flags set, listed as the market's offer or
    // customers' offer when asked.
    GameObjectPtr Object(std::u16string_view folder, std::u16string_view record,
                         std::initializer_list<std::string_view> flags)
    {
        // The defaults are set before the flags, so a flag named by the caller, even "active",
        // wins over them.
        GameObjectPtr object = Live(folder, record);
        Set(*object, "active", false);
        Set(*object, "objectname", WString());
        for (const std::string_view flag : flags)
        {
            Set(*object, flag, true);
        }
        return object;
    }
    // Puts an object on the market's offer list at a price of 300. The folder is "animal" for
    // staff as well; the flags decide which category an offer falls into.
    GameObjectPtr Offer(std::u16string_view record, std::initializer_list<std::string_view> flags)
    {
        GameObjectPtr object = Object(u"animal", record, flags);
        Set(*object, "saleprice", int32_t{300});
        // GetVariable gives access to the stored list itself, so the push changes the market's
        // offers in place.
        market->GetVariable<STDvector<uint32_t>>(INVENTORYLIST).push_back(object->id);
        return object;
    }
    // Builds the name the providers parse: folder, slash, record, colon and id, as in
    // animal/lion:12.
    static BuildItemRecord RecordOf(const GameObjectPtr& object)
    {
        BuildItemRecord record;
        record.name = object->folderName + u"/" + object->recordName + u":" + ToWString(object->id);
        return record;
    }
    // The category must be set before the items are fetched; an empty one lets all types through.
    // The set of categories that GetItems also takes is dropped.
    std::vector<BuildItemRecord> Items(GuiBuildoptionsDataProvider& provider,
                                       const WString& category = WString())
    {
        provider.SetCategory(category, false, false);
        std::vector<BuildItemRecord> items;
        std::set<WString> categories;
        provider.GetItems(items, categories, String(), StringList());
        return items;
    }
    // Selects and activates the offer as the menu would, and checks on each call that the list is
    // reported as changed exactly when something was bought.
    bool Buy(const GameObjectPtr& offer)
    {
        buyer.SelectItem(RecordOf(offer));
        bool listChanged = false;
        const bool bought = buyer.ActivateItem(RecordOf(offer), listChanged);
        EXPECT_EQ(listChanged, bought);
        return bought;
    }

    FakeParkServices park;
    InstalledBank bank;
    // Made anew where a test needs build mode with nothing carried.
    std::optional<InstalledService<BuildSystemImpl, &ParkServices::build>> build{std::in_place};
    FakeTradeShopInfo info;
    FakeBuildFocus focus;
    // Writes into the log of park, so park has to stay declared above it.
    FakeMissions missions{park.log};
    MarketplaceController* controller = nullptr;
    GameObjectPtr market;
    // The providers are constructed with the fixture, before SetUp installs the services they use.
    GuiTradeShopBuyData buyer;
    GuiTradeShopSellData seller;
    GuiInventoryData inventory;
};

TEST_F(TradeDataProvidersTest, ReadsTheObjectIdAfterTheLastColon)
{
    // An id of 0 means none, and each malformed name ends there. The a:b case shows that the last
    // colon counts, not the first. 4294967295 is the largest 32-bit value and is still read, while
    // one more gives 0; the 20-digit number does not fit 64 bits either.
    const struct
    {
        const char16_t* name;
        uint32_t id;
    } cases[] = {
        {u"animal/lion:12", 12},
        {u"a:b/lion:7", 7},
        {u"animal/lion", 0},
        {u"animal/lion:", 0},
        {u"animal/lion:0", 0},
        {u"animal/lion:12x", 0},
        {u"animal/lion:4294967295", 0xFFFFFFFFu},
        {u"animal/lion:4294967296", 0},
        {u"animal/lion:99999999999999999999", 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GuiTradeDataProvider::ReadObjectId(c.name), c.id)
            << platform::Utf16ToUtf8(c.name);
    }
}

TEST_F(TradeDataProvidersTest, BuyListFiltersByTypeAndLocksAnimalsAboveTheParkLevel)
{
    const GameObjectPtr lion = Offer(u"lion", {"animal", "actor"});
    Set(*lion, "attractiveness", 3.0f);
    Set(*lion, "sex", int16_t{1});
    Set(*lion, "buildindex", uint32_t{4});
    const GameObjectPtr cat = Offer(u"cat", {"animal", "actor"});
    Set(*cat, "attractiveness", 2.0f);
    const GameObjectPtr vet = Offer(u"vet", {"staff", "actor"});
    Set(*vet, "attractiveness", 5.0f);
    const GameObjectPtr gone = Offer(u"ghost", {"animal"});
    // The id stays in the market's list while its object is gone, so the provider has to skip it:
    // four offers give three records.
    GAMEOBJECTMANAGER().RemoveObject(gone->id);

    const std::vector<BuildItemRecord> all = Items(buyer);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].name, u"animal/lion:" + ToWString(lion->id));
    EXPECT_EQ(all[0].objectId, lion->id);
    EXPECT_EQ(all[0].sex, 1);
    EXPECT_EQ(all[0].buildIndex, 4u);
    EXPECT_TRUE(all[0].extraFlag); // no copulate need
    EXPECT_TRUE(all[0].locked);    // 3 above park level 2
    EXPECT_FALSE(all[1].locked);   // 2 is not above it
    // The test sets no sex on the cat, and its record reads 2.
    EXPECT_EQ(all[1].sex, 2);
    EXPECT_FALSE(all[2].locked); // staff never

    // The vet sits in the animal folder but is found under staff, so the category is matched
    // against the flags.
    EXPECT_EQ(Items(buyer, u"staff").size(), 1u);
    EXPECT_EQ(Items(buyer, u"animal").size(), 2u);

    // This option lifts the lock from the lion too, although its 3 is still above park level 2.
    park.levelSettings.rules.options.unlockedFacilities = true;
    for (const BuildItemRecord& item : Items(buyer))
    {
        EXPECT_FALSE(item.locked) << platform::Utf16ToUtf8(item.name);
    }
}

TEST_F(TradeDataProvidersTest, BuyingBooksTheOfferAndPutsItIntoTheHand)
{
    const GameObjectPtr lion = Offer(u"lion", {"animal", "actor", "obstacle"});

    // A record name without an id selects nothing, so nothing is bought.
    BuildItemRecord unnamed;
    unnamed.name = u"animal/lion";
    buyer.SelectItem(unnamed);
    bool listChanged = false;
    EXPECT_FALSE(buyer.ActivateItem(unnamed, listChanged));

    ASSERT_TRUE(Buy(lion));
    // Offer sets the price to 300, which leaves 9700.
    EXPECT_EQ(bank.GetDeposit(), 10000 - 300);
    EXPECT_TRUE(market->GetVariable<STDvector<uint32_t>>(INVENTORYLIST).empty());
    EXPECT_TRUE(lion->GetFlag(ACTIVE));
    // The object started with an empty name, so this one was given during the purchase.
    EXPECT_TRUE(lion->GetVariable<WString>(OBJECTNAME).starts_with(u"[lion] "));
    EXPECT_EQ(build->GetCarriedActor(), lion->id);
    EXPECT_EQ(focus.focused, std::vector<uint32_t>{lion->id});
    EXPECT_TRUE(focus.flags & BuildFocusLink::kObstacleHighlight);
    EXPECT_EQ(buyer.GetSelectedId(), 0u);

    // Gone from the offers, it cannot be bought twice.
    build.emplace(); // puts the carried actor down
    // The object still exists and the record still carries a valid id; only the missing entry in
    // the offer list stops a second purchase and a second charge.
    EXPECT_FALSE(Buy(lion));
    EXPECT_EQ(bank.GetDeposit(), 10000 - 300);
}

TEST_F(TradeDataProvidersTest, AnimalLimitRefusesAnimalsButNotStaff)
{
    // The animals are counted where the program registers their controller.
    const auto kinds = AppAI::GetKinds();
    // Guards the set-up: the test registers its own controller under this keyword, which says
    // something about the program only while AppAI lists the same kind.
    ASSERT_TRUE(std::any_of(kinds.begin(), kinds.end(), [](const AppAI::Kind& kind) {
        return kind.keyword == AppAI::kAnimalKind;
    }));
    AIController* animals = new AIController();
    AISYSTEM().AddController(AppAI::kAnimalKind, animals, 0);
    // Five zebras fill the limit of 5 set below, so one more animal is already too many.
    for (int n = 0; n < 5; ++n)
    {
        animals->AddObjectById(Object(u"animal", u"zebra", {"animal"})->id);
    }
    park.statistics.maxNumAnimals = 5;
    const GameObjectPtr lion = Offer(u"lion", {"animal", "actor"});
    const GameObjectPtr vet = Offer(u"vet", {"staff", "actor"});

    // The refusal leaves a single notice and an untouched deposit.
    EXPECT_FALSE(Buy(lion));
    ASSERT_EQ(park.notices.shown.size(), 1u);
    EXPECT_EQ(park.notices.shown[0].key, GuiTradeShopBuyData::kAnimalLimitNotice);
    EXPECT_EQ(bank.GetDeposit(), 10000);

    // The vet goes through although the limit is still reached, because it carries no "animal"
    // flag.
    EXPECT_TRUE(Buy(vet));
    build.emplace();                   // puts the carried actor down
    park.statistics.maxNumAnimals = 0; // no limit
    // The refused attempt left the lion on offer, so it can be bought now. With five zebras
    // present, a limit of 0 taken literally would refuse it.
    EXPECT_TRUE(Buy(lion));
}

TEST_F(TradeDataProvidersTest, SellingAsksWithNameAndOfferAndDecliningWithdrawsTheOffer)
{
    const GameObjectPtr lion = Object(u"animal", u"lion", {"animal", "actor"});
    Set(*lion, "objectname", WString(u"Leo"));
    Set(*lion, "saleoffer", int32_t{750});
    const GameObjectPtr cat = Object(u"animal", u"cat", {"animal", "actor"});
    Set(*cat, "saleoffer", int32_t{100});
    auto& sales = market->GetVariable<STDvector<uint32_t>>(SELLLIST);
    // The records follow the order of this list: items[0] is the lion and items[1] the cat.
    sales = {lion->id, cat->id};
    const std::vector<BuildItemRecord> items = Items(seller, u"animal");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].extraFlag);

    park.gui.answer = GuiManager::kNo;
    bool listChanged = false;
    seller.ActivateItem(items[0], listChanged);
    // The two value marks in the text are filled in order, first with the object's name and then
    // with the offer.
    EXPECT_TRUE(park.log.Has("GuiManager::ShowMessageBox Sale Sell Leo for 750? 3 11 4"));
    EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(lion->id));

    park.gui.answer = GuiManager::kYes;
    // Answering no only closed the question. The offer still stands, so confirming the same record
    // now sells the lion for 750.
    seller.ConfirmItem(items[0], listChanged);
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(lion->id));
    EXPECT_EQ(bank.GetDeposit(), 10000 + 750);

    // Declined, the offer is -1 and confirming the same record does nothing.
    seller.ExecuteItem(items[1], listChanged);
    EXPECT_EQ(cat->GetVariable<int32_t>(SALEOFFER), -1);
    // The two entries left by different routes, the lion through its sale and the cat through the
    // decline.
    EXPECT_TRUE(market->GetVariable<STDvector<uint32_t>>(SELLLIST).empty());
    // Drops the boxes shown for the lion, so that the next check sees only what confirming the cat
    // does.
    park.log.Clear();
    seller.ConfirmItem(items[1], listChanged);
    EXPECT_TRUE(park.log.Starting("GuiManager::ShowMessageBox").empty());
    EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(cat->id));
    // The same flag went through all the seller calls and still reads false after a sale and a
    // decline, whereas a purchase through the buyer reports a change.
    EXPECT_FALSE(listChanged);
}

TEST_F(TradeDataProvidersTest, CampaignMissionsLockTheInventoryExceptMissionFour)
{
    const GameObjectPtr avatar = Object(u"avatar", u"me", {"avatar"});
    park.users.avatar = avatar;
    const GameObjectPtr lantern = Object(u"goods", u"lantern", {"notbuildable"});
    // The inventory belongs to the avatar, so its items are filed under the avatar's id.
    park.inventory.items[avatar->id] = {lantern->id};
    // These are bare file names while the level paths below carry a folder, so the comparison has
    // to leave the folder out. Mission four is listed as well and yet stays unlocked, which makes
    // it a true exception; freeplay is unlocked because it is not in the list.
    missions.campaign = {"mission_02.loc", "mission_04.loc"};

    const struct
    {
        const char16_t* level;
        bool locked;
    } cases[] = {
        {u"levels\\mission_02.loc", true},
        {u"levels\\mission_04.loc", false},
        {u"levels\\freeplay.loc", false},
    };
    for (const auto& c : cases)
    {
        missions.levelPath = c.level;
        const std::vector<BuildItemRecord> items = Items(inventory);
        ASSERT_EQ(items.size(), 1u); // "notbuildable" does not hide inventory items
        EXPECT_EQ(items[0].locked, c.locked) << platform::Utf16ToUtf8(c.level);
    }

    missions.levelPath = u"levels\\mission_02.loc";
    bool listChanged = false;
    // The lock is enforced on use as well as shown in the list: the player gets a message and the
    // lantern stays where it was.
    EXPECT_FALSE(inventory.ActivateItem(RecordOf(lantern), listChanged));
    EXPECT_TRUE(park.log.Has("GuiManager::ShowMessageBox Sorry Not here. 11 0 11"));
    EXPECT_EQ(park.inventory.items[avatar->id], std::vector<uint32_t>{lantern->id});
    EXPECT_FALSE(listChanged);
}

TEST_F(TradeDataProvidersTest, UsingInventoryItems)
{
    const GameObjectPtr avatar = Object(u"avatar", u"me", {"avatar"});
    park.users.avatar = avatar;
    const GameObjectPtr gift = Object(u"goods", u"gift", {});
    // A negative amount is booked as it is, so this gift costs 200 and its message shows the minus
    // sign.
    Set(*gift, "money", int32_t{-200});
    const GameObjectPtr dog = Object(u"animal", u"dog", {"animal", "actor"});
    park.inventory.items[avatar->id] = {gift->id, dog->id};

    bool listChanged = false;
    EXPECT_TRUE(inventory.ActivateItem(RecordOf(gift), listChanged));
    EXPECT_TRUE(listChanged);
    EXPECT_EQ(bank.GetDeposit(), 10000 - 200);
    // A gift of money is used up: its object is removed from the game, while the dog below lives
    // on.
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(gift->id));
    EXPECT_TRUE(park.log.Has("GuiManager::ShowMessageBox Gift You got -200. 11 0 11"));

    // Reset so that the dog has to report the change itself.
    listChanged = false;
    EXPECT_TRUE(inventory.ActivateItem(RecordOf(dog), listChanged));
    EXPECT_TRUE(listChanged);
    // Empty only if the gift has left the list as well as the dog.
    EXPECT_TRUE(park.inventory.items[avatar->id].empty());
    EXPECT_TRUE(dog->GetFlag(ACTIVE));
    // An actor from the inventory ends in the player's hand, active, just as a bought one does.
    EXPECT_EQ(build->GetCarriedActor(), dog->id);
}

} // namespace
