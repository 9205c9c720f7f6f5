// The message-id names and the factory's table of create functions.
#include "online/messages/NetMessageFactory.h"
#include "WireBytes.h"
#include "online/messages/NetworkPing.h"
#include "online/recording/RecordUpdateGameObject.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {

class NetMessageFactoryTable : public ::testing::Test
{
protected:
    // The factory is a singleton shared by the whole test program. Destroying it before and after
    // each test lets each one start uninitialised and leaves no registered functions behind for
    // others.
    NetMessageFactoryTable() { Singleton<NetMessageFactory>::Destroy(); }
    ~NetMessageFactoryTable() override { Singleton<NetMessageFactory>::Destroy(); }

    CapturedLog log;
};

TEST(MessageIdName, NamesAndTheTextOfIdsWithoutName)
{
    // The table covers the ends of the range and its gaps. Id 52 is below MID_NUM_IDS yet has no
    // name, so it gets the numbered text, while 53, the count itself, does have a name.
    const struct
    {
        uint32_t id;
        const char* name;
    } cases[] = {{0, "MID_START_IDS"},
                 {1, "MID_NETWORK_CONNECTIONLOST"},
                 {18, "MID_CLIENT_DESTROYLOCATIONOBJECT"},
                 {34, "MID_LOCATIONSERVICE_CONNECTIONSUCESS"},
                 {49, "MID_LOCATIONSERVICE_CREATEUSEROBJECT"},
                 {51, "MID_LOGINSERVICE_LOGOUTREQUEST"},
                 {52, "NO BASE TYPE [52]"},
                 {53, "MID_NUM_IDS"},
                 {54, "NO BASE TYPE [54]"},
                 {255, "NO BASE TYPE [255]"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(MessageIdName(c.id), c.name) << c.id;
    }
}

TEST_F(NetMessageFactoryTable, CreateNeedsInitialisationAndARegisteredSlot)
{
    NetStream stream(std::make_unique<BitStream>());
    // This has to come before Initialize, since the uninitialised state can't be reached again
    // within the test. The call returns null and logs instead of failing hard.
    EXPECT_EQ(NetMessageFactory::Create(MID_NETWORK_PING, stream), nullptr);
    EXPECT_EQ(log.console, std::vector<std::string>{"NetMessageFactory not initialized!"});
    EXPECT_EQ(log.consoleLines, std::vector<unsigned>{135});

    ASSERT_TRUE(NetMessageFactory::Initialize());
    ASSERT_TRUE(
        NetMessageFactory::Register(MID_RECORD_UPDATEGAMEOBJECT, &RecordUpdateGameObject::Create));
    EXPECT_FALSE(NetMessageFactory::Initialize()) << "the first initialisation wins";
    // MID_NUM_IDS is 53, one past the last slot, so it is the smallest id that Register must
    // refuse.
    EXPECT_FALSE(NetMessageFactory::Register(MID_NUM_IDS, &RecordUpdateGameObject::Create));

    NetworkPing ping;
    ping.sendTime = 99;
    ping.WriteHeader(stream);
    uint8_t id = 0;
    // Peeking leaves the id in the stream. Create needs that, because the message's own ReadHeader
    // reads the id again before the body.
    ASSERT_TRUE(stream.PeekRaw8(id));
    auto created = NetMessageFactory::Create(id, stream);
    ASSERT_NE(created, nullptr);
    ASSERT_NE(dynamic_cast<NetworkPing*>(created.get()), nullptr);
    EXPECT_EQ(dynamic_cast<NetworkPing&>(*created).sendTime, 99);

    // The slot registered before the second initialisation stays, found by the low 8 bits; its
    // create function runs (and drops the update of an object that does not exist).
    log.Clear();
    // The same stream is used again, so the ping's bytes are cleared first. Otherwise the
    // bits-left check below would not speak for the update alone.
    stream.Reset(false);
    RecordUpdateGameObject update(0);
    update.WriteHeader(stream);
    // Adding 256 leaves the low 8 bits unchanged, so the same slot is found. A null result alone
    // could also mean an empty slot; the empty log and the fully read stream tell the two apart.
    EXPECT_EQ(NetMessageFactory::Create(MID_RECORD_UPDATEGAMEOBJECT + 256, stream), nullptr);
    EXPECT_TRUE(log.console.empty());
    EXPECT_EQ(stream.GetStream()->GetBitsLeft(), 0) << "the create function read the update";
}

TEST_F(NetMessageFactoryTable, IdsWithoutCreateFunctionAreLoggedAndReadNothing)
{
    ASSERT_TRUE(NetMessageFactory::Initialize());
    const uint8_t bytes[] = {0x05, 1, 2, 3, 4, 5, 6, 7, 8};
    // Id 5 has a name but no create function, 52 and 54 have neither, and 53 to 255 lie past the
    // table. 0x105 is cut to its low 8 bits, 5, and must behave like the first.
    for (const uint32_t id : {5u, 52u, 53u, 54u, 200u, 255u, 0x105u})
    {
        log.Clear();
        // The bits are owned here and not by the stream, so their read position can be checked
        // after Create. A new pair for each id starts at position 0.
        BitStream bits(bytes, sizeof bytes);
        NetStream stream(bits);
        EXPECT_EQ(NetMessageFactory::Create(id, stream), nullptr) << id;
        EXPECT_EQ(bits.GetReadPosition(), 0) << id;
        ASSERT_EQ(log.console.size(), 1u) << id;
        EXPECT_EQ(log.console[0], "No Create-function defined for netmessage [" +
                                      std::string(MessageIdName(id & 0xFF)) + "]!")
            << id;
        EXPECT_EQ(log.consoleLines[0], 148u);
    }
    // The log is cleared at the start of each round, so what remains here belongs to the last id,
    // 0x105.
    EXPECT_EQ(log.console[0],
              "No Create-function defined for netmessage [MID_CLIENT_CONNECTIONSUCCESS]!")
        << "0x105 is slot 5";
}

TEST_F(NetMessageFactoryTable, AMessageThatFailsToReadIsDropped)
{
    ASSERT_TRUE(NetMessageFactory::Initialize());
    NetStream stream(std::make_unique<BitStream>());
    // The stream holds the id byte and nothing after it, so the create function is found but its
    // read fails. The empty log separates this from an id without a create function.
    stream.WriteRaw8(MID_NETWORK_PING);
    EXPECT_EQ(NetMessageFactory::Create(MID_NETWORK_PING, stream), nullptr);
    EXPECT_TRUE(log.console.empty());
}

} // namespace
