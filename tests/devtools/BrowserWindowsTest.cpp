/*
 * Drives the folder, object and editor windows through button presses, field texts and mouse
 * moves, and checks the captions, selections and sizes that result. The windows are singletons
 * that list what the global object manager holds, and tests fill that manager through Add.
 * Pressing a folder row sets the folder of the object window, and pressing an object row passes
 * its id to the editor link. Requests made to a hidden window take effect when it is shown.
 */
#include "core/StringConvert.h"
#include "devtools/BrowserFolder.h"
#include "devtools/BrowserObject.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/EditObject.h"
#include "devtools/ObjectEditorLink.h"
#include "gui/GuiKinds.h"
#include "gui/GuiTestSupport.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Takes the editor's place behind the services link. Requested ids are kept in order and clears
// are counted, so a test sees what the browser windows asked for without a real editor.
class RecordingEditor final : public ObjectEditorLink
{
public:
    std::vector<uint32_t> opened;
    int clears = 0;
    void SetObjectById(uint32_t id) override { opened.push_back(id); }
    void ClearObject() override { ++clears; }
};

class BrowserWindowsTest : public guitest::GuiTest
{
protected:
    // A failed assertion in SetUp makes gtest skip the test body but still run TearDown, so
    // TearDown has to cope with windows that were not created.
    void SetUp() override
    {
        GuiTest::SetUp();
        DEVTOOLSERVICES().editor = &editor;
        ASSERT_TRUE(Folders().Create());
        ASSERT_TRUE(Objects().Create());
    }
    // The windows go first, while the recorder and the objects they list still exist. The link is
    // then cleared because the recorder is a member of the fixture and dies with it. The manager
    // is global, so objects left in it would turn up in the next test's lists.
    void TearDown() override
    {
        Singleton<gui::BrowserFolder>::Destroy();
        Singleton<gui::BrowserObject>::Destroy();
        Singleton<gui::EditObject>::Destroy();
        DEVTOOLSERVICES().editor = nullptr;
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GuiTest::TearDown();
    }

    static gui::BrowserFolder& Folders() { return gui::GUIBROWSERFOLDER(); }
    static gui::BrowserObject& Objects() { return gui::GUIBROWSEROBJECT(); }

    // The parameters come folder first, while the GameObject constructor takes the record first.
    // The id is set before the manager gets the object, and both flags exist on each object so
    // that the filter test has something to match.
    static GameObjectPtr Add(uint32_t id, const char16_t* folder, const char16_t* record,
                             bool active = true)
    {
        GameObjectPtr object(new GameObject(record, folder));
        object->id = id;
        object->AddVariable<bool>("active", active);
        object->AddVariable<bool>("questhighlight", true);
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }

    // Takes the rows in the order GetRows gives them, so one comparison covers texts, order and
    // count.
    static std::vector<std::string> Captions(const gui::DeveloperWindow& window)
    {
        std::vector<std::string> captions;
        for (const gui::Button* row : window.GetRows())
        {
            const String narrow = WideToNarrow(gui::DeveloperWindow::RowCaption(*row));
            captions.emplace_back(narrow.begin(), narrow.end());
        }
        return captions;
    }

    // Searches by name, not by caption: a folder row is named after its folder and an object row
    // after its id, so "1044" finds the row captioned "lion IID: 1044". The result is null when no
    // row matches, and Press uses its argument unchecked, so a pressed name must be in the list.
    static gui::Button* RowOf(const gui::DeveloperWindow& window, std::u16string_view name)
    {
        for (gui::Button* row : window.GetRows())
        {
            if (row->GetName() == name)
            {
                return row;
            }
        }
        return nullptr;
    }

    static void Press(gui::Button* row) { row->FireEvent(gui::EventOf(gui::GuiEvent::Press)); }

    RecordingEditor editor;
};
} // namespace

TEST_F(BrowserWindowsTest, FoldersAreCountedInCodeUnitOrderAndFiltered)
{
    // Id 5 alone is inactive here. It counts towards the twelve until the filter asks for active
    // objects.
    for (uint32_t id = 1; id <= 12; ++id)
    {
        Add(id, u"animals", u"lion", id != 5);
    }
    Add(20, u"B", u"x");
    Add(21, u"a", u"x", false);
    Add(22, u"Ba", u"x");
    Folders().RefreshFolderList();
    // By code unit 'B' (0x42) comes before 'a' (0x61), and a shorter name before a longer one that
    // begins with it.
    EXPECT_EQ(Captions(Folders()),
              (std::vector<std::string>{"B (#1)", "Ba (#1)", "a (#1)", "animals (#12)"}));

    // Upper case and empty pieces are ignored; every word must be a true flag.
    Press(RowOf(Folders(), u"a"));
    EXPECT_EQ(Folders().GetSelectedFolder(), u"a");
    Folders().GetFilterField()->SetText(u"Active..QuestHighlight");
    // The words follow from the field's text before OnFilterEntered runs: the empty piece between
    // the two dots is dropped and the rest is in lower case.
    EXPECT_EQ(Folders().GetFilterWords(), (StringList{"active", "questhighlight"}));
    Folders().OnFilterEntered();
    // Folder "a" is gone because its one object, 21, is inactive, and "animals" falls from 12 to
    // 11 without id 5.
    EXPECT_EQ(Captions(Folders()),
              (std::vector<std::string>{"B (#1)", "Ba (#1)", "animals (#11)"}));
    // The selected folder went with its objects.
    EXPECT_TRUE(Folders().GetSelectedFolder().empty());
    EXPECT_EQ(Folders().GetSelectedRow(), nullptr);

    // A word that names no variable passes nothing and is not made a name.
    Folders().GetFilterField()->SetText(u"active.nosuchflagtyped");
    Folders().OnFilterEntered();
    EXPECT_TRUE(Captions(Folders()).empty());
    HashKey unknown = 0;
    // Find just reports whether the name is known. A lookup that adds missing names could not show
    // that the filter had left this one out.
    EXPECT_FALSE(HashKeyCache::Find("nosuchflagtyped", unknown));

    // Dots alone leave no words, so nothing is filtered out and all four folders come back.
    Folders().GetFilterField()->SetText(u"..");
    Folders().OnFilterEntered();
    EXPECT_EQ(Captions(Folders()).size(), 4u);
}

TEST_F(BrowserWindowsTest, AFolderRowListsItsObjectsAndARowOpensTheEditor)
{
    Add(1042, u"bench", u"bench");
    Add(1043, u"animals", u"lion");
    Add(1044, u"animals", u"lion");
    Add(1045, u"animals", u"bear");
    Objects().Show();
    Folders().Show();
    // No folder is chosen yet, so the title counts all four objects.
    EXPECT_EQ(Objects().GetTitleText(), u"Objects (4)");

    Press(RowOf(Folders(), u"animals"));
    EXPECT_TRUE(gui::DeveloperWindow::IsMarked(*Folders().GetSelectedRow()));
    EXPECT_EQ(Objects().GetFolder(), u"animals");
    EXPECT_EQ(Objects().GetTitleText(), u"Objects (3)");
    const std::vector<std::string> rows = Captions(Objects());
    // Fatal, because the rows are indexed below.
    ASSERT_EQ(rows.size(), 3u);
    // The record name decides before the id: bear comes first although 1045 is the highest id in
    // the folder.
    EXPECT_EQ(rows[0], "bear IID: 1045");
    // Equal record names by id.
    EXPECT_EQ(rows[1], "lion IID: 1043");
    EXPECT_EQ(rows[2], "lion IID: 1044");
    // Across both Show calls and the folder press, the editor is told to clear exactly once.
    EXPECT_EQ(editor.clears, 1);

    Press(RowOf(Objects(), u"1044"));
    EXPECT_EQ(editor.opened, std::vector<uint32_t>{1044});
    // The selection follows its object through a rebuild, and goes with it.
    Add(1000, u"animals", u"ant");
    Objects().RefreshList();
    // "ant" sorts to the front and moves the selected lion from index 2 to 3, so a selection kept
    // by position would now be on 1043.
    ASSERT_NE(Objects().GetSelectedRow(), nullptr);
    EXPECT_EQ(Objects().GetSelectedRow()->GetName(), u"1044");
    EXPECT_TRUE(gui::DeveloperWindow::IsMarked(*Objects().GetSelectedRow()));
    GAMEOBJECTMANAGER().RemoveObject(1044);
    Objects().RefreshList();
    EXPECT_EQ(Objects().GetSelectedRow(), nullptr);

    // An empty folder name means no restriction. With 1000 added and 1044 removed, the objects
    // left are 1000, 1042, 1043 and 1045.
    Folders().OnAllFolders();
    EXPECT_TRUE(Objects().GetFolder().empty());
    EXPECT_EQ(Captions(Objects()).front(), "ant IID: 1000");
    EXPECT_EQ(Objects().GetTitleText(), u"Objects (4)");
}

TEST_F(BrowserWindowsTest, RequestsWhileHiddenRunAtShowClearBeforeSelect)
{
    Add(1204, u"animals", u"lion");
    Add(7, u"bench", u"bench");
    ASSERT_FALSE(Folders().IsVisible());
    // The clear is requested after the folder selection on purpose. If Show ran the requests in
    // the order they were made, no folder would be selected afterwards.
    Folders().SelectFolderOfObject(1204);
    Folders().ClearSelection();
    Objects().SelectObjectById(1204);
    EXPECT_TRUE(Objects().GetFolder().empty());

    Folders().Show();
    Objects().Show();
    EXPECT_EQ(Folders().GetSelectedFolder(), u"animals");
    EXPECT_EQ(Objects().GetFolder(), u"animals");
    ASSERT_NE(Objects().GetSelectedRow(), nullptr);
    EXPECT_EQ(gui::DeveloperWindow::RowCaption(*Objects().GetSelectedRow()), u"lion IID: 1204");

    // The id search selects everywhere; an unknown id changes nothing.
    Folders().GetIdField()->SetText(u"7");
    Folders().OnSearchById();
    EXPECT_EQ(Folders().GetSelectedFolder(), u"bench");
    // The list holds 7 alone, so the earlier selection of 1204 through SelectObjectById did not
    // open the editor.
    EXPECT_EQ(editor.opened, std::vector<uint32_t>{7});
    Folders().GetIdField()->SetText(u"999");
    Folders().OnSearchById();
    EXPECT_EQ(Folders().GetSelectedFolder(), u"bench");
}

TEST_F(BrowserWindowsTest, EachWindowScrollsItsListWithTheArrowsOfItsScrollColumn)
{
    // The fixture creates just the two browser windows. The editor must exist before its list is
    // looked at below.
    ASSERT_TRUE(gui::GUIEDITOBJECT().Create());
    for (uint32_t id = 1; id <= 60; ++id)
    {
        // A folder of its own for each object gives sixty rows.
        Add(id, (u"folder" + ToWString(id)).c_str(), u"x");
    }
    Folders().Show();
    Folders().RefreshFolderList();
    const gui::DeveloperWindow* windows[] = {&Folders(), &Objects(), &gui::GUIEDITOBJECT()};
    for (const gui::DeveloperWindow* window : windows)
    {
        const gui::ScrollBar* bar = window->GetList()->GetVerticalScrollBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->GetTopButton(), nullptr);
        ASSERT_NE(bar->GetBottomButton(), nullptr);
        EXPECT_EQ(bar->GetTopButton()->GetStateCaption(0)->GetText(), u"^");
        EXPECT_EQ(bar->GetBottomButton()->GetStateCaption(3)->GetText(), u"v");
        // The column sits on the list's right edge and spans its height.
        const gui::ScrollableContainer& list = *window->GetList();
        EXPECT_EQ(bar->GetPixelX() + bar->GetPixelWidth(), list.GetPixelX() + list.GetPixelWidth());
        EXPECT_EQ(bar->GetBottomButton()->GetPixelY() + bar->GetBottomButton()->GetPixelHeight(),
                  list.GetPixelY() + list.GetPixelHeight());
    }

    // Sixty folders overflow the list: "v" scrolls forward, "^" back to the top.
    gui::ScrollBar* bar = Folders().GetList()->GetVerticalScrollBar();
    bar->GetBottomButton()->FireEvent(gui::EventOf(gui::GuiEvent::Press));
    // The length of a step is left open: one press down must move the list, and one press up must
    // bring it back to exactly 0.
    EXPECT_GT(Folders().GetList()->GetScrollY(), 0);
    bar->GetTopButton()->FireEvent(gui::EventOf(gui::GuiEvent::Press));
    EXPECT_EQ(Folders().GetList()->GetScrollY(), 0);
}

TEST_F(BrowserWindowsTest, ResizingUpLeftGivesTheSmallestWindow)
{
    Folders().Show();
    // The size is measured from this corner to the mouse. (100, 150) lies above and to the left of
    // it and would give -100 by -50, so the minimum applies; (500, 400) gives 300 by 200.
    Folders().SetPixelPos(200, 200, true);
    Folders().StartResize();
    MoveMouse(100, 150);
    Folders().OnMouseDrag();
    EXPECT_EQ(Folders().GetPixelWidth(), gui::DeveloperWindow::kMinimumSize);
    EXPECT_EQ(Folders().GetPixelHeight(), gui::DeveloperWindow::kMinimumSize);
    MoveMouse(500, 400);
    Folders().OnMouseDrag();
    EXPECT_EQ(Folders().GetPixelWidth(), 300);
    EXPECT_EQ(Folders().GetPixelHeight(), 200);
    Folders().OnMouseRelease();
    // Released: dragging no longer sizes the window.
    MoveMouse(600, 500);
    Folders().OnMouseDrag();
    // A drag still in effect would have made the width 600 - 200 = 400.
    EXPECT_EQ(Folders().GetPixelWidth(), 300);
}

TEST_F(BrowserWindowsTest, TheGamesActionTogglesTheThreeWindowsTogether)
{
    ASSERT_TRUE(gui::GUIEDITOBJECT().Create());
    DeveloperWindows windows;
    Objects().Show();
    // One shown: all three are hidden.
    windows.ToggleWindows();
    EXPECT_FALSE(Folders().IsShown());
    EXPECT_FALSE(Objects().IsShown());
    EXPECT_FALSE(gui::GUIEDITOBJECT().IsShown());
    // With none shown, the same action shows all three, including the two this test never showed
    // itself.
    windows.ToggleWindows();
    EXPECT_TRUE(Folders().IsShown());
    EXPECT_TRUE(Objects().IsShown());
    EXPECT_TRUE(gui::GUIEDITOBJECT().IsShown());
}
