// The client's session: login, the location list, entering, pings and the failure exit.
#include "online/client/ClientConnectionManager.h"
#include "FakeTransport.h"
#include "RecordingOnlineLinks.h"
#include "TestAccounts.h"
#include "online/OnlineServices.h"
#include "online/login/LoginServiceLoginRequest.h"
#include "online/messages/NetworkConnectionLost.h"
#include "online/messages/NetworkPing.h"
#include "online/messages/client/ClientLoginData.h"
#include "online/messages/client/ClientLoginFailed.h"
#include "online/messages/client/ClientUpdateLocationList.h"
#include "online/messages/objectservice/ObjectServiceEnterLocation.h"
#include "online/recording/NetRecordWriter.h"
#include "platform/win32/Timing.h"
#include "platform/winsock/Winsock.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"
#include "support/InstalledService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class ClientSession : public ::testing::Test
{
protected:
    // Checks here use EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow. The fake transport goes in before a test can log in.
    ClientSession()
    {
        UseFixtureRecords();
        OnlineServices& services = ONLINESERVICES();
        services.game = &links;
        services.login = &links;
        services.users = &links;
        EXPECT_TRUE(manager().Initialize());
        auto fake = std::make_unique<FakeTransport>();
        // The raw pointer is taken before the move hands ownership to the connection. It is valid
        // only while the connection keeps this transport.
        transport = fake.get();
        manager().GetConnection()->SetTransport(std::move(fake));
    }
    // The body runs before the members are destroyed, so the global service table no longer points
    // at links when links goes away, and the next test starts with an empty table.
    ~ClientSession() override { ONLINESERVICES() = OnlineServices{}; }

public:
    // These helpers are public because the failure cases call them through a ClientSession
    // reference from lambdas in a derived test class, where protected access would not compile.
    ClientConnectionManager& manager() { return session; }

    FakeTransport* transport = nullptr;

    // Skips the transport, so a test can bring in any message at any moment, even one that does
    // not fit the state of the session.
    void Deliver(NetMessage& message) { manager().GetConnection()->Dispatch(message); }

    // Built on first use and then shared, so the iterated key derivation runs once per process and
    // not once per test.
    static const LoginVerifier& Anna()
    {
        static const LoginVerifier verifier = TestVerifier("secret");
        return verifier;
    }

    // The callback lets the fake host poll the manager during the exchange, since the client only
    // reacts to the host's answer in TimedUpdate. The result tells whether the proof matched the
    // given account.
    bool AnswerLogin(const LoginVerifier& account = Anna())
    {
        return transport->AnswerLogin(account, [this] { manager().TimedUpdate(EventData{}); });
    }

    // The order matters: the proof must be accepted before the login data arrives. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void LogIn()
    {
        ASSERT_TRUE(manager().Login("anna", "secret"));
        ASSERT_TRUE(AnswerLogin());
        ClientLoginData data;
        data.roleId = 7;
        data.port = 34567;
        data.address = "127.0.0.1";
        Deliver(data);
        ASSERT_TRUE(manager().IsLoggedIn());
    }

    // Ids and names are separate arguments, so a test can send lists of unequal length.
    void DeliverList(std::vector<uint32_t> ids, std::vector<String> names)
    {
        ClientUpdateLocationList list;
        list.locationIds = std::move(ids);
        list.locationNames = std::move(names);
        Deliver(list);
    }

protected:
    std::vector<std::string> Boxes() const
    {
        return park.log.Starting("GuiManager::ShowMessageBox");
    }

    // Members are destroyed in reverse order. With session declared last, the manager goes first,
    // while the log, the park services and the links it may use still exist.
    CapturedLog log;
    FakeParkServices park;
    RecordingOnlineLinks links;
    InstalledService<ClientConnectionManager, &OnlineServices::clientConnection> session;
};

TEST_F(ClientSession, SettingsAndInitialisingOnce)
{
    EXPECT_EQ(manager().GetServiceAddressText(), "127.0.0.1:34567");
    EXPECT_EQ(manager().GetTargetLocation(), u"camp");
    // The fixture has already initialised the manager, so this is the second call. It must fail
    // with exactly one logged error.
    EXPECT_FALSE(manager().Initialize());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "ClientConnectionManager already initialized");
    EXPECT_EQ(log.errorLines[0], 307u);
}

// The client names itself, then proves the password over the host's salt and count; a record
// of another password does not take that proof, and the password is on no wire and in no log.
TEST_F(ClientSession, LoginSendsAProofAndNeverThePassword)
{
    // The refused attempt must send nothing: the count of one sent message further down covers
    // both this login and the one that succeeds.
    transport->connected = false;
    EXPECT_FALSE(manager().Login("anna", "secret"));
    transport->connected = true;
    ASSERT_TRUE(manager().Login("anna", "secret"));
    auto first = transport->Last<LoginServiceLoginRequest>(MID_LOGINSERVICE_LOGINREQUEST);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->version, kLoginVersion);
    EXPECT_EQ(first->userName, "anna");
    EXPECT_EQ(transport->sent.size(), 1u) << "the proof waits for the host's salt and count";
    // A record of another password under the same salt refuses the proof.
    const LoginChallenge anna{Anna().salt, Anna().iterations};
    LoginVerifier other;
    // Salt and iteration count are those of the real account, so the password, different only in
    // its capital letter, is the sole cause of the refusal.
    ASSERT_TRUE(MakeLoginVerifier("Secret", anna, other));
    EXPECT_FALSE(AnswerLogin(other));
    // The refused proof ended the last attempt, so a new login is started before the right record
    // is tried.
    ASSERT_TRUE(manager().Login("anna", "secret"));
    EXPECT_TRUE(AnswerLogin());
    for (const FakeTransport::Sent& sent : transport->sent)
    {
        EXPECT_EQ(std::search(sent.wire.begin(), sent.wire.end(), std::begin("secret"),
                              std::end("secret") - 1),
                  sent.wire.end());
    }
    for (const auto& lines : {log.console, log.debugs, log.errors})
    {
        for (const std::string& line : lines)
        {
            EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        }
    }
}

// A replayed session logs in on the recorded answer of the login service and reaches the
// object service, with no live peer and nothing sent.
TEST_F(ClientSession, AReplayedSessionLogsInOnTheRecordedAnswers)
{
    TempFolder folder;
    {
        // The inner block destroys the writer before the same file is opened for replay.
        NetRecordWriter recording;
        ASSERT_TRUE(recording.Open(folder.Wide("net_login")));
        ClientLoginData data;
        data.roleId = 7;
        data.port = 34567;
        data.address = "127.0.0.1";
        ASSERT_TRUE(recording.Write(1, data));
    }
    ASSERT_TRUE(manager().GetConnection()->OpenReplayFile(folder.Wide("net_login")));
    // Without a replay a disconnected transport makes Login fail. Here it must succeed, which
    // shows that the replay takes the place of the live peer.
    transport->connected = false;
    ASSERT_TRUE(manager().Login("anna", "secret"));
    manager().TimedUpdate(EventData{});
    EXPECT_FALSE(manager().IsLoggedIn()) << "the answer came at the second poll";
    manager().TimedUpdate(EventData{});
    EXPECT_TRUE(manager().IsLoggedIn());
    EXPECT_EQ(manager().GetUserId(), 7u);
    EXPECT_TRUE(transport->sent.empty());
}

TEST_F(ClientSession, LoginDataThenListEntersTheFirstAlternative)
{
    LogIn();
    EXPECT_EQ(manager().GetUserId(), 7u);
    EXPECT_EQ(links.calls, std::vector<std::string>{"SetActiveUserId 7"});
    // The list does not hold the configured target "camp", so the manager must fall back to its
    // only entry and make that the new target.
    DeliverList({4}, {"Zoo"});
    EXPECT_NE(std::find(log.console.begin(), log.console.end(),
                        "Nettargetlocation not found (camp), using first alternative (Zoo)"),
              log.console.end());
    EXPECT_EQ(manager().GetTargetLocation(), u"Zoo");
    auto enter = transport->Last<ObjectServiceEnterLocation>(MID_OBJECTSERVICE_ENTERLOCATION);
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->locationId, 4u);
    EXPECT_EQ(enter->userId, 7u);
    EXPECT_EQ(enter->userName, "anna");
    // The request goes to the address given in the login data, not to one the test sets on the
    // transport.
    EXPECT_EQ(transport->sent.back().address, winsock::inet_addr("127.0.0.1"));
    EXPECT_EQ(manager().GetEnteringLocationId(), 4u);
    // Entering the location being entered again sends nothing.
    const size_t sentBefore = transport->sent.size();
    // The expected false means that no request was made. The unchanged count of sent messages
    // confirms it.
    EXPECT_FALSE(manager().EnterLocation(4));
    EXPECT_EQ(transport->sent.size(), sentBefore);

    // A later list only refreshes the list.
    DeliverList({4, 5}, {"Zoo", "camp"});
    EXPECT_EQ(manager().GetLocationList().size(), 2u);
    EXPECT_EQ(transport->sent.size(), sentBefore);
    uint32_t id = 0;
    EXPECT_TRUE(manager().FindLocationId(u"camp", id));
    EXPECT_EQ(id, 5u);

    // A list of two ids and one name is ignored.
    DeliverList({1, 2}, {"one"});
    EXPECT_EQ(manager().GetLocationList().size(), 2u);
    ASSERT_FALSE(log.debugs.empty());
    EXPECT_EQ(log.debugs.back(), "Received LocationList seems to be corrupted!");
    EXPECT_EQ(log.debugLines.back(), 246u);
}

TEST_F(ClientSession, TheExactTargetMatchIsCaseSensitive)
{
    LogIn();
    DeliverList({2, 9}, {"Zoo", "Camp"});
    // "camp" differs from "Camp", so the first entry (by id) is taken.
    EXPECT_EQ(manager().GetTargetLocation(), u"Zoo");
    EXPECT_EQ(manager().GetEnteringLocationId(), 2u);
}

TEST_F(ClientSession, FailuresAbortToTheLoginScreen)
{
    struct Case
    {
        const char* name;
        std::function<void(ClientSession&)> cause;
        const char* text;
    };
    // Each cause starts from a login just begun and must end it by itself, with one message box
    // and a return to the login screen.
    const Case cases[] = {
        {"refused",
         [](ClientSession& s) {
             ClientLoginFailed failed;
             failed.reason = "wrong user name or password";
             s.Deliver(failed);
         },
         "Login failed because: wrong user name or password"},
        {"a host without the account's server key",
         [](ClientSession& s) {
             ASSERT_TRUE(s.AnswerLogin());
             // Flipping one bit spoils the host's signature. AnswerLogin has to come first,
             // because the signature was reset before the case and is filled in by the exchange.
             s.transport->signature->front() ^= 1;
             ClientLoginData data;
             data.roleId = 7;
             data.port = 34567;
             data.address = "127.0.0.1";
             s.Deliver(data);
         },
         "Login failed because: the service could not prove that it holds your account"},
        {"a count no client works for",
         [](ClientSession& s) {
             // One above the limit is the smallest count the client must refuse. It is noticed on
             // the next update, before any proof is made.
             s.transport->challenge = LoginChallenge{{}, kMaxLoginIterations + 1};
             s.manager().TimedUpdate(EventData{});
         },
         "Login failed because: the service asks for a key strength this client does not use"},
        {"bad login data",
         [](ClientSession& s) {
             ASSERT_TRUE(s.AnswerLogin());
             // Port and address keep their defaults, so a role id alone must not count as a login.
             ClientLoginData data;
             data.roleId = 7;
             s.Deliver(data);
         },
         "No LoginData retrieved from LoginService, quitting"},
        {"lost",
         [](ClientSession& s) {
             NetworkConnectionLost lost;
             s.Deliver(lost);
         },
         "Network connectivity lost"},
        {"empty list",
         [](ClientSession& s) {
             // An empty list is a failure only once logged in, so this case runs the whole login
             // on top of the one the loop began.
             s.LogIn();
             s.DeliverList({}, {});
         },
         "No LocationServices started"},
    };
    for (const Case& c : cases)
    {
        // All cases share one manager and one transport. Without these resets an earlier box would
        // be counted again, and the excessive iteration count would also break the login of the
        // case after it.
        park.log.Clear();
        links.calls.clear();
        transport->challenge.reset();
        transport->signature.reset();
        // From the second case on, this also shows that an aborted session can log in again.
        ASSERT_TRUE(manager().Login("anna", "secret")) << c.name;
        c.cause(*this);
        const auto boxes = Boxes();
        // Exactly one box proves that a failure is not reported twice, and it guards the access to
        // the first element below.
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_NE(boxes[0].find(std::string("LoginError ") + c.text), std::string::npos)
            << boxes[0];
        EXPECT_FALSE(manager().IsLoggedIn()) << c.name;
        EXPECT_EQ(links.calls.back(), "ShowLogin") << c.name;
    }
    EXPECT_NE(std::find(log.console.begin(), log.console.end(), "Client shuts network down"),
              log.console.end());
    EXPECT_GT(transport->disconnects, 0);

    // Outside the login state the application is sent back to it.
    links.state = "client";
    manager().Abort(u"x");
    EXPECT_EQ(links.calls.back(), "SetLocationState login");
}

TEST_F(ClientSession, PingsGiveRoundTripTimes)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    NetworkPing ping;
    const int64_t frequency = manager().GetCounterFrequency();
    // Multiplying before dividing keeps the precision of the integer ticks: at 10,000,000 ticks a
    // second, 12 ms are 120,000 ticks.
    ping.sendTime = now.QuadPart - frequency * 12 / 1000;
    Deliver(ping);
    // Sent 12 ms ago, plus however long the delivery took on this machine.
    LARGE_INTEGER after;
    QueryPerformanceCounter(&after);
    const double delivery = double(after.QuadPart - now.QuadPart) * 1000.0 / double(frequency);
    const auto& trips = manager().GetRoundTrips();
    EXPECT_EQ(trips.count, 1u);
    EXPECT_GE(trips.average, 12.0);
    // The counter read after delivery gives the upper bound, so a slow machine cannot fail the
    // test. The tiny extra term absorbs floating-point rounding.
    EXPECT_LE(trips.average, 12.0 + delivery + 1e-6);
    // With a single sample the minimum, maximum and average must all be that sample, so a starting
    // value left in either extreme would show.
    EXPECT_EQ(trips.minimum, trips.average);
    EXPECT_EQ(trips.maximum, trips.average);
}

} // namespace
