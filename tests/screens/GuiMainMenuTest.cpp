/*
 * Checks the main menu's buttons against user profiles and save files that the tests write to
 * disk. Continue reads the active user's stored location, looks for the file in the save folder
 * and then in the user's own folder, and passes the full path to the play state registered under
 * kPlayState. Most tests use a play state that merely records what it receives; one uses the real
 * state. A user has to be added before a profile or user folder can be used.
 */
#include "screens/frontend/GuiMainMenu.h"
#include "ScreenTestSupport.h"
#include "core/StringConvert.h"
#include "core/files/UserFolders.h"
#include "game/states/StateTest.h"
#include "gui/widgets/Button.h"
#include "support/CapturedLog.h"

#include <filesystem>
#include <fstream>

namespace {

// Several captions share their position with a button, and "freeplay" is the name of both a button
// and a text, so lookups have to give the widget kind as well.
constexpr char kMainMenuLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Picture|mainmenu|mainmenubackscreen||0|0|800|600\n"
    "Button|mainmenu|continuegame||10|10|100|30\n"
    "Text|mainmenu|continue||10|10|100|30\n"
    "Button|mainmenu|freeplay||10|50|100|30\n"
    "Text|mainmenu|freeplay||10|50|100|30\n"
    "Button|mainmenu|exitgame||10|90|100|30\n"
    "Button|mainmenu|settings||10|130|100|30\n"
    "Text|mainmenu|username||10|170|100|30\n";

// The play state is registered in SetUp, but the menu is loaded on first use. A test can therefore
// replace the layout or create its own menu first.
class GuiMainMenuTest : public screentest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        WriteLayout("mainmenu", kMainMenuLayout);
        game.AddState(GuiMainMenu::kPlayState, &play);
    }
    GuiMainMenu& Menu()
    {
        if (!menu)
        {
            menu = &Loaded<GuiMainMenu>();
        }
        return *menu;
    }
    gui::Button* ContinueButton()
    {
        return static_cast<gui::Button*>(Menu().FindComponent(
            u"continuegame", gui::KindOf(gui::WidgetKind::Button), false, false));
    }
    // A save the game accepts: the smallest whole park.
    static void Touch(const WString& folder, const std::string& name)
    {
        const std::filesystem::path path =
            std::filesystem::path(platform::ToHostPath(folder)) / name;
        // The user's folder may not exist yet, and opening the stream would not create it.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "<game.st>qx1</game.st>\n<version.l>18</version.l>\n";
    }

    screentest::RecordingPlayState play;
    GuiMainMenu* menu = nullptr;
};

TEST_F(GuiMainMenuTest, ContinuePlaysTheLastGameFromTheSaveFolderOrTheUsersOwnFolder)
{
    // A null file name means that no save is written to that folder, and a null expected value
    // means that nothing may be started.
    struct Case
    {
        const char16_t* stored;
        const char* inSaveFolder;
        const char* inUserFolder;
        const char* expected; // "save", "user" or nothing
        const char16_t* file;
    };
    // The stored folder is ignored and the file name is lowered and completed:
    // "C:\Elsewhere\Park1.SAV" gives "park1.sav", and "levels\park2" gives "park2.sav". With a
    // file in both folders, the save folder wins.
    const Case cases[] = {
        {u"C:\\Elsewhere\\Park1.SAV", "park1.sav", nullptr, "save", u"park1.sav"},
        {u"levels\\park2", "park2.sav", nullptr, "save", u"park2.sav"},
        {u"levels\\meadow.sav", nullptr, "meadow.sav", "user", u"meadow.sav"},
        {u"levels\\both.sav", "both.sav", "both.sav", "save", u"both.sav"},
        {u"levels\\gone.sav", nullptr, nullptr, nullptr, nullptr},
    };
    ASSERT_NE(users->AddUser(u"anna"), 0u);
    WString userFolder;
    ASSERT_TRUE(users->GetActiveUserSaveFolder(userFolder));
    const WString saveFolder = GetFolderPath(kFolderSave, false);
    // Files from earlier cases stay on disk, so each case needs a file name of its own. "gone.sav"
    // in particular must not be written by any of them.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.stored));
        WriteProfile(u"anna", 2, c.stored, "outdoor");
        if (c.inSaveFolder)
        {
            Touch(saveFolder, c.inSaveFolder);
        }
        if (c.inUserFolder)
        {
            Touch(userFolder, c.inUserFolder);
        }
        play.received.clear();
        Menu().OnContinue();
        if (!c.expected)
        {
            EXPECT_TRUE(play.received.empty());
            continue;
        }
        const WString folder = std::string(c.expected) == "save" ? saveFolder : userFolder;
        // Comparing the whole list checks the path and also that the game was started exactly
        // once.
        EXPECT_EQ(play.received, std::vector<WString>{folder + u"\\" + c.file});
    }
}

// The real play state takes the save by the absolute path the menu hands over,
// from the save folder and from the user's own folder alike.
TEST_F(GuiMainMenuTest, ContinueGivesThePlayStateTheSaveByItsFullPath)
{
    StateTest realPlay;
    // Registering under the same id puts the real state in place of the recording one from SetUp.
    game.AddState(GuiMainMenu::kPlayState, &realPlay);
    ASSERT_NE(users->AddUser(u"anna"), 0u);
    WString userFolder;
    ASSERT_TRUE(users->GetActiveUserSaveFolder(userFolder));
    const struct
    {
        WString folder;
        const char* file;
        const char16_t* location;
    } cases[] = {
        {GetFolderPath(kFolderSave, false), "park1.sav", u"park1"},
        {userFolder, "meadow.sav", u"meadow"},
    };
    // The log is captured before the first continue, so an error from either save makes the final
    // check fail.
    CapturedLog log;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        Touch(c.folder, c.file);
        WriteProfile(u"anna", 2, NarrowToWide(c.file), "jyq3test");
        Menu().OnContinue();
        EXPECT_EQ(realPlay.GetLocationName(), c.location);
        // The location name loses its extension, as in "park1" from "park1.sav", while the file
        // name keeps the complete path.
        EXPECT_EQ(realPlay.GetLocationFileName(), c.folder + u"\\" + NarrowToWide(c.file));
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GuiMainMenuTest, ContinueNeedsAStoredStateAndLocation)
{
    Menu().UpdateUserInfo();
    EXPECT_FALSE(ContinueButton()->IsEnabled()) << "no users at all";

    ASSERT_NE(users->AddUser(u"anna"), 0u);
    struct Case
    {
        const char16_t* location;
        const char* state;
        bool enabled;
    };
    // The first two cases each leave out one of the two values, and the third has both. Only then
    // may the button be enabled.
    for (const Case& c : {Case{u"", "outdoor", false}, Case{u"park.sav", "", false},
                          Case{u"park.sav", "outdoor", true}})
    {
        // The button follows the profile when UpdateUserInfo runs, so the profile has to be
        // written first.
        WriteProfile(u"anna", 2, c.location, c.state);
        Menu().UpdateUserInfo();
        EXPECT_EQ(ContinueButton()->IsEnabled(), c.enabled)
            << platform::Utf16ToUtf8(c.location) << " / " << c.state;
    }
}

TEST_F(GuiMainMenuTest, AMissingFreePlayCaptionLeavesTheMenuUnusable)
{
    // This layout has the continue caption but no free-play caption, so loading must fail.
    WriteLayout("mainmenu", "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
                            "Text|mainmenu|continue||10|10|100|30\n");
    GuiMainMenu& broken = Make<GuiMainMenu>();
    EXPECT_FALSE(broken.LoadLayer(false));
    ASSERT_NE(users->AddUser(u"anna"), 0u);
    // The user and the profile are valid, with both location and state stored. What stops
    // OnContinue is therefore the failed load and not missing data.
    WriteProfile(u"anna", 2, u"park.sav", "outdoor");
    broken.OnContinue();
    EXPECT_TRUE(play.received.empty()) << "an unusable menu ignores its buttons";
}

TEST_F(GuiMainMenuTest, TheBackScreenLiesBehindTheButtonsAndLeavesThemTheirClicks)
{
    Menu().SetShowBackScreen(true);
    Menu().SetVisible(true);
    auto* freePlay = static_cast<gui::Button*>(
        Menu().FindComponent(u"freeplay", gui::KindOf(gui::WidgetKind::Button), false, false));
    ASSERT_NE(freePlay, nullptr);
    const gui::Component* backScreen = Menu().FindComponent(
        u"mainmenubackscreen", gui::KindOf(gui::WidgetKind::Picture), false, false);
    ASSERT_NE(backScreen, nullptr);
    ASSERT_TRUE(backScreen->IsVisible());
    // The first child is the front one, so the back screen has to be last although the layout
    // lists it first.
    EXPECT_EQ(Menu().GetChildren().back(), backScreen) << "drawn first, under the buttons";
    // The point (60, 65) lies inside the free-play button, which covers x 10 to 110 and y 50 to
    // 80, and also inside the 800 by 600 back screen. The press must reach the button.
    EXPECT_TRUE(Menu().OnMouseLeftPress(60, 65, false));
    EXPECT_TRUE(freePlay->IsPressed());
}

TEST_F(GuiMainMenuTest, ExitShowsTheCredits)
{
    auto credits = std::make_unique<GuiAppContainer>(u"credits");
    // The credits container has to hang under the Gui and be loaded before the exit button is
    // used, since the test expects the menu to show this very container.
    credits->SetParent(&Gui(), true, true, true, true);
    ASSERT_TRUE(credits->LoadLayer(true));
    Menu().OnExitGame();
    EXPECT_TRUE(credits->IsShown());
}

} // namespace
