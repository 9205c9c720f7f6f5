/*
 * Runs the real shop with the real inventory and bank and checks offers, prices, purchases and
 * sales. InitDefaultShop must come first and SetShop after it, because a shop set earlier yields
 * no offers. BuyItem then takes its goods from the offers of the shop that is set, puts items into
 * the owner's inventory or hands animals to the user manager, and books the price. Deposit, object
 * count, posted events and recorded sounds show what a call did and what a refused one left alone.
 */
#include "ItemFixture.h"

#include "objects/DataRef.h"

namespace {
class KontorTest : public ItemFixture
{
protected:
    KontorTest()
    {
        // This has to be registered before a test calls InitDefaultShop or creates an object of
        // the record, as variables are given at creation.
        Record(u"defaultkontor", [](GameObject& o) {
            o.AddVariable<STDvector<String>>("kontor", {"hats", "tack"});
        });
        // The deposits expected in the tests are counted from this amount.
        bank.SetDeposit(1000);
    }

    // A shop object selling the categories, filtered by the flags.
    static GameObjectPtr CreateShop(STDvector<String> categories,
                                    std::optional<STDvector<String>> filter = std::nullopt)
    {
        // The categories are set on the object after creation, so each shop of the same record can
        // sell something else. Without a filter argument the variable is not set here, which is a
        // different case from an empty list.
        const GameObjectPtr shop = Create(u"shop", u"misc");
        SetVariable(*shop, "kontor", categories);
        if (filter)
        {
            SetVariable(*shop, "kontorfilter", *filter);
        }
        return shop;
    }
    // The offers as "category:item,item" lines.
    std::vector<std::string> Offers() const
    {
        std::vector<std::string> lines;
        for (const KontorOffer& category : shop.GetOffers())
        {
            std::string line = Narrow(category.name) + ':';
            for (const KontorOffer& item : category.children)
            {
                // Comparing addresses with the last child leaves out the final comma. An empty
                // category never enters the loop, so back() is not called on an empty list and the
                // line is just "nowhere:".
                line += Narrow(item.name) + (&item == &category.children.back() ? "" : ",");
            }
            EXPECT_EQ(static_cast<size_t>(category.count), category.children.size()) << line;
            lines.push_back(line);
        }
        return lines;
    }
    static std::string Narrow(const WString& text)
    {
        const String narrow = WideToNarrow(text);
        return std::string(narrow.data(), narrow.size());
    }
    // The count covers the whole test so far, so checks compare it with the total of earlier
    // purchases.
    size_t BuySounds() const { return fakes.log.Starting("AudioSystem::PlaySoundFile buy").size(); }

    // The base fixture is constructed before this member, so the reference binds to a shop that
    // already exists.
    Kontor& shop = kontor;
};

TEST_F(KontorTest, OffersFollowTheShopsCategoriesFlagsAndFilter)
{
    const GameObjectPtr hats = CreateShop({"hats", "nowhere", "tack"});
    shop.SetShop(hats->id);
    EXPECT_TRUE(shop.GetOffers().empty()) << "nothing before the shop is initialised";

    EXPECT_TRUE(shop.InitDefaultShop());
    // Initialising leaves no shop object set, so the shop has to be set again below.
    EXPECT_EQ(shop.GetObjectId(), 0u);
    EXPECT_TRUE(fakes.log.Starting("UndoSystem::AddRemovedObject").empty());
    shop.SetShop(hats->id);
    // Categories follow the order of the shop's own list, and an unknown one stays as an empty
    // entry. The total is 4 + 0 + 3 = 7.
    EXPECT_EQ(Offers(), (std::vector<std::string>{"hats:cap,collar,crown,hair",
                                                  "nowhere:", "tack:bridle,mirror,saddle"}));
    EXPECT_EQ(shop.CountItems(u""), 7u);
    EXPECT_EQ(shop.CountItems(u"tack"), 3u);
    EXPECT_EQ(shop.CountItems(u"nowhere"), 0u);

    // Hiding one record drops just it; without the filter it returns to its place.
    shop.UpdateOffers(false, [](DataRef& record) { return record.GetRecordName() == u"collar"; });
    EXPECT_EQ(Offers()[0], "hats:cap,crown,hair");
    shop.UpdateOffers(false, nullptr);
    EXPECT_EQ(Offers()[0], "hats:cap,collar,crown,hair");

    const GameObjectPtr decorations = CreateShop({"hats"}, STDvector<String>{"decoration"});
    shop.SetShop(decorations->id);
    EXPECT_EQ(Offers(), (std::vector<std::string>{"hats:cap"}));
    // An empty filter list hides nothing, so all four hats are offered.
    const GameObjectPtr unfiltered = CreateShop({"hats"}, STDvector<String>{});
    shop.SetShop(unfiltered->id);
    EXPECT_EQ(shop.CountItems(u""), 4u);

    EXPECT_EQ(shop.GetItemPrice(u"crown", u"hats"), 50);
    EXPECT_EQ(shop.GetItemPrice(u"nothing", u"hats"), 0);
}

TEST_F(KontorTest, AnItemsIndexIsWhereGetItemAtFindsIt)
{
    shop.InitDefaultShop();
    // The empty category sits between two filled ones and must not use up an index, as each n from
    // 0 to 6 has to give an item.
    shop.SetShop(CreateShop({"tack", "nowhere", "hats"})->id);
    const uint32_t total = shop.CountItems(u"");
    ASSERT_EQ(total, 7u);
    for (uint32_t n = 0; n < total; ++n)
    {
        WString record;
        WString folder;
        ASSERT_TRUE(shop.GetItemAt(n, record, folder)) << n;
        // Starting from 7, which is no valid index, exposes a call that answers true without
        // writing the result.
        uint32_t index = total;
        EXPECT_TRUE(shop.GetItemIndex(record, folder, index)) << n;
        EXPECT_EQ(index, n);
    }
    WString record;
    WString folder;
    // The total is one past the last index and must be refused.
    EXPECT_FALSE(shop.GetItemAt(total, record, folder));
}

TEST_F(KontorTest, ThePriceFlagsOfTheDefaultShopAreKeptPerShopRecord)
{
    shop.InitDefaultShop();
    // The object gets the categories hats and tack from the record set up in the constructor.
    shop.SetShop(Create(u"defaultkontor", u"misc")->id);
    WStringList paths;
    EXPECT_TRUE(shop.GetItemsWithFlag(TRAINTOOL, paths));
    EXPECT_EQ(paths, (WStringList{u"tack\\saddle"}));
    // The answer stays that of the record, whatever the offers are now.
    shop.ClearOffers();
    EXPECT_TRUE(shop.GetItemsWithFlag(DECORATION, paths));
    // The list still held the saddle from the first query; the call replaces its content and does
    // not append.
    EXPECT_EQ(paths, (WStringList{u"hats\\cap"}));
}

TEST_F(KontorTest, APurchaseCreatesBooksAndAnnouncesEachUnit)
{
    Record(u"pony", [](GameObject& o) { o.AddVariable<bool>("actor", true); });
    shop.InitDefaultShop();
    shop.SetShop(CreateShop({"hats", "animals"})->id);
    const GameObjectPtr owner = CreateOwner(true);

    // Two caps take the deposit from 1000 to 960, 20 each. Adding and purchase events alternate
    // per unit, while the sound is played once per call.
    EXPECT_TRUE(shop.BuyItem(u"hats", owner->id, u"cap", 2));
    ASSERT_EQ(ItemsOf(owner).size(), 2u);
    for (const uint32_t id : ItemsOf(owner))
    {
        EXPECT_FALSE(AppGameObject::IsObjectActiveById(id));
    }
    EXPECT_EQ(bank.GetDeposit(), 960);
    EXPECT_EQ(Events(), (std::vector<std::string>{"303 cap hats 1", "304 cap hats 0",
                                                  "303 cap hats 1", "304 cap hats 0"}));
    EXPECT_EQ(BuySounds(), 1u);

    // An amount of 0 still counts as a successful purchase and plays the sound.
    EXPECT_TRUE(shop.BuyItem(u"hats", owner->id, u"cap", 0));
    EXPECT_EQ(BuySounds(), 2u);
    // This shop does not sell tack, and the saddle is not among its hats, so both calls fail
    // without a sound.
    EXPECT_FALSE(shop.BuyItem(u"tack", owner->id, u"saddle", 1));
    EXPECT_FALSE(shop.BuyItem(u"hats", owner->id, u"saddle", 1));
    EXPECT_EQ(BuySounds(), 2u);

    fakes.quests.events.clear();
    // An actor goes to the user manager and not into the inventory, so no item event is posted.
    EXPECT_TRUE(shop.BuyItem(u"animals", owner->id, u"pony", 1));
    EXPECT_EQ(fakes.log.Starting("UserManager::AddAnimal").size(), 1u);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(bank.GetDeposit(), 560);
}

TEST_F(KontorTest, APurchaseNobodyTakesMakesAndCostsNothing)
{
    Record(u"pony", [](GameObject& o) { o.AddVariable<bool>("actor", true); });
    shop.InitDefaultShop();
    shop.SetShop(CreateShop({"hats", "animals"})->id);
    const GameObjectPtr owner = CreateOwner(true);
    ASSERT_TRUE(shop.BuyItem(u"hats", owner->id, u"crown", 1));
    // The fake now refuses new animals, which stands for a reached limit.
    fakes.users.addAnimalResult = false;
    const size_t objects = GAMEOBJECTMANAGER().GetObjects().size();
    const int64_t deposit = bank.GetDeposit();
    fakes.quests.events.clear();

    EXPECT_FALSE(shop.BuyItem(u"hats", owner->id, u"crown", 1)) << "a second unique crown";
    EXPECT_FALSE(shop.BuyItem(u"animals", owner->id, u"pony", 1)) << "past the animal limit";
    // The same object count shows that a refused purchase leaves no stray object behind.
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjects().size(), objects);
    EXPECT_EQ(bank.GetDeposit(), deposit);
    EXPECT_EQ(ItemsOf(owner).size(), 1u);
    EXPECT_TRUE(Events().empty());
    // The one sound belongs to the first crown, bought before the refusals.
    EXPECT_EQ(BuySounds(), 1u);
    EXPECT_TRUE(fakes.log.Starting("UndoSystem::AddRemovedObject").empty());
}

TEST_F(KontorTest, AClientOnlyAsksTheLocationServiceForEachUnit)
{
    shop.InitDefaultShop();
    shop.SetShop(CreateShop({"hats"})->id);
    const GameObjectPtr owner = CreateOwner(true);
    const size_t objects = GAMEOBJECTMANAGER().GetObjects().size();
    // The role changes after the set-up, so the shop and the owner are made without it.
    SetRole(kClient);

    // True here means that the requests went out: three of amount 1, with no object, no booking
    // and no inventory entry on this side.
    EXPECT_TRUE(shop.BuyItem(u"hats", owner->id, u"cap", 3));
    EXPECT_EQ(
        fakes.log.Starting("ClientLocationManager::SendCreateUserObject"),
        std::vector<std::string>(3, "ClientLocationManager::SendCreateUserObject cap hats 1"));
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjects().size(), objects);
    EXPECT_EQ(bank.GetDeposit(), 1000);
    EXPECT_TRUE(ItemsOf(owner).empty());
}

TEST_F(KontorTest, SellingAnEquippedItemTakesItOffFirstAndRecordsNoUndo)
{
    ItemRecord(u"cap", {"head"});
    ItemRecord(u"hair", {"head"});
    Record(u"pony", [](GameObject& o) { o.AddVariable<bool>("animal", true); });
    const GameObjectPtr owner = CreateOwner(true, {"head"});
    SetVariable<STDvector<WString>>(*owner, "defaultbaseattachmentlist", {u"hats\\hair"});
    const GameObjectPtr hair = Create(u"hair", u"hats");
    const GameObjectPtr cap = Create(u"cap", u"hats");
    const GameObjectPtr pony = Create(u"pony", u"animals");
    ASSERT_TRUE(inventory.AddItem(owner->id, hair->id, false));
    ASSERT_TRUE(inventory.AddItem(owner->id, cap->id, false));
    ASSERT_TRUE(inventory.EquipItem(owner->id, cap->id, 0, true, false, true));

    EXPECT_TRUE(shop.SellItem(owner->id, cap->id));
    EXPECT_FALSE(Find(cap->id));
    // The hair is the default piece for the head, so its return shows that the cap was properly
    // unequipped and not just deleted.
    EXPECT_TRUE(HangsOn(owner, hair));
    EXPECT_EQ(ItemsOf(owner), (STDvector<uint32_t>{hair->id}));
    // The cap costs 20, and 80% of that is 16, so 1000 becomes 1016.
    EXPECT_EQ(bank.GetDeposit(), 1016) << "80% of the price";
    EXPECT_FALSE(shop.SellItem(owner->id, cap->id));

    // The pony was never added to the inventory, yet it can be sold: an animal is taken from the
    // user manager instead.
    EXPECT_TRUE(shop.SellItem(owner->id, pony->id));
    EXPECT_TRUE(fakes.log.Has("UserManager::RemoveUserActor " + std::to_string(owner->id) + ' ' +
                              std::to_string(pony->id)));
    EXPECT_FALSE(Find(pony->id));
    EXPECT_TRUE(fakes.log.Starting("UndoSystem::AddRemovedObject").empty());
}
} // namespace
