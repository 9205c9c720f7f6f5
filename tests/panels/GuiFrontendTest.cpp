/*
 * Checks the frontend bar (save, options, screenshot) together with the in-game options screen.
 * Both act through a fake game session that records its calls and whose outcomes the tests choose
 * beforehand. The two share the bar's currentSaveName: an empty name makes the save button ask for
 * one, a set name makes it save at once, and saving or loading from the options screen rewrites
 * it. Timers only advance through Tick(), and modal windows are answered by a script that must be
 * set before the call that opens them.
 */
#include "panels/menus/GuiFrontend.h"
#include "FakeGameSession.h"
#include "PanelFixture.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "game/level/LevelSettings.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/ModalScript.h"
#include "gui/dialogs/LoadSave.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"
#include "panels/menus/GuiIngameOptions.h"
#include "park/ParkServices.h"
#include "support/InstalledService.h"

namespace {

// The screenshot row stays last, because one test removes it by cutting the layer from there to
// the end.
constexpr char kFrontendLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                  "Button|frontend|options||0|0|0.04|0.04\n"
                                  "Button|frontend|save||0.05|0|0.04|0.04\n"
                                  "Button|frontend|screenshot||0.1|0|0.04|0.04\n";

// Each button is followed by a text of the same name and rectangle, its caption.
constexpr char kIngameOptionsLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                       "Button|ingameoptions|save||0.4|0.2|0.2|0.05\n"
                                       "Text|ingameoptions|save||0.4|0.2|0.2|0.05\n"
                                       "Button|ingameoptions|load||0.4|0.26|0.2|0.05\n"
                                       "Text|ingameoptions|load||0.4|0.26|0.2|0.05\n"
                                       "Button|ingameoptions|restartlevel||0.4|0.32|0.2|0.05\n"
                                       "Text|ingameoptions|restartlevel||0.4|0.32|0.2|0.05\n"
                                       "Button|ingameoptions|mainmenu||0.4|0.38|0.2|0.05\n"
                                       "Text|ingameoptions|mainmenu||0.4|0.38|0.2|0.05\n"
                                       "Button|ingameoptions|settings||0.4|0.44|0.2|0.05\n"
                                       "Text|ingameoptions|settings||0.4|0.44|0.2|0.05\n"
                                       "Button|ingameoptions|continue||0.4|0.5|0.2|0.05\n"
                                       "Text|ingameoptions|continue||0.4|0.5|0.2|0.05\n"
                                       "Button|ingameoptions|exitgame||0.4|0.56|0.2|0.05\n"
                                       "Text|ingameoptions|exitgame||0.4|0.56|0.2|0.05\n";

// Timer callbacks registered before and after the bar's check.
int g_frontendEarlierTimerCalls = 0;
int g_frontendLaterTimerCalls = 0;
// Returns false, with which the tick goes on to the callbacks registered after this one.
bool CountFrontendEarlierTimer(const EventData& /*event*/)
{
    ++g_frontendEarlierTimerCalls;
    return false;
}
bool CountFrontendLaterTimer(const EventData& /*event*/)
{
    ++g_frontendLaterTimerCalls;
    return false;
}

// Owns the fake session and the level settings service, and takes both singletons down after each
// test so that a save name or a pending timer check cannot leak into the next one.
class FrontendTest : public paneltest::PanelTest
{
protected:
    paneltest::FakeGameSession session;
    // Event system time in seconds. Update() receives this running total and not a step, so it
    // must keep growing across calls of Tick().
    float clock = 0.0f;
    InstalledService<LevelSettings, &ParkServices::levelSettings> levelSettings;

    void SetUp() override
    {
        PanelTest::SetUp();
        PANELSERVICES().gameSession = &session;
        // The same length as one step of Tick(), so that a step makes one timer tick due.
        EVENTSYSTEM().SetTimerInterval(0.02f);
        // The notice text for a finished quick save; <value> is where the save's name goes.
        WriteTexts("message\tsavegamesucceed\tSaved as <value>\t\t\n");
    }
    void TearDown() override
    {
        // The options screen writes into the bar's save name, so it is destroyed before the bar.
        Singleton<GuiIngameOptions>::Destroy();
        Singleton<GuiFrontend>::Destroy();
        PanelTest::TearDown();
    }
    GuiFrontend& Frontend() { return Loaded(GUIFRONTEND(), kFrontendLayer); }
    GuiIngameOptions& Options() { return Loaded(GUIINGAMEOPTIONS(), kIngameOptionsLayer); }
    // The kind filter makes the static cast valid. A missing button comes back as null.
    gui::Button* FrontendButton(std::u16string_view name)
    {
        return static_cast<gui::Button*>(
            GUIFRONTEND().FindComponent(name, gui::KindOf(gui::WidgetKind::Button), false, false));
    }
    // Timer ticks of 0.02 s.
    void Tick(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
        {
            clock += 0.02f;
            EVENTSYSTEM().Update(clock);
        }
    }
    std::vector<std::string> QueuedNotices() const
    {
        std::vector<std::string> texts;
        for (const NoticeData& notice : fakes.notices.shown)
        {
            // The key is built from pointer and length, which does not depend on a terminating
            // zero.
            texts.push_back(std::string(notice.key.data(), notice.key.size()) + ": " +
                            platform::Utf16ToUtf8(notice.text));
        }
        return texts;
    }
};

TEST_F(FrontendTest, TheFirstSaveAsksForANameAndTheNextOneSavesUnderItAtOnce)
{
    GuiFrontend& frontend = Frontend();
    ASSERT_TRUE(frontend.IsLoaded());
    // No name is set yet, so this click takes the route through the dialog, and the name that
    // comes back is kept for the next save.
    Click(FrontendButton(u"save"));
    EXPECT_EQ(session.calls, std::vector<std::string>{"SaveGame"});
    EXPECT_EQ(frontend.currentSaveName, u"Park One.sav");
    EXPECT_TRUE(QueuedNotices().empty()) << "the dialog shows its own notice";

    session.calls.clear();
    Click(FrontendButton(u"save"));
    // The quick save passes folder and file name separately, then stores the joined path as the
    // last saved location.
    EXPECT_EQ(session.calls, (std::vector<std::string>{"SaveLocation saves Park One.sav",
                                                       "StoreSavedLocation saves\\Park One.sav"}));
    EXPECT_TRUE(fakes.log.Has("BuildSystem::Reset"));
    // The notice shows the name in lower case and without its extension, while the file keeps
    // "Park One.sav".
    EXPECT_EQ(QueuedNotices(), std::vector<std::string>{"savegamesucceed: Saved as park one"});
}

TEST_F(FrontendTest, AFailedQuickSaveStoresNoLocationAndACancelledDialogLeavesNoName)
{
    GuiFrontend& frontend = Frontend();
    // A name that is already set leads straight to the quick save, without the dialog.
    frontend.currentSaveName = u"old.sav";
    session.quickSaveSucceeds = false;
    Click(FrontendButton(u"save"));
    // StoreSavedLocation is absent: the stored location must go on pointing at a save that was
    // really written.
    EXPECT_EQ(session.calls, std::vector<std::string>{"SaveLocation saves old.sav"});
    EXPECT_TRUE(QueuedNotices().empty());
    // The name survives the failure, so another click tries the same file again.
    EXPECT_EQ(frontend.currentSaveName, u"old.sav");

    // Emptying the name sends the next click back to the dialog.
    frontend.currentSaveName.clear();
    session.saveOutcome = SaveOutcome::Cancelled;
    Click(FrontendButton(u"save"));
    EXPECT_TRUE(frontend.currentSaveName.empty());
}

TEST_F(FrontendTest, TheScreenshotButtonWaitsForTheWriterWithoutStoppingOtherTimers)
{
    GuiFrontend& frontend = Frontend();
    gui::Button* screenshot = frontend.GetScreenshotButton();
    const auto addCounter = [](const char* name, FunctionCallback1Param::Function function) {
        return EVENTSYSTEM().AddCallback(name, std::make_unique<FunctionCallback1Param>(function),
                                         evtTimer, 0, 0, 1, 0);
    };
    // One counter is registered before the click and the other after it, so the bar's own timer
    // check sits between them. If that check ended the tick early, only the later counter would
    // fall behind.
    ASSERT_TRUE(addCounter("FrontendTest::Earlier", &CountFrontendEarlierTimer));
    // The writer is made busy before the click, so the check cannot enable the button again on its
    // first run.
    session.writerIdle = false;
    Click(screenshot);
    EXPECT_FALSE(screenshot->IsEnabled());
    EXPECT_EQ(session.calls, std::vector<std::string>{"TakeScreenshot"});
    ASSERT_TRUE(addCounter("FrontendTest::Later", &CountFrontendLaterTimer));
    // The counters are globals and must start level, as they are compared for equality below.
    g_frontendEarlierTimerCalls = 0;
    g_frontendLaterTimerCalls = 0;
    // 50 ticks of 0.02 s are one second, during which the check keeps finding the writer busy.
    Tick(50);
    EXPECT_FALSE(screenshot->IsEnabled()) << "the writer is still busy";

    session.writerIdle = true;
    // 13 more ticks, 0.26 s, are time enough for the check to notice the idle writer.
    Tick(13);
    EXPECT_TRUE(screenshot->IsEnabled());
    // 50 + 13 = 63 ticks were driven. Asking for more than 60 leaves room for rounding in the
    // summed float clock.
    EXPECT_GT(g_frontendEarlierTimerCalls, 60);
    EXPECT_EQ(g_frontendLaterTimerCalls, g_frontendEarlierTimerCalls)
        << "the tick that enabled the button reached the later callback too";
    for (const char* name : {"FrontendTest::Earlier", "FrontendTest::Later"})
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, name);
    }
    for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtTimer))
    {
        // A removed callback may still be in the list with its flag set, so either a set flag or a
        // missing entry counts as gone. A check left running would pile up with each screenshot.
        EXPECT_TRUE(entry.removed || entry.name != "GuiFrontend::CheckIfScreenshotsCanBeMade");
    }
}

// The shipped bar lays a caption over each button; a press on it is the button's.
TEST_F(FrontendTest, APressOnACaptionOverAButtonClicksTheButton)
{
    GuiFrontend& frontend = Loaded(GUIFRONTEND(), std::string(kFrontendLayer) +
                                                      "Text|frontend|options||0|0|0.04|0.04\n"
                                                      "Text|frontend|save||0.05|0|0.04|0.04\n");
    ASSERT_TRUE(frontend.IsLoaded());
    frontend.SetVisible(true);
    gui::Button* save = FrontendButton(u"save");
    ASSERT_NE(save, nullptr);
    ASSERT_NE(save->GetStateCaption(save->GetState()), nullptr);
    // The caption became a child of the button, so a press on it belongs to the button.
    EXPECT_EQ(save->GetStateCaption(save->GetState())->GetParent(), save);
    const int32_t x = save->GetPixelX() + save->GetPixelWidth() / 2;
    const int32_t y = save->GetPixelY() + save->GetPixelHeight() / 2;
    // Move, press and release at one point make up a click, in the order the toolkit would receive
    // them. The click event is queued, so the handler has run only after FlushEvents().
    frontend.OnMouseMove(x, y, false);
    frontend.OnMouseLeftPress(x, y, false);
    frontend.OnMouseLeftRelease(x, y, false);
    gui::Manager::Find()->FlushEvents();
    EXPECT_EQ(session.calls, std::vector<std::string>{"SaveGame"});
}

TEST_F(FrontendTest, AMissingButtonLeavesTheBarUninitialised)
{
    std::string layer = kFrontendLayer;
    // Without this one button the load as a whole must count as failed.
    layer.erase(layer.find("Button|frontend|screenshot"));
    GuiFrontend& frontend = Loaded(GUIFRONTEND(), layer);
    EXPECT_FALSE(frontend.IsLoaded());
}

// Adds real message boxes to the fixture. Such a box holds up the call that opens it, so a test
// first schedules the answer with AnswerWith() and then calls the screen's handler.
class IngameOptionsTest : public FrontendTest
{
protected:
    guitest::ModalScript script;

    void SetUp() override
    {
        FrontendTest::SetUp();
        // The box is built from this layout, so it has to be written before the first question is
        // asked.
        WriteLayout("messagebox", guitest::kMessageBoxLayout);
        // The manager's own boxes ask, in place of the park fake's.
        PARKSERVICES().gui = &Gui();
    }
    // Answers the next message box with its button in that place (1 to 3).
    void AnswerWith(int place)
    {
        // The place is captured by value because the lambda runs after this function has returned.
        script.OnFirstFrame([place] {
            // The cast assumes that the front modal window is a message box, so this helper only
            // fits handlers that ask through one.
            auto* box = static_cast<gui::MessageBoxW*>(guitest::ModalScript::FrontModal());
            switch (place)
            {
            case 1:
                box->OnButton1();
                break;
            case 2:
                box->OnButton2();
                break;
            default:
                box->OnButton3();
                break;
            }
        });
    }
    GuiIngameOptions& Shown()
    {
        GuiIngameOptions& options = Options();
        options.ShowImmediately();
        return options;
    }
};

TEST_F(IngameOptionsTest, SavingClosesTheScreenOnlyWithANameAndHandsTheNameToTheBar)
{
    // Starts with an old name to show that a cancelled save clears it instead of leaving it for
    // the next quick save.
    Frontend().currentSaveName = u"old.sav";
    GuiIngameOptions& options = Shown();
    session.saveOutcome = SaveOutcome::Cancelled;
    options.OnSave();
    EXPECT_TRUE(options.IsShown());
    EXPECT_TRUE(GUIFRONTEND().currentSaveName.empty()) << "the next quick save asks again";

    session.saveOutcome = SaveOutcome::Saved;
    options.OnSave();
    EXPECT_FALSE(options.IsShownAtOnce());
    EXPECT_EQ(GUIFRONTEND().currentSaveName, u"Park One.sav");
}

TEST_F(IngameOptionsTest, EscapeIsTheContinueButton)
{
    GuiIngameOptions& options = Options();
    auto* resume = static_cast<gui::Button*>(
        options.FindComponent(u"continue", gui::KindOf(gui::WidgetKind::Button), false, false));
    ASSERT_NE(resume, nullptr);
    // The key is bound to the button itself, so Escape and a click share one handler and the click
    // below covers both.
    EXPECT_TRUE(resume->IsAcceptedKey(gui::kKeyEscape));
    options.ShowImmediately();
    Click(resume);
    EXPECT_FALSE(options.IsShownAtOnce());
}

TEST_F(IngameOptionsTest, RestartTakesTheLevelNameAfterTheLastSeparatorAndReportsAnUnknownOne)
{
    GuiIngameOptions& options = Shown();
    // The path mixes both separators on purpose. Cutting after the last of either kind gives
    // "b.loc"; looking for backslashes alone would give "a/b.loc".
    levelSettings.locationSource = u"Levels\\a/b.loc";
    // The fake knows only the names entered here. "unknown.loc" has no entry further down and so
    // leads to the report.
    session.restartResults["b.loc"] = 0;
    AnswerWith(1);
    options.OnRestartLevel();
    EXPECT_EQ(session.calls, std::vector<std::string>{"RestartLevel b.loc"});
    EXPECT_FALSE(options.IsShownAtOnce());

    // The successful restart closed the screen, so it is opened again for the second case.
    options.ShowImmediately();
    session.calls.clear();
    levelSettings.locationSource = u"unknown.loc";
    AnswerWith(1);
    options.OnRestartLevel();
    EXPECT_EQ(session.calls, std::vector<std::string>{"RestartLevel unknown.loc"});
    EXPECT_TRUE(options.IsShown());
    EXPECT_EQ(log.debugs.back(), "unknown freeplay map or mission, can't restart");

    session.calls.clear();
    // The third button declines: the session is not called at all.
    AnswerWith(3);
    options.OnRestartLevel();
    EXPECT_TRUE(session.calls.empty()) << "answered no";
}

TEST_F(IngameOptionsTest, SaveAndExitLeavesAfterACancelButStaysWithTheErrorAfterAFailure)
{
    GuiIngameOptions& options = Shown();
    session.saveOutcome = SaveOutcome::Failed;
    // The first button saves and leaves, the second leaves without saving and the third stays.
    AnswerWith(1);
    options.OnMainMenu();
    EXPECT_EQ(session.calls, std::vector<std::string>{"SaveGame"});
    // The save itself told the player; the menu stays for another choice.
    EXPECT_TRUE(options.IsShown());

    session.calls.clear();
    // Cancelling the save still leads to the main menu, unlike a failed save, after which the
    // player might lose progress without wanting to.
    session.saveOutcome = SaveOutcome::Cancelled;
    AnswerWith(1);
    options.OnMainMenu();
    // The fake writes the state, a blank and the path; there is no path here, hence the trailing
    // blank.
    EXPECT_EQ(session.calls, (std::vector<std::string>{"SaveGame", "SetLocationState mainmenu "}));
    EXPECT_FALSE(options.IsShownAtOnce());

    const struct
    {
        int place;
        std::vector<std::string> calls;
    } answers[] = {{2, {"SetLocationState mainmenu "}}, {3, {}}};
    for (const auto& answer : answers)
    {
        // An earlier answer may have closed the screen, so each row opens it again.
        options.ShowImmediately();
        session.calls.clear();
        AnswerWith(answer.place);
        options.OnMainMenu();
        EXPECT_EQ(session.calls, answer.calls) << answer.place;
        // The screen stays open exactly when no call was made: button 2 leaves and closes it,
        // button 3 does neither.
        EXPECT_EQ(options.IsShownAtOnce(), answer.calls.empty()) << answer.place;
    }
}

TEST_F(IngameOptionsTest, LoadingSwitchesToTheChosenSaveOnlyWhenOneWasChosen)
{
    WriteLayout("loadsavemenu", guitest::kLoadSaveLayout);
    // The load window needs an existing file to choose. Its content does not matter, as the fake
    // session only records the path.
    data.Write("saves/park.sav", "x");
    session.saveFolder = data.Wide("saves");
    GuiIngameOptions& options = Shown();
    script.OnFirstFrame([] { Gui().GetLoadSave()->OnCancel(); });
    options.OnLoad();
    EXPECT_TRUE(session.calls.empty());
    EXPECT_TRUE(options.IsShown()) << "a cancelled load changes nothing";

    script.OnFirstFrame([] {
        gui::LoadSave* window = Gui().GetLoadSave();
        // The name is given without an extension, and the window's result carries ".sav".
        window->SetFileName(u"park");
        window->OnLoad();
    });
    options.OnLoad();
    EXPECT_EQ(session.calls,
              std::vector<std::string>{"SetLocationState jyq3test " +
                                       platform::Utf16ToUtf8(data.Wide("saves")) + "\\park.sav"});
    // The bar gets the bare file name without the folder, the form in which its quick save passes
    // the name on.
    EXPECT_EQ(GUIFRONTEND().currentSaveName, u"park.sav");
    EXPECT_FALSE(options.IsShownAtOnce());
}

} // namespace
