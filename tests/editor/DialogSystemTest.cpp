#include "editor/DialogSystem.h"
#include "app/AppTestSupport.h"
#include "editor/CDialog.h"
#include "editor/CDialogOpener.h"
#include "platform/win32/FileSystem.h"
#include "platform/window/CommonDialogs.h"
#include "platform/window/DialogUser.h"
#include "support/CapturedLog.h"
#include "support/InstalledDialogs.h"
#include "support/InstalledGraphicSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The template registration in the fixture and StandInDialog::Create must both use this number, or
// the window has no template to be built from.
constexpr WORD kStandInResource = 9201;
constexpr int kVectorEdit = 30;
// The literal 7 returns in the expected log text "Dialog 7 could not be created.", so changing the
// slot means changing that string too.
constexpr uint32_t kFogSlot = 7;

// A dialog class of the editor's shape on a small template with one edit.
class StandInDialog final : public CDialog
{
public:
    using CDialog::GetVector3;
    using CDialog::SetVector3;
    // Static, because it must be readable after the object is gone. It also counts across tests,
    // so a test sets it to 0 before the step it measures.
    static inline int destroyed = 0;
    ~StandInDialog() override { ++destroyed; }

protected:
    HWND Create(HINSTANCE instance) override
    {
        return CreateFromResource<StandInDialog>(instance, kStandInResource);
    }
};

// A dialog class whose resource is missing, so its window is never made.
class MissingDialog final : public CDialog
{
protected:
    HWND Create(HINSTANCE instance) override
    {
        return CreateFromResource<MissingDialog>(instance, 9299);
    }
};

// Plain functions serve as factories because the registry is given their address for a slot.
std::unique_ptr<CDialog> MakeStandIn()
{
    return std::make_unique<StandInDialog>();
}

std::unique_ptr<CDialog> MakeMissing()
{
    return std::make_unique<MissingDialog>();
}

class DialogSystemTest : public ::testing::Test
{
protected:
    // The template has to be registered before the first Toggle of the fog slot. Setting the class
    // opens nothing yet; the dialog is made when a test toggles the slot.
    DialogSystemTest()
    {
        DialogTemplate standIn;
        standIn.caption = u"Stand-in";
        standIn.placement = {0, 0, 100, 40};
        standIn.items = {{kVectorEdit, kEditClass, u"", 4, 4, 90, 12, WS_CHILD}};
        platform::RegisterDialogTemplate(kStandInResource, standIn);
        dialogs.SetDialogClass(kFogSlot, &MakeStandIn);
    }

    // Looks the opener up on each call, so the result is null once the opener is closed, not a
    // stale handle.
    HWND OpenerList() const
    {
        CDialog* opener = dialogs.GetSlot(DialogSystem::kOpener);
        return opener ? GetDlgItem(opener->GetWindow(), CDialogOpener::kList) : nullptr;
    }
    bool PickEverything() const { return m_graphics.GetPickEverything(); }

    // Declared before the registry so that it is destroyed after it: dialogs still open at the end
    // of a test close while the graphic system is installed.
    InstalledGraphicSystem m_graphics;
    InstalledDialogs dialogs;
};

TEST_F(DialogSystemTest, TogglingOpensAndClosesASlotAndFollowsTheEditorFlag)
{
    dialogs.Toggle(DialogSystem::kOpener);
    ASSERT_NE(dialogs.GetSlot(DialogSystem::kOpener), nullptr);
    EXPECT_TRUE(IsWindowVisible(dialogs.GetSlot(DialogSystem::kOpener)->GetWindow()));
    EXPECT_TRUE(dialogs.AnyOpen());
    EXPECT_TRUE(PickEverything());

    // The reserved slot and two numbers outside the usable slots, 22 and the largest 32-bit value,
    // must be ignored by Toggle and give null from GetSlot. The opener stays open meanwhile, and
    // the second toggle below closes it.
    for (const uint32_t ignored : {uint32_t{DialogSystem::kReserved}, 22u, 0xFFFFFFFFu})
    {
        dialogs.Toggle(ignored);
        EXPECT_EQ(dialogs.GetSlot(ignored), nullptr) << ignored;
    }
    dialogs.Toggle(DialogSystem::kOpener);
    EXPECT_EQ(dialogs.GetSlot(DialogSystem::kOpener), nullptr);
    EXPECT_FALSE(dialogs.AnyOpen());
    EXPECT_FALSE(PickEverything());
    // Closing a slot that is already empty must do nothing; a toggle here would open it again.
    dialogs.CloseIfOpen(DialogSystem::kOpener);
    EXPECT_EQ(dialogs.GetSlot(DialogSystem::kOpener), nullptr);
}

TEST_F(DialogSystemTest, NothingOpensInFullScreen)
{
    TestApplication application;
    // Full screen is set before the toggle, because the registry is expected to refuse at the
    // moment of opening.
    application.SetFullscreen(true);
    dialogs.Toggle(DialogSystem::kOpener);
    EXPECT_FALSE(dialogs.AnyOpen());
}

TEST_F(DialogSystemTest, TheOpenerListsTheDialogsAndDoubleClicksToggleThem)
{
    dialogs.Toggle(DialogSystem::kOpener);
    const HWND list = OpenerList();
    ASSERT_NE(list, nullptr);
    std::vector<std::u16string> names;
    std::vector<LRESULT> slots;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    // Reads the text and the item data of each row, since a row's position in the sorted list is
    // not its slot number.
    for (LRESULT item = 0; item < count; ++item)
    {
        // LB_GETTEXT takes no buffer length, so a listed name must fit in 63 characters and its
        // terminator.
        char16_t text[64];
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        names.emplace_back(text);
        slots.push_back(SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(item), 0));
    }
    EXPECT_EQ(names, (std::vector<std::u16string>{u"AI",
                                                  u"Anim",
                                                  u"Audio",
                                                  u"Camera Editor",
                                                  u"Color",
                                                  u"Curve Calculator",
                                                  u"Customizer",
                                                  u"DS Manager",
                                                  u"Fog",
                                                  u"Inventory",
                                                  u"ItemList DS",
                                                  u"Kontor",
                                                  u"Leveleditor",
                                                  u"ObjectLoader",
                                                  u"ObjectSet Editor",
                                                  u"PostProcess",
                                                  u"Terrain",
                                                  u"Water",
                                                  u"Way Editor",
                                                  u"WeatherSettings"}));
    // Row 8 is "Fog", counting "AI" as row 0, and it carries slot 7; row 0 carries slot 11. A new
    // name sorted before "Fog" shifts the row used here and in the picks below.
    EXPECT_EQ(slots[8], static_cast<LRESULT>(kFogSlot));
    EXPECT_EQ(slots[0], 11);

    // The last argument makes the pick a double click. The first one opens the fog slot and the
    // second closes it.
    platform::UserSelect(list, 8, true);
    EXPECT_NE(dialogs.GetSlot(kFogSlot), nullptr);
    platform::UserSelect(list, 8, true);
    EXPECT_EQ(dialogs.GetSlot(kFogSlot), nullptr);
    // A single click only selects.
    platform::UserSelect(list, 8, false);
    EXPECT_EQ(dialogs.GetSlot(kFogSlot), nullptr);
}

TEST_F(DialogSystemTest, TheCloseBoxFreesTheDialogAfterItsProcedureReturns)
{
    dialogs.Toggle(kFogSlot);
    // The handle is copied now because the dialog object no longer exists after the close.
    const HWND window = dialogs.GetSlot(kFogSlot)->GetWindow();
    // A running timer on the window lets the test see below that it ends with the window.
    SetTimer(window, 3, 10, nullptr);
    StandInDialog::destroyed = 0;
    platform::UserClose(window);
    // Exactly 1: a count of 0 would mean a leaked dialog, 2 a second one destroyed as well.
    EXPECT_EQ(StandInDialog::destroyed, 1);
    EXPECT_EQ(dialogs.GetSlot(kFogSlot), nullptr);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(PickEverything());
    // Its timer went with the window; a later message to it finds nothing.
    EXPECT_EQ(KillTimer(window, 3), FALSE);
    EXPECT_EQ(SendMessageW(window, WM_COMMAND, 1, 0), 0);
    // The class takes a new object afterwards.
    dialogs.Toggle(kFogSlot);
    EXPECT_NE(dialogs.GetSlot(kFogSlot), nullptr);
}

TEST_F(DialogSystemTest, ADialogWithoutAWindowLeavesItsSlotEmptyAndIsLogged)
{
    CapturedLog log;
    // Replaces the factory set by the fixture, so the same slot now yields a dialog whose Create
    // fails.
    dialogs.SetDialogClass(kFogSlot, &MakeMissing);
    dialogs.Toggle(kFogSlot);
    EXPECT_EQ(dialogs.GetSlot(kFogSlot), nullptr);
    EXPECT_FALSE(dialogs.AnyOpen());
    EXPECT_TRUE(log.HasError("Dialog 7 could not be created."));
}

TEST_F(DialogSystemTest, ASecondShowKeepsTheFirstCallbackAndValue)
{
    dialogs.Toggle(kFogSlot);
    CDialog* dialog = dialogs.GetSlot(kFogSlot);
    // Stands for a foreign callback that does not touch the registry. If the second Show installed
    // it, the close box would leave the slot filled and the last check would fail.
    struct Counting final : CDialog::CloseCallback
    {
        void Invoke(intptr_t) override { ++calls; }
        bool IsEqual(const CDialog::CloseCallback&) const override { return false; }
        int calls = 0;
    };
    EXPECT_TRUE(dialog->Show(nullptr, nullptr, std::make_unique<Counting>(), 99));
    // The registry's callback still answers the close box.
    platform::UserClose(dialog->GetWindow());
    EXPECT_EQ(dialogs.GetSlot(kFogSlot), nullptr);
}

TEST_F(DialogSystemTest, ThreeNumberFields)
{
    dialogs.Toggle(kFogSlot);
    // The cast reaches the vector methods that StandInDialog makes public. It holds only while the
    // fixture's factory fills this slot.
    auto* dialog = static_cast<StandInDialog*>(dialogs.GetSlot(kFogSlot));
    const HWND edit = GetDlgItem(dialog->GetWindow(), kVectorEdit);
    struct Case
    {
        const char16_t* text;
        float expected[3];
    };
    // Empty pieces are skipped, so "1,,2,3" gives 1, 2, 3. Fewer than three pieces change nothing:
    // "1,2" leaves 7, 8, 9. A piece that is no number keeps its own axis, and a fourth is ignored:
    // "0.5,x,-4,99" gives 0.5, the old 8, and -4.
    const Case cases[] = {
        {u"1,,2,3", {1.0F, 2.0F, 3.0F}},
        {u"1,2", {7.0F, 8.0F, 9.0F}},
        {u"0.5,x,-4,99", {0.5F, 8.0F, -4.0F}},
    };
    for (const Case& c : cases)
    {
        SetWindowTextW(edit, c.text);
        // Refilled for each case so that an axis left alone shows its old value and not a result
        // of the case before.
        float output[3] = {7.0F, 8.0F, 9.0F};
        dialog->GetVector3(kVectorEdit, 2, output);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_FLOAT_EQ(output[axis], c.expected[axis]);
        }
    }
    // Selects characters 2 to 4 first, because replacing the text would otherwise lose the user's
    // place. Afterwards the caret is expected at 4 with nothing selected.
    SendMessageW(edit, EM_SETSEL, 2, 4);
    dialog->SetVector3(kVectorEdit, 1.5F, 0.0F, -2.25F, 2);
    char16_t text[64];
    GetWindowTextW(edit, text, 64);
    EXPECT_EQ(std::u16string(text), u"1.50,0.00,-2.25");
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 4u);
    EXPECT_EQ(end, 4u);
}

TEST(EditorFileDialogTest, AsksForOneExtensionAndKeepsTheWorkingFolder)
{
    // Queued answers and recorded runs outlive a test, so they are cleared here and again at the
    // end.
    platform::ResetChoosers();
    char16_t before[512];
    ASSERT_NE(_wgetcwd(before, 512), nullptr);
    // Starts non-empty to show that a chooser without a queued answer, taken as cancelled, clears
    // the result.
    WString result = u"old";
    CDialog::ShowFileDialog(nullptr, u"xml", result, false, u"xml");
    EXPECT_TRUE(result.empty());
    // The answer has no extension; the dialog code adds it, turning "/tmp/colours" into
    // "/tmp/colours.xml".
    platform::PushChooserAnswer({u"/tmp/colours", 0});
    CDialog::ShowFileDialog(u"/tmp", u"xml", result, true, u"");
    EXPECT_EQ(result, WString(u"/tmp/colours.xml"));
    char16_t after[512];
    ASSERT_NE(_wgetcwd(after, 512), nullptr);
    EXPECT_EQ(std::u16string(after), std::u16string(before));
    const auto& runs = platform::ChooserRuns();
    // Asserted, not just expected, because the next lines index both runs.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].title, u"Save xml file");
    EXPECT_EQ(runs[0].filter, u"xml files|*.xml");
    EXPECT_EQ(runs[0].flags, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT);
    EXPECT_EQ(runs[1].title, u"Load ");
    EXPECT_EQ(runs[1].initialFolder, u"/tmp");
    platform::ResetChoosers();
}
} // namespace
