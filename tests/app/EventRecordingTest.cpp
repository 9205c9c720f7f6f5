/*
 * Checks that a recorded event session can be replayed with the same callbacks at the same ticks
 * and times. Play drives an event system through fixed frames, OnEvent notes what the callbacks
 * receive, and a test compares the notes of the live run with those of the replay. Other tests
 * write record files by hand with WriteRecords, to reach cut files, unknown types and special
 * keys. The last ones pin down the bytes of a record, the text log, and how OpenEventFiles treats
 * the configured names.
 */
#include "EventTestSupport.h"
#include "app/events/EventFiles.h"
#include "app/options/ApplicationSettings.h"
#include "core/StringConvert.h"
#include "support/TempFolder.h"

#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
// What one callback saw. The comparison covers every field, with the time compared exactly, so two
// equal lists mean the same events in the same order, at the same ticks and times.
struct Seen
{
    int32_t type;
    int32_t key;
    int32_t value;
    uint32_t tick;
    float time;
    bool operator==(const Seen&) const = default;
};

// One recorded session: the same frames and input, with or without a replay.
class EventRecordingTest : public ::testing::Test
{
protected:
    ~EventRecordingTest() override { Singleton<EventSystem>::Destroy(); }

    WString PathOf(const char* name) const { return NarrowToWide((folder.Path() / name).string()); }

    std::vector<Seen> Listen(EventSystem& events)
    {
        // Forgets the notes of an earlier run, so a test that still needs them must copy seen
        // first.
        seen.clear();
        for (int32_t type : {evtChar, evtTimer, evtMouseMove, evtKeyPress, evtKeyRelease})
        {
            events.AddCallback("Test::Listen",
                               std::make_unique<MethodEventCallback<EventRecordingTest>>(
                                   this, &EventRecordingTest::OnEvent),
                               type, 0, 0, 1, 0);
        }
        return {};
    }

    // Frames of 0.02 s; live input goes in at frames 2, 3 and 6.
    void Play(EventSystem& events, int frames, bool withInput)
    {
        // Input is posted before the Update of its frame, so that the same call can dispatch it.
        // With withInput false only the frames run.
        for (int frame = 0; frame < frames; ++frame)
        {
            if (withInput && frame == 2)
            {
                events.PostEvent(Input(evtKeyPress, 65));
                events.PostEvent(Input(evtChar, 0, 'a'));
            }
            if (withInput && frame == 3)
            {
                // One value carries both coordinates: 10 in the low 16 bits and 20 in the high 16
                // bits.
                events.PostEvent(Input(evtMouseMove, 0, 10 | (20 << 16)));
            }
            if (withInput && frame == 6)
            {
                events.PostEvent(Input(evtKeyRelease, 65));
            }
            events.Update(static_cast<float>(frame) * 0.02f);
        }
    }

    bool OnEvent(const EventData& event)
    {
        // The tick is read during the callback, so a replay that dispatches an event one tick
        // early or late fails the comparison.
        seen.push_back({event.type, event.key, event.value, EVENTSYSTEM().GetTicks(), event.time});
        return false;
    }

    static std::string ReadAll(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder folder;
    std::vector<Seen> seen;
};

// Builds a replay file from records alone: they follow each other directly, kRecordSize bytes
// each, without a header. The file is closed on return, so it can be opened at once.
void WriteRecords(const std::filesystem::path& path, const std::vector<EventData>& records)
{
    std::ofstream out(path, std::ios::binary);
    for (const EventData& record : records)
    {
        uint8_t bytes[EventData::kRecordSize];
        record.Write(bytes);
        out.write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
    }
}

// Takes the event by value and returns the stamped copy, so the calls can be nested in a list of
// records.
EventData At(EventData event, float time)
{
    event.time = time;
    return event;
}
} // namespace

TEST_F(EventRecordingTest, ReplayReproducesCallbacksAndTicks)
{
    EventSystem& recording = FreshEventSystem();
    Listen(recording);
    ASSERT_TRUE(recording.OpenRecording(PathOf("session.rec")));
    Play(recording, 10, true);
    // Copied because the Listen call for the replay clears seen.
    const std::vector<Seen> live = seen;
    const uint32_t liveTicks = recording.GetTicks();
    recording.Reset();
    // A record has 24 bytes, so a remainder would mean that the last one was not written
    // completely.
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "session.rec") % 24, 0u);

    EventSystem& replay = FreshEventSystem();
    Listen(replay);
    ASSERT_TRUE(replay.OpenReplay(PathOf("session.rec")));
    // Live input during a replay is ignored.
    Play(replay, 10, true);
    EXPECT_EQ(seen, live);
    EXPECT_EQ(replay.GetTicks(), liveTicks);
    // The end of the file ends the replay and live input resumes.
    EXPECT_FALSE(replay.IsReplaying());
    seen.clear();
    replay.PostEvent(Input(evtKeyPress, 90));
    replay.Update(0.2f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().type, evtKeyPress);
    EXPECT_EQ(seen.front().key, 90);
}

TEST_F(EventRecordingTest, LiveTimingGoesOnFromTheReplayedTicks)
{
    std::vector<EventData> records;
    // One timer record per frame, from 0 to 9.98 s. Each counts as one tick, which gives the 500
    // ticks expected after the loop.
    for (int tick = 0; tick < 500; ++tick)
    {
        records.push_back(At(Input(evtTimer, 0), static_cast<float>(tick) * 0.02f));
    }
    WriteRecords(folder.Path() / "long.rec", records);
    EventSystem& replay = FreshEventSystem();
    Listen(replay);
    ASSERT_TRUE(replay.OpenReplay(PathOf("long.rec")));
    for (int frame = 0; frame < 500; ++frame)
    {
        replay.Update(static_cast<float>(frame) * 0.02f);
    }
    EXPECT_FALSE(replay.IsReplaying());
    EXPECT_EQ(replay.GetTicks(), 500u);
    // The first live frame after the replay adds one tick, not a burst of missed ones.
    replay.Update(500 * 0.02f);
    EXPECT_EQ(replay.GetTicks(), 501u);
}

TEST_F(EventRecordingTest, TruncatedTailEndsTheReplayCleanly)
{
    EventSystem& recording = FreshEventSystem();
    Listen(recording);
    ASSERT_TRUE(recording.OpenRecording(PathOf("cut.rec")));
    Play(recording, 8, true);
    const std::vector<Seen> live = seen;
    recording.Reset();
    {
        // Ten more bytes are less than one record. The unnamed stream is closed at the end of the
        // statement, so the bytes are in the file before the replay opens it.
        std::ofstream(folder.Path() / "cut.rec", std::ios::binary | std::ios::app) << "0123456789";
    }

    EventSystem& replay = FreshEventSystem();
    Listen(replay);
    ASSERT_TRUE(replay.OpenReplay(PathOf("cut.rec")));
    // No live input here: the events compared below can come only from the file.
    Play(replay, 8, false);
    EXPECT_FALSE(replay.IsReplaying());
    EXPECT_EQ(seen, live);
}

TEST_F(EventRecordingTest, RecordWaitsForItsTimeAndUnknownTypesStopTheReplay)
{
    // Both records are due at 5.0 s. The update at 4.98 s must hold them back; the one at 5.0 s
    // dispatches the key press, then meets type 99 and stops.
    WriteRecords(folder.Path() / "late.rec",
                 {At(Input(evtKeyPress, 70), 5.0f), At(Input(99, 0), 5.0f)});
    CapturedLog log;
    EventSystem& replay = FreshEventSystem();
    Listen(replay);
    ASSERT_TRUE(replay.OpenReplay(PathOf("late.rec")));
    replay.Update(4.98f);
    EXPECT_TRUE(seen.empty());
    replay.Update(5.0f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, 70);
    EXPECT_FLOAT_EQ(seen[0].time, 5.0f);
    EXPECT_FALSE(replay.IsReplaying());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Replay stopped: record with unknown event type 99");
}

TEST_F(EventRecordingTest, PrintScreenAndF12RecordsEndThePassWithoutEffect)
{
    WriteRecords(folder.Path() / "keys.rec",
                 {At(Input(evtTimer, 0), 0.0f), At(Input(evtKeyPress, 123), 0.0f),
                  At(Input(evtKeyPress, 65), 0.0f), At(Input(evtKeyPress, 44), 0.0f),
                  At(Input(evtKeyRelease, 65), 0.0f)});
    EventSystem& replay = FreshEventSystem();
    Listen(replay);
    ASSERT_TRUE(replay.OpenReplay(PathOf("keys.rec")));
    // Pass 1 dispatches the timer record, with key 0, and ends at key 123. Pass 2 dispatches the
    // press of 65 and ends at key 44, and pass 3 delivers the release of 65. The two special keys
    // are used up without reaching a callback.
    const std::vector<std::vector<int32_t>> keysPerPass = {{0}, {65}, {65}};
    for (const auto& expected : keysPerPass)
    {
        seen.clear();
        // The time is the same in each pass and later than all the records, so only the special
        // keys can divide them.
        replay.Update(1.0f);
        std::vector<int32_t> keys;
        for (const Seen& s : seen)
        {
            keys.push_back(s.key);
        }
        EXPECT_EQ(keys, expected);
    }
    EXPECT_FALSE(replay.IsKeyHeld(123));
    // The file holds a single timer record, and the two passes without one add no tick.
    EXPECT_EQ(replay.GetTicks(), 1u);
}

TEST_F(EventRecordingTest, RecordLayoutAndTextLog)
{
    EventSystem& events = FreshEventSystem();
    // One timer event and one key-repeat step in this update.
    events.SetTimerInterval(1.0f);
    ASSERT_TRUE(events.OpenRecording(PathOf("one.rec")));
    ASSERT_TRUE(events.OpenEventLog(PathOf("events.txt")));
    events.PostEvent(Input(evtKeyPress, 258));
    events.Update(0.25f);
    events.LogAction("saved");
    events.Reset();

    const std::string record = ReadAll(folder.Path() / "one.rec");
    // Three records of 24 bytes: the key press, the timer event and the key repeat.
    ASSERT_EQ(record.size(), 72u);
    // The key press, queued before the timer step: type 5, key 258, modifier,
    // value and reserved 0, time 0.25 s.
    const std::string expected("\x05\0\0\0\x02\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3e", 24);
    // Numbers are stored low byte first, so 258, which is 0x102, appears as 02 01. The expected
    // text is built with its length, since it would otherwise end at the first zero byte.
    EXPECT_EQ(record.substr(0, 24), expected);

    // The lines come in the order of dispatch, with the queued key press before the timer event.
    // The action follows because it was logged after the update, and its line has neither time nor
    // columns.
    EXPECT_EQ(ReadAll(folder.Path() / "events.txt"),
              "0.25000000,evtKeyPress        ,key=       258     ,modifier=         0,value=  "
              "       0\n"
              "0.25000000,evtTimer           ,key=         0     ,modifier=         0,value=  "
              "       0\n"
              "0.25000000,evtKeyRepeat       ,key=       258     ,modifier=         0,value=  "
              "       0\n"
              "action:saved\n");
}

TEST_F(EventRecordingTest, SameNameForRecordAndReplayRecordsNothing)
{
    {
        // The inner block closes the stream, so the record is on disk before OpenEventFiles opens
        // the file.
        std::ofstream out(folder.Path() / "same.rec", std::ios::binary);
        uint8_t bytes[EventData::kRecordSize];
        Input(evtKeyPress, 66).Write(bytes);
        out.write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
    }
    ApplicationSettings settings;
    settings.record = u"same.rec";
    settings.replay = u"same.rec";
    // The name "none" means no event log; the test checks below that no file of that name appears.
    settings.eventLog = u"none";
    EventSystem& events = FreshEventSystem();
    Listen(events);
    OpenEventFiles(events, settings, PathOf(""));
    EXPECT_TRUE(events.IsReplaying());
    EXPECT_FALSE(events.IsRecording());
    events.Update(0.0f);
    // The file still has its one record, so the replay has not been recorded over.
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "same.rec"), 24u);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none"));

    settings.replay = u"other.rec";
    settings.record = u"../escape.rec";
    // Created only now, so it counts the errors of the second call alone.
    CapturedLog log;
    OpenEventFiles(events, settings, PathOf(""));
    // The name "../escape.rec" leads out of the folder given, so no recording starts, and the call
    // logs exactly one error.
    EXPECT_FALSE(events.IsRecording());
    EXPECT_EQ(log.errors.size(), 1u);
}
