// Recording and replaying played games: the ".rec" writer, the reader of its
// data flow, the replay step on the AI clock and the replaying flag.
#include "game/recording/RecordSystem.h"

#include "ParkFileFixture.h"
#include "ai/AITime.h"
#include "app/events/EventSystem.h"
#include "core/Singleton.h"
#include "core/xml/XMLDocument.h"
#include "game/level/LoadSaveImpl.h"
#include "game/states/StateReplay.h"
#include "objects/Keywords.h"
#include "online/messages/NetMessageFactory.h"
#include "online/transport/NetDataType.h"
#include "park/ParkServices.h"

#include <filesystem>

namespace {

using Entries = std::vector<LocationObjectMessage::Entry>;
// The keyword handles exist only once the program runs, so the list is made then.
Entries Moved()
{
    return {{NDT_POINT3, TRANSLATION}};
}

// RecordSystem is used here as a plain member, while the clock, the event system, the message
// factory and the saver are shared singletons. The constructor and destructor therefore take care
// of those too, so that a clock count or callback of one test does not reach the next.
class RecordSystemTest : public ParkFileFixture
{
protected:
    RecordSystemTest()
    {
        PARKSERVICES() = ParkServices();
        Singleton<NetMessageFactory>::Destroy();
        Singleton<AITime>::Destroy();
        records.Initialize();
        LOADSAVE().SetCompress(false);
    }
    ~RecordSystemTest() override
    {
        records.Reset();
        EVENTSYSTEM().Update(0.0f);
        Singleton<NetMessageFactory>::Destroy();
        Singleton<AITime>::Destroy();
        Singleton<StateReplay>::Destroy();
        Singleton<LoadSaveImpl>::Destroy();
    }

    // An ASSERT ends just the function it stands in, which must return void. A failure here or in
    // RecordGame is noted, but the calling test runs on.
    static void SetClock(int64_t tick) { ASSERT_TRUE(AITIME().SetCount(tick)); }

    // Objects are looked up by id because opening a record loads the world anew, and a pointer
    // taken before would show the old object. The id must exist, as the result is used unchecked.
    static NiPoint3 Where(uint32_t id)
    {
        return GAMEOBJECTMANAGER().FindObject(id)->GetVariable<NiPoint3>(TRANSLATION);
    }

    static void Move(const GameObjectPtr& object, const NiPoint3& to, RecordSystem& records)
    {
        // The new place is written first: AddObjectRecord gets an id and a list of types and
        // keywords but no value, so it has to take the value from the object.
        object->GetVariable<NiPoint3>(TRANSLATION) = to;
        EXPECT_TRUE(records.AddObjectRecord(object->id, Moved()));
    }

    bool UpdateRegistered() const
    {
        for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtTimer))
        {
            // An entry that was removed can still be in the list with its flag set, so the name
            // alone does not tell whether the callback is live.
            if (entry.name == RecordSystem::kUpdateName && !entry.removed)
            {
                return true;
            }
        }
        return false;
    }

    // Records "game.rec": the bench and the lamp start at 1 and 2; at tick 5
    // both move, at tick 9 the bench moves again.
    void RecordGame(bool compact)
    {
        bench = Make(u"bench", u"deco");
        lamp = Make(u"bench", u"deco");
        ASSERT_TRUE(bench && lamp);
        // The start places have to be set before StartRecording, because the world at that moment
        // is what OpenRecord later brings back.
        bench->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(1, 1, 1);
        lamp->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(2, 2, 2);
        records.SetCompactValues(compact);
        ASSERT_TRUE(records.StartRecording(u"game", Folder()));
        SetClock(5);
        Move(bench, NiPoint3(5, 0, 0), records);
        Move(lamp, NiPoint3(0, 5, 0), records);
        SetClock(9);
        Move(bench, NiPoint3(9, 0, 0), records);
        ASSERT_TRUE(records.StopRecording());
        EXPECT_FALSE(records.IsRecording());
        // What the replay must undo: the world as it ended.
        SetClock(0);
    }

    RecordSystem records;
    GameObjectPtr bench;
    GameObjectPtr lamp;
};

TEST_F(RecordSystemTest, ARecordingReplaysEachTickInOneStepWhenTheClockReachesIt)
{
    for (const bool compact : {false, true})
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        RecordGame(compact);
        const uint32_t benchId = bench->id;
        const uint32_t lampId = lamp->id;
        bench = nullptr;
        lamp = nullptr;

        ASSERT_TRUE(records.OpenRecord(u"game", Folder())) << compact;
        // Opening loads the starting world.
        EXPECT_EQ(Where(benchId), NiPoint3(1, 1, 1));
        ASSERT_TRUE(records.StartReplay());
        EXPECT_TRUE(records.IsReplaying());
        EXPECT_TRUE(UpdateRegistered());

        SetClock(4);
        records.Update(EventData());
        EXPECT_EQ(Where(benchId), NiPoint3(1, 1, 1)) << compact;
        // Nothing is due at tick 4, but the next update is already read ahead and waits with its
        // tick, 5.
        EXPECT_EQ(records.GetPendingTick(), 5);

        // Both updates of tick 5 arrive in the same step.
        SetClock(5);
        records.Update(EventData());
        EXPECT_EQ(Where(benchId), NiPoint3(5, 0, 0)) << compact;
        EXPECT_EQ(Where(lampId), NiPoint3(0, 5, 0)) << compact;
        EXPECT_EQ(records.GetPendingTick(), 9);
        EXPECT_TRUE(records.IsReplaying());

        // Tick 30 lies past the last update at 9. A clock that jumps over a tick must still get
        // the update applied, and running out of data then ends the replay in the same call.
        SetClock(30);
        records.Update(EventData());
        EXPECT_EQ(Where(benchId), NiPoint3(9, 0, 0)) << compact;
        // The exhausted recording ends the replay.
        EXPECT_FALSE(records.IsReplaying());
        EXPECT_FALSE(UpdateRegistered());
        EXPECT_FALSE(HasDebug("Could not read initial ai count"));
        records.Reset();
    }
}

TEST_F(RecordSystemTest, ARecordingWithoutDataFlowOpensAndReplaysNothing)
{
    const GameObjectPtr object = Make(u"bench", u"deco");
    object->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(3, 3, 3);
    ASSERT_TRUE(LOADSAVE().SaveLocation(Folder(), u"plain.rec", false));
    // RecordPath accepts .REC and keeps the capitals, so finding plain.rec relies on a file lookup
    // that ignores case.
    ASSERT_TRUE(records.OpenRecord(u"PLAIN.REC", Folder()));
    EXPECT_EQ(records.GetStream().GetBitsUsed(), 0);
    ASSERT_TRUE(records.StartReplay());
    SetClock(100);
    records.Update(EventData());
    EXPECT_EQ(Where(object->id), NiPoint3(3, 3, 3));
    EXPECT_FALSE(records.IsReplaying());
    EXPECT_FALSE(UpdateRegistered());
}

TEST_F(RecordSystemTest, StoredStreamSizesBeyondTheStoredBytesAreRefused)
{
    RecordGame(false);
    XMLDocument document;
    ASSERT_TRUE(document.Open(PathOf("game.rec"), XMLDocument::kRead));
    ASSERT_TRUE(document.OpenTag("dataflow"));
    int32_t stored = 0;
    ASSERT_TRUE(document.GetParameter(false, "bitstreamsize", stored));
    document.Close();
    ASSERT_GT(stored, 0);

    struct Case
    {
        int32_t size;
        bool accepted;
    };
    // The size counts bytes. Both the true size and a smaller one, 0, are accepted; a negative
    // size, one byte more than stored, and sizes above kMaxStreamBytes are not.
    const Case cases[] = {{stored, true},
                          {0, true},
                          {-1, false},
                          {stored + 1, false},
                          {RecordSystem::kMaxStreamBytes + 1, false},
                          {INT32_MAX, false}};
    for (const Case& c : cases)
    {
        XMLDocument edit;
        ASSERT_TRUE(edit.Open(PathOf("game.rec"), XMLDocument::kUpdate));
        ASSERT_TRUE(edit.OpenTag("dataflow"));
        // Just the number changes while the stored bytes stay, and it is overwritten in the next
        // pass, so the cases do not build on each other.
        ASSERT_TRUE(edit.Parameter("bitstreamsize", c.size));
        ASSERT_TRUE(edit.Close());
        log.debugs.clear();

        EXPECT_TRUE(records.OpenRecord(u"game.rec", Folder())) << c.size;
        EXPECT_EQ(HasDebug("could not open stored bitstream"), !c.accepted) << c.size;
        // An accepted size of 20 bytes gives 160 bits. The product is computed for accepted sizes
        // alone, so INT32_MAX is not multiplied by 8, which would overflow.
        EXPECT_EQ(records.GetStream().GetBitsUsed(), c.accepted ? 8 * c.size : 0) << c.size;
    }
}

TEST_F(RecordSystemTest, AMissingFileDoesNotOpen)
{
    EXPECT_FALSE(records.OpenRecord(u"absent", Folder()));
    EXPECT_FALSE(log.debugs.empty());
    EXPECT_NE(log.debugs.back().find("Could not open record file"), std::string::npos);
}

TEST_F(RecordSystemTest, ResetAndStopReplayGiveTheGameItsBroadcastsBack)
{
    for (const bool reset : {true, false})
    {
        ASSERT_TRUE(records.StartReplay());
        ASSERT_TRUE(records.IsReplaying());
        if (reset)
        {
            EXPECT_TRUE(records.Reset());
        }
        else
        {
            // False is the expected answer of StopReplay here, unlike Reset; that the replay has
            // ended is checked below through the flag and the callback.
            EXPECT_FALSE(records.StopReplay());
        }
        EXPECT_FALSE(records.IsReplaying()) << reset;
        EXPECT_FALSE(UpdateRegistered()) << reset;
    }
}

TEST_F(RecordSystemTest, UpdatesAreRecordedOnlyWhileRecordingAndNotReplaying)
{
    const GameObjectPtr object = Make(u"bench", u"deco");
    EXPECT_FALSE(records.AddObjectRecord(object->id, Moved()));
    ASSERT_TRUE(records.StartRecording(u"only", Folder()));
    // An empty list of entries is refused before anything reaches the stream.
    EXPECT_FALSE(records.AddObjectRecord(object->id, {}));
    EXPECT_EQ(records.GetStream().GetBitsUsed(), 0);
    EXPECT_TRUE(records.AddObjectRecord(object->id, Moved()));
    const int32_t recorded = records.GetStream().GetBitsUsed();
    EXPECT_GT(recorded, 0);
    records.StartReplay();
    EXPECT_FALSE(records.AddObjectRecord(object->id, Moved()));
    EXPECT_EQ(records.GetStream().GetBitsUsed(), recorded);
    // A replay in between ends the recording without a file.
    records.Reset();
    EXPECT_FALSE(records.StopRecording());
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "only.rec"));
}

TEST(RecordPathTest, NamesWithoutTheRecordExtensionGetIt)
{
    // The extension is matched without regard to case and kept as written. Another extension
    // counts as part of the name: game.sav becomes game.sav.rec.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"game", u"f\\game.rec"},
        {u"game.rec", u"f\\game.rec"},
        {u"GAME.REC", u"f\\GAME.REC"},
        {u"game.sav", u"f\\game.sav.rec"},
    };
    for (const auto& [name, path] : cases)
    {
        EXPECT_EQ(RecordSystem::RecordPath(name, u"f"), path) << WideToNarrow(name).c_str();
    }
}

} // namespace
