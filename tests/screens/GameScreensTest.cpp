/*
 * Checks the two objects through which the game reaches its GUI: one shows screens by class name,
 * the other handles notices, the animal status, the texture view and the save dialog. Tests fill
 * the slots with test screens or callbacks, or leave them empty to see a missing screen reported
 * once on the console. A dialog call returns only when the dialog is answered, so the answer is
 * registered with the script beforehand and runs on the dialog's first frame. Singletons and
 * services are shared by the whole process and are reset after each test.
 */
#include "screens/GameScreens.h"
#include "ScreenFixture.h"
#include "screens/GameInputGui.h"

#include "engine/main/texture/NiSourceTexture.h"
#include "game/Game.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameServices.h"
#include "gui/GuiTextureView.h"
#include "gui/ModalScript.h"
#include "gui/dialogs/LoadSave.h"
#include "gui/dialogs/TextEditDialog.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "park/ParkServices.h"
#include "screens/frontend/GUILogin.h"
#include "screens/frontend/GuiMainMenu.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

class GameScreensTest : public screentest::SlotScreenTest
{
protected:
    void TearDown() override
    {
        // The manager outlives the test, unless the test stopped it.
        if (guiManager)
        {
            // The last case of the text dialog test leaves this switched on, and the next test
            // would inherit it.
            Gui().SetUnattended(false);
        }
        Singleton<GuiMainMenu>::Destroy();
        Singleton<GUILogin>::Destroy();
        Singleton<LoadSaveImpl>::Destroy();
        // The save test points these services at the fixture's inputGui, which is destroyed with
        // the fixture.
        GAMESERVICES() = GameServices();
        SlotScreenTest::TearDown();
    }
    // Counts entries that equal the text as a whole, so a longer message containing it does not
    // count.
    size_t ConsoleCount(const std::string& entry) const
    {
        return static_cast<size_t>(std::count(log.console.begin(), log.console.end(), entry));
    }
    static gui::Container* FrontModal() { return guitest::ModalScript::FrontModal(); }

    GameScreens screens;
    GameInputGui inputGui;
    guitest::ModalScript script;
};

TEST_F(GameScreensTest, ClassNamesReachTheScreenOfTheirAccessor)
{
    // The slot carries the accessor's name in capitals while callers pass the class name, so the
    // lookup has to match GuiInventory to GUIINVENTORY.
    screentest::SlotScreen& inventory = InstallSlot("GUIINVENTORY", u"inventory");
    screens.ShowScreen("GuiInventory");
    EXPECT_EQ(requested, std::vector<std::string>{"GUIINVENTORY"});
    EXPECT_TRUE(inventory.IsLoaded()) << "a screen no start-up step set up loads at its showing";
    EXPECT_TRUE(screens.IsScreenVisible("GuiInventory"));
    screens.HideScreen("GuiInventory");
    EXPECT_EQ(inventory.hides, 1);
    EXPECT_FALSE(screens.IsScreenVisible("GuiInventory"));

    // These two are found without a slot: the answer must be the very singleton the accessor
    // returns. TearDown destroys both.
    EXPECT_EQ(GameScreens::FindScreen("GuiMainMenu"), &GUIMAINMENU());
    EXPECT_EQ(GameScreens::FindScreen("GUILogin"), &GUILOGIN());

    // A screen nothing provides is reported once, however often it is asked for.
    screens.ShowScreen("GuiDeposit");
    screens.HideScreen("GuiDeposit");
    // Asking about a missing screen is no error; it simply counts as not visible.
    EXPECT_FALSE(screens.IsScreenVisible("GuiDeposit"));
    EXPECT_EQ(ConsoleCount("GUIDEPOSIT not available"), 1u);
}

TEST_F(GameScreensTest, InventoryAndFrontMenuOperationsReachTheirScreensOrAreReportedOnce)
{
    int resets = 0;
    int refreshes = 0;
    SCREENSERVICES().resetInventorySelection = [&resets] { ++resets; };
    SCREENSERVICES().refreshFrontMenuInventory = [&refreshes] { ++refreshes; };
    screentest::SlotScreen& facilities = InstallSlot("GUIFACILITYLIST", u"facilitylist");
    screens.RefreshInventory();
    screens.ShowInventoryPage(7);
    screens.ResetInventorySelection();
    screens.RefreshFrontMenuInventory();
    EXPECT_EQ(fakes.log.Starting("GuiInventory::"),
              (std::vector<std::string>{"GuiInventory::Refresh", "GuiInventory::ShowCategory 7"}));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(refreshes, 1);
    // The list starts hidden, so the first toggle shows it and the second hides it.
    screens.ToggleFacilityList();
    EXPECT_TRUE(facilities.IsShown());
    screens.ToggleFacilityList();
    EXPECT_EQ(facilities.hides, 1);

    // Also drops the two callbacks, which refer to this test's local counters.
    SCREENSERVICES().Clear();
    PARKSERVICES().inventoryScreen = nullptr;
    // GUIINVENTORY is missed by both the refresh and the selection reset, so two rounds meet it
    // four times. Still only one line may appear on the console.
    for (int call = 0; call < 2; ++call)
    {
        screens.RefreshInventory();
        screens.ResetInventorySelection();
        screens.RefreshFrontMenuInventory();
        screens.ToggleFacilityList();
    }
    for (const char* missing : {"GUIINVENTORY", "GUIFRONTMENUINVENTORY", "GUIFACILITYLIST"})
    {
        EXPECT_EQ(ConsoleCount(std::string(missing) + " not available"), 1u) << missing;
    }
}

TEST_F(GameScreensTest, NoticesGoThroughTheirSlotAndAreDroppedWhileItIsEmpty)
{
    screens.ShowNotice(u"saved");
    EXPECT_TRUE(inputGui.IsNoticeShown(u"saved"));
    inputGui.HideNotice(u"saved");
    EXPECT_FALSE(inputGui.IsNoticeShown(u"saved"));
    screens.ShowNotice(u"other");
    screens.ClearNotices();
    EXPECT_FALSE(inputGui.IsNoticeShown(u""));
    // A copy taken while the slot is filled. Comparing it with the log after the calls on the
    // empty slot proves that none of them got through.
    const std::vector<std::string> calls = fakes.log.Starting("Notice::");

    // Before the GUI manager starts, nothing holds the pop-up.
    PARKSERVICES().notices = nullptr;
    screens.ShowNotice(u"saved");
    screens.ClearNotices();
    inputGui.HideNotice(u"saved");
    EXPECT_FALSE(inputGui.IsNoticeShown(u"saved"));
    EXPECT_EQ(fakes.log.Starting("Notice::"), calls);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Notice::ShowNotice saved", "Notice::CloseNotice saved",
                                        "Notice::ShowNotice other", "Notice::ClearNotices"}));
}

TEST_F(GameScreensTest, APickedAnimalIsSelectedInTheListAndItsStatusShown)
{
    std::vector<uint32_t> picked;
    SCREENSERVICES().selectAnimal = [&picked](uint32_t id) { picked.push_back(id); };
    screentest::SlotScreen& status = InstallSlot("GUIANIMALSTATUS", u"animalstatus");
    inputGui.ShowAnimalStatus(17);
    EXPECT_EQ(picked, std::vector<uint32_t>{17});
    EXPECT_TRUE(status.IsShown());

    // Removes the callback, which refers to the local list, and leaves the animal list missing.
    // The status screen keeps its slot, so the report names only the list.
    SCREENSERVICES().selectAnimal = nullptr;
    inputGui.ShowAnimalStatus(18);
    EXPECT_EQ(ConsoleCount("GUIANIMALLIST not available"), 1u);
}

TEST_F(GameScreensTest, TheTextureViewHidesForATextureWithoutADeviceImage)
{
    // Until the view is initialized it counts as not ready, and a request to show a texture is
    // reported like a missing screen.
    EXPECT_FALSE(inputGui.IsTextureViewReady());
    inputGui.ShowTextureView(nullptr);
    EXPECT_EQ(ConsoleCount("GUITEXTUREVIEW not available"), 1u);

    gui::GuiTextureView& view = gui::GUITEXTUREVIEW();
    ASSERT_TRUE(view.Initialize());
    EXPECT_TRUE(inputGui.IsTextureViewReady());
    // Shown first, so that the hidden state checked below is a result of the call.
    view.Show();
    // A source texture created on its own has no device image yet. The smart pointer keeps it
    // alive during the call.
    const NiTexturePtr unrendered = new NiSourceTexture;
    inputGui.ShowTextureView(unrendered.Get());
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(view.GetTexture(), nullptr);
    EXPECT_FLOAT_EQ(view.GetPicture()->GetRelativeX(), 0.5f) << "the picture takes its corner";
    // TearDown does not destroy this singleton, so the test does it itself.
    Singleton<gui::GuiTextureView>::Destroy();
}

// The text-edit dialog's answers as the main-menu state reads them: only Ok
// counts as an answer, every other way out as cancelled, so its loop ends.
TEST_F(GameScreensTest, TheTextEditDialogAnswersOkOrCancelled)
{
    WriteLayout("texteditdialog", guitest::kEditLayout);
    const struct
    {
        const char* name;
        bool unattended;
        std::function<void(gui::TextEditDialog&)> action;
        int32_t answer;
        WString text;
    } cases[] = {
        {"ok", false,
         [](gui::TextEditDialog& dialog) {
             dialog.GetEditBox()->SetText(u"Newcomer");
             dialog.UpdateButtonStates();
             dialog.OnButton1();
         },
         0, u"Newcomer"},
        {"cancel", false, [](gui::TextEditDialog& dialog) { dialog.OnButton3(); },
         ScreensLink::kDialogCancelled, u""},
        {"unattended", true, nullptr, ScreensLink::kDialogCancelled, u""},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        Gui().SetUnattended(entry.unattended);
        // The unattended case has no action, because the dialog must then end without anyone
        // pressing a button.
        if (entry.action)
        {
            script.OnFirstFrame(
                [&entry] { entry.action(*static_cast<gui::TextEditDialog*>(FrontModal())); });
        }
        WString text;
        EXPECT_EQ(screens.ShowTextEditDialog(u"texteditdialog", u"captiontextusername",
                                             u"textusername", 11, text),
                  entry.answer);
        EXPECT_EQ(text, entry.text);
    }
}

// The save dialog hands the game a name in the folder it reads and writes:
// a subfolder chosen in the dialog goes in front of the name, a folder
// outside the start folder counts as cancelled.
TEST_F(GameScreensTest, TheSaveDialogAnswersANameInTheStartFolder)
{
    WriteLayout("loadsavemenu", guitest::kLoadSaveLayout);
    // Gives the second case a real subfolder to step into.
    data.Write("saves/old/keep.sav", "x");
    const WString start = data.Wide("saves");
    Gui().SetFolderFlag(true);
    // A null folderEntry saves straight into the start folder. With a leading backslash the entry
    // is a folder below the current one, so \old gives old\Park1.sav. Without it, old is a place
    // outside the start folder, and the answer is cancelled with an empty name.
    const struct
    {
        const char* name;
        const char16_t* folderEntry;
        int32_t answer;
        WString fileName;
    } cases[] = {
        {"start folder", nullptr, gui::LoadSave::kSave, u"Park1.sav"},
        {"subfolder", u"\\old", gui::LoadSave::kSave, u"old\\Park1.sav"},
        {"beside the start folder", u"old", InputGuiLink::kDialogCancelled, u""},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        script.OnFirstFrame([&entry] {
            gui::LoadSave& window = *Gui().GetLoadSave();
            if (entry.folderEntry)
            {
                // The window takes the folder from the button's caption, so a loose button with
                // the right caption is enough to act as the list entry.
                gui::Button folder;
                auto* caption = new gui::Text();
                caption->SetText(entry.folderEntry, true);
                folder.SetCaptionText(caption);
                window.OnFolderDoubleClicked(&folder);
            }
            // Typed without an extension; the expected names show that .sav is added.
            window.SetFileName(u"Park1");
            window.OnSave();
        });
        // Goes in as the suggestion and comes back as the answer, so the cancelled case must empty
        // it.
        WString fileName = u"Park1.sav";
        EXPECT_EQ(inputGui.ShowLoadSave(u"sav", u"Save game", start, false, fileName),
                  entry.answer);
        EXPECT_EQ(fileName, entry.fileName);
    }
}

// The game's save goes through the save dialog to a file that loads again;
// a cancelled dialog writes nothing.
TEST_F(GameScreensTest, SavingAGameWritesASaveThatLoadsAgain)
{
    WriteLayout("loadsavemenu", guitest::kLoadSaveLayout);
    // The folder must exist before the cancelled save, because is_empty throws for a missing path.
    std::filesystem::create_directories(data.Host("saves"));
    Game game;
    game.m_savePathList = {data.Wide("saves")};
    GAMESERVICES().inputGui = &inputGui;
    GAMESERVICES().parkName = [] { return WString(u"Park1"); };

    script.OnFirstFrame([] { Gui().GetLoadSave()->OnCancel(); });
    EXPECT_EQ(game.SaveGame(), u"");
    EXPECT_TRUE(std::filesystem::is_empty(data.Host("saves")));

    script.OnFirstFrame([] { Gui().GetLoadSave()->OnSave(); });
    // The dialog offers the park's name in lower case.
    EXPECT_EQ(game.SaveGame(), u"park1.sav");
    ASSERT_TRUE(std::filesystem::exists(data.Host("saves/park1.sav")));
    // Reading the file back checks its content and not just that it was created.
    EXPECT_TRUE(LOADSAVE().LoadLocation(data.Wide("saves"), u"park1.sav"));
}

TEST_F(GameScreensTest, WithoutAManagerTheGuiCountsAsShownAndNotReadyAndDialogsAsCancelled)
{
    EXPECT_TRUE(inputGui.IsReady());
    StopGui();
    EXPECT_TRUE(inputGui.IsShown());
    EXPECT_FALSE(inputGui.IsReady());
    EXPECT_FALSE(inputGui.IsCursorOverWidget());
    // No script is registered for these calls. Without a manager to run a dialog's frames they
    // have to return on their own.
    WString name = u"Park1.sav";
    EXPECT_EQ(inputGui.ShowLoadSave(u"sav", u"Save game", u"saves", false, name),
              InputGuiLink::kDialogCancelled);
    EXPECT_EQ(inputGui.ShowMessageBox(u"c", u"t", 3, 11, 4, u""), InputGuiLink::kNoButton);
    WString text;
    EXPECT_EQ(screens.ShowTextEditDialog(u"texteditdialog", u"c", u"t", 11, text),
              ScreensLink::kDialogCancelled);
    EXPECT_EQ(screens.ShowMessageBoxKeys(u"error", u"nouserfoundcritical", 11, 0, 11),
              InputGuiLink::kNoButton);
}

} // namespace
