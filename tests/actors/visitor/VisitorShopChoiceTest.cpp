/*
 * Checks what a visitor buys in a shop and how the offer changes its diversity, comfort and
 * entertainment. ChooseShopItem is judged by its traces: the purchase lines in the fake log, the
 * visitor's diversity value, the shop's blog labels and the fake inventory. As the log keeps
 * growing, tests clear it before a purchase that must be seen alone. Comfort and entertainment are
 * counted from the service items an object holds, not from a list of offers.
 */
#include "actors/visitor/VisitorShopChoice.h"

#include "actors/visitor/VisitorFixture.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
class VisitorShopChoiceTest : public VisitorFixture
{
protected:
    // The one id shared by the shops of MakeShop, so a second shop needs the first removed.
    static constexpr uint32_t kShop = 500;

    // A shop with a blog offering the items, on sale by the open list.
    static GameObjectPtr MakeShop(const STDvector<String>& items, const STDvector<bool>& open)
    {
        GameObjectPtr shop = MakeObject(kShop);
        shop->AddVariable<STDvector<String>>("provideitemlist", items);
        shop->AddVariable<STDvector<bool>>("provideitemopenlist", open);
        AddBlog(*shop);
        return shop;
    }

    static GameObjectPtr MakeShopper(uint32_t id, float eat = 0.0f)
    {
        // Eat defaults to 0, so the visitor wants to buy unless a test says otherwise.
        GameObjectPtr visitor = MakeVisitor(id, {{NEED_EAT, eat}});
        visitor->AddVariable<float>("mindiversity", 0.6f);
        visitor->AddVariable<float>("satdiversityeat", 1.0f);
        return visitor;
    }

    // The item indexes the visitor bought, in order.
    std::vector<std::string> Bought() const { return m_fakes.log.Starting("EcoSim::BuyItem"); }
    std::set<std::string> BoughtIndexes() const
    {
        std::set<std::string> indexes;
        for (const std::string& line : Bought())
        {
            // A log line ends with the item index, as in "EcoSim::BuyItem 1 500 0" for visitor 1,
            // shop 500, item 0. The set drops repeated indexes.
            indexes.insert(line.substr(line.rfind(' ') + 1));
        }
        return indexes;
    }

    static const STDvector<String>& Labels(const GameObjectPtr& shop)
    {
        return shop->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST);
    }
};

TEST_F(VisitorShopChoiceTest, AShopWithHalfItsItemsOnSaleLowersTheEatDiversityOnce)
{
    GameObjectPtr shop = MakeShop({"a", "b", "c", "d"}, {true, false, true, false});
    // Two of four items are on sale, 2 / 4 = 0.5. Two visitors are lowered to it, but the shop's
    // blog gets the label only once.
    for (uint32_t id = 1; id <= 2; ++id)
    {
        GameObjectPtr visitor = MakeShopper(id);
        ChooseShopItem(visitor, shop);
        EXPECT_FLOAT_EQ(visitor->GetVariable<float>(SATDIVERSITYEAT), 0.5f);
    }
    ASSERT_EQ(Bought().size(), 2u);
    for (const std::string& index : BoughtIndexes())
    {
        // Which of the open items is taken is left free; only the closed ones, 1 and 3, are ruled
        // out.
        EXPECT_TRUE(index == "0" || index == "2") << index;
    }
    EXPECT_EQ(Labels(shop), STDvector<String>{String("diversityeat")});
}

TEST_F(VisitorShopChoiceTest, AnItemPastTheOpenListIsNotOnSale)
{
    // Items 2 and 3 have no open flag: they count for the level, not as on sale.
    GameObjectPtr shop = MakeShop({"a", "b", "c", "d"}, {false, true});
    // Repeated with eight visitors, so a wrong pick has more chances to show. One item of four is
    // on sale, 1 / 4 = 0.25.
    for (uint32_t id = 1; id <= 8; ++id)
    {
        GameObjectPtr visitor = MakeShopper(id);
        ChooseShopItem(visitor, shop);
        EXPECT_FLOAT_EQ(visitor->GetVariable<float>(SATDIVERSITYEAT), 0.25f);
    }
    EXPECT_EQ(BoughtIndexes(), std::set<std::string>{"1"});

    // A shop with items but no open list at all sells nothing.
    GameObjectPtr unlisted = MakeObject(kShop + 1);
    unlisted->AddVariable<STDvector<String>>("provideitemlist", {String("a")});
    GameObjectPtr visitor = MakeShopper(20);
    m_fakes.log.Clear();
    ChooseShopItem(visitor, unlisted);
    EXPECT_TRUE(Bought().empty());
}

TEST_F(VisitorShopChoiceTest, NothingIsTakenWhenTheOfferOrTheNeedDoesNotCallForIt)
{
    struct Case
    {
        const char* name;
        STDvector<String> items;
        STDvector<bool> open;
        float eat;
    };
    const std::vector<Case> cases = {
        {"open list longer than the items", {"a"}, {true, true}, 0.0f},
        {"no items", {}, {}, 0.0f},
        {"eat above its threshold", {"a"}, {true}, 0.9f},
    };
    uint32_t id = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObjectPtr shop = MakeShop(c.items, c.open);
        GameObjectPtr visitor = MakeShopper(++id, c.eat);
        m_fakes.log.Clear();
        EXPECT_FALSE(ChooseShopItem(visitor, shop));
        EXPECT_TRUE(Bought().empty());
        // A visit without a purchase must not lower the diversity either.
        EXPECT_EQ(visitor->GetVariable<float>(SATDIVERSITYEAT), 1.0f);
        // The next case registers its shop under the same id.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(VisitorShopChoiceTest, ShelterComesFirstAndARefusedUmbrellaFallsBackToTheRest)
{
    m_fakes.itemTable.records[String("umbrella")].roofing = true;
    GameObjectPtr shop = MakeShop({"bun", "umbrella"}, {true, true});
    SetWeather(0.95f, 20.0f);
    GameObjectPtr visitor = MakeShopper(1);
    // Both items are open and the visitor is hungry, but in weather of 0.95 without an umbrella it
    // goes for the roofing item, index 1.
    ChooseShopItem(visitor, shop);
    EXPECT_EQ(Bought(), (std::vector<std::string>{"EcoSim::BuyItem 1 500 1"}));

    m_fakes.log.Clear();
    // The refused attempt is logged as well, so two lines are expected: first the umbrella, then
    // the bun at index 0.
    m_fakes.ecoSim.refusedItems = {1};
    ChooseShopItem(MakeShopper(2), shop);
    EXPECT_EQ(Bought(),
              (std::vector<std::string>{"EcoSim::BuyItem 2 500 1", "EcoSim::BuyItem 2 500 0"}));
}

TEST_F(VisitorShopChoiceTest, AWarmingPurchaseThrowsAwayTheCoolingItems)
{
    m_fakes.itemTable.records[String("scarf")].warming = true;
    GameObjectPtr shop = MakeShop({"scarf"}, {true});
    GameObjectPtr visitor = MakeShopper(1);
    visitor->AddVariable<float>("sattemperature", 0.5f);
    visitor->AddVariable<bool>("lowtemperature", true);
    GameObjectPtr fan = MakeObject(300);
    fan->AddVariable<bool>("cooling", true);
    GameObjectPtr hat = MakeObject(301);
    // The visitor carries both items but has only the fan equipped. The hat has no cooling flag
    // and must survive.
    m_fakes.inventory.items[1] = {300, 301};
    m_fakes.inventory.equipped[1] = {300};
    // Lets go of the test's own handle, so it cannot keep the fan alive after it is thrown away.
    fan = GameObjectPtr();
    ChooseShopItem(visitor, shop);
    EXPECT_EQ(Bought(), (std::vector<std::string>{"EcoSim::BuyItem 1 500 0"}));
    // The fan has to disappear from three places: the inventory, the equipped items and the object
    // manager.
    EXPECT_EQ(m_fakes.inventory.items[1], (std::vector<uint32_t>{301}));
    EXPECT_TRUE(m_fakes.inventory.equipped[1].empty());
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(300));
}

TEST_F(VisitorShopChoiceTest, ComfortCountsTheOpenServiceItemsAtTheVisitorsLevel)
{
    GameObjectPtr seat = MakeObject(600);
    AddBlog(*seat);
    std::vector<uint32_t> items;
    for (uint32_t id = 601; id <= 604; ++id)
    {
        GameObjectPtr item = MakeObject(id);
        item->AddVariable<bool>("service", true);
        item->AddVariable<bool>("open", id == 601);
        items.push_back(id);
    }
    // A vehicle item does not count.
    GAMEOBJECTMANAGER().FindObject(604)->AddVariable<bool>("vehicle", true);
    m_fakes.inventory.items[600] = items;
    GameObjectPtr visitor = MakeShopper(1);
    visitor->AddVariable<float>("satdiversitycomfort", 1.0f);
    EvaluateComfort(visitor, seat);
    // One open item, 601, out of the three that count. With the vehicle item it would have been 1
    // / 4.
    EXPECT_FLOAT_EQ(visitor->GetVariable<float>(SATDIVERSITYCOMFORT), 1.0f / 3.0f);
    EXPECT_EQ(Labels(seat), STDvector<String>{String("diversitycomfort")});
}
TEST_F(VisitorShopChoiceTest, OpenServiceItemsEntertainUpToFull)
{
    GameObjectPtr hall = MakeObject(650);
    // The offer is known by its key, while AddVariable takes a name, so the name is looked up
    // first.
    const String& offer = HashKeyCache::GetName(NeedCodes::OfferKey[NEED_ENTERTAINMENT]);
    for (const auto& [id, open] : {std::pair{651u, true}, std::pair{652u, false}})
    {
        GameObjectPtr item = MakeObject(id);
        item->AddVariable<bool>("service", true);
        item->AddVariable<bool>("open", open);
        item->AddVariable<float>(std::string_view(offer.data(), offer.size()), 0.3f);
    }
    m_fakes.inventory.items[650] = {651, 652};
    GameObjectPtr visitor = MakeVisitor(1, {{NEED_ENTERTAINMENT, 0.5f}});
    AddServiceEntertainment(visitor, hall);
    // Only the open item adds its 0.3 to the 0.5; the closed one offers as much but adds nothing.
    EXPECT_FLOAT_EQ(visitor->GetVariable<float>(NeedCodes::SatKey[NEED_ENTERTAINMENT]), 0.8f);
    AddServiceEntertainment(visitor, hall);
    // 0.8 + 0.3 would be 1.1; the value stops at 1.
    EXPECT_EQ(visitor->GetVariable<float>(NeedCodes::SatKey[NEED_ENTERTAINMENT]), 1.0f);
}
} // namespace
