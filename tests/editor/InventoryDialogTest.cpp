/*
 * Plays a user on the inventory dialog against a fake park whose log records the inventory calls.
 * A game selection is turned into an inventory owner, the lists are filled from that owner, and
 * the buttons act on the chosen entry. After a change made outside the dialog a test must send a
 * timer tick, because the dialog polls.
 */
#include "ObjectDialogFixture.h"
#include "editor/objects/CInventoryDialog.h"

namespace {
using Inv = CInventoryDialog;

class InventoryDialogTest : public ObjectDialogTest
{
protected:
    // The avatar 1 owns the animal 5 and the items 100 (equipped) and 101;
    // the item 102 was deleted.
    InventoryDialogTest()
    {
        m_park.users.avatar = AddObject(1, u"avatar", u"people");
        // Ownership makes a selection of 5 resolve to the avatar's inventory, while 7 has only its
        // own.
        m_park.users.userActors = {5};
        AddObject(5, u"foal", u"animal");
        AddObject(7, u"stall", u"props");
        AddObject(100, u"saddle", u"tack");
        AddObject(101, u"bridle", u"tack");
        // 102 has no object behind it, so it appears as "Error getting Object." and is not
        // dropped.
        m_park.inventory.items[1] = {100, 101, 102};
        m_park.inventory.equipped[1] = {100};
    }
};

TEST_F(InventoryDialogTest, AUsersAnimalShowsTheAvatarsItemsAndEquipsAtOnce)
{
    // Selected before opening, so the first fill already has an owner and no tick is needed.
    SelectInGame(5);
    ASSERT_NE(Open(DialogSystem::kInventory), nullptr);
    EXPECT_TRUE(m_park.log.Has("Inventory::GetEquippedItems 1 5"));
    EXPECT_EQ(Texts(Inv::kEquipped), std::vector<std::string>{"saddle"});
    EXPECT_EQ(Texts(Inv::kUnequipped),
              (std::vector<std::string>{"bridle", "Error getting Object."}));

    ASSERT_TRUE(Choose(Inv::kUnequipped, u"bridle"));
    platform::UserClick(Control(Inv::kEquip));
    EXPECT_TRUE(m_park.log.Has("Inventory::EquipItem 1 101 5 true true true"));
    EXPECT_EQ(Texts(Inv::kEquipped), (std::vector<std::string>{"bridle", "saddle"}));

    // The true makes this a double click, which unequips without the button.
    ASSERT_TRUE(Choose(Inv::kEquipped, u"saddle", true));
    EXPECT_TRUE(m_park.log.Has("Inventory::UnequipItem 1 100 5 true 0 true"));
    EXPECT_EQ(Texts(Inv::kEquipped), std::vector<std::string>{"bridle"});
    // Buttons without a chosen entry do nothing.
    m_park.log.Clear();
    // The rebuilt list has no chosen entry. The log was cleared first, or the earlier unequip line
    // would still match.
    platform::UserClick(Control(Inv::kUnequip));
    EXPECT_TRUE(m_park.log.Starting("Inventory::UnequipItem").empty());
}

TEST_F(InventoryDialogTest, TheLockKeepsTheLastInventoryWhileNothingIsSelected)
{
    SelectInGame(5);
    Open(DialogSystem::kInventory);
    platform::UserClick(Control(Inv::kLock));
    SelectInGame(0);
    Tick(Inv::kTimer);
    EXPECT_EQ(Texts(Inv::kEquipped), std::vector<std::string>{"saddle"});
    // It still follows the inventory.
    m_park.inventory.equipped[1].clear();
    Tick(Inv::kTimer);
    EXPECT_TRUE(Texts(Inv::kEquipped).empty());
    // The saddle, the bridle and the entry for the deleted item.
    EXPECT_EQ(Texts(Inv::kUnequipped).size(), 3u);

    // Another object replaces it at once: its own, empty inventory.
    SelectInGame(7);
    Tick(Inv::kTimer);
    EXPECT_TRUE(m_park.log.Has("Inventory::GetEquippedItems 7 7"));
    EXPECT_TRUE(Texts(Inv::kUnequipped).empty());

    // Unlocked, no selection shows nothing.
    platform::UserClick(Control(Inv::kLock));
    // Fills the lists again first; they are already empty from object 7, and the check below would
    // prove nothing.
    SelectInGame(5);
    Tick(Inv::kTimer);
    SelectInGame(0);
    Tick(Inv::kTimer);
    EXPECT_TRUE(Texts(Inv::kUnequipped).empty());
}

TEST_F(InventoryDialogTest, CloseStopsThePollAndFreesTheSlot)
{
    const HWND window = Open(DialogSystem::kInventory);
    platform::UserClick(GetDlgItem(window, Inv::kClose));
    EXPECT_EQ(dialogs.GetSlot(DialogSystem::kInventory), nullptr);
    EXPECT_FALSE(IsWindow(window));
    // FALSE means there is no such timer left to stop.
    EXPECT_EQ(KillTimer(window, Inv::kTimer), FALSE);
}
} // namespace
