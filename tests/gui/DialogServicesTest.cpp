/*
 * Exercises the dialogs that the GUI manager opens and waits for: message boxes, the text edit
 * dialog and the load and save window, along with the load bar, the console, test layouts and the
 * widget factory. Such a call returns only after its modal loop has ended, so a test first queues
 * what should happen in the modal frames and then makes the call. The queued steps fetch the front
 * dialog and press its buttons by calling the handlers directly. Layouts and files are written to
 * the test's data folder before the dialog that needs them is opened.
 */
#include "LayoutTestSupport.h"
#include "ModalScript.h"
#include "gui/GuiFactory.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/dialogs/Console.h"
#include "gui/dialogs/LoadSave.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/dialogs/TextEditDialog.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/LoadBar.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"
#include "gui/widgets/Window.h"

#include <filesystem>
#include <functional>

using gui::LoadSave;
using gui::MessageBoxW;
using guitest::LayoutTest;

namespace {

class DialogServicesTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first; the layout and the button text must be in place before a
        // test opens a box.
        LayoutTest::SetUp();
        WriteLayout("messagebox", guitest::kMessageBoxLayout);
        WriteTexts("global\tYes\tYes\t\t\n");
    }
    // Each step runs in a modal frame. A step that opens a box of its own stays unfinished while
    // the next step runs in the inner loop.
    void OnModalFrames(std::vector<std::function<void()>> steps) { script.Play(std::move(steps)); }
    void OnFirstFrame(std::function<void()> action) { script.OnFirstFrame(std::move(action)); }
    guitest::ModalScript script;

    static gui::Container* FrontModal() { return guitest::ModalScript::FrontModal(); }
};

// The three numbers are the codes of the buttons, and the call answers with one code. Code 11
// stands for a button that is not used. Without the GUI's own box, full screen answers the first
// code silently, while windowed mode goes through the system's box and writes the caption and text
// to stderr.
TEST_F(DialogServicesTest, BeforeInitialiseBoxesFallBack)
{
    StartGui();
    gui::Manager& fresh = *guiManager;
    fresh.SetFullscreen(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(fresh.ShowMessageBox(u"c", u"t", 4, 3, 11, u"", u"", u"", u""), 4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing is shown in full screen";

    fresh.SetFullscreen(false);
    struct Case
    {
        int32_t b1, b2, b3;
        int32_t answer;
    };
    // Headless, the system's box answers its first button; the largest type wins.
    for (const Case& c :
         {Case{3, 4, 11, 3}, Case{0, 2, 11, 0}, Case{0, 3, 5, 5}, Case{1, 11, 11, 6}})
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(fresh.ShowMessageBox(u"Caption", u"Text", c.b1, c.b2, c.b3, u"", u"", u"", u""),
                  c.answer)
            << c.b1 << c.b2 << c.b3;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption: Text\n");
    }
}

TEST_F(DialogServicesTest, NestedBoxesTakeASecondPooledBoxAndLaterCallsReuseTheFirst)
{
    int32_t inner = -1;
    OnModalFrames({[&] {
                       // Taken before the nested call, while the outer box is still the front
                       // modal.
                       gui::Container* outer = FrontModal();
                       // Blocks here until the second step presses the first button of the inner
                       // box, which makes the answer 0. Only then does the outer box get its third
                       // button, code 2.
                       inner = Gui().ShowMessageBox(u"b", u"b", 0, 11, 11, u"", u"", u"", u"");
                       static_cast<MessageBoxW*>(outer)->OnButton3();
                   },
                   [&] { static_cast<MessageBoxW*>(FrontModal())->OnButton1(); }});
    EXPECT_EQ(Gui().ShowMessageBox(u"a", u"a", 3, 11, 2, u"", u"", u"", u""), 2);
    EXPECT_EQ(inner, 0);
    ASSERT_EQ(Gui().GetMessageBoxes().size(), 2u);
    MessageBoxW* first = Gui().GetMessageBoxes()[0];
    OnFirstFrame([&] {
        // Both boxes are free again, so the pool hands out the first one instead of making a
        // third.
        EXPECT_EQ(FrontModal(), first);
        first->OnButton1();
    });
    EXPECT_EQ(Gui().ShowMessageBox(u"c", u"c", 4, 11, 11, u"", u"", u"", u""), 4);
    EXPECT_EQ(Gui().GetMessageBoxes().size(), 2u);
}

TEST_F(DialogServicesTest, AnUnattendedGuiLogsItsDialogsAndNeverWaits)
{
    // With both layouts present, an early answer comes from the unattended mode and not from a
    // dialog that failed to load.
    WriteLayout("texteditdialog", guitest::kEditLayout);
    WriteLayout("loadsavemenu", guitest::kLoadSaveLayout);
    int frames = 0;
    Gui().SetApplicationCallbacks([] { return false; },
                                  [&frames] {
                                      ++frames;
                                      // Ends a loop that should not have started, so a failure
                                      // shows up in the frame count instead of hanging the test.
                                      Gui().EndModal();
                                  });
    Gui().SetUnattended(true);
    // Start-up may have logged already, so only the entries added from here on are counted.
    const size_t entries = log.console.size();
    EXPECT_EQ(Gui().ShowMessageBox(u"Warning", u"disk full", 6, 11, 1, u"", u"", u"", u""),
              MessageBoxW::kNoButton);
    EXPECT_EQ(Gui().ShowMessageBox(WString(u"c"), WString(u"t"), 0, 11, 11),
              MessageBoxW::kNoButton);
    WString text = u"keep";
    EXPECT_EQ(Gui().ShowTextEditDialog(text, u"name", u"m", 0, 11, 2, u"", u"", u"", u""),
              MessageBoxW::kNoButton);
    // A dialog that was not shown must leave the caller's text alone.
    EXPECT_EQ(text, u"keep");
    WString name;
    WString folder = data.Wide("saves");
    EXPECT_EQ(Gui().ShowLoadSave(u"sav", u"Load", name, folder, true, true, u""),
              LoadSave::kCancelled);
    EXPECT_EQ(frames, 0) << "no modal loop ran";
    EXPECT_TRUE(Gui().GetModals().empty());
    EXPECT_TRUE(log.HasConsole("Unattended: dialog [Warning] [disk full] answered without "
                               "showing it"));
    // Two message boxes, one text edit dialog and one load and save window.
    EXPECT_EQ(log.console.size() - entries, 4u) << "one entry per dialog";

    Gui().SetUnattended(false);
    OnFirstFrame([] { static_cast<MessageBoxW*>(FrontModal())->OnButton3(); });
    EXPECT_EQ(Gui().ShowMessageBox(u"c", u"t", 6, 11, 1, u"", u"", u"", u""), 1)
        << "attended, the box waits for its answer";
}

// The fixture writes only the message box layout, so the edit dialog finds none of its own. It
// must then answer 12 at once, log the reason and keep the caller's text.
TEST_F(DialogServicesTest, FailingTextEditDialogAnswersTwelve)
{
    WString text = u"keep";
    EXPECT_EQ(Gui().ShowTextEditDialog(text, u"c", u"m", 0, 11, 2, u"", u"", u"", u""), 12);
    EXPECT_EQ(log.debugs.back(), "edit dialog could not be initialized");
    EXPECT_EQ(log.debugLines.back(), 2029u);
    EXPECT_EQ(text, u"keep");
}

TEST_F(DialogServicesTest, TextEditDialogActsOnlyOnAText)
{
    WriteLayout("texteditdialog", guitest::kEditLayout);
    WString text;
    OnFirstFrame([&] {
        auto* dialog = static_cast<gui::TextEditDialog*>(FrontModal());
        EXPECT_FALSE(dialog->GetButton(0)->IsEnabled());
        EXPECT_FALSE(dialog->GetButton(1)->IsVisible()) << "code 11 stays hidden";
        // Calling the handler directly bypasses the disabled button, so the handler has to check
        // for an empty text itself.
        dialog->OnButton1();
        EXPECT_TRUE(dialog->IsModalFront()) << "an empty text is not accepted";
        Post(evtChar, 0, u'a');
        EXPECT_TRUE(dialog->GetButton(0)->IsEnabled());
        // Character 8 is the backspace. It empties the text again, and the button must follow.
        Post(evtChar, 0, 8);
        EXPECT_FALSE(dialog->GetButton(0)->IsEnabled());
        Post(evtChar, 0, u'b');
        dialog->OnButton1();
    });
    // The first button answers with its code, 3, and the typed text is written back to the caller.
    EXPECT_EQ(Gui().ShowTextEditDialog(text, u"c", u"m", 3, 11, 2, u"", u"", u"", u""), 3);
    EXPECT_EQ(text, u"b");
}

TEST_F(DialogServicesTest, LoadBarIsMadeOnceInFront)
{
    gui::LoadBar* bar = Gui().GetLoadBar();
    EXPECT_EQ(Gui().GetLoadBar(), bar);
    // The high layer keeps the bar in front of ordinary widgets.
    EXPECT_EQ(bar->GetLayer(), 10000);
}

TEST_F(DialogServicesTest, InitialiseSetsUpTheConsoleAndTheReplayNotice)
{
    ASSERT_NE(gui::Manager::GetConsole(), nullptr);
    const gui::Console& console = *gui::Manager::GetConsole();
    EXPECT_FALSE(console.IsVisible());
    EXPECT_EQ(console.GetPixelWidth(), 800 - 40);
    ASSERT_NE(console.GetVerticalScrollBar(), nullptr);
    EXPECT_NE(console.GetVerticalScrollBar()->GetSlider()->GetThumb(), nullptr);
    ASSERT_NE(Gui().GetReplayNotice(), nullptr);
    EXPECT_EQ(Gui().GetReplayNotice()->GetText(), u"Press ESC to stop replay");
}

TEST_F(DialogServicesTest, TestLayoutsTakeTheirResolutionFromTheFolder)
{
    WriteLayout("Probe",
                "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                "Text|probe|caption||0|0|1|1\n"
                "Picture|probe|icon|icon|0|0|1|1\n",
                "gui/1024x768");
    // The texture exists only under 1024x768, so it is found only if the resolution is taken from
    // the layout's folder name.
    WriteTexture("cast/menu/1024x768/probe/icon.tga");
    Gui().OpenTestLayout(u"Probe.txt", &Gui(), data.Wide("gui/1024x768"));
    const gui::Component* test = Gui().GetChildren().front();
    // Checked before the cast below, which does not verify the type itself.
    ASSERT_EQ(test->GetKind(), gui::KindOf(gui::WidgetKind::TestContainer));
    EXPECT_EQ(test->GetName(), u"probe");
    auto* root = static_cast<gui::Container*>(Gui().GetChildren().front());
    const gui::Component* text =
        root->FindComponent(u"caption", gui::KindOf(gui::WidgetKind::Text), false, false);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), u"caption") << "texts show their own names";
    EXPECT_TRUE(log.debugs.empty()) << "the icon was found in the resolution's folder";
}

// A widget from the factory has no parent and no size, and it belongs to the caller, here a
// unique_ptr. A kind that the factory does not know gives null and one log message.
TEST_F(DialogServicesTest, FactoryBuildsBlankWidgetsOfKnownKinds)
{
    std::unique_ptr<gui::Component> window(gui::GuiFactory(gui::KindOf(gui::WidgetKind::Window)));
    ASSERT_NE(dynamic_cast<gui::Window*>(window.get()), nullptr);
    EXPECT_EQ(window->GetKind(), gui::KindOf(gui::WidgetKind::Window));
    for (const gui::WidgetKind kind :
         {gui::WidgetKind::Animation, gui::WidgetKind::Box, gui::WidgetKind::Checkbox,
          gui::WidgetKind::LifeBar, gui::WidgetKind::LoadBar, gui::WidgetKind::MessageBox,
          gui::WidgetKind::ScrollBar, gui::WidgetKind::Slider, gui::WidgetKind::Text})
    {
        std::unique_ptr<gui::Component> widget(gui::GuiFactory(gui::KindOf(kind)));
        ASSERT_NE(widget, nullptr) << static_cast<int>(kind);
        EXPECT_EQ(widget->GetKind(), gui::KindOf(kind));
        EXPECT_EQ(widget->GetParent(), nullptr);
        EXPECT_EQ(widget->GetPixelWidth(), 0);
    }
    // Drops earlier messages, since the whole log is compared below.
    log.Clear();
    EXPECT_EQ(gui::GuiFactory(gui::KindOf(gui::WidgetKind::Container)), nullptr);
    EXPECT_EQ(log.debugs,
              std::vector<std::string>{"Error in GuiFactory! Could not find specified "
                                       "type. Did you add the new type to GuiFactory?"});
}

class LoadSaveTest : public DialogServicesTest
{
protected:
    void SetUp() override
    {
        DialogServicesTest::SetUp();
        WriteLayout("loadsavemenu", guitest::kLoadSaveLayout);
        // Each file covers one rule of the list: an extension in capitals matches, only the last
        // extension is removed, and files with another extension or none are left out. The file
        // victim.sav lies one level above the listed folder, where a name with a parent path would
        // reach it.
        for (const char* file : {"saves/a.SAV", "saves/b.c.sav", "saves/a.sav.bak", "saves/nodot",
                                 "saves/game.sav", "victim.sav"})
        {
            data.Write(file, "x");
        }
        folder = data.Wide("saves");
    }
    // Opens the window and runs the action in its first modal frame. The action must close the
    // window, by a choice or by OnCancel, or the call keeps waiting. Since Run returns only
    // afterwards, the action may capture the test's local variables by reference.
    int32_t Run(std::function<void(LoadSave&)> action, WString& name, bool load = true,
                bool save = true)
    {
        OnFirstFrame([action] { action(*Gui().GetLoadSave()); });
        return Gui().ShowLoadSave(u"sav", u"Load", name, folder, load, save, u"");
    }
    // Collects the captions of the buttons in the file list and skips other children. The names
    // are sorted so that the tests don't depend on the order in which the files were found.
    static std::vector<std::u16string> Listed(const LoadSave& window)
    {
        std::vector<std::u16string> names;
        for (const gui::Component* child : window.GetFileList()->GetChildren())
        {
            if (const auto* button = dynamic_cast<const gui::Button*>(child))
            {
                names.emplace_back(button->GetStateCaption(0)->GetText());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    WString folder;
};

TEST_F(LoadSaveTest, ListsFilesOfTheExtensionWithoutIt)
{
    WString name;
    std::vector<std::u16string> listed;
    EXPECT_EQ(Run(
                  [&](LoadSave& window) {
                      listed = Listed(window);
                      window.OnCancel();
                  },
                  name),
              LoadSave::kCancelled);
    EXPECT_EQ(listed, (std::vector<std::u16string>{u"a", u"b.c", u"game"}));
    EXPECT_TRUE(name.empty());
}

// The extension is added only when it is absent: game becomes game.sav, while game.sav stays as it
// is and does not turn into game.sav.sav.
TEST_F(LoadSaveTest, ReturnsTheNameItChecked)
{
    struct Case
    {
        const char16_t* typed;
        const char16_t* returned;
    };
    for (const Case& c : {Case{u"game", u"game.sav"}, Case{u"game.sav", u"game.sav"}})
    {
        WString name;
        EXPECT_EQ(Run(
                      [&](LoadSave& window) {
                          window.SetFileName(c.typed);
                          EXPECT_TRUE(window.GetLoadButton()->IsEnabled());
                          window.OnLoad();
                      },
                      name),
                  LoadSave::kLoad);
        EXPECT_EQ(name, c.returned);
    }
}

// Separators, a drive prefix and the parent folder are all refused. With the extension added,
// ../victim would name the file above the folder, so that file must still exist at the end.
TEST_F(LoadSaveTest, NamesThatLeaveTheFolderAreRefused)
{
    for (const char16_t* typed : {u"..\\victim", u"../victim", u"c:victim", u"..", u"\\victim"})
    {
        WString name;
        EXPECT_EQ(Run(
                      [&](LoadSave& window) {
                          window.SetFileName(typed);
                          EXPECT_FALSE(window.GetLoadButton()->IsEnabled());
                          EXPECT_FALSE(window.GetDeleteButton()->IsEnabled());
                          // The handlers are called although the buttons are disabled, so each has
                          // to refuse the name on its own and leave the window open.
                          window.OnDelete();
                          window.OnLoad();
                          window.OnSave();
                          EXPECT_TRUE(window.IsModalFront())
                              << "nothing was chosen for " << platform::Utf16ToUtf8(typed);
                          window.OnCancel();
                      },
                      name),
                  LoadSave::kCancelled);
        EXPECT_TRUE(std::filesystem::exists(data.Host("victim.sav")));
    }
}

TEST_F(LoadSaveTest, ASecondRequestWhileOpenIsRefused)
{
    WString name;
    // Starts at a value that differs from an expected answer, so a nested call that never ran is
    // noticed.
    int32_t nested = -1;
    Run(
        [&](LoadSave& window) {
            WString other;
            // Refused at once: no loop of its own runs.
            nested = Gui().ShowLoadSave(u"sav", u"x", other, folder, true, true, u"");
            window.OnCancel();
        },
        name);
    EXPECT_EQ(nested, LoadSave::kCancelled);
}

} // namespace
