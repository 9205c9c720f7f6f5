/*
 * Drives the item-list dialog through its controls, with a temporary folder of small ini files as
 * its items, and compares the list boxes and the files it saves. The fixture writes the items
 * first; OpenOnItems then opens the dialog and sets the base folder, which fills "Remaining", and
 * MoveIn carries entries over to the listed side. File choosers are answered from a queue, so an
 * answer is pushed before the click that asks for it. The last test calls the name functions of
 * DSItemListFile directly, without a dialog.
 */
#include "ObjectDialogFixture.h"
#include "core/files/IniFile.h"
#include "editor/ds/CDSItemListDialog.h"
#include "platform/win32/MessageBox.h"
#include "support/TempFolder.h"

namespace {
using ItemList = CDSItemListDialog;

class DSItemListDialogTest : public ObjectDialogTest
{
protected:
    DSItemListDialogTest()
    {
        // Message boxes an earlier suite left behind would count as this dialog's.
        platform::ResetBoxes();
        // The position in this list is the number saved as a room slot: none is 0, kitchen 1, bath
        // 2. The file lies among the items and is therefore listed as one itself, which makes six
        // entries from five items.
        folder.Write("items/roomsetupnames.ini", "roomsetupnames = none, kitchen, bath\r\n");
        folder.Write("items/shop/brush.ini", "caretool\r\nclothes\r\nprice = 12\r\n");
        // Hay has a price but also defaultroomobject; the saved list gives it price 0, not 5.
        folder.Write("items/shop/hay.ini", "fodder\r\ndefaultroomobject\r\nprice = 5\r\n");
        folder.Write("items/room/sofa.ini", "roomsetup\r\nroomslotname = bath\r\nprice = 100\r\n");
        folder.Write("items/room/lamp.ini", "roomsetup\r\nroomslotname = none\r\n");
        folder.Write("items/misc/stone.ini", "weight = 3\r\n");
    }
    ~DSItemListDialogTest() override
    {
        // The dialogs close before the members are destroyed, so the temporary folder still exists
        // while they do, and boxes raised by the closing are cleared by the reset after it.
        dialogs.CloseAll();
        platform::ResetBoxes();
    }
    void Click(int id) { platform::UserClick(Control(id)); }
    ItemList& Items() const
    {
        return *static_cast<ItemList*>(dialogs.GetSlot(DialogSystem::kDSItemList));
    }
    std::string Path(const std::string& below) const
    {
        const String narrow = WideToNarrow(folder.Wide(below));
        return std::string(narrow.data(), narrow.size());
    }
    void OpenOnItems()
    {
        ASSERT_NE(Open(DialogSystem::kDSItemList), nullptr);
        SetBaseFolder("items");
    }
    // The whole path at once: each keystroke would look for the room-slot names.
    void SetBaseFolder(const std::string& below)
    {
        SetDlgItemTextW(Window(), ItemList::kBaseFolder, folder.Wide(below).c_str());
    }
    void MoveIn(const std::u16string& name)
    {
        // Returning here when the name is absent keeps the click from moving whatever else is
        // selected.
        ASSERT_TRUE(Choose(ItemList::kRemaining, name));
        Click(ItemList::kMoveIn);
    }
    void SelectListed(const std::u16string& name) { ASSERT_TRUE(Choose(ItemList::kListed, name)); }
    // Saves through the dialog and reads the file back.
    void Save(IniFile& saved)
    {
        platform::PushChooserAnswer({std::u16string(folder.Wide("list.ini")), 0});
        Click(ItemList::kSave);
        ASSERT_TRUE(saved.Read(folder.Wide("list.ini"), false));
    }
    static std::vector<std::string> Values(IniFile& ini, std::string_view key)
    {
        std::vector<std::string> values;
        // GetValue takes just an index, so it reads the key that CountValues looked up last; the
        // loop condition looks it up again before each read.
        for (size_t index = 0; index < ini.CountValues(key); ++index)
        {
            const String& value = ini.GetValue(index);
            values.emplace_back(value.data(), value.size());
        }
        return values;
    }

    TempFolder folder;
};

TEST_F(DSItemListDialogTest, BaseFolderListsItemsByTheirRelativeNames)
{
    OpenOnItems();
    EXPECT_EQ(Texts(ItemList::kRemaining),
              (std::vector<std::string>{"misc/stone", "room/lamp", "room/sofa", "roomsetupnames",
                                        "shop/brush", "shop/hay"}));
    EXPECT_EQ(Items().GetRoomSlotNames(), (StringList{"none", "kitchen", "bath"}));

    // A folder without room-setup names is refused and the lists stay.
    folder.Write("empty/thing.ini", "price = 1\r\n");
    SetBaseFolder("empty");
    ASSERT_EQ(platform::ShownBoxes().size(), 1u);
    EXPECT_EQ(platform::ShownBoxes()[0].text, "roomsetupnames.ini could not be opened!");
    EXPECT_EQ(Texts(ItemList::kRemaining).size(), 6u);

    // Cancelling "..." keeps the base folder and the lists.
    Click(ItemList::kBrowse);
    // The refused path has still become the base folder, so the base folder and the six entries,
    // which were read from "items", differ at this point.
    EXPECT_EQ(Items().GetBaseFolder(), folder.Wide("empty"));
    EXPECT_EQ(Texts(ItemList::kRemaining).size(), 6u);
}

TEST_F(DSItemListDialogTest, StatusesStepWithinLockedAndNinetyNine)
{
    OpenOnItems();
    MoveIn(u"shop/brush");
    MoveIn(u"room/sofa");
    EXPECT_EQ(Texts(ItemList::kListed), (std::vector<std::string>{"shop/brush", "room/sofa"}));
    EXPECT_EQ(Texts(ItemList::kStatus), (std::vector<std::string>{"locked", "locked"}));
    SelectListed(u"room/sofa");
    Click(ItemList::kPlus);
    Click(ItemList::kPlus);
    EXPECT_EQ(Texts(ItemList::kStatus), (std::vector<std::string>{"locked", "x 2"}));
    for (int step = 0; step < 3; ++step)
    {
        Click(ItemList::kMinus);
    }
    EXPECT_EQ(Texts(ItemList::kStatus), (std::vector<std::string>{"locked", "locked"}));
    // From locked, 99 clicks reach the upper end; the last two must leave it there.
    for (int step = 0; step < 101; ++step)
    {
        Click(ItemList::kPlus);
    }
    EXPECT_EQ(Texts(ItemList::kStatus), (std::vector<std::string>{"locked", "x 99"}));
    Click(ItemList::kUnlock);
    EXPECT_EQ(Texts(ItemList::kStatus), (std::vector<std::string>{"locked", "locked"}));

    // Back out and in again: the status starts afresh; "add" adds only the others.
    Click(ItemList::kPlus);
    Click(ItemList::kMoveOut);
    // Moving out takes the status row along, so the rows of both boxes keep matching; the x 1 of
    // room/sofa is gone for good, as the six locked entries after "add" show.
    EXPECT_EQ(Texts(ItemList::kStatus), (std::vector<std::string>{"locked"}));
    Click(ItemList::kAddAll);
    EXPECT_EQ(Texts(ItemList::kListed).size(), 6u);
    EXPECT_EQ(Texts(ItemList::kStatus), std::vector<std::string>(6, "locked"));
    EXPECT_TRUE(Texts(ItemList::kRemaining).empty());
    Click(ItemList::kRemoveAll);
    EXPECT_TRUE(Texts(ItemList::kListed).empty());
    EXPECT_TRUE(Texts(ItemList::kStatus).empty());
}

TEST_F(DSItemListDialogTest, SavedListCarriesCategoriesPricesAndRoomSlots)
{
    OpenOnItems();
    for (const char16_t* name :
         {u"shop/brush", u"room/sofa", u"shop/hay", u"room/lamp", u"misc/stone"})
    {
        MoveIn(name);
    }
    SelectListed(u"room/sofa");
    Click(ItemList::kPlus);
    IniFile saved;
    Save(saved);
    EXPECT_EQ(Text(ItemList::kCurrentFile), Path("list.ini"));
    EXPECT_EQ(Values(saved, "itemlist"),
              (std::vector<std::string>{"shop/brush", "room/sofa", "shop/hay", "room/lamp",
                                        "misc/stone"}));
    EXPECT_EQ(Values(saved, "iteminfo"), (std::vector<std::string>{"0", "1", "0", "0", "0"}));
    // One category per listed item, in list order: fodder gives 2, roomsetup 5, and misc/stone,
    // with none of these keywords, 7. shop/brush has both caretool and clothes and gets 0.
    EXPECT_EQ(Values(saved, "shopcategory"), (std::vector<std::string>{"0", "5", "2", "5", "7"}));
    EXPECT_EQ(Values(saved, "itemprice"), (std::vector<std::string>{"12", "100", "0", "0", "0"}));
    // This list and the two after it have one entry per roomsetup item, not per listed item, so
    // their indexes do not match those of itemlist.
    EXPECT_EQ(Values(saved, "roomsetuplist"), (std::vector<std::string>{"room/sofa", "room/lamp"}));
    EXPECT_EQ(Values(saved, "roomflag"), (std::vector<std::string>{"1", "0"}));
    // "none" is the first room-slot name, which never matches.
    EXPECT_EQ(Values(saved, "roomslot"), (std::vector<std::string>{"2", "0"}));
    // The seven keys read above are the whole table; an added key would fail here.
    EXPECT_EQ(saved.GetDefaultKeys().Size(), 7u);
}

TEST_F(DSItemListDialogTest, LoadingMovesKnownItemsWithTheirStatuses)
{
    OpenOnItems();
    MoveIn(u"misc/stone");
    // The 3 belongs to room/sofa, the second name taken over, so the blank entry between uses up
    // no status; 150 is cut to 99.
    folder.Write("saved.ini",
                 "itemlist = shop/hay, ,room/sofa, ..\\x, shop/brush\r\niteminfo = 150, 3\r\n");
    platform::PushChooserAnswer({std::u16string(folder.Wide("saved.ini")), 0});
    Click(ItemList::kLoad);
    // The earlier list is dropped; unknown names are skipped; a missing status is locked.
    EXPECT_EQ(Texts(ItemList::kListed),
              (std::vector<std::string>{"shop/hay", "room/sofa", "shop/brush"}));
    EXPECT_EQ(Texts(ItemList::kStatus), (std::vector<std::string>{"x 99", "x 3", "locked"}));
    EXPECT_EQ(Text(ItemList::kCurrentFile), Path("saved.ini"));

    // An unreadable list leaves everything in "Remaining".
    platform::PushChooserAnswer({std::u16string(folder.Wide("missing.ini")), 0});
    Click(ItemList::kLoad);
    EXPECT_TRUE(Texts(ItemList::kListed).empty());
    EXPECT_EQ(Texts(ItemList::kRemaining).size(), 6u);

    // The status list follows the listed items' scrolling.
    Click(ItemList::kAddAll);
    SendMessageW(Control(ItemList::kListed), LB_SETTOPINDEX, 3, 0);
    SendMessageW(Control(ItemList::kListed), WM_VSCROLL, 0, 0);
    EXPECT_EQ(SendMessageW(Control(ItemList::kStatus), LB_GETTOPINDEX, 0, 0), 3);
}

TEST(DSItemListFileTest, ItemNamesStayBelowTheBaseFolder)
{
    const struct
    {
        const char16_t* path;
        const char16_t* base;
        const char16_t* name;
    } cases[] = {
        {u"c:\\data\\items\\shop\\brush.ini", u"C:\\Data\\Items", u"shop/brush"},
        {u"/data/items/shop/brush.ini", u"/data/items", u"shop/brush"},
        {u"/other/brush.ini", u"/data/items", u"/other/brush"},
        {u"/data/items/brush", u"", u"/data/items/brush"},
    };
    for (const auto& c : cases)
    {
        // The comparison with the base ignores case and the kind of slash; the result uses forward
        // slashes and loses ".ini". A path outside the base keeps its folders, as /other/brush
        // does.
        EXPECT_EQ(DSItemListFile::ItemNameOf(c.path, c.base), WString(c.name))
            << WideToNarrow(c.path);
    }
    for (const char16_t* unsafe : {u"..\\x", u"shop/../../x", u"/etc/x", u"c:\\x", u""})
    {
        EXPECT_FALSE(DSItemListFile::IsSafeItemName(unsafe)) << WideToNarrow(unsafe);
    }
    // Two dots count just as a whole path segment; here they merely begin a name.
    EXPECT_TRUE(DSItemListFile::IsSafeItemName(u"shop/..brush"));
}
} // namespace
