/*
 * Runs the program's dialogs, menu layouts and standard look against the shipped data tree on an
 * 800 by 600 screen. The fixture loads the records, indexes the menu folder and loads the English
 * texts before each test, so a test needs only to build widgets and ask them for their parts.
 * Problems that do not show in a return value are found in the inherited log, whose lines are
 * compared with an empty list or searched for known wordings. Looking up a text depends on the
 * folder selected last, so the tests select one before they ask.
 */
#include "LayoutTestSupport.h"
#include "core/StringConvert.h"
#include "gui/ContainerLoad.h"
#include "gui/GuiKinds.h"
#include "gui/dialogs/LoadSave.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/dialogs/TextEditDialog.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LoadBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "support/ShippedRecords.h"

#include <filesystem>
#include <functional>
#include <memory>

using guitest::LayoutTest;

namespace {

// The game's own data tree: its layouts, texts and menu controller records.
class ShippedDialogsTest : public LayoutTest
{
protected:
    // Held by pointer because the records must be created after the base class has set up and be
    // gone before it tears down; a plain member would live from before SetUp until after TearDown.
    std::unique_ptr<ShippedRecords> records;

    void SetUp() override
    {
        LayoutTest::SetUp();
        application.width = 800;
        application.height = 600;
        records = std::make_unique<ShippedRecords>();
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs;
        // resetting a pointer is harmless however far SetUp came.
        ASSERT_TRUE(records->IsLoaded());
        application.index.m_roots.push_back(ShippedWidePath("init/menu"));
        application.index.Rebuild();
        ASSERT_TRUE(LANGUAGE().Load(u"en", {ShippedWidePath("text")}, false));
    }
    void TearDown() override
    {
        // The reverse of the order in SetUp: the records go while what the base class set up still
        // stands.
        records.reset();
        LayoutTest::TearDown();
    }

    // Collects the matching lines of both logs, those of the debug log first. A line written to
    // both appears twice. Returning the lines and not a count makes a failed comparison print
    // which widgets were at fault.
    std::vector<std::string> GuiProblems() const
    {
        std::vector<std::string> problems;
        for (const auto* entries : {&log.debugs, &log.console})
        {
            for (const std::string& entry : *entries)
            {
                if (entry.find("Gui problem in Container") != std::string::npos)
                {
                    problems.push_back(entry);
                }
            }
        }
        return problems;
    }
};

TEST_F(ShippedDialogsTest, EveryDialogFindsTheWidgetsItNeedsInItsLayout)
{
    gui::LoadBar* loadBar = new gui::LoadBar(&Gui());
    gui::MessageBoxW* messageBox = new gui::MessageBoxW(&Gui());
    gui::LoadSave* loadSave = new gui::LoadSave(&Gui());
    gui::TextEditDialog* textEdit = new gui::TextEditDialog(&Gui());
    // The dialogs are tried through a common signature, so one loop can serve four types. The
    // lambdas capture the pointers by reference and are valid only while the locals above exist.
    // The names merely label a failure.
    const std::pair<const char*, std::function<bool()>> dialogs[] = {
        {"loadscreen", [&] { return loadBar->Initialize(); }},
        {"messagebox", [&] { return messageBox->Initialize(); }},
        {"loadsavemenu", [&] { return loadSave->Initialize(); }},
        {"texteditdialog", [&] { return textEdit->Initialize(); }},
    };
    // The expectation is not fatal, so one dialog that fails does not keep the others from being
    // tried.
    for (const auto& [layer, initialize] : dialogs)
    {
        EXPECT_TRUE(initialize()) << layer;
    }
    // Compared after the loop, so that the problems logged by the four dialogs are reported
    // together.
    EXPECT_EQ(GuiProblems(), std::vector<std::string>());
    // A step of the start-up grows the bar and shows its message.
    loadBar->ShowWithText(2);
    loadBar->Increment(u"", u"InitGame");
    // Fatal, because the next line dereferences the bar.
    ASSERT_NE(loadBar->GetBar(), nullptr);
    EXPECT_GT(loadBar->GetBar()->GetPixelWidth(), 0);
    // The step is passed as a key. A label that still equals the key afterwards counts as one
    // without a text.
    EXPECT_NE(loadBar->GetLoadingText()->GetText(), u"InitGame") << "the step has no message";
    for (int32_t n = 0; n < 3; ++n)
    {
        EXPECT_NE(messageBox->GetButton(n), nullptr) << n;
    }
    EXPECT_GT(messageBox->GetShowTicks(), 0) << "the box's record gives its fade times";
}

TEST_F(ShippedDialogsTest, DialogButtonsAndQuestionsHaveTheirTexts)
{
    auto* loadSave = new gui::LoadSave(&Gui());
    ASSERT_TRUE(loadSave->Initialize());
    for (const char16_t* name :
         {u"loadbuttontext", u"savebuttontext", u"deletebuttontext", u"cancelbuttontext"})
    {
        // The captions are looked up by name and by kind, so a widget of another kind with the
        // same name does not pass for the label.
        const gui::Component* caption =
            loadSave->FindComponent(name, gui::KindOf(gui::WidgetKind::Text), false, false);
        ASSERT_NE(caption, nullptr);
        // The same test as for the load screen: a caption that shows its own name has found no
        // text.
        EXPECT_NE(caption->GetText(), WString(name)) << "no text for the label";
    }
    LanguageImpl& texts = LANGUAGE();
    // Each label is checked in its own section, which is why "Ok" and "captionexitgame" are listed
    // twice: having them in one section does not prove them in the other.
    const std::pair<const char16_t*, std::vector<const char16_t*>> keys[] = {
        // The message box's answers, the quit question and the life bar's tooltips.
        {u"global",
         {u"Ok", u"Ignore", u"Cancel", u"Yes", u"No", u"Retry", u"Abort", u"Next", u"save & exit",
          u"exit", u"captionexitgame", u"textquit", u"lifebarred", u"lifebargreen",
          // The game's own boxes: no user, a location that failed to load.
          u"error", u"nouserfoundcritical", u"locationloadfailed"}},
        // The first user's name.
        {u"texteditdialog", {u"captiontextusername", u"textusername", u"Ok", u"Cancel"}},
        // The load and save window's questions.
        {u"messagebox",
         {u"captionoverwritesave", u"textoverwritesave", u"captiondeletesavegame",
          u"textdeletesavegame"}},
        // The prompt on the way from a finished mission to the next one.
        {u"nextmission", {u"captionexitgame", u"textquit", u"save & exit", u"exit", u"cancel"}},
    };
    for (const auto& [section, labels] : keys)
    {
        // Fatal, since without the section the labels would be looked up in the wrong folder and
        // the results would mean nothing.
        ASSERT_TRUE(texts.SelectFolder(section));
        for (const char16_t* label : labels)
        {
            EXPECT_TRUE(texts.HasText(label)) << platform::Utf16ToUtf8(label);
        }
    }
    // The loop leaves "nextmission" selected, so the section has to be chosen again before the
    // life bar's text is read.
    texts.SelectFolder(u"global");
    EXPECT_NE(texts.GetText(u"lifebarred").find(u"<value>"), WString::npos)
        << "the life bar puts its percentage there";
}

TEST_F(ShippedDialogsTest, EveryPictureOfEveryLayoutIsInTheGeneratedData)
{
    // The pictures are generated, so their folder must be known before the first layout loads.
    application.castFolders = {WString(platform::FromHostPath(TOLVENAR_GAME_DATA "/cast"))};
    for (const auto& entry : std::filesystem::directory_iterator(ShippedPath("init/menu")))
    {
        // The file name without its extension is the layer's name: "messagebox.txt" gives
        // "messagebox". The walk does not enter subfolders.
        const std::string layer = entry.path().stem().string();
        // Without this the lines of earlier layouts would be checked and reported again for each
        // later one.
        log.debugs.clear();
        // There is no parent to take the layout, so the pointer owns it and frees it at the end of
        // each round.
        std::unique_ptr<gui::Container> root(gui::LoadLayout(nullptr, NarrowToWide(layer), true));
        ASSERT_NE(root, nullptr) << layer;
        // A picture without a texture cell is blank on purpose (text backs, list places).
        for (const std::string& line : log.debugs)
        {
            // An empty texture name leaves two spaces before "for". "Could not find texture a.png
            // for" therefore counts as a missing picture, while "Could not find texture  for" does
            // not.
            const bool named = line.starts_with("Could not find texture ") &&
                               !line.starts_with("Could not find texture  for");
            EXPECT_FALSE(named) << line;
        }
    }
}

TEST_F(ShippedDialogsTest, StandardLookUsesTheShippedFont)
{
    gui::StdValues look;
    // Fatal, because otherwise the checks below could be judging built-in defaults and not the
    // shipped record.
    ASSERT_TRUE(look.InitializeFor(800, 600));
    EXPECT_EQ(look.GetFont(), u"dejavu sans");
    EXPECT_EQ(look.GetTextAlignmentHor(), u"left");
    EXPECT_GT(look.timeMovingIn, 0);
}

} // namespace
