// Message headers, the object-service bodies and the dump text.
#include "WireBytes.h"
#include "online/messages/NetworkPing.h"
#include "online/messages/client/ClientNetMessage.h"
#include "online/messages/objectservice/ObjectServiceConnectLocationService.h"
#include "online/messages/objectservice/ObjectServiceDisconnectLocationService.h"
#include "online/messages/objectservice/ObjectServiceEnterLocation.h"
#include "online/messages/objectservice/ObjectServiceLeaveLocation.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(NetMessage, HeadersCarryPrefixIdAndRoleId)
{
    NetStream stream(std::make_unique<BitStream>());
    NetMessage plain;
    plain.messageId = MID_CLIENT_DESTROYLOCATIONOBJECT;
    plain.WriteHeader(stream);
    // MID_CLIENT_DESTROYLOCATIONOBJECT is 18, or 0x12. A plain message without a body is just this
    // one byte.
    EXPECT_EQ(WireBytes(stream), Bytes{0x12});

    stream.Reset(false);
    ClientNetMessage client;
    client.messageId = MID_CLIENT_DESTROYLOCATIONOBJECT;
    client.roleId = 7;
    client.WriteHeader(stream);
    // The client class adds its role id after the message id, as four bytes with the lowest first:
    // 7 becomes 07 00 00 00.
    EXPECT_EQ(WireBytes(stream), (Bytes{0x12, 0x07, 0, 0, 0}));

    stream.Reset(false);
    ClientNetMessage stamped;
    stamped.messageId = MID_CLIENT_MOVELOCATIONOBJECT;
    stamped.hasTimestamp = true;
    stamped.WriteHeader(stream);
    // The prefix is a tag byte 0x01 and four bytes of time, here zero. Then come the id 0x15 and
    // the four bytes of the role id, ten bytes in all.
    EXPECT_EQ(WireBytes(stream), (Bytes{0x01, 0, 0, 0, 0, 0x15, 0, 0, 0, 0}));

    // The reader's class, not the stream, decides whether a prefix is read.
    ClientNetMessage reader;
    // The flag must be set before reading, because ReadHeader relies on it to know that five
    // prefix bytes come before the id.
    reader.hasTimestamp = true;
    ASSERT_TRUE(reader.ReadHeader(stream));
    EXPECT_EQ(reader.messageId, MID_CLIENT_MOVELOCATIONOBJECT);
    ClientNetMessage noPrefix;
    // Going back to the start lets the second reader see the same ten bytes. Its read still
    // succeeds, so a wrong flag shows up as a wrong id and not as a failed read.
    stream.GetStream()->SetReadPosition(0);
    ASSERT_TRUE(noPrefix.ReadHeader(stream));
    EXPECT_EQ(noPrefix.messageId, 0x01) << "the tag is taken for the id";
}

TEST(NetMessage, DumpNamesTheIdAndTheDelay)
{
    NetMessage message;
    message.messageId = MID_CLIENT_DESTROYLOCATIONOBJECT;
    String text = "old";
    // Dump replaces the old content of the text and does not append to it. The delay line is left
    // out while the message has no timestamp.
    EXPECT_EQ(message.Dump(text), "Type: MID_CLIENT_DESTROYLOCATIONOBJECT\n");
    EXPECT_EQ(message.GetDelay(), -1);
    message.hasTimestamp = true;
    message.delay = 250;
    EXPECT_EQ(message.Dump(text), "Type: MID_CLIENT_DESTROYLOCATIONOBJECT\nDelay: 250\n");
    EXPECT_EQ(message.GetDelay(), 250);
}

TEST(NetMessage, EnterLocationBody)
{
    NetStream stream(std::make_unique<BitStream>());
    ObjectServiceEnterLocation enter;
    enter.locationId = 3;
    enter.userId = 9;
    enter.userName = "abc";
    enter.WriteHeader(stream);
    // After the id 28 come three four-byte values: location 3, user 9 and one left at zero. The
    // name follows with a two-byte length of 4, which counts the closing zero as well as the three
    // letters.
    EXPECT_EQ(WireBytes(stream),
              (Bytes{28, 3, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 4, 0, 'a', 'b', 'c', 0}));
    ObjectServiceEnterLocation back;
    ASSERT_TRUE(back.ReadHeader(stream));
    EXPECT_EQ(back.locationId, 3u);
    EXPECT_EQ(back.userId, 9u);
    EXPECT_EQ(back.userName, "abc");
}

TEST(NetMessage, ObjectServiceMessagesRoundTripAndLoseNamesWhenPacked)
{
    for (const bool packed : {false, true})
    {
        NetStream stream(std::make_unique<BitStream>(), packed);
        ObjectServiceConnectLocationService connect;
        connect.locationId = 300;
        ObjectServiceDisconnectLocationService disconnect;
        disconnect.locationId = 301;
        ObjectServiceLeaveLocation leave;
        leave.locationId = 4;
        // 70000 does not fit in 16 bits, so a value cut to two bytes on its way would come back as
        // 4464.
        leave.userId = 70000;
        leave.thirdValue = 1;
        leave.WriteHeader(stream);
        disconnect.WriteHeader(stream);
        // The message with the name is written last. In packed mode its read fails, and nothing
        // after it depends on where the stream then stands.
        connect.WriteHeader(stream);

        ObjectServiceLeaveLocation leaveBack;
        ObjectServiceDisconnectLocationService disconnectBack;
        ObjectServiceConnectLocationService connectBack;
        ASSERT_TRUE(leaveBack.ReadHeader(stream)) << packed;
        EXPECT_EQ(leaveBack.userId, 70000u);
        EXPECT_EQ(leaveBack.thirdValue, 1u);
        ASSERT_TRUE(disconnectBack.ReadHeader(stream)) << packed;
        EXPECT_EQ(disconnectBack.locationId, 301u);
        EXPECT_EQ(connectBack.ReadHeader(stream), !packed) << "the name needs plain mode";
        // The location id is read before the name, so it is filled in even when ReadHeader returns
        // false. A failed read therefore leaves a partly filled message, not an untouched one.
        EXPECT_EQ(connectBack.locationId, 300u);
        EXPECT_EQ(connectBack.messageId, MID_OBJECTSERVICE_CONNECTLOCATIONSERVICE);
    }
}

TEST(NetMessage, PingCarriesBothRoleIdsAndItsTime)
{
    NetStream stream(std::make_unique<BitStream>(), true);
    NetworkPing ping;
    // The ping inherits a role id from each of its two bases, so the field must be named with its
    // class. Different values would reveal the two being swapped or shared.
    ping.ClientNetMessage::roleId = 5;
    ping.LocationServiceNetMessage::roleId = 6;
    // The time is larger than 32 bits can hold, so the check fails if the upper half is lost, even
    // in packed mode.
    ping.sendTime = 123456789012;
    ping.WriteHeader(stream);
    NetworkPing back;
    ASSERT_TRUE(back.ReadHeader(stream));
    EXPECT_EQ(back.messageId, MID_NETWORK_PING);
    EXPECT_EQ(back.ClientNetMessage::roleId, 5u);
    EXPECT_EQ(back.LocationServiceNetMessage::roleId, 6u);
    EXPECT_EQ(back.sendTime, 123456789012);
}

} // namespace
