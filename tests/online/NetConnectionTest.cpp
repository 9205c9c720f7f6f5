// The connection's handler table, address texts and the statistics report.
#include "online/transport/NetConnection.h"
#include "online/messages/NetworkPing.h"
#include "online/transport/AddressText.h"
#include "online/transport/NetStatistics.h"
#include "platform/winsock/Winsock.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {

// Counts its calls and tells when it is destroyed.
class TracingHandler final : public NetConnection::Handler
{
public:
    // Both counters are held by reference, so they must outlive the handler. The test declares
    // them before the connection, which frees its handlers when it goes out of scope.
    TracingHandler(int& calls, int& freed) : m_calls(calls), m_freed(freed) {}
    ~TracingHandler() override { ++m_freed; }
    void Invoke(NetMessage*) override { ++m_calls; }
    bool IsEqual(const NetConnection::Handler& other) const override { return this == &other; }

private:
    int& m_calls;
    int& m_freed;
};

TEST(NetConnection, HandlersBySlotOwnedAndReplaced)
{
    CapturedLog log;
    int calls = 0;
    int freed = 0;
    {
        // The inner scope ends the connection's life before the last check, so the count of freed
        // handlers includes those still in their slots.
        NetConnection connection;
        EXPECT_TRUE(connection.SetHandler(MID_NETWORK_PING,
                                          std::make_unique<TracingHandler>(calls, freed)));
        // Replacing a handler frees the old one at once.
        EXPECT_TRUE(connection.SetHandler(MID_NETWORK_PING,
                                          std::make_unique<TracingHandler>(calls, freed)));
        EXPECT_EQ(freed, 1);
        EXPECT_TRUE(connection.SetHandler(MID_CLIENT_LOGINDATA,
                                          std::make_unique<TracingHandler>(calls, freed)));
        // Ids beyond the table have no slot: the handler is refused and freed.
        EXPECT_FALSE(connection.SetHandler(53, std::make_unique<TracingHandler>(calls, freed)));
        // The count rises from 1 to 2 although the call failed: ownership passes with the call,
        // and the caller gets no handler back to use again.
        EXPECT_EQ(freed, 2);

        NetworkPing ping;
        EXPECT_TRUE(connection.Dispatch(ping));
        EXPECT_EQ(calls, 1);
        // Id 4 lies inside the table but no handler was set for it. The other three lie beyond the
        // table's end. Both kinds must end the same way, with a false result and one logged line.
        for (const uint8_t id : {uint8_t(3 + 1), uint8_t(53), uint8_t(200), uint8_t(255)})
        {
            NetMessage other;
            other.messageId = id;
            EXPECT_FALSE(connection.Dispatch(other)) << int(id);
        }
        // Still 1, so none of the four ids was led to the ping's handler, for example by wrapping
        // round into the table.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(log.console.size(), 4u) << "each dropped message is logged";
    }
    // Four handlers were made: one freed on replacement, one on refusal, and the two left in the
    // ping and login-data slots by the connection's destructor.
    EXPECT_EQ(freed, 4) << "the connection frees exactly the handlers in its slots";
}

TEST(NetConnection, WithoutTransportNothingIsConnectedOrSent)
{
    NetConnection connection;
    NetworkPing ping;
    EXPECT_FALSE(connection.IsConnected(winsock::inet_addr("127.0.0.1"), 80));
    EXPECT_FALSE(connection.Send(ping));
    // With no transport set, polling must simply return. The test passes this step by not
    // crashing.
    connection.Poll();
}

TEST(AddressText, DottedAddressAndPort)
{
    EXPECT_EQ(AddressPortToText(winsock::inet_addr("127.0.0.1"), 80), "127.0.0.1:80");
    EXPECT_EQ(AddressToText(winsock::inet_addr("10.1.2.3")), "10.1.2.3");
    // A text that is no dotted address yields INADDR_NONE, which has all 32 bits set. That is why
    // the next check prints it as 255.255.255.255.
    EXPECT_EQ(winsock::inet_addr("parkhost"), winsock::INADDR_NONE);
    EXPECT_EQ(AddressToText(winsock::INADDR_NONE), "255.255.255.255");
}

TEST(NetStatistics, ReportOverWholeSeconds)
{
    NetStatistics statistics;
    String text = "old";
    // The result is empty even though the text passed in still holds "old", so stale content never
    // shows up as a report.
    EXPECT_EQ(statistics.Report(text, nullptr), "") << "less than one second measured";

    // Moving the start back by two seconds' worth of ticks stands in for waiting, and gives the
    // report its [2] seconds.
    statistics.startCount -= 2 * statistics.frequency;
    const String empty = statistics.Report(text, "extra");
    EXPECT_NE(empty.find("Measured data over [2] seconds \n"), String::npos);
    EXPECT_NE(empty.find("No message with timestamping information received"), String::npos);
    EXPECT_NE(empty.find("Total received Packets: 0\n"), String::npos);
    // Every id from 1 to 52 is listed under both never-lists.
    const size_t never = empty.find("Never received one of those Messages: \n");
    const size_t neverSent = empty.find("Never sent one of those Messages: \n");
    ASSERT_NE(never, String::npos);
    ASSERT_NE(neverSent, String::npos);
    for (uint32_t id = 1; id <= 52; ++id)
    {
        const String name = MessageIdName(id) + "\n";
        // The search starts at the first list's heading. A name missing there would be found in
        // the second list or not at all, and either position fails the comparison with neverSent.
        const size_t first = empty.find(name, never);
        EXPECT_LT(first, neverSent) << id;
        EXPECT_NE(empty.find(name, neverSent), String::npos) << id;
    }
    EXPECT_NE(empty.find("Additional given Information: \nextra"), String::npos);

    // The false flag files both messages under received. Their sizes 30 and 10 give the row below:
    // 2 messages, 20 bytes on average, 40 in total.
    statistics.Count(false, MID_NETWORK_PING, 30, 2.0f);
    statistics.Count(false, MID_NETWORK_PING, 10, 0.0f);
    // Delays are counted apart from sizes: 40 and 20 average to 30 ms, with a maximum of 40.
    statistics.CountDelay(40);
    statistics.CountDelay(20);
    const String counted = statistics.Report(text, nullptr);
    EXPECT_NE(counted.find("Average: 30 ms\nMaximum: 40 ms\n"), String::npos);
    EXPECT_NE(counted.find("MID_NETWORK_PING\n                                       2             "
                           "20             40"),
              String::npos)
        << counted;
    EXPECT_NE(counted.find("Total received Packets: 2\nTotal received Size: 40 Bytes \n"),
              String::npos);
    // The sections follow each other with their fixed spacing.
    EXPECT_NE(counted.find("Average total received bandwith in bytes/s: 20\n\n\n== Sent Message "
                           "Statistics: ==="),
              String::npos);
    EXPECT_NE(counted.find("Total sent Packets: 0\nTotal sent Size: 0 Bytes \nAverage total sent "
                           "bandwith in bytes/s: 0\n\n\n\n\n== Unused Messages : ==="),
              String::npos);
    // Lookups during a report leave the numbers as they were.
    EXPECT_EQ(statistics.Report(text, nullptr), counted);
}

} // namespace
