/*
 * Drives the object browser screen with a fake developer browser that records its calls by name in
 * one list, so a test can see which steps ran and in what order. The fake is installed through
 * SCREENSERVICES() before each test, and the objects live in the global object manager; both are
 * emptied afterwards. A second fake takes the place of the park's selection and calls back into
 * the browser, which reproduces the loop from a pick to the deselection it causes.
 */
#include "screens/GuiAppObjectBrowser.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/links/GameServices.h"
#include "objects/GameObjectManager.h"
#include "screens/DeveloperBrowserLink.h"
#include "screens/ScreenServices.h"
#include "support/FakeParkServices.h"

#include <gtest/gtest.h>

namespace {

// Answers come from the public fields; the actions only append their name to calls and drop their
// arguments, apart from ClearEditor, whose flag shows in the text.
class FakeDeveloperBrowser final : public DeveloperBrowserLink
{
public:
    bool folderShown = true;
    // The row text begins with the object's id: deletion reads 7 out of "7 bench" and looks that
    // object up.
    WString row;
    WString selectedFolder;
    uint32_t picked = 0;
    std::vector<std::string> calls;

    bool IsFolderBrowserShownAtOnce() const override { return folderShown; }
    WString GetCurrentFolder() const override { return u"deco"; }
    WString GetSelectedFolder() const override { return selectedFolder; }
    void SelectFolderOf(uint32_t) override { calls.push_back("SelectFolderOf"); }
    void ClearFolderSelection() override { calls.push_back("ClearFolderSelection"); }
    bool IsObjectBrowserInitialised() const override { return true; }
    bool IsObjectBrowserVisible() const override { return true; }
    WString GetSelectedRowText() const override { return row; }
    void SelectObject(uint32_t) override { calls.push_back("SelectObject"); }
    void ClearObjectList() override { calls.push_back("ClearObjectList"); }
    void SetObjectFolder(const WString&) override { calls.push_back("SetObjectFolder"); }
    void ResetSelectedRow() override { calls.push_back("ResetSelectedRow"); }
    void MarkObjectListForRebuild() override { calls.push_back("MarkObjectListForRebuild"); }
    bool IsEditorVisible() const override { return false; }
    uint32_t GetEditorPickedObject() const override { return picked; }
    void SetEditedObject(uint32_t) override { calls.push_back("SetEditedObject"); }
    void ClearEditor(bool now) override
    {
        calls.push_back(now ? "ClearEditor now" : "ClearEditor");
    }
};

// The park's selection: an accepted quiet selection first deselects, which clears the browser.
class BrowserPickSelection final : public ObjectSelectionLink
{
public:
    explicit BrowserPickSelection(GuiAppObjectBrowser& browser) : m_browser(browser) {}
    bool accepts = true;

    bool SelectObject(uint32_t, bool) override
    {
        if (accepts)
        {
            // When a pick selects, this runs while OnEditorPick is still on the stack, so the
            // browser must tell this deselection from one that comes later.
            m_browser.ClearSelection();
        }
        return accepts;
    }
    void Deselect(bool) override {}
    void SelectCell(float, float) override {}
    int32_t ControllerValue(GameObject&, GameObject&, float&) override { return 0; }
    bool CanServe(GameObject&, GameObject&, int32_t) override { return false; }
    void ControllerAction(GameObject&, const NiPoint3&, int32_t, float) override {}

private:
    // Not owned: the browser must outlive the selection, so the test declares the browser first.
    GuiAppObjectBrowser& m_browser;
};

class GuiAppObjectBrowserTest : public testing::Test
{
protected:
    FakeParkServices fakes;
    FakeDeveloperBrowser browsers;

    void SetUp() override { SCREENSERVICES().developerBrowser = &browsers; }
    void TearDown() override
    {
        // The services hold a raw pointer to a member of this fixture, so it is dropped before the
        // fixture is destroyed.
        SCREENSERVICES().Clear();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
    static void AddBrowserObject(uint32_t id)
    {
        GameObjectPtr object(new GameObject(u"bench", u"deco"));
        // Set before the object is added, so that the manager can find it by the number a row or a
        // pick names.
        object->id = id;
        ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
    }
};

TEST_F(GuiAppObjectBrowserTest, DeleteFallsThroughUnlessABrowserRowNamesAnObject)
{
    GuiAppObjectBrowser browser;
    browsers.folderShown = false;
    browsers.row = u"7 bench";
    EXPECT_FALSE(browser.DeleteSelected()) << "the folder browser is hidden";

    browsers.folderShown = true;
    EXPECT_FALSE(browser.DeleteSelected()) << "no object 7";
    EXPECT_EQ(browsers.calls.front(), "ClearFolderSelection") << "the browsers deselect";

    AddBrowserObject(7);
    EXPECT_TRUE(browser.DeleteSelected());
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(7));
}

TEST_F(GuiAppObjectBrowserTest, TheEditorsPickSurvivesTheDeselectionOfItsOwnSelection)
{
    GuiAppObjectBrowser browser;
    BrowserPickSelection selection(browser);
    GAMESERVICES().selection = &selection;
    browsers.picked = 9;
    browser.OnEditorPick();
    EXPECT_TRUE(browsers.calls.empty()) << "the pick's own selection keeps the browsers";
    // Only one deselection is held back: the pick used it up, so this call reaches the browsers.
    browser.ClearSelection();
    ASSERT_FALSE(browsers.calls.empty());
    EXPECT_EQ(browsers.calls.front(), "ClearFolderSelection");

    // A pick the park refuses swallows no later deselection.
    browsers.calls.clear();
    selection.accepts = false;
    browser.OnEditorPick();
    browser.ClearSelection();
    ASSERT_FALSE(browsers.calls.empty());
    EXPECT_EQ(browsers.calls.front(), "ClearFolderSelection");
    GAMESERVICES().selection = nullptr;
}

TEST_F(GuiAppObjectBrowserTest, DeletingAFolderRemovesItsObjectsAndStillFallsThrough)
{
    GuiAppObjectBrowser browser;
    AddBrowserObject(8);
    AddBrowserObject(9);
    // Both objects were made with u"deco", the name of the selected folder, so the count goes from
    // 2 to 0 although no row is selected.
    browsers.selectedFolder = u"deco";
    EXPECT_FALSE(browser.DeleteSelected());
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 0u);
    // Looked for anywhere in the list, since the reset need not be the first call.
    EXPECT_NE(std::find(browsers.calls.begin(), browsers.calls.end(), "ResetSelectedRow"),
              browsers.calls.end());
}

} // namespace
