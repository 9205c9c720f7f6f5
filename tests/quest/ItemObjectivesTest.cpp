/*
 * Loads item objectives from tags and checks when they count as fulfilled. Some read the park when
 * they are loaded or asked, others react to events handed to Evaluate. Tests change the inventory
 * and equipment lists of avatar 1 by id, and the objectives match those ids by record and folder.
 */
#include "ObjectiveFixture.h"
#include "quest/objectives/items/ItemEquipped.h"
#include "quest/objectives/items/ItemFee.h"
#include "quest/objectives/items/ItemPurchased.h"
#include "quest/objectives/items/ItemUnEquipped.h"
#include "quest/objectives/items/ItemsInInventory.h"

namespace {
class ItemObjectivesTest : public ObjectiveFixture
{
protected:
    ItemObjectivesTest()
    {
        services.users.avatar = Add(1, u"anna", u"avatar");
        Register(services.users.avatar);
        // Hats 10 and 11 are the same item, while 12 shares only the name. A match that ignored
        // the folder would count 12 as well and fail the tests below.
        Register(Add(10, u"hat", u"item"));
        Register(Add(11, u"hat", u"item"));
        Register(Add(12, u"hat", u"clothes"));
    }
    static constexpr char kHat[] = "<objectname.st>hat</objectname.st>"
                                   "<objectfolder.st>item</objectfolder.st>";
};

TEST_F(ItemObjectivesTest, ItemsInInventoryCountsLive)
{
    auto two = Load<ItemsInInventory>(std::string(kHat) + "<objectnumber.l>2</objectnumber.l>");
    ASSERT_TRUE(two);
    // Of 10 and 12 only 10 matches, so the count is 1 of 2. Adding 11 makes it 2, and leaving only
    // 11 brings it back to 1.
    services.inventory.items[1] = {10, 12};
    EXPECT_FALSE(two->IsFulfilled());
    services.inventory.items[1] = {10, 12, 11};
    EXPECT_TRUE(two->IsFulfilled());
    services.inventory.items[1] = {11};
    EXPECT_FALSE(two->IsFulfilled());
    // IsFulfilled was true for a moment, yet the stored flag was not set by asking.
    EXPECT_FALSE(two->GetFulfilled());

    // Its events only say that the count may have changed.
    ItemsInInventory event;
    event.m_sObjectName = u"hat";
    event.m_sObjectFolder = u"item";
    // True here means that the event concerns this objective. Only one hat is carried at this
    // point, so it cannot mean that the goal is reached.
    EXPECT_TRUE(two->Evaluate(event));
    EXPECT_FALSE(two->GetFulfilled());
    EXPECT_FALSE(Load<ItemsInInventory>(kHat));
}

TEST_F(ItemObjectivesTest, EquipEventsNeedTheSameClassAndItem)
{
    // This has to be set before the objectives are loaded, because loading is when they look at
    // what is worn.
    services.inventory.equipped[1] = {12};
    auto equipped = Load<ItemEquipped>(kHat);
    auto unequipped = Load<ItemUnEquipped>(kHat);
    auto purchased = Load<ItemPurchased>(kHat);
    ASSERT_TRUE(equipped && unequipped && purchased);
    // Only a hat of the other folder is worn at loading.
    EXPECT_FALSE(equipped->GetFulfilled());
    EXPECT_TRUE(unequipped->GetFulfilled());

    ItemEquipped otherFolder;
    otherFolder.m_sObjectName = u"hat";
    otherFolder.m_sObjectFolder = u"clothes";
    EXPECT_FALSE(equipped->Evaluate(otherFolder));
    ItemPurchased bought;
    bought.m_sObjectName = u"hat";
    bought.m_sObjectFolder = u"item";
    // Name and folder match, but the event is of another class, so the equip objective ignores it.
    // The purchase objective accepts the same event.
    EXPECT_FALSE(equipped->Evaluate(bought));
    EXPECT_TRUE(purchased->Evaluate(bought));

    services.inventory.equipped[1] = {11};
    EXPECT_TRUE(Load<ItemEquipped>(kHat)->GetFulfilled());
    EXPECT_FALSE(Load<ItemUnEquipped>(kHat)->GetFulfilled());
}

TEST_F(ItemObjectivesTest, ItemFeeCountsOnlyShopsThatProvideTheItem)
{
    GameObjectPtr shop = Add(20, u"kiosk", u"service");
    Put(*shop, "objectmarker", WString());
    // The two lists belong together by index: cola is entry 0 with fee 3, and ice is entry 1 with
    // no fee. Entries name folder and item, while the objective's name tag holds the item alone.
    Put(*shop, "provideitemlist", STDvector<String>{"item\\cola", "item\\ice"});
    Put(*shop, "provideitemfeelist", STDvector<int32_t>{3});
    Register(shop);
    struct Case
    {
        const char* item;
        uint32_t fee;
        bool fulfilled;
    };
    const Case cases[] = {
        {"cola", 3, true},
        {"cola", 4, false},
        // A fee of 0 still needs the shop to provide the item.
        {"tea", 0, false},
        // No fee entry for "ice": the lists are out of step.
        {"ice", 0, false},
    };
    for (const Case& c : cases)
    {
        auto fee =
            Load<ItemFee>("<value.ul>" + std::to_string(c.fee) + "</value.ul><name.st>" + c.item +
                          "</name.st><objectname.st>kiosk</objectname.st>"
                          "<objectfolder.st>service</objectfolder.st>");
        ASSERT_TRUE(fee) << c.item;
        EXPECT_EQ(fee->IsFulfilled(), c.fulfilled) << c.item << " " << c.fee;
    }
    EXPECT_FALSE(Load<ItemFee>("<value.ul>1</value.ul><name.st>cola</name.st>"
                               "<objectfolder.st>service</objectfolder.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load m_sObjectName param"));
}
} // namespace
