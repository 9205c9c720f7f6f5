/*
 * Calls the key actions of TestImpl directly and checks the service each one changes: the game
 * state, GUI, shadows, batching, location dialogs, music or AI clock. The fakes come from
 * InputActionTest; they hold plain values that a test sets beforehand and reads afterwards, and a
 * journal that keeps the order of calls. Most single-key actions share one table whose rows set
 * up, run and check one case each. Actions that need several presses or several inputs have tests
 * of their own.
 */
#include "game/input/TestImpl.h"

#include "ai/AITime.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "game/input/InputActionFixture.h"
#include "game/states/StateAirport.h"
#include "support/TempFolder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>

namespace {

using Action = bool (TestImpl::*)(const EventData&);

// Builds the event without posting it, so an action can be called with it directly. The input
// system learns nothing of the key this way; Hold and LetGo are there for that.
EventData KeyEvent(int32_t key)
{
    EventData event;
    event.type = evtKeyPress;
    event.key = key;
    return event;
}

class TestImplActionsTest : public InputActionTest
{
protected:
    ~TestImplActionsTest() override
    {
        // The table test registers the airport singleton as a state of the game, so the game gives
        // up its states before that singleton is destroyed.
        game.DestroyStates();
        Singleton<StateAirport>::Destroy();
    }

    void Enter(std::string_view state)
    {
        // Requesting only notes the wish; ChangeState carries it out, so that the action already
        // runs in the new state.
        game.RequestState(state, true);
        game.ChangeState();
    }
    // Posts the key and runs a frame, so that the input system counts the key as held when the
    // action asks for it.
    void Hold(int32_t key)
    {
        Post(evtKeyPress, key);
        Frame();
    }
    void LetGo(int32_t key)
    {
        Post(evtKeyRelease, key);
        Frame();
    }
};

TEST_F(TestImplActionsTest, EachActionChangesItsServiceAsTheTableSays)
{
    constexpr int32_t kKeyH = 72;
    struct Case
    {
        const char* name;
        std::function<void()> setup;
        Action action;
        int32_t key;
        bool consumed;
        std::function<void()> check;
    };
    // Only the airport is a registered state: the switch to it names its location.
    const Case cases[] = {
        {"Escape in the airport does nothing", [&] { Enter("airport"); }, &TestImpl::Escape, 27,
         false, [&] { EXPECT_TRUE(journal.lines.empty()); }},
        {"Escape in a room goes to the airport",
         [&] {
             Enter("room");
             game.AddState("airport", &STATEAIRPORT());
             // The loop presets the answer No, so a case that is to go through with the switch
             // must say Yes itself.
             gui.answer = InputGuiLink::kButtonYes;
         },
         &TestImpl::Escape, 27, false,
         [&] {
             EXPECT_TRUE(journal.Has("ask captiontoairport"));
             EXPECT_EQ(game.GetRequestedState(), "airport");
             EXPECT_EQ(STATEAIRPORT().GetLocationName(), u"airport_public");
         }},
        {"Escape in a room answered no stays", [&] { Enter("room"); }, &TestImpl::Escape, 27, false,
         [&] { EXPECT_EQ(game.GetRequestedState(), "room"); }},
        {"Escape with the GUI hidden only shows it",
         [&] {
             Enter("room");
             gui.shown = false;
         },
         &TestImpl::Escape, 27, false,
         [&] {
             EXPECT_TRUE(gui.shown);
             // The press is used up by bringing the GUI back: no question is asked, although the
             // state is the same room as above.
             EXPECT_TRUE(journal.lines.empty());
         }},
        {"Escape on the test location offers the options", [&] { Enter("jyq3test"); },
         &TestImpl::Escape, 27, false,
         [&] {
             // The selection is dropped before the options open, and the comparison of the whole
             // journal fixes that order.
             EXPECT_EQ(journal.lines, (std::vector<std::string>{"deselect", "options screen"}));
         }},
        {"Tab in the main menu keeps the GUI", [&] { Enter("mainmenu"); }, &TestImpl::EnableGui, 9,
         true, [&] { EXPECT_TRUE(gui.shown); }},
        {"Tab on the login screen keeps the GUI for its fields", [&] { Enter("login"); },
         &TestImpl::EnableGui, 9, true, [&] { EXPECT_TRUE(gui.shown); }},
        {"Tab in a park hides the GUI", [&] { Enter("outdoor"); }, &TestImpl::EnableGui, 9, true,
         [&] { EXPECT_FALSE(gui.shown); }},
        {"Space only shows the GUI", [&] { Enter("outdoor"); }, &TestImpl::EnableGui, 32, true,
         [&] { EXPECT_TRUE(gui.shown); }},
        {"Control+H halves a 512 shadow map",
         [&] {
             graphics.shadowSize = 512;
             Hold(kKeyH);
         },
         &TestImpl::ToggleShadowMapTexture, kKeyH, false,
         [&] {
             // 512 becomes 256, which is also the lower limit, as the next row shows. One new
             // setup is recorded, whereas a size already at its limit causes none.
             EXPECT_EQ(graphics.shadowSize, 256u);
             EXPECT_EQ(graphics.shadowSetUps.size(), 1u);
         }},
        {"Control+H keeps a 256 shadow map",
         [&] {
             graphics.shadowSize = 256;
             Hold(kKeyH);
         },
         &TestImpl::ToggleShadowMapTexture, kKeyH, false,
         [&] { EXPECT_TRUE(graphics.shadowSetUps.empty()); }},
        {"Control+G doubles a 2048 shadow map", [&] { graphics.shadowSize = 2048; },
         &TestImpl::ToggleShadowMapTexture, 71, false,
         [&] {
             EXPECT_EQ(graphics.shadowSize, 4096u);
             ASSERT_EQ(graphics.shadowSetUps.size(), 1u);
             EXPECT_TRUE(graphics.shadowSetUps[0].second); // the finer shadows stay
         }},
        {"Control+G keeps a 4096 shadow map", [&] { graphics.shadowSize = 4096; },
         &TestImpl::ToggleShadowMapTexture, 71, false,
         [&] { EXPECT_TRUE(graphics.shadowSetUps.empty()); }},
        {"an inactive shadow pass keeps its size",
         [&] {
             graphics.shadowSize = 1024;
             graphics.shadowActive = false;
         },
         &TestImpl::ToggleShadowMapTexture, 71, false,
         [&] { EXPECT_EQ(graphics.shadowSize, 1024u); }},
        {"the global scale stops at 10", [&] { graphics.scale = 9.95f; }, &TestImpl::IncGlobalScale,
         69, false, [&] { EXPECT_FLOAT_EQ(graphics.scale, 10.0f); }},
        {"the global scale goes down by a tenth", [&] { graphics.scale = 1.0f; },
         &TestImpl::DecGlobalScale, 82, false, [&] { EXPECT_FLOAT_EQ(graphics.scale, 0.9f); }},
        {"the fog stops at 0", [&] { AIWEATHERSYSTEM().fog = 0.05f; }, &TestImpl::DecGlobalFog, 83,
         false, [&] { EXPECT_FLOAT_EQ(AIWEATHERSYSTEM().fog, 0.0f); }},
        {"a level-of-detail offset stops at -1",
         [&] {
             // One offset starts at the limit and the other above it. Each is limited on its own:
             // the first stays at -1 while the second still goes from 0 to -1.
             graphics.lod[0] = -1;
             graphics.lod[1] = 0;
         },
         &TestImpl::DecGlobalLOD, 86, false,
         [&] {
             EXPECT_EQ(graphics.lod[0], -1);
             EXPECT_EQ(graphics.lod[1], -1);
         }},
        {"the decay stops at 1", [&] { graphics.decay = 0.95f; }, &TestImpl::IncGlobalDecay, 81,
         false, [&] { EXPECT_FLOAT_EQ(graphics.decay, 1.0f); }},
        {"the water plane rises by 6", [&] { graphics.water = 10.0f; }, &TestImpl::IncWaterPlane,
         107, false, [&] { EXPECT_FLOAT_EQ(graphics.water, 16.0f); }},
        {"the time scale doubles", [&] { game.SetTimeScale(1.5f); }, &TestImpl::IncTimeScale, 107,
         false, [&] { EXPECT_FLOAT_EQ(game.GetTimeScale(), 3.0f); }},
        {"Delete removes the focused objects", [] {}, &TestImpl::Delete, 46, false,
         [&] {
             // The focused objects are removed before the collected ones, and nothing else may
             // appear in the journal.
             EXPECT_EQ(journal.lines,
                       (std::vector<std::string>{"remove focused", "remove collected"}));
         }},
        {"the editor dialog toggle consumes its key", [] {}, &TestImpl::ToggleDlg, 120, true,
         [] {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so the values they rely on are reset before each setup,
        // which may then override them. The game state is not reset: a row that does not call
        // Enter runs in the state of an earlier row.
        journal.lines.clear();
        gui.shown = true;
        gui.answer = InputGuiLink::kButtonNo;
        graphics.shadowSetUps.clear();
        graphics.shadowActive = true;
        graphics.enabled = DeveloperGraphicsLink::kFeatureFineShadows;
        c.setup();
        EXPECT_EQ((actions.*c.action)(KeyEvent(c.key)), c.consumed);
        c.check();
        // H is released after every row, because the shadow rows for G would otherwise run with H
        // still held.
        LetGo(kKeyH);
    }
}

TEST_F(TestImplActionsTest, TheBatchMethodCyclesBackToFullBatching)
{
    graphics.switches[DeveloperGraphicsLink::kBatching] = true;
    graphics.switches[DeveloperGraphicsLink::kFullBatching] = true;
    const std::vector<std::string> expected = {"batching (states only)", "no batching",
                                               "full batching"};
    // The flag is expected to stay clear on the first step, from full batching to states only, and
    // to be set on the two steps that switch batching off and on again.
    const bool changed[] = {false, true, true};
    for (size_t step = 0; step < expected.size(); ++step)
    {
        // Cleared before each press, so that a flag set by the step before is not taken for this
        // one's.
        graphics.switches[DeveloperGraphicsLink::kBatchSettingsChanged] = false;
        actions.ToggleBatchMethode(KeyEvent(66));
        EXPECT_EQ(messages.messages.back(), expected[step]);
        EXPECT_EQ(graphics.switches[DeveloperGraphicsLink::kBatchSettingsChanged], changed[step]);
    }
    EXPECT_EQ(messages.messages.size(), 3u);
    EXPECT_TRUE(graphics.switches[DeveloperGraphicsLink::kBatching]);
    EXPECT_TRUE(graphics.switches[DeveloperGraphicsLink::kFullBatching]);
}

TEST_F(TestImplActionsTest, TheCallbackLevelToggleRestoresAHigherLevel)
{
    // Level 5 lies above the 3 the toggle sets, so the first press lowers it and the second must
    // bring back 5 and not some fixed value.
    EVENTSYSTEM().SetCallbackLevel(5);
    actions.ToggleCallbackLevel(KeyEvent(79));
    EXPECT_EQ(EVENTSYSTEM().GetCallbackLevel(), 3);
    actions.ToggleCallbackLevel(KeyEvent(79));
    EXPECT_EQ(EVENTSYSTEM().GetCallbackLevel(), 5);
    // The event system outlives this test, so the level is set back to 0 for the tests that
    // follow.
    EVENTSYSTEM().SetCallbackLevel(0);
}

TEST_F(TestImplActionsTest, TheLocationDialogStartsInTheFirstFolderWithALocation)
{
    TempFolder root;
    const std::filesystem::path base = root.Path();
    for (const char* folder : {"empty", "first", "second"})
    {
        std::filesystem::create_directories(base / folder / "sub");
    }
    // This location lies one level down in "sub", yet "first" must win over "second", whose
    // location lies at the top. The search therefore goes into subfolders before it moves on to
    // the next folder.
    std::ofstream(base / "first" / "sub" / "park.loc") << "x";
    std::ofstream(base / "second" / "lake.loc") << "x";
    const auto folder = [&](const char* name) { return NarrowToWide((base / name).string()); };
    // Remembered before the dialogs open, so the end of the test can show that no location change
    // was requested.
    const String requested = game.GetRequestedState();
    game.m_levelPathList = {folder("empty"), folder("first"), folder("second")};
    EXPECT_TRUE(actions.LoadLocation(KeyEvent(113)));
    game.m_levelPathList = {folder("empty")};
    EXPECT_TRUE(actions.SaveLocation(KeyEvent(114)));
    ASSERT_EQ(gui.dialogFolders.size(), 2u);
    EXPECT_EQ(gui.dialogFolders[0], (base / "first").string());
    // Without any location the last folder examined is taken.
    EXPECT_EQ(gui.dialogFolders[1], (base / "empty").string());
    // Cancelled dialogs load and save nothing.
    EXPECT_EQ(game.GetRequestedState(), requested);
}

TEST_F(TestImplActionsTest, ADialogThatCannotShowCountsAsCancelled)
{
    gui.ready = false;
    // The key still counts as consumed although no dialog opened, just as when a dialog is
    // cancelled.
    EXPECT_TRUE(actions.LoadLocation(KeyEvent(113)));
    EXPECT_TRUE(gui.dialogFolders.empty());
}

TEST_F(TestImplActionsTest, WithoutTheDeveloperFlagF2AndF3UseThePlayersFlows)
{
    EXPECT_TRUE(actions.LoadSav(KeyEvent(113)));
    EXPECT_TRUE(actions.SaveSav(KeyEvent(114)));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"open load game", "save game name "}));
    // No file dialog may open on this path: the keys lead to the load screen and the save game
    // flow in the journal instead.
    EXPECT_TRUE(gui.dialogFolders.empty());
}

TEST_F(TestImplActionsTest, DeletingAllQuestsAsksFirst)
{
    EXPECT_TRUE(actions.DeleteAllQuests(KeyEvent(76)));
    EXPECT_TRUE(journal.Has("ask Delete all quests"));
}

TEST_F(TestImplActionsTest, PlayNextMusicStopsOrStartsByTheMusicState)
{
    struct Case
    {
        const char* name;
        bool available;
        int32_t state;
        int32_t mode;
        WStringList list;
        // Says whether the fake stream can be opened; the columns after it hold what must be true
        // after one press.
        bool opens;
        int32_t stateAfter;
        int32_t modeAfter;
        std::vector<std::string> calls;
    };
    // Stopping a playing title also sets the mode to kRandom, so the next press can start music
    // again. From idle, the single title mode replays the current title, and the idle mode takes
    // the first of the list. The device music is stopped before a stream is opened, so it is
    // silent even if the opening then fails.
    const Case cases[] = {
        {"a playing title stops",
         true,
         MusicLink::kRandom,
         MusicLink::kIdle,
         {u"a"},
         true,
         MusicLink::kStopping,
         MusicLink::kRandom,
         {}},
        {"a stopping title waits",
         true,
         MusicLink::kStopping,
         MusicLink::kSingleTitle,
         {},
         true,
         MusicLink::kStopping,
         MusicLink::kSingleTitle,
         {}},
        {"the first title of the list starts",
         true,
         MusicLink::kIdle,
         MusicLink::kIdle,
         {u"a.ogg", u"b.ogg"},
         true,
         MusicLink::kRandom,
         MusicLink::kRandom,
         {"stop device music", "open music/a.ogg", "start stream"}},
        {"the current title starts again",
         true,
         MusicLink::kIdle,
         MusicLink::kSingleTitle,
         {},
         true,
         MusicLink::kSequential,
         MusicLink::kSingleTitle,
         {"stop device music", "open jingles/theme.ogg", "start stream"}},
        {"an empty list stops",
         true,
         MusicLink::kIdle,
         MusicLink::kIdle,
         {},
         true,
         MusicLink::kIdle,
         MusicLink::kIdle,
         {}},
        {"a stream that fails to open stops",
         true,
         MusicLink::kIdle,
         MusicLink::kIdle,
         {u"a.ogg"},
         false,
         MusicLink::kIdle,
         MusicLink::kIdle,
         {"stop device music", "open music/a.ogg"}},
        {"an unknown state is left",
         true,
         7,
         MusicLink::kSequential,
         {u"a.ogg"},
         true,
         7,
         MusicLink::kSequential,
         {}},
        {"without a device nothing happens",
         false,
         MusicLink::kIdle,
         MusicLink::kSequential,
         {u"a.ogg"},
         true,
         MusicLink::kIdle,
         MusicLink::kSequential,
         {}},
    };
    // These name the title that the single title row must open, as "jingles/theme.ogg".
    music.currentTitle = u"theme.ogg";
    music.currentFolder = u"jingles";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        music.available = c.available;
        music.state = c.state;
        music.mode = c.mode;
        music.list = c.list;
        music.opens = c.opens;
        // A value no real volume can have, so a volume left by an earlier row cannot pass the
        // check below.
        music.streamVolume = -1.0f;
        actions.PlayNextMusic(KeyEvent(78));
        EXPECT_EQ(music.state, c.stateAfter);
        EXPECT_EQ(music.mode, c.modeAfter);
        EXPECT_EQ(journal.lines, c.calls);
        // Three calls mean that the stream was opened and started; only then is a volume set, here
        // 0.8 · 0.5 = 0.4.
        if (c.calls.size() == 3)
        {
            // The volume option of 80 % at the fade factor of one half.
            EXPECT_FLOAT_EQ(music.streamVolume, 0.4f);
        }
    }
}

TEST_F(TestImplActionsTest, StopMusicKeepsTheSingleTitleMode)
{
    for (const int32_t mode : {MusicLink::kRandom, MusicLink::kSingleTitle})
    {
        // Set anew in each round, because StopMusic changes the state to kStopping.
        music.state = MusicLink::kRandom;
        music.mode = mode;
        actions.StopMusic(KeyEvent(77));
        EXPECT_EQ(music.state, MusicLink::kStopping);
        // Random play falls back to kIdle. This differs from stopping with PlayNextMusic, which
        // leaves the mode at kRandom.
        EXPECT_EQ(music.mode, mode == MusicLink::kSingleTitle ? mode : MusicLink::kIdle);
    }
}

TEST_F(TestImplActionsTest, ThePauseKeyStopsAndRestartsTheAIClock)
{
    AITime& clock = AITIME();
    // Starts at 2 to show that the earlier rate is not remembered: the clock goes from 2 to 0 and
    // then on to 1.
    clock.ticksPerTimerEvent = 2;
    actions.TogglePause(KeyEvent(19));
    EXPECT_EQ(clock.ticksPerTimerEvent, 0);
    actions.TogglePause(KeyEvent(19));
    EXPECT_EQ(clock.ticksPerTimerEvent, 1);
    // A client does not pause its server's clock.
    game.SetNetworkRole(Game::kRoleClient);
    actions.TogglePause(KeyEvent(19));
    // The clock was running at 1 before the press, and on a client it must still do so afterwards.
    EXPECT_EQ(clock.ticksPerTimerEvent, 1);
}

} // namespace
