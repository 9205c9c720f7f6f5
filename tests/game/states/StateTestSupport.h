/*
 * Lets a test drive the game's state machine and then read what the states asked of the screens,
 * audio, scene and world as one ordered list of text. The four link fakes hold a reference to the
 * same journal, so the order of calls across different links can be checked too. Questions from
 * the states are answered from public fields that a test sets beforehand. The fixture's
 * constructor puts pointers to its own members into the global service tables, and its destructor
 * takes them out again before those members die.
 */
#pragma once
// Recording fakes of the GUI, audio, graphics and world links of the game's
// states, and a fixture that runs a Game's state machine with them, the
// park-service fakes and a load bar. Every call appends one line to a journal.

#include "app/FrameServices.h"
#include "app/events/EventSystem.h"
#include "core/StringConvert.h"
#include "game/Game.h"
#include "game/level/GameWorldLink.h"
#include "game/links/GameAudioLink.h"
#include "game/links/GameServices.h"
#include "game/links/SceneLink.h"
#include "game/links/ScreensLink.h"
#include "game/states/GameStateObjects.h"
#include "game/states/StateAirport.h"
#include "game/states/StateClient.h"
#include "game/states/StateDSEditor.h"
#include "game/states/StateDebug.h"
#include "game/states/StateJournal.h"
#include "game/states/StateLoadGame.h"
#include "game/states/StateLocationService.h"
#include "game/states/StateLogin.h"
#include "game/states/StateMainMenu.h"
#include "game/states/StateNewGame.h"
#include "game/states/StateOutdoor.h"
#include "game/states/StatePerfTest.h"
#include "game/states/StateReplay.h"
#include "game/states/StateRoom.h"
#include "game/states/StateStressTest.h"
#include "game/states/StateTest.h"
#include "game/users/UserFixture.h"
#include "support/InstalledCameraController.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

class FakeScreens : public ScreensLink
{
public:
    // Keeps a reference, so the journal must outlive the fake.
    explicit FakeScreens(StateJournal& journal) : m_journal(journal) {}
    std::vector<std::string> visible;
    // The dialog counts as cancelled until a test sets another answer; a test that wants text
    // accepted sets both this and dialogText.
    int32_t dialogAnswer = kDialogCancelled;
    WString dialogText;
    int32_t messageBoxAnswer = 2;
    WString avatarName = u"Robin";

    void ShowScreen(std::string_view screen) override
    {
        m_journal.Add("show " + std::string(screen));
        // No check for duplicates: a screen shown twice is listed twice, which lets a test that
        // reads the list see the repeated call.
        visible.emplace_back(screen);
    }
    void HideScreen(std::string_view screen) override
    {
        m_journal.Add("hide " + std::string(screen));
        // Removes every equal entry, so one hide undoes several shows of the same screen; hiding a
        // screen that is not listed changes nothing but the journal.
        std::erase(visible, std::string(screen));
    }
    bool IsScreenVisible(std::string_view screen) const override
    {
        // Answers from the list that ShowScreen and HideScreen keep. Queries like this one leave
        // no journal line, so a state may ask as often as it likes without changing the expected
        // lines.
        return std::find(visible.begin(), visible.end(), screen) != visible.end();
    }
    // Journals the call and leaves the visible list as it was, so IsScreenVisible gives the same
    // answer before and after.
    void CloseAllScreens() override { m_journal.Add("close all"); }
    void RefreshInventory() override { m_journal.Add("refresh inventory"); }
    void ResetInventorySelection() override { m_journal.Add("reset inventory selection"); }
    void ShowInventoryPage(int32_t page) override
    {
        m_journal.Add("inventory page " + std::to_string(page));
    }
    void RefreshFrontMenuInventory() override { m_journal.Add("refresh front-menu inventory"); }
    void ToggleFacilityList() override { m_journal.Add("toggle facility list"); }
    void BringFrontMenuToFront() override { m_journal.Add("front menu to front"); }
    void ClearNotices() override { m_journal.Add("clear notices"); }
    void ShowNotice(std::u16string_view key) override
    {
        m_journal.Add("notice " + JournalText(key));
    }
    void RefreshMainMenu() override { m_journal.Add("refresh main menu"); }
    void SetMenuWithoutLocation(bool withoutLocation) override
    {
        m_journal.Add(std::string("menu without location ") + (withoutLocation ? "on" : "off"));
    }
    void BringLoadBarToFront() override { m_journal.Add("load bar to front"); }
    void SetAvatarCreateEntry(int32_t index) override
    {
        m_journal.Add("avatar entry " + std::to_string(index));
    }
    WString GetAvatarCreateName() const override { return avatarName; }
    // The journal line carries the caption key alone; the other keys and the length argument are
    // not recorded.
    int32_t ShowTextEditDialog(std::u16string_view, std::u16string_view captionKey,
                               std::u16string_view, int32_t, WString& text) override
    {
        m_journal.Add("text dialog " + JournalText(captionKey));
        // Written whatever the answer is, so with kDialogCancelled the caller's text is replaced
        // as well. This lets a test check that a state goes by the answer and not by the text.
        text = dialogText;
        return dialogAnswer;
    }
    int32_t ShowMessageBox(std::u16string_view caption, std::u16string_view, int32_t, int32_t,
                           int32_t) override
    {
        m_journal.Add("message box " + JournalText(caption));
        return messageBoxAnswer;
    }
    // Shares its prefix and its answer with ShowMessageBox, but journals the text key where that
    // one journals the caption. An expected line must therefore name the argument that fits the
    // variant the state calls.
    int32_t ShowMessageBoxKeys(std::u16string_view, std::u16string_view textKey, int32_t, int32_t,
                               int32_t) override
    {
        m_journal.Add("message box " + JournalText(textKey));
        return messageBoxAnswer;
    }

private:
    StateJournal& m_journal;
};

class FakeGameAudio : public GameAudioLink
{
public:
    explicit FakeGameAudio(StateJournal& journal) : m_journal(journal) {}
    void SetMusicList(const WStringList& list) override
    {
        // Records the number of entries and not their names: a list of three tracks gives "music
        // list 3".
        m_journal.Add("music list " + std::to_string(list.size()));
    }
    void StopMusic() override { m_journal.Add("stop music"); }
    void DropMusic() override { m_journal.Add("drop music"); }
    void Reset() override { m_journal.Add("audio reset"); }
    void StopVoiceOver() override { m_journal.Add("stop voice-over"); }

private:
    StateJournal& m_journal;
};

class FakeScene : public SceneLink
{
public:
    explicit FakeScene(StateJournal& journal) : m_journal(journal) {}
    // The id PickObjectAtMouse returns; a test sets it to the id of the object that is to lie
    // under the mouse.
    uint32_t picked = 0;
    bool iconsAvailable = true;
    void SetCamera(std::u16string_view name) override
    {
        m_journal.Add("camera " + JournalText(name));
    }
    void SetGroundViewer(bool on) override
    {
        m_journal.Add(std::string("ground viewer ") + (on ? "on" : "off"));
    }
    void RemoveAllIndications() override { m_journal.Add("remove indications"); }
    uint32_t PickObjectAtMouse() override
    {
        m_journal.Add("pick");
        return picked;
    }
    bool AreIconsAvailable() const override { return iconsAvailable; }
    void SetIconsEnabled(bool on) override
    {
        m_journal.Add(std::string("icons ") + (on ? "on" : "off"));
    }

private:
    StateJournal& m_journal;
};

class FakeGameWorld : public GameWorldLink
{
public:
    explicit FakeGameWorld(StateJournal& journal) : m_journal(journal) {}
    String serverLocation;
    void ResetWorld() override { m_journal.Add("reset world"); }
    void SetDeposit(int64_t deposit) override
    {
        m_journal.Add("deposit " + std::to_string(deposit));
    }
    void SetQuestsRunning(bool running) override
    {
        m_journal.Add(std::string("quests ") + (running ? "running" : "stopped"));
    }
    void SetQuestLocation(const String& location) override
    {
        // Built from pointer and size because the game's String is a different type from
        // std::string.
        m_journal.Add("quest location " + std::string(location.data(), location.size()));
    }
    String GetServerLocationName() const override { return serverLocation; }
    void ConnectObjectService() override { m_journal.Add("connect object service"); }

private:
    StateJournal& m_journal;
};

// Stands in for the load bar without running one: it reports that it is not running and drops the
// frame callbacks, so they are not called from here. Its steps go into a list of their own and not
// into the journal, which keeps loading progress out of the expected call lines.
class FakeStateLoadBar : public LoadBarLink
{
public:
    std::vector<std::string> steps;
    bool IsRunning() const override { return false; }
    void Start(int) override {}
    void Increment(std::u16string_view, std::u16string_view key) override
    {
        // Keeps the second argument, the key, in call order; the first argument is ignored.
        steps.push_back(JournalText(key));
    }
    void Hide() override {}
    void SetVersionText(std::u16string_view) override {}
    void SetFrameCallbacks(std::function<void()>, std::function<void()>) override {}
};

// The users' set-up (working folder, settings tree, fresh user manager, the
// game as the application) with the game's fifteen states registered, the
// link fakes installed, a load bar and a level folder whose locations load
// as empty parks; the state machine starts at "init".
class GameStateTest : public UserFixture
{
protected:
    // Runs after the base set-up and after the members below are built, so the addresses handed
    // out here already belong to finished objects.
    GameStateTest()
    {
        // The lambda holds this fixture's address, which is why the destructor has to clear it.
        FRAMESERVICES().loadBar = [this]() -> LoadBarLink* { return &loadBar; };
        GameServices& services = GAMESERVICES();
        services.screens = &screens;
        services.audio = &audio;
        services.scene = &scene;
        services.world = &world;
        // The game itself answers location questions here, so code that goes through the park
        // services reaches the state machine under test.
        PARKSERVICES().locationStates = &game;
        game.AddApplicationStates();
        // The folder is put on the level path first and filled afterwards; both are done before a
        // test body runs.
        game.m_levelPathList.push_back(NarrowToWide(levels.Path().string()));
        for (const char* location : {"park", "forest", "lake", "hut", "zoo", "farm", "elsewhere"})
        {
            AddLocation(location);
        }
    }
    // Undoes the set-up while the fakes are still alive, since members are destroyed after this
    // body. States go before the links are cleared, so a state that calls a link while it is being
    // destroyed still finds the fake. The base destructor, which removes the game objects, runs
    // later still and finds the links already cleared.
    ~GameStateTest() override
    {
        // The event system is global and outlives the fixture, so these two callbacks are taken
        // out by event and name.
        EVENTSYSTEM().RemoveCallback(evtDoubleClick, StateRoom::kDoubleClickName);
        EVENTSYSTEM().RemoveCallback(evtKeyPress, StateLocationService::kEscapeName);
        // Gives the event system one update after the removals, while the states still exist.
        EVENTSYSTEM().Update(0.0f);
        game.DestroyStates();
        DestroyGameStateObjects();
        // Assigning a fresh value clears the whole table at once, including links that a single
        // test installed for itself.
        GAMESERVICES() = GameServices();
        FRAMESERVICES().loadBar = nullptr;
    }

    // An empty park of that name in the level folder.
    void AddLocation(const std::string& name) const
    {
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // disk when the method returns. "park" becomes park.loc.
        std::ofstream(levels.Path() / (name + ".loc"))
            << "<game.st>qx1</game.st>\n<version.l>18</version.l>\n";
    }

    // The recording fake answers for the users, with the avatar and companions
    // the test gives it, in place of the real user manager.
    void UseFakeUsers() { PARKSERVICES().users = &park.users; }

    // Requests the state and performs the change at once.
    void ChangeTo(std::string_view state, bool force = false)
    {
        // RequestState and ChangeState are separate steps of the game; calling both here means the
        // journal already holds the lines of the change when this returns.
        game.RequestState(state, force);
        game.ChangeState();
    }

    // A game object with the variables the location switch keeps.
    GameObjectPtr MakeTraveller(uint32_t id, bool animal)
    {
        // Builds the object by hand, without a record, so it has just the variables added below.
        // The type given to each must match the type used when it is read, for instance String for
        // "appstate" but WString for "applocation".
        GameObjectPtr object = new GameObject(u"traveller", u"actor");
        object->id = id;
        object->AddVariable<String>("appstate", "");
        object->AddVariable<WString>("applocation", u"");
        object->AddVariable<bool>("applocationchange", false);
        object->AddVariable<String>("applaststate", "");
        object->AddVariable<WString>("applastlocation", u"");
        object->AddVariable<bool>("animal", animal);
        return object;
    }

    FakeParkServices& park = fakes;
    // Declared before the fakes because they bind to it when they are constructed; members are
    // destroyed in reverse, so it also goes after them.
    StateJournal journal;
    FakeScreens screens{journal};
    FakeGameAudio audio{journal};
    FakeScene scene{journal};
    FakeGameWorld world{journal};
    FakeStateLoadBar loadBar;
    TempFolder levels;
    InstalledCameraController cameraController;
};
