// The "replay" state over the record system: opening and starting a recording,
// its keys, the replay cameras and the way back.
#include "game/states/StateReplay.h"

#include "ai/AITime.h"
#include "core/Singleton.h"
#include "game/level/LoadSaveImpl.h"
#include "game/recording/RecordSystem.h"
#include "game/states/StateTestSupport.h"
#include "online/messages/NetMessageFactory.h"
#include "park/ParkServices.h"
#include "support/InstalledService.h"

namespace {

// Adds a working record system and a readable trace of notices to the game fixture. Each case
// starts in the main menu with an empty list of load bar steps, so the steps it finds are those of
// its own replay.
class ReplayStateTest : public GameStateTest
{
protected:
    ReplayStateTest()
    {
        // Destroyed before the record system is initialized, so that it does not build on a
        // message factory left by an earlier test.
        Singleton<NetMessageFactory>::Destroy();
        records.Initialize();
        // Writes the key and its texts as one journal line, for example "notice replayinfo space
        // escape", so a case can check both with a single comparison.
        GAMESERVICES().showNoticeWith = [this](std::string_view key, const WStringList& texts) {
            std::string line = "notice " + std::string(key);
            for (const WString& text : texts)
            {
                line += " " + JournalText(text);
            }
            journal.Add(line);
        };
        // Gives the replay a state to come from; the steps of this first entry are then cleared.
        game.RequestState("mainmenu", false);
        game.ChangeState();
        loadBar.steps.clear();
    }
    ~ReplayStateTest() override
    {
        Singleton<NetMessageFactory>::Destroy();
        Singleton<LoadSaveImpl>::Destroy();
        Singleton<AITime>::Destroy();
    }

    // Tells whether a key callback of this name is still live; an entry flagged as removed does
    // not count, even if it is still listed.
    bool Registered(std::string_view name) const
    {
        for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtKeyPress))
        {
            if (entry.name == name && !entry.removed)
            {
                return true;
            }
        }
        return false;
    }

    InstalledService<RecordSystem, &ParkServices::records> records;

    // A recording of the empty park in the working folder.
    void WriteRecording(const char16_t* name)
    {
        // Stopped straight after starting, so the recording holds no play and is over at the first
        // update.
        ASSERT_TRUE(records.StartRecording(name, u"."));
        ASSERT_TRUE(records.StopRecording());
    }
};

TEST_F(ReplayStateTest, ARecordingThatDoesNotOpenIsNotStarted)
{
    STATEREPLAY().SetReplay(u"absent", u".");
    ChangeTo("replay");
    // A recording that cannot be opened does not block the entry: the state becomes current, takes
    // its keys, and requests the main menu itself.
    EXPECT_EQ(game.GetCurrentState(), "replay");
    EXPECT_FALSE(records.IsReplaying());
    EXPECT_TRUE(LogHas(log.debugs, "Could not load replay absent"));
    // Starting is not even tried after the failed opening, so only the first of the two messages
    // is logged.
    EXPECT_FALSE(LogHas(log.debugs, "Could not start replay"));
    EXPECT_EQ(game.GetRequestedState(), "mainmenu");
    EXPECT_EQ(loadBar.steps, std::vector<std::string>{"LoadingReplay"});
    EXPECT_TRUE(journal.Has("notice replayinfo space escape"));
    EXPECT_TRUE(Registered(StateReplay::kSwitchCameraName));
    EXPECT_TRUE(Registered(StateReplay::kExitReplayName));

    game.ChangeState();
    EXPECT_EQ(game.GetCurrentState(), "mainmenu");
    EXPECT_FALSE(Registered(StateReplay::kSwitchCameraName));
    EXPECT_FALSE(Registered(StateReplay::kExitReplayName));
    // Index 0 is the loading step from the entry, and index 1 is added when the state is left.
    EXPECT_EQ(loadBar.steps.at(1), "ResettingReplay");
}

TEST_F(ReplayStateTest, EscapeEndsTheReplayAndTheGameBroadcastsAgain)
{
    WriteRecording(u"match");
    STATEREPLAY().SetReplay(u"match", u".");
    ChangeTo("replay");
    ASSERT_TRUE(records.IsReplaying());
    EXPECT_EQ(game.GetRequestedState(), "replay");

    EventData escape;
    escape.type = evtKeyPress;
    escape.key = StateReplay::kExitKey;
    // The key only requests the menu; the change that follows leaves the state, and after it the
    // replay has ended.
    EXPECT_TRUE(STATEREPLAY().ExitReplay(escape));
    EXPECT_EQ(game.GetRequestedState(), "mainmenu");
    game.ChangeState();
    EXPECT_FALSE(records.IsReplaying());

    // Outside the replay the exit key is not the replay's.
    game.RequestState("outdoor", false);
    // The handler checks the state first: it returns false and leaves the request for "outdoor" as
    // it was.
    EXPECT_FALSE(STATEREPLAY().ExitReplay(escape));
    EXPECT_EQ(game.GetRequestedState(), "outdoor");
}

TEST_F(ReplayStateTest, TheEndOfTheRecordingLeavesTheReplay)
{
    WriteRecording(u"short");
    STATEREPLAY().SetReplay(u"short", u".");
    ChangeTo("replay");
    ASSERT_TRUE(records.IsReplaying());
    // One update reaches the end of the empty recording, which stops the replay and requests the
    // menu without any key.
    records.Update(EventData());
    EXPECT_FALSE(records.IsReplaying());
    EXPECT_EQ(game.GetRequestedState(), "mainmenu");
}

TEST_F(ReplayStateTest, SpaceCyclesTheCamerasSkippingTheCurrentOne)
{
    StateReplay& replay = STATEREPLAY();
    // With no cameras there is nothing to switch to: the call returns false and only logs.
    EXPECT_FALSE(replay.SwitchCamera(EventData()));
    EXPECT_TRUE(LogHas(log.console, "Could not cycle cams, list is empty!"));

    // Camera lists hold names while the current camera is an object id, so a real object named
    // "tower" is needed for the skip to recognise it.
    const GameObjectPtr tower = MakeTraveller(77, false);
    tower->GetVariable<WString>(OBJECTNAME) = u"tower";
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(tower));

    struct Case
    {
        WStringList cameras;
        // Used as a flag: 1 makes the tower the current camera, 0 means that there is none.
        uint32_t master;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        // The one camera is current: the skip wraps back to it.
        {{u"tower"}, 1, {"camera tower", "camera tower"}},
        {{u"tower", u"gate"}, 1, {"camera gate", "camera gate"}},
        {{u"gate", u"lake", u"tower"}, 0, {"camera gate", "camera lake", "camera tower"}},
    };
    // With tower and gate and the tower current, the first press skips the tower and shows the
    // gate; the second wraps round, skips the tower again and shows the gate once more. With no
    // current camera the third list is shown in order.
    for (const Case& c : cases)
    {
        park.cameras.master = c.master ? tower->id : 0;
        replay.SetCameraList(c.cameras);
        journal.lines.clear();
        for (size_t i = 0; i < c.shown.size(); ++i)
        {
            EXPECT_TRUE(replay.SwitchCamera(EventData()));
        }
        EXPECT_EQ(journal.lines, c.shown);
    }
}

TEST_F(ReplayStateTest, TheCameraIndexSurvivesLeavingAndEnteringAgain)
{
    StateReplay& replay = STATEREPLAY();
    replay.SetCameraList({u"gate", u"lake", u"tower"});
    replay.SwitchCamera(EventData());
    // The index points to the next camera, not the one shown: after "gate" at 0 it is 1.
    EXPECT_EQ(replay.GetCameraIndex(), 1u);
    STATEREPLAY().SetReplay(u"absent", u".");
    ChangeTo("replay");
    // The failed opening has already requested the menu, so this change leaves the replay again.
    // The next switch must show "lake" from index 1; a reset index would show "gate".
    game.ChangeState();
    journal.lines.clear();
    replay.SwitchCamera(EventData());
    EXPECT_EQ(journal.lines, std::vector<std::string>{"camera lake"});
}

} // namespace
