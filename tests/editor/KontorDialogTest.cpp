/*
 * Walks the shop dialog from picking a buyer and a shop in the game to the offers, the filter and
 * the buyer's own list. The chosen category decides what that last list shows: animals, or items
 * that can be equipped. Expected names and counts such as "props(3)" come from the installed
 * Kontor service and the folders named by the shop object, so they change with that test data.
 */
#include "ObjectDialogFixture.h"
#include "economy/market/Kontor.h"
#include "editor/objects/CKontorDialog.h"
#include "objects/DataRef.h"
#include "park/ParkServices.h"
#include "support/InstalledService.h"

namespace {
using Shop = CKontorDialog;

class KontorDialogTest : public ObjectDialogTest
{
protected:
    // The shop 17 "Harbour" sells the folders props and animal; the buyer
    // 1001 "Ann" owns the animal 1005 "Bella" and the item 1100.
    KontorDialogTest()
    {
        const GameObjectPtr shop = AddObject(17, u"kontor", u"misc");
        shop->AddVariable<WString>("objectname", u"Harbour");
        shop->AddVariable<STDvector<String>>("kontor", {"props", "animal"});
        const GameObjectPtr buyer = AddObject(1001, u"avatar", u"people");
        buyer->AddVariable<WString>("objectname", u"Ann");
        // 1006 has no object, which gives the "Error getting Item." row in the animal list.
        buyer->AddVariable<STDvector<uint32_t>>("useractorlist", {1005, 1006});
        AddObject(1005, u"foal", u"animal")->AddVariable<WString>("objectname", u"Bella");
        AddObject(1100, u"saddle", u"tack");
        m_park.inventory.items[1001] = {1100};
    }

    // The selection has to be set first, because the pick button takes whatever is selected in the
    // game at the click.
    void Pick(int button, uint32_t selected)
    {
        SelectInGame(selected);
        platform::UserClick(Control(button));
    }

    InstalledService<Kontor, &ParkServices::kontor> kontor;
};

TEST_F(KontorDialogTest, PickingShopAndBuyerShowsTheOffersByCategory)
{
    ASSERT_NE(Open(DialogSystem::kKontor), nullptr);
    EXPECT_EQ(Texts(Shop::kFilter, true),
              (std::vector<std::string>{"all", "attachments", "buildable", "pickalbe",
                                        "skinned attachments", "unskinned attachments"}));
    EXPECT_EQ(List(Shop::kFilter, true).Selection(), 0);
    Tick(Shop::kTimer);
    EXPECT_EQ(Text(Shop::kSelectionGroup), "Selection: no Kontor and Buyer selected.");
    // With nothing selected the pick has no effect, so both parts are still reported missing.
    Pick(Shop::kPickBuyer, 0);
    EXPECT_EQ(Text(Shop::kSelectionGroup), "Selection: no Kontor and Buyer selected.");
    Pick(Shop::kPickBuyer, 1001);
    EXPECT_EQ(Text(Shop::kSelectionGroup), "Selection: no Kontor selected.");
    Pick(Shop::kPickKontor, 17);
    EXPECT_EQ(Text(Shop::kSelectionGroup), "Selection:");
    EXPECT_EQ(Caption(), "Kontor Dialog (Harbour [ID:17])");
    // The categories are in sorted order, although the shop names props first. The numbers count
    // the offers of each, and their sum, 1 + 3, is the total of 4 below.
    EXPECT_EQ(Texts(Shop::kCategories), (std::vector<std::string>{"animal(1)", "props(3)"}));
    EXPECT_EQ(Text(Shop::kItemCount), "4");

    // The first category is "animal": the buyer's animals, no equipping.
    EXPECT_EQ(Text(Shop::kBuyerGroup), "Useranimals: (Ann):");
    EXPECT_EQ(Texts(Shop::kBuyerList), (std::vector<std::string>{"Bella", "Error getting Item."}));
    EXPECT_FALSE(IsWindowEnabled(Control(Shop::kEquip)));
    // A double click equips an item in the other category; on an animal it must make no equip
    // call.
    ASSERT_TRUE(Choose(Shop::kBuyerList, u"Bella", true));
    EXPECT_TRUE(m_park.log.Starting("Inventory::EquipItem").empty());

    // Switching the category also switches the buyer's list from animals to inventory.
    ASSERT_TRUE(Choose(Shop::kCategories, u"props(3)"));
    EXPECT_EQ(Texts(Shop::kItems), (std::vector<std::string>{"bench", "chair", "rock"}));
    EXPECT_EQ(Text(Shop::kBuyerGroup), "Inventory (Ann):");
    EXPECT_EQ(Texts(Shop::kBuyerList), std::vector<std::string>{"Uneq: saddle"});
    EXPECT_TRUE(IsWindowEnabled(Control(Shop::kEquip)));
    ASSERT_TRUE(Choose(Shop::kBuyerList, u"Uneq: saddle", true));
    // The double click names the buyer 1001 and the item 1100, and the row then changes from
    // "Uneq:" to "Eq:".
    EXPECT_TRUE(m_park.log.Has("Inventory::EquipItem 1001 1100 0 true true true"));
    EXPECT_EQ(Texts(Shop::kBuyerList), std::vector<std::string>{"Eq: saddle"});

    // Nothing selected in the game: the buyer stays.
    Pick(Shop::kPickBuyer, 0);
    // The caption is the animals' one again although props was chosen, so the pick returned the
    // dialog to its first category while keeping Ann.
    EXPECT_EQ(Text(Shop::kBuyerGroup), "Useranimals: (Ann):");
}

TEST_F(KontorDialogTest, AFilterRebuildsTheOffersAtOnce)
{
    Open(DialogSystem::kKontor);
    Pick(Shop::kPickBuyer, 1001);
    Pick(Shop::kPickKontor, 17);
    struct Case
    {
        const char16_t* filter;
        std::vector<std::string> categories;
        const char* total;
    };
    // A category without a match stays listed with 0, and the total is the sum over the
    // categories. The last row goes back to "all" to show that filtering loses no offers. Filter
    // texts must match the dialog's entries letter for letter, including "pickalbe".
    const Case cases[] = {
        {u"pickalbe", {"animal(0)", "props(1)"}, "1"},
        {u"buildable", {"animal(0)", "props(1)"}, "1"},
        {u"unskinned attachments", {"animal(0)", "props(1)"}, "1"},
        {u"skinned attachments", {"animal(0)", "props(0)"}, "0"},
        {u"all", {"animal(1)", "props(3)"}, "4"},
    };
    for (const Case& c : cases)
    {
        // The last argument addresses a combo box in place of a list box.
        ASSERT_TRUE(Choose(Shop::kFilter, c.filter, false, true));
        EXPECT_EQ(Texts(Shop::kCategories), c.categories) << WideToNarrow(c.filter).c_str();
        EXPECT_EQ(Text(Shop::kItemCount), c.total) << WideToNarrow(c.filter).c_str();
    }
}

TEST_F(KontorDialogTest, TheChosenFilterLeavesOutTheOffersItHides)
{
    // The bench passes the "pickalbe" filter and the rock does not; with the initial "all" even
    // the rock is kept.
    DataRef bench(u"bench", u"props");
    DataRef rock(u"rock", u"props");
    Open(DialogSystem::kKontor);
    const auto& shop = static_cast<const Shop&>(*dialogs.GetSlot(DialogSystem::kKontor));
    EXPECT_FALSE(shop.LeavesOut(rock));
    ASSERT_TRUE(Choose(Shop::kFilter, u"pickalbe", false, true));
    EXPECT_TRUE(shop.LeavesOut(rock));
    EXPECT_FALSE(shop.LeavesOut(bench));
}

TEST_F(KontorDialogTest, CloseStopsTheTimerAndAReopenedDialogStartsAfresh)
{
    HWND window = Open(DialogSystem::kKontor);
    Pick(Shop::kPickBuyer, 1001);
    platform::UserClick(GetDlgItem(window, Shop::kClose));
    EXPECT_EQ(dialogs.GetSlot(DialogSystem::kKontor), nullptr);
    // The timer must be gone already, or it would go on ticking for a closed dialog.
    EXPECT_EQ(KillTimer(window, Shop::kTimer), FALSE);
    window = Open(DialogSystem::kKontor);
    Tick(Shop::kTimer);
    // The buyer picked before the close is forgotten, so both parts are missing again.
    EXPECT_EQ(Text(Shop::kSelectionGroup), "Selection: no Kontor and Buyer selected.");
}
} // namespace
