// Recording a connection's received messages and replaying them in place of the peers.
#include "FakeTransport.h"
#include "online/messages/NetMessageFactory.h"
#include "online/messages/NetworkConnectionLost.h"
#include "online/messages/NetworkPing.h"
#include "online/messages/client/ClientLoginData.h"
#include "online/recording/NetRecordEntry.h"
#include "online/transport/LittleEndian.h"
#include "online/transport/NetConnection.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a handler saw: the poll it came in, its id, its sender and its wire image.
struct Seen
{
    uint32_t poll = 0;
    uint8_t id = 0;
    uint32_t address = 0;
    uint16_t port = 0;
    std::vector<uint8_t> wire;
    // Comparing member by member lets a test check a whole session with one comparison of two
    // vectors.
    bool operator==(const Seen&) const = default;
};

class SeeingHandler final : public NetConnection::Handler
{
public:
    // The poll number is kept by reference, so Invoke sees its value at the time of the call. Both
    // the list and the number must outlive the connection that owns the handler.
    SeeingHandler(std::vector<Seen>& seen, const uint32_t& poll) : m_seen(seen), m_poll(poll) {}
    void Invoke(NetMessage* message) override
    {
        NetStream stream(std::make_unique<BitStream>());
        // The message is freed once its dispatch is over, so its content is kept as bytes. Writing
        // it out again also covers the body fields without knowing the message's class.
        message->WriteHeader(stream);
        m_seen.push_back(
            {m_poll, message->messageId, message->address, message->port, WireBytes(stream)});
    }
    bool IsEqual(const NetConnection::Handler& other) const override { return this == &other; }

private:
    std::vector<Seen>& m_seen;
    const uint32_t& m_poll;
};

// Hands the connection, at each poll, the messages the test queued for that poll.
class ScriptedTransport final : public MessageTransport
{
public:
    using Make = std::function<std::unique_ptr<NetMessage>()>;
    // The outer index is the poll, the inner list the messages for it. Functions are stored
    // because a unique_ptr can't be copied out of the braced lists the script is filled from.
    std::vector<std::vector<Make>> polls;

    bool Connect(uint32_t, uint16_t) override { return false; }
    bool GetHello(uint32_t, uint16_t, LoginNonce&) override { return false; }
    bool GetLoginChallenge(uint32_t, uint16_t, LoginChallenge&) override { return false; }
    bool GetLoginSignature(uint32_t, uint16_t, LoginDigest&) override { return false; }
    bool Send(NetMessage&) override { return false; }
    void Disconnect() override {}
    void Poll(NetConnection& connection) override
    {
        // Polls past the end of the script deliver nothing, so a test may poll longer than its
        // script.
        if (m_next < polls.size())
        {
            for (const Make& make : polls[m_next])
            {
                // The message lives until the end of this statement, so the handler must copy what
                // it wants to keep.
                connection.Dispatch(*make());
            }
        }
        ++m_next;
    }

private:
    size_t m_next = 0;
};

std::unique_ptr<NetMessage> LoginData(uint32_t user, uint32_t address)
{
    auto data = std::make_unique<ClientLoginData>();
    data->roleId = user;
    data->port = 34567;
    data->address = "10.0.0." + std::to_string(user);
    // ClientLoginData has its own address and port, which hide those of NetMessage. The qualified
    // names set the sender, while the plain ones above set what the message carries, so the two
    // ports differ: 4000 and 34567.
    data->NetMessage::address = address;
    data->NetMessage::port = 4000;
    return data;
}

class NetRecording : public ::testing::Test
{
protected:
    NetRecording()
    {
        // The result is ignored on purpose: the factory may still exist from an earlier test, and
        // then Initialize returns false and keeps the existing table.
        NetMessageFactory::Initialize();
        // Replay has to turn recorded bytes back into messages, so the login data's id needs a
        // create function.
        NetMessageFactory::Register(MID_CLIENT_LOGINDATA,
                                    &NetMessageFactory::CreateMessage<ClientLoginData>);
    }

    // A connection whose handlers note every message of the ids the test uses.
    void Watch(NetConnection& connection, std::vector<Seen>& seen, const uint32_t& poll)
    {
        for (const uint8_t id :
             {MID_NETWORK_CONNECTIONLOST, MID_NETWORK_PING, MID_CLIENT_LOGINDATA})
        {
            connection.SetHandler(id, std::make_unique<SeeingHandler>(seen, poll));
        }
    }

    // Polls the connection n times, counting the polls for the handlers.
    static void PollTimes(NetConnection& connection, uint32_t& poll, uint32_t n)
    {
        // The number goes up after each poll, so handlers see 0 during the first one. It carries
        // on between calls: 2 polls and then 3 cover the numbers 0 to 4.
        for (uint32_t i = 0; i < n; ++i, ++poll)
        {
            connection.Poll();
        }
    }

    static void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a connection opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // A recording with one login-data message at poll 0, as the writer makes it.
    std::vector<uint8_t> OneEntryRecording()
    {
        {
            // The connection must be gone before the file is read back, so that the recording is
            // closed and complete.
            NetConnection connection;
            EXPECT_TRUE(connection.OpenRecordFile(folder.Wide("one")));
            // No handler is set and no poll has run: dispatching alone is enough to record a
            // message, and its entry belongs to poll 0.
            connection.Dispatch(*LoginData(7, 0x0100007F));
        }
        std::ifstream in(folder.Host("one"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    CapturedLog log;
    TempFolder folder;
};

TEST_F(NetRecording, ReplayDeliversWhatWasReceivedAtTheSamePolls)
{
    std::vector<Seen> live;
    uint32_t poll = 0;
    {
        NetConnection connection;
        auto script = std::make_unique<ScriptedTransport>();
        // Poll 0 brings one message, poll 1 none and poll 2 two. The empty poll shows that the
        // replay keeps the gaps, and the pair that it keeps the order within a poll.
        script->polls = {
            {[] { return LoginData(7, 0x0100007F); }},
            {},
            {[] {
                 auto ping = std::make_unique<NetworkPing>();
                 ping->sendTime = 123456789012345;
                 ping->ClientNetMessage::roleId = 7;
                 return std::unique_ptr<NetMessage>(std::move(ping));
             },
             [] {
                 auto lost = std::make_unique<NetworkConnectionLost>();
                 lost->address = 0x0200007F;
                 lost->port = 33333;
                 return std::unique_ptr<NetMessage>(std::move(lost));
             }},
        };
        connection.SetTransport(std::move(script));
        Watch(connection, live, poll);
        ASSERT_TRUE(connection.OpenRecordFile(folder.Wide("net_session")));
        EXPECT_TRUE(connection.IsRecording());
        // The fourth poll finds the script finished and adds nothing, so three messages are
        // expected below.
        PollTimes(connection, poll, 4);
    }
    ASSERT_EQ(live.size(), 3u);

    std::vector<Seen> replayed;
    // The count starts again at 0 so that the replayed poll numbers can equal the live ones. The
    // first connection and its handlers are already gone.
    poll = 0;
    NetConnection connection;
    auto fake = std::make_unique<FakeTransport>();
    // The connection takes ownership below. This plain pointer stays usable for looking at what
    // was sent as long as the connection keeps the transport.
    FakeTransport* transport = fake.get();
    // The transport reports no link, so a true answer from IsConnected below can come only from
    // the replay.
    transport->connected = false;
    connection.SetTransport(std::move(fake));
    Watch(connection, replayed, poll);
    ASSERT_TRUE(connection.OpenReplayFile(folder.Wide("net_session")));
    // The recording stands for the peers: connected, and nothing goes out to a live one.
    EXPECT_TRUE(connection.IsConnected(0x0100007F, 80));
    NetworkPing ping;
    EXPECT_TRUE(connection.Send(ping));
    EXPECT_TRUE(transport->sent.empty());

    PollTimes(connection, poll, 2);
    EXPECT_EQ(replayed.size(), 1u) << "the ping and the lost link wait for their poll";
    PollTimes(connection, poll, 3);
    // Equality covers the poll, the id, the sender's address and port, and the bytes of each
    // message, in order.
    EXPECT_EQ(replayed, live);
    // Two states are kept apart: the input is used up, but the connection remains in replay, so
    // Send still reports success without reaching the transport.
    EXPECT_FALSE(connection.HasReplayInput());
    EXPECT_TRUE(connection.IsReplaying()) << "no live peer takes over after the end";
    EXPECT_TRUE(connection.Send(ping));
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(NetRecording, FilesThatDoNotOpen)
{
    NetConnection connection;
    EXPECT_FALSE(connection.OpenReplayFile(folder.Wide("missing")));
    // The folder does not exist, so the file can't be created. After a failed open the connection
    // is in neither mode.
    EXPECT_FALSE(connection.OpenRecordFile(folder.Wide("no_such_folder\\net_x")));
    EXPECT_FALSE(connection.IsReplaying());
    EXPECT_FALSE(connection.IsRecording());
    EXPECT_TRUE(log.errors.empty()) << "a missing file is not reported";
}

// A ping whose body is larger than a recording entry may hold.
class OversizedPing final : public NetMessage
{
public:
    OversizedPing() { messageId = MID_NETWORK_PING; }
    void WriteBody(NetStream& stream) override
    {
        // The body alone fills the largest payload, and the id byte written before it takes the
        // message over the limit.
        const std::vector<uint8_t> bulk(NetRecordEntry::kMaxPayload, 0xAB);
        stream.WriteBytes(bulk.data(), int32_t(bulk.size()));
    }
};

// A message the recording cannot hold ends it, logged: what follows is not written, so the
// recording never replays a session with a gap in it.
TEST_F(NetRecording, AMessageThatCannotBeWrittenEndsTheRecording)
{
    {
        NetConnection connection;
        ASSERT_TRUE(connection.OpenRecordFile(folder.Wide("gap")));
        connection.Dispatch(*LoginData(7, 0x0100007F));
        OversizedPing bulky;
        connection.Dispatch(bulky);
        EXPECT_FALSE(connection.IsRecording());
        // This message would fit, but it comes after the recording has ended and must not appear
        // in the file.
        connection.Dispatch(*LoginData(8, 0x0100007F));
    }
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Network recording ended"), std::string::npos) << log.errors[0];

    std::vector<Seen> seen;
    uint32_t poll = 0;
    NetConnection connection;
    Watch(connection, seen, poll);
    ASSERT_TRUE(connection.OpenReplayFile(folder.Wide("gap")));
    PollTimes(connection, poll, 2);
    // The entry written before the oversized message is still readable. User 8's message would
    // have made this 2.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, MID_CLIENT_LOGINDATA);
}

// Each damaged recording is refused with a log entry naming the fault; what came before the
// fault is still delivered, nothing after it, and the connection goes on without a replay.
TEST_F(NetRecording, DamagedRecordingsAreRefused)
{
    const std::vector<uint8_t> good = OneEntryRecording();
    // The damage below writes at fixed offsets inside the entry. This makes sure that the file
    // holds both headers and at least one byte of payload.
    ASSERT_GT(good.size(), NetRecordEntry::kFileHeaderBytes + NetRecordEntry::kEntryHeaderBytes);
    const size_t entry = NetRecordEntry::kFileHeaderBytes;
    const size_t goodEntries = 1;

    struct Case
    {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        bool opens;
        size_t delivered;
        const char* fault;
    };
    // The copied entry goes behind the good one, and the cases damage the copy. One sound entry
    // thus comes before the fault and must still be delivered.
    const auto append = [&good](std::vector<uint8_t>& bytes) {
        bytes.insert(bytes.end(), good.begin() + ptrdiff_t(entry), good.end());
    };
    const std::vector<Case> cases = {
        {"not a recording", [](auto& b) { b[0] = 'X'; }, false, 0,
         "no network recording of this version"},
        {"another version", [](auto& b) { PutLittleEndian(b.data() + 4, 2); }, false, 0,
         "no network recording of this version"},
        {"header cut short", [](auto& b) { b.resize(5); }, false, 0,
         "no network recording of this version"},
        {"entry header cut short",
         [&](auto& b) {
             append(b);
             // The size of b less one entry's length is where the copy starts. Adding 6 keeps six
             // bytes of it, which ends the file inside the entry's header.
             b.resize(b.size() - (good.size() - entry) + 6);
         },
         true, goodEntries, "an entry cut short"},
        {"unknown id",
         [&](auto& b) {
             append(b);
             // The message id is at byte 10 of an entry. 53 is MID_NUM_IDS, the first value past
             // the valid ids.
             b[b.size() - (good.size() - entry) + 10] = 53;
         },
         true, goodEntries, "an unknown message id"},
        {"recorded object update",
         [&](auto& b) {
             append(b);
             // This id is a known one and has its own fault text, so it must be refused for what
             // it is and not as unknown.
             b[b.size() - (good.size() - entry) + 10] = MID_RECORD_UPDATEGAMEOBJECT;
         },
         true, goodEntries, "a message no peer sends"},
        {"zero length",
         [&](auto& b) {
             append(b);
             // The payload length follows the id, at byte 11 of the entry, lowest byte first.
             PutLittleEndian(b.data() + b.size() - (good.size() - entry) + 11, 0);
         },
         true, goodEntries, "a message length out of bounds"},
        {"absurd length",
         [&](auto& b) {
             append(b);
             // A length close to 4 GB must be refused by its bound. Reporting the message as cut
             // short would mean that the length had been accepted first.
             PutLittleEndian(b.data() + b.size() - (good.size() - entry) + 11, 0xFFFFFFF0u);
         },
         true, goodEntries, "a message length out of bounds"},
        {"message cut short",
         [&](auto& b) {
             append(b);
             // The length in the header is unchanged, so it now promises one byte more than the
             // file holds.
             b.pop_back();
         },
         true, goodEntries, "a message cut short"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The log and the bytes start fresh for each case, so the single error expected below
        // belongs to this case alone.
        log.Clear();
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        WriteFile(folder.Host("damaged"), bytes);

        std::vector<Seen> seen;
        uint32_t poll = 0;
        NetConnection connection;
        Watch(connection, seen, poll);
        EXPECT_EQ(connection.OpenReplayFile(folder.Wide("damaged")), c.opens);
        // Both entries carry poll 0, so the first poll meets the fault. The further polls show
        // that it is not logged again and that nothing else is delivered.
        PollTimes(connection, poll, 3);
        EXPECT_EQ(seen.size(), c.delivered);
        // A file that opened leaves the connection in replay even after the fault, as at a normal
        // end; just its input is gone. A file refused on opening never starts a replay.
        EXPECT_EQ(connection.IsReplaying(), c.opens);
        EXPECT_FALSE(connection.HasReplayInput());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("Network replay"), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(c.fault), std::string::npos) << log.errors[0];
    }
}

// An entry whose payload reads as another message than its id names never reaches the
// handlers of that id.
TEST_F(NetRecording, AnEntryWhoseMessageIsOfAnotherIdIsRefused)
{
    std::vector<uint8_t> bytes = OneEntryRecording();
    // Only the id in the entry's header changes. The payload still begins with the login data's
    // own id, so the two disagree.
    bytes[NetRecordEntry::kFileHeaderBytes + 10] = MID_NETWORK_CONNECTIONLOST;
    WriteFile(folder.Host("swapped"), bytes);

    std::vector<Seen> seen;
    uint32_t poll = 0;
    NetConnection connection;
    Watch(connection, seen, poll);
    ASSERT_TRUE(connection.OpenReplayFile(folder.Wide("swapped")));
    PollTimes(connection, poll, 2);
    // Watch sets handlers for both ids involved, so an empty list means that the message reached
    // neither of them.
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(connection.HasReplayInput());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("does not read"), std::string::npos) << log.errors[0];
}

} // namespace
