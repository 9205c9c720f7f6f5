// The transport over 127.0.0.1: a host (location service with its login service) and clients
// in one process, polled in turn with bounded loops.
#include "TestAccounts.h"
#include "app/events/JobManager.h"
#include "core/Singleton.h"
#include "objects/GameObjectManager.h"
#include "online/OnlineServices.h"
#include "online/chat/ChatSession.h"
#include "online/client/ClientConnectionManager.h"
#include "online/locationservice/LocationServiceConnectionManager.h"
#include "online/locationservice/LocationServiceLocationManager.h"
#include "online/locationservice/ServiceHost.h"
#include "online/login/ClientLogin.h"
#include "online/login/LoginServiceLoginRequest.h"
#include "online/messages/NetMessageFactory.h"
#include "online/messages/NetworkPing.h"
#include "online/messages/RoleMessages.h"
#include "online/messages/client/ClientLoginData.h"
#include "online/messages/client/ClientLoginFailed.h"
#include "online/messages/client/ClientUpdateLocationObject.h"
#include "online/messages/locationservice/LocationServiceCreateObject.h"
#include "online/messages/locationservice/LocationServiceDestroyObject.h"
#include "online/messages/locationservice/LocationServiceEnterAvatar.h"
#include "online/messages/locationservice/LocationServiceLeaveAvatar.h"
#include "online/messages/locationservice/LocationServiceUpdateObject.h"
#include "online/messages/objectservice/ObjectServiceEnterLocation.h"
#include "online/recording/RecordUpdateGameObject.h"
#include "online/transport/NetConnection.h"
#include "online/transport/NetDataType.h"
#include "online/transport/NetFrame.h"
#include "online/transport/NetStream.h"
#include "online/transport/NetTransport.h"
#include "platform/winsock/Winsock.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

const uint32_t kLoopback = winsock::inet_addr("127.0.0.1");

class LoopbackLinks final : public OnlineGameLink, public GuiLoginLink, public ActiveUserLink
{
public:
    std::vector<std::string> calls;
    String GetCurrentStateName() const override { return "login"; }
    void SetLocationState(std::string_view name) override
    {
        calls.push_back("SetLocationState " + std::string(name));
    }
    void Deselect() override {}
    void ShowLogin() override { calls.push_back("ShowLogin"); }
    void SetActiveUserId(uint32_t) override {}
};

// A client on its own transport that logs in by hand and records what arrives.
class BareClient
{
public:
    BareClient(uint16_t port) : m_port(port)
    {
        RegisterClientMessages();
        connection.SetTransport(std::make_unique<NetTransport>());
        std::vector<uint8_t> ids{MID_NETWORK_CONNECTIONLOST, MID_NETWORK_PING, MID_CLIENT_LOGINDATA,
                                 MID_CLIENT_LOGINFAILED};
        for (uint8_t id = MID_CLIENT_CREATELOCATION; id <= MID_CLIENT_MOVELOCATIONOBJECT; ++id)
        {
            ids.push_back(id);
        }
        for (const uint8_t id : ids)
        {
            connection.SetHandler(id,
                                  std::make_unique<MemberCallback1Param<BareClient, NetMessage*>>(
                                      this, &BareClient::Receive));
        }
    }

    NetTransport& Transport() { return static_cast<NetTransport&>(*connection.GetTransport()); }
    bool Connect() { return connection.IsConnected(kLoopback, m_port); }
    // The login's next step, as far as the host's answers allow; true once the proof is sent.
    bool SendLogin(const char* name, const char* password)
    {
        if (m_login.GetStep() == ClientLogin::Step::kIdle)
        {
            m_login.Start(name, password);
        }
        LoginServiceLoginRequest request;
        std::u16string reason;
        if (m_login.Advance(Transport(), kLoopback, m_port, request, reason) ==
            ClientLogin::Next::kSend)
        {
            connection.Send(request);
        }
        return m_login.GetStep() == ClientLogin::Step::kAwaitingData;
    }
    bool Send(NetMessage& message)
    {
        message.destinationAddress = kLoopback;
        message.destinationPort = m_port;
        return connection.Send(message);
    }
    void Poll() { connection.Poll(); }
    void Receive(NetMessage* message)
    {
        received.push_back(message->messageId);
        if (auto* failed = dynamic_cast<ClientLoginFailed*>(message))
        {
            refusal = failed->reason;
        }
        if (auto* update = dynamic_cast<ClientUpdateLocationObject*>(message))
        {
            ++updates[update->update.objectId];
        }
    }
    bool Got(uint8_t id) const { return Count(id) > 0; }
    size_t Count(uint8_t id) const
    {
        return size_t(std::count(received.begin(), received.end(), id));
    }
    // Logs in and enters the location; false when either did not happen in time.
    bool EnterZoo(const char* name, const char* password, uint32_t userId,
                  const std::function<bool(const std::function<bool()>&)>& pump)
    {
        if (!Connect() || !pump([&] { return SendLogin(name, password); }) ||
            !pump([&] { return Got(MID_CLIENT_LOGINDATA); }))
        {
            return false;
        }
        ObjectServiceEnterLocation enter;
        enter.locationId = 3;
        enter.userId = userId;
        return Send(enter) && pump([&] { return Got(MID_CLIENT_CREATELOCATIONFINISHED); });
    }

    NetConnection connection;
    std::vector<uint8_t> received;
    String refusal;
    // The object updates that arrived, by object id.
    std::map<uint32_t, size_t> updates;

private:
    uint16_t m_port;
    ClientLogin m_login;
};

// The transport's login and silence limits run on the wall clock. A busy machine can delay a
// login (its key derivation is slow under the sanitizers) or a ping round by seconds, so only
// the test of the login limit itself has a short one, and no peer there should log in.
NetTransport::Limits LimitsOfAHangingRun()
{
    NetTransport::Limits limits;
    limits.loginMs = std::chrono::duration_cast<std::chrono::milliseconds>(kWaitBound).count();
    limits.silenceMs = limits.loginMs;
    return limits;
}

constexpr uint32_t kCrowdUserId = 100;

class Loopback : public ::testing::Test
{
protected:
    // Besides A and B, crowd accounts "u0", "u1", … with user ids from kCrowdUserId on,
    // each with the password "p".
    explicit Loopback(const NetTransport::Limits& limits = LimitsOfAHangingRun(), int crowd = 0)
    {
        UseFixtureRecords();
        OnlineServices& services = ONLINESERVICES();
        services.game = &links;
        services.login = &links;
        services.users = &links;
        AccountBook accounts;
        accounts.Add("A", 11, TestVerifier("pa"));
        accounts.Add("B", 12, TestVerifier("pb"));
        for (int i = 0; i < crowd; ++i)
        {
            accounts.Add(String("u") + std::to_string(i).c_str(), kCrowdUserId + uint32_t(i),
                         TestVerifier("p"));
        }
        host = std::make_unique<ServiceHost>(std::move(accounts));
        LocationServiceConnectionManager& service = LOCATIONSERVICECONNECTIONMANAGER();
        service.SetTransportLimits(limits);
        service.SetObjectService(host.get());
        service.SetLocationEntry(&Singleton<LocationServiceLocationManager>::Instance());
        EXPECT_TRUE(service.Initialize());
        port = service.GetObjectServicePort();
        EXPECT_NE(port, 0);
        EXPECT_TRUE(host->Attach(*service.GetConnection(), kLoopback, port));
        service.ConnectObjectService();
    }
    ~Loopback() override
    {
        if (clientManager)
        {
            clientManager->Shutdown();
            clientManager.reset();
        }
        LOCATIONSERVICECONNECTIONMANAGER().Disconnect();
        Singleton<LocationServiceConnectionManager>::Destroy();
        Singleton<LocationServiceLocationManager>::Destroy();
        Singleton<JobManager>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        ONLINESERVICES() = OnlineServices{};
    }

    // Polls every side until done or the wait bound passed; the result of done.
    bool PumpUntil(const std::function<bool()>& done, std::vector<BareClient*> bare = {})
    {
        const auto deadline = Clock::now() + kWaitBound;
        while (Clock::now() < deadline)
        {
            LOCATIONSERVICECONNECTIONMANAGER().TimedUpdate(EventData{});
            JobManager::Update(EventData{});
            if (clientManager)
            {
                clientManager->TimedUpdate(EventData{});
            }
            for (BareClient* client : bare)
            {
                client->Poll();
            }
            if (done())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    NetTransport& HostTransport()
    {
        return static_cast<NetTransport&>(
            *LOCATIONSERVICECONNECTIONMANAGER().GetConnection()->GetTransport());
    }

    ClientConnectionManager& StartClient()
    {
        // Made and installed as the client role's start does.
        clientManager = std::make_unique<ClientConnectionManager>();
        ONLINESERVICES().clientConnection = clientManager.get();
        EXPECT_TRUE(clientManager->Initialize());
        clientManager->SetLoginService(kLoopback, port);
        return *clientManager;
    }

    bool Logged(const std::string& text) const
    {
        const auto has = [&](const std::vector<std::string>& lines) {
            return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.find(text) != std::string::npos;
            });
        };
        return has(log.console) || has(log.errors) || has(log.debugs);
    }

    CapturedLog log;
    FakeParkServices park;
    LoopbackLinks links;
    std::unique_ptr<ServiceHost> host;
    uint16_t port = 0;
    std::unique_ptr<ClientConnectionManager> clientManager;
};

TEST_F(Loopback, ClientLogsInGetsTheListAndKeepsPinging)
{
    ClientConnectionManager& client = StartClient();
    ASSERT_TRUE(client.Login("A", "pa"));
    ASSERT_TRUE(PumpUntil([&] { return client.GetEnteringLocationId() != 0; }));
    EXPECT_EQ(client.GetUserId(), 11u);
    // Record values reach the program lower-cased.
    EXPECT_TRUE(Logged("Nettargetlocation not found (camp), using first alternative (zoo)"));
    EXPECT_EQ(client.GetEnteringLocationId(), 3u);
    EXPECT_EQ(host->GetSessionUser(kLoopback, 0), 0u);
    ASSERT_TRUE(PumpUntil([&] { return client.GetRoundTrips().count > 0; }));
    EXPECT_GT(client.GetRoundTrips().maximum, 0.0);
}

// A wrong password and an unknown name get the same answers: a salt (the same one again for
// the same name) and the usual count, then the same refusal. Neither password is logged.
TEST_F(Loopback, AWrongPasswordIsRefusedAsAnUnknownUserIs)
{
    struct Case
    {
        const char* name;
        const char* password;
    };
    const Case cases[] = {{"A", "not the password"}, {"Z", "not the password"}, {"Z", "pz"}};
    std::vector<String> refusals;
    std::vector<LoginChallenge> challenges;
    for (const Case& c : cases)
    {
        park.log.Clear();
        BareClient client(port);
        ASSERT_TRUE(client.Connect()) << c.name;
        ASSERT_TRUE(PumpUntil([&] { return client.SendLogin(c.name, c.password); }, {&client}))
            << c.name;
        LoginChallenge challenge;
        ASSERT_TRUE(client.Transport().GetLoginChallenge(kLoopback, port, challenge));
        challenges.push_back(challenge);
        ASSERT_TRUE(PumpUntil([&] { return client.Got(MID_CLIENT_LOGINFAILED); }, {&client}))
            << c.name;
        EXPECT_FALSE(client.Got(MID_CLIENT_LOGINDATA)) << c.name;
        refusals.push_back(client.refusal);
        EXPECT_TRUE(Logged(std::string("Login of '") + c.name + "' from 127.0.0.1:")) << c.name;
    }
    EXPECT_EQ(challenges[0].iterations, kMinLoginIterations) << "the account's own count";
    EXPECT_EQ(challenges[1].iterations, kLoginIterations);
    EXPECT_EQ(challenges[1].salt, challenges[2].salt) << "an unknown name keeps its salt";
    EXPECT_NE(challenges[0].salt, challenges[1].salt);
    EXPECT_EQ(refusals, std::vector<String>(3, String(ServiceHost::kLoginRefused)));
    for (const auto* lines : {&log.console, &log.errors, &log.debugs})
    {
        for (const std::string& line : *lines)
        {
            EXPECT_EQ(line.find("not the password"), std::string::npos) << line;
            EXPECT_EQ(line.find("pz"), std::string::npos) << line;
        }
    }
}

// The player sees the host's reason in the login error box and is back at the login screen.
TEST_F(Loopback, ARefusedPlayerSeesWhyAndIsBackAtTheLogin)
{
    ClientConnectionManager& client = StartClient();
    ASSERT_TRUE(client.Login("A", "not the password"));
    ASSERT_TRUE(PumpUntil([&] { return !links.calls.empty(); }));
    const auto boxes = park.log.Starting("GuiManager::ShowMessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("LoginError Login failed because: wrong user name or password"),
              std::string::npos)
        << boxes[0];
    EXPECT_EQ(links.calls.back(), "ShowLogin");
    EXPECT_FALSE(client.IsLoggedIn());
}

// A client of the login before this one sends its user name and a bare proof; it is told
// that its version does not match, in the answer it shows.
TEST_F(Loopback, AClientOfTheOlderLoginIsToldToUpdate)
{
    BareClient old(port);
    ASSERT_TRUE(old.Connect());
    ASSERT_TRUE(PumpUntil(
        [&] {
            LoginNonce hello{};
            return old.Transport().GetHello(kLoopback, port, hello);
        },
        {&old}));
    // Its body: the name as a string, then 32 bytes of proof.
    NetStream body(std::make_unique<BitStream>());
    body.WriteRaw8(MID_LOGINSERVICE_LOGINREQUEST);
    body.WriteString("A");
    const LoginDigest proof{};
    body.WriteBytes(proof.data(), int32_t(proof.size()));
    int32_t bits = 0;
    const std::vector<uint8_t> payload = body.GetStream()->CopyOut(bits);
    ASSERT_TRUE(old.Transport().SendFrame(kLoopback, port, NetFrame::kMessage,
                                          MID_LOGINSERVICE_LOGINREQUEST, 0, payload));
    ASSERT_TRUE(PumpUntil([&] { return old.Got(MID_CLIENT_LOGINFAILED); }, {&old}));
    EXPECT_NE(old.refusal.find("the client's version does not match the service's"), String::npos)
        << old.refusal;
    EXPECT_NE(old.refusal.find("the service speaks 2"), String::npos) << old.refusal;
}

// Opens a raw link to the host and sends the bytes; the socket stays open unless told.
winsock::SOCKET RawPeer(uint16_t port, const std::vector<uint8_t>& bytes)
{
    const winsock::SOCKET socket = winsock::OpenConnection(kLoopback, winsock::htons(port));
    winsock::WSAPOLLFD polled{socket, winsock::POLLWRNORM, 0};
    winsock::WSAPoll(&polled, 1, 3000);
    if (!bytes.empty())
    {
        winsock::send(socket, bytes.data(), int(bytes.size()));
    }
    return socket;
}

std::vector<uint8_t> Frame(uint32_t length, uint8_t kind, uint8_t id, std::vector<uint8_t> rest)
{
    std::vector<uint8_t> frame{uint8_t(length),
                               uint8_t(length >> 8),
                               uint8_t(length >> 16),
                               uint8_t(length >> 24),
                               kind,
                               id,
                               0,
                               0,
                               0,
                               0};
    frame.insert(frame.end(), rest.begin(), rest.end());
    return frame;
}

TEST_F(Loopback, HostilePeersAreDroppedWhileAGoodClientStays)
{
    BareClient good(port);
    ASSERT_TRUE(good.Connect());
    ASSERT_TRUE(PumpUntil([&] { return good.SendLogin("B", "pb"); }, {&good}));
    ASSERT_TRUE(PumpUntil([&] { return good.Got(MID_CLIENT_LOGINDATA); }, {&good}));

    std::mt19937 random(7);
    std::vector<uint8_t> noise(300);
    for (uint8_t& byte : noise)
    {
        byte = uint8_t(random());
    }
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
        bool closeAfter;
        const char* logged;
    };
    const Case cases[] = {
        {"random bytes", noise, false, "dropped: "},
        {"huge length", Frame(0xFFFFFFFF, 1, 2, {}), false, "a frame length of 4294967295"},
        {"half a frame", {20, 0, 0, 0, 1, 2, 0}, true, "closed by the peer"},
        {"id 200", Frame(7, 1, 200, {200}), false, "a bad frame of kind 1, id 200"},
    };
    // The good client pings every poll round, the hostile ones stay as they are.
    auto pingAndPump = [&](const std::function<bool()>& done) {
        return PumpUntil(
            [&] {
                NetworkPing ping;
                good.Send(ping);
                return done();
            },
            {&good});
    };
    for (const Case& c : cases)
    {
        log.console.clear();
        const winsock::SOCKET raw = RawPeer(port, c.bytes);
        if (c.closeAfter)
        {
            winsock::closesocket(raw);
        }
        EXPECT_TRUE(pingAndPump([&] {
            return Logged(c.logged) && HostTransport().GetPeerCount() == 1;
        })) << c.name;
        if (!c.closeAfter)
        {
            winsock::closesocket(raw);
        }
    }
    EXPECT_TRUE(good.Got(MID_NETWORK_PING));
    EXPECT_FALSE(good.Got(MID_NETWORK_CONNECTIONLOST));
    EXPECT_EQ(host->GetSessionUser(kLoopback, 0), 0u);
}

class LoopbackShortLogin : public Loopback
{
protected:
    LoopbackShortLogin() : Loopback(ShortLogin()) {}

    static NetTransport::Limits ShortLogin()
    {
        NetTransport::Limits limits = LimitsOfAHangingRun();
        limits.loginMs = 400;
        return limits;
    }
};

TEST_F(LoopbackShortLogin, APeerThatSaysNothingIsDroppedOnceTheLoginTimeHasPassed)
{
    const winsock::SOCKET raw = RawPeer(port, {});
    EXPECT_TRUE(PumpUntil([&] { return Logged("no login in time"); }));
    EXPECT_TRUE(PumpUntil([&] { return HostTransport().GetPeerCount() == 0; }));
    winsock::closesocket(raw);
}

TEST_F(Loopback, NothingButALoginBeforeLogin)
{
    BareClient early(port);
    ASSERT_TRUE(early.Connect());
    LocationServiceCreateObject create;
    create.recordName = u"bench";
    ASSERT_TRUE(early.Send(create));
    ASSERT_TRUE(PumpUntil([&] { return Logged("Refused MID_LOCATIONSERVICE_CREATEOBJECT from"); },
                          {&early}));
}

// Records the sender the host saw in each location-service message.
class SenderRecorder final : public NetConnection::Handler
{
public:
    explicit SenderRecorder(std::vector<uint32_t>& senders) : m_senders(senders) {}
    void Invoke(NetMessage* message) override
    {
        m_senders.push_back(dynamic_cast<LocationServiceNetMessage&>(*message).roleId);
    }
    bool IsEqual(const NetConnection::Handler& other) const override { return this == &other; }

private:
    std::vector<uint32_t>& m_senders;
};

TEST_F(Loopback, TheHostStampsTheSenderAndKeepsAvatarsToItself)
{
    std::vector<uint32_t> senders;
    LOCATIONSERVICECONNECTIONMANAGER().GetConnection()->SetHandler(
        MID_LOCATIONSERVICE_CREATEOBJECT, std::make_unique<SenderRecorder>(senders));
    BareClient b(port);
    ASSERT_TRUE(b.Connect());
    ASSERT_TRUE(PumpUntil([&] { return b.SendLogin("B", "pb"); }, {&b}));
    ASSERT_TRUE(PumpUntil([&] { return b.Got(MID_CLIENT_LOGINDATA); }, {&b}));

    // B writes A's user id as the sender; the host reads B's.
    LocationServiceCreateObject create;
    create.roleId = 11;
    ASSERT_TRUE(b.Send(create));
    LocationServiceEnterAvatar enter;
    enter.clientId = 11;
    ASSERT_TRUE(b.Send(enter));
    LocationServiceLeaveAvatar leave;
    leave.clientId = 11;
    ASSERT_TRUE(b.Send(leave));
    ASSERT_TRUE(PumpUntil(
        [&] {
            return !senders.empty() &&
                   Logged("Refused MID_LOCATIONSERVICE_LEAVEAVATAR from 127.0.0.1:");
        },
        {&b}));
    EXPECT_EQ(senders, std::vector<uint32_t>{12});
    EXPECT_TRUE(Logged("Refused MID_LOCATIONSERVICE_ENTERAVATAR from 127.0.0.1:"));
}

// A recorded object update comes back from a game recording only, and reading it stores its
// values into the object: from a peer it would pass by the owner's check, so it is refused
// unread.
TEST_F(Loopback, NoPeerMaySendARecordedObjectUpdate)
{
    // As the game's record system registers it.
    NetMessageFactory::Register(MID_RECORD_UPDATEGAMEOBJECT, &RecordUpdateGameObject::Create);
    GameObjectPtr owned = GAMEOBJECTMANAGER().RegisterObject(u"test", u"thing", 0);
    owned->AddVariable<uint32_t>("userid", 11);
    owned->AddVariable<float>("SIZE", 1.0f);
    BareClient b(port);
    ASSERT_TRUE(b.Connect());
    ASSERT_TRUE(PumpUntil([&] { return b.SendLogin("B", "pb"); }, {&b}));
    ASSERT_TRUE(PumpUntil([&] { return b.Got(MID_CLIENT_LOGINDATA); }, {&b}));

    // Peer and host share this process's objects: the update goes out with 5, and the value is
    // 1 again before the host reads it.
    const HashKey size = HashKeyCache::LookupOrAdd("SIZE");
    owned->GetVariable<float>(size) = 5.0f;
    RecordUpdateGameObject update(owned->id);
    update.AddEntry(NDT_FLOAT, size);
    ASSERT_TRUE(b.Send(update));
    owned->GetVariable<float>(size) = 1.0f;
    const std::string refusal =
        "Refused " + std::string(MessageIdName(MID_RECORD_UPDATEGAMEOBJECT)) + " from 127.0.0.1:";
    ASSERT_TRUE(PumpUntil([&] { return Logged(refusal); }, {&b}));
    EXPECT_EQ(owned->GetVariable<float>(size), 1.0f);
}

TEST_F(Loopback, AnOwnersUpdateReachesTheOtherClientOnlyAndOthersAreRefused)
{
    GameObjectPtr owned = GAMEOBJECTMANAGER().RegisterObject(u"test", u"thing", 0);
    owned->AddVariable<uint32_t>("userid", 11);
    owned->AddVariable<float>("SIZE", 1.0f);
    BareClient a(port);
    BareClient b(port);
    // Both keep their links alive with a ping a round.
    const auto pump = [&](const std::function<bool()>& done) {
        return PumpUntil(
            [&] {
                for (BareClient* client : {&a, &b})
                {
                    NetworkPing ping;
                    client->Send(ping);
                }
                return done();
            },
            {&a, &b});
    };
    ASSERT_TRUE(a.EnterZoo("A", "pa", 11, pump));
    ASSERT_TRUE(b.EnterZoo("B", "pb", 12, pump));
    // Each got the whole location: the object's creation and state.
    EXPECT_EQ(a.Count(MID_CLIENT_CREATELOCATIONOBJECT), 1u);
    EXPECT_EQ(b.Count(MID_CLIENT_CREATELOCATIONOBJECT), 1u);

    const size_t aUpdates = a.Count(MID_CLIENT_UPDATELOCATIONOBJECT);
    const size_t bUpdates = b.Count(MID_CLIENT_UPDATELOCATIONOBJECT);
    LocationServiceUpdateObject update(owned->id);
    update.AddEntry(NDT_FLOAT, HashKeyCache::LookupOrAdd("SIZE"));
    ASSERT_TRUE(a.Send(update));
    ASSERT_TRUE(pump([&] { return b.Count(MID_CLIENT_UPDATELOCATIONOBJECT) > bUpdates; }));

    // B may not remove A's object; the refusal comes before anything of A's is touched.
    LocationServiceDestroyObject destroy;
    destroy.userId = 12;
    destroy.objectId = owned->id;
    ASSERT_TRUE(b.Send(destroy));
    ASSERT_TRUE(
        pump([&] { return Logged("refused MID_LOCATIONSERVICE_DESTROYOBJECT from client 12"); }));
    EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(owned->id));
    EXPECT_EQ(a.Count(MID_CLIENT_UPDATELOCATIONOBJECT), aUpdates);
}

TEST_F(Loopback, ChatReachesTheOtherSessionWithTheSendersIdAndName)
{
    std::ostringstream lines;
    ChatSession session(lines);
    ClientConnectionManager& client = StartClient();
    ONLINESERVICES().chat = &session;
    ASSERT_TRUE(client.Login("A", "pa"));
    ASSERT_TRUE(PumpUntil([&] { return client.GetUserId() == 11; }));

    BareClient b(port);
    ASSERT_TRUE(b.Connect());
    ASSERT_TRUE(PumpUntil([&] { return b.SendLogin("B", "pb"); }, {&b}));
    ASSERT_TRUE(PumpUntil([&] { return b.Got(MID_CLIENT_LOGINDATA); }, {&b}));
    const std::string hi = "hi";
    ASSERT_TRUE(
        b.Transport().SendFrame(kLoopback, port, NetFrame::kChat, 0, 0,
                                std::span(reinterpret_cast<const uint8_t*>(hi.data()), hi.size())));
    ASSERT_TRUE(PumpUntil([&] { return lines.str().find("12B: hi\n") != std::string::npos; }, {&b}))
        << "B's line never reached A's chat";
    EXPECT_EQ(session.GetUserName(12), "B");
}

constexpr int kCrowd = 64;

// Room for the crowd and the hostile peers that come and go beside it.
class LoopbackCrowd : public Loopback
{
protected:
    LoopbackCrowd() : Loopback(CrowdLimits(), kCrowd) {}

    static NetTransport::Limits CrowdLimits()
    {
        NetTransport::Limits limits = LimitsOfAHangingRun();
        limits.maxPeers = kCrowd + 16;
        return limits;
    }
};

// How a hostile peer misbehaves: bytes on a raw link, a login with a wrong password, or a
// location message before any login.
enum class Hostility
{
    kBytes,
    kWrongLogin,
    kMessageBeforeLogin,
};

struct HostileCase
{
    const char* name;
    Hostility hostility;
    std::vector<uint8_t> bytes;
    bool closeAfter;
    const char* logged;
};

std::vector<HostileCase> HostileCases()
{
    std::mt19937 random(11);
    std::vector<uint8_t> noise(300);
    for (uint8_t& byte : noise)
    {
        byte = uint8_t(random() | 0x80);
    }
    return {
        {"malformed message", Hostility::kBytes, Frame(6 + 300, NetFrame::kMessage, 40, noise),
         false, "dropped: a bad frame of kind 1, id 40"},
        {"unknown kind", Hostility::kBytes, Frame(7, 9, 1, {1}), false,
         "dropped: a bad frame of kind 9, id 1"},
        {"truncated",
         Hostility::kBytes,
         {20, 0, 0, 0, 1, 2, 0},
         true,
         "dropped: closed by the peer"},
        {"oversized", Hostility::kBytes, Frame(NetFrame::kMaxBytes + 1, NetFrame::kMessage, 2, {}),
         false, "dropped: a frame length of 1048577"},
        {"huge", Hostility::kBytes, Frame(0xFFFFFFFF, NetFrame::kMessage, 2, {}), false,
         "dropped: a frame length of 4294967295"},
        {"a hello to the host", Hostility::kBytes,
         Frame(6 + 16, NetFrame::kHello, 0, std::vector<uint8_t>(16, 1)), false,
         "dropped: a bad frame of kind 0, id 0"},
        {"a message before the login",
         Hostility::kMessageBeforeLogin,
         {},
         false,
         "Refused MID_LOCATIONSERVICE_CREATEOBJECT from 127.0.0.1:"},
        {"a wrong password", Hostility::kWrongLogin, {}, false, "Login of 'u1' from 127.0.0.1:"},
    };
}

// 64 clients join, move their objects and leave, and half of them join again, while hostile
// peers keep arriving: every good client keeps its link and gets every update of the others,
// each hostile peer is logged and dropped, and the host's buffers stay small.
TEST_F(LoopbackCrowd, TheCrowdIsServedWhileHostilePeersAreDropped)
{
    const HashKey size = HashKeyCache::LookupOrAdd("SIZE");
    std::vector<GameObjectPtr> objects;
    for (int i = 0; i < kCrowd; ++i)
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"test", u"thing", 0);
        object->AddVariable<uint32_t>("userid", kCrowdUserId + uint32_t(i));
        object->AddVariable<float>("SIZE", 0.0f);
        objects.push_back(object);
    }

    const std::vector<HostileCase> cases = HostileCases();
    const size_t launches = 3 * cases.size();
    size_t launched = 0;
    size_t ticks = 0;
    std::vector<winsock::SOCKET> raws;
    struct Intruder
    {
        std::unique_ptr<BareClient> client;
        bool wrongLogin;
    };
    std::vector<Intruder> intruders;
    // One hostile peer every few rounds of polling, until all were started.
    const auto startHostile = [&] {
        if (++ticks % 4 != 0 || launched == launches)
        {
            return;
        }
        const HostileCase& c = cases[launched++ % cases.size()];
        if (c.hostility == Hostility::kBytes)
        {
            raws.push_back(RawPeer(port, c.bytes));
            if (c.closeAfter)
            {
                winsock::closesocket(raws.back());
                raws.pop_back();
            }
            return;
        }
        auto client = std::make_unique<BareClient>(port);
        client->Connect();
        if (c.hostility == Hostility::kMessageBeforeLogin)
        {
            LocationServiceCreateObject create;
            create.recordName = u"bench";
            client->Send(create);
        }
        intruders.push_back({std::move(client), c.hostility == Hostility::kWrongLogin});
    };

    std::vector<std::unique_ptr<BareClient>> crowd(kCrowd);
    size_t peakBuffered = 0;
    const auto pump = [&](const std::function<bool()>& done) {
        return PumpUntil([&] {
            for (const auto& client : crowd)
            {
                if (client)
                {
                    client->Poll();
                }
            }
            for (Intruder& intruder : intruders)
            {
                intruder.client->Poll();
                if (intruder.wrongLogin)
                {
                    intruder.client->SendLogin("u1", "not the password");
                }
            }
            startHostile();
            peakBuffered = std::max(peakBuffered, HostTransport().GetBufferedBytes());
            return done();
        });
    };
    const auto all = [](const std::vector<int>& members, const std::function<bool(int)>& holds) {
        return std::all_of(members.begin(), members.end(), holds);
    };

    // Connect, log in and enter the location, all at once.
    const auto join = [&](const std::vector<int>& members) {
        // The host takes each link in before the next knocks: its queue of links not yet
        // taken in is short.
        for (const int i : members)
        {
            crowd[i] = std::make_unique<BareClient>(port);
            ASSERT_TRUE(crowd[i]->Connect()) << i;
            ASSERT_TRUE(pump([] { return true; }));
        }
        ASSERT_TRUE(pump([&] {
            return all(members, [&](int i) {
                return crowd[i]->SendLogin(("u" + std::to_string(i)).c_str(), "p");
            });
        }));
        ASSERT_TRUE(pump([&] {
            return all(members, [&](int i) { return crowd[i]->Got(MID_CLIENT_LOGINDATA); });
        }));
        for (const int i : members)
        {
            ObjectServiceEnterLocation enter;
            enter.locationId = 3;
            enter.userId = kCrowdUserId + uint32_t(i);
            ASSERT_TRUE(crowd[i]->Send(enter)) << i;
        }
        ASSERT_TRUE(pump([&] {
            return all(members,
                       [&](int i) { return crowd[i]->Got(MID_CLIENT_CREATELOCATIONFINISHED); });
        }));
    };
    // Each member updates its own object once; every other member gets that update once,
    // and none gets its own back.
    const auto move = [&](const std::vector<int>& members) {
        std::vector<std::map<uint32_t, size_t>> before(kCrowd);
        for (const int i : members)
        {
            before[i] = crowd[i]->updates;
        }
        for (const int i : members)
        {
            objects[i]->GetVariable<float>(size) += 1.0f;
            LocationServiceUpdateObject update(objects[i]->id);
            update.AddEntry(NDT_FLOAT, size);
            ASSERT_TRUE(crowd[i]->Send(update)) << i;
        }
        const auto arrived = [&](int receiver, int sender) {
            return crowd[receiver]->updates[objects[sender]->id] -
                   before[receiver][objects[sender]->id];
        };
        ASSERT_TRUE(pump([&] {
            return all(members, [&](int j) {
                return all(members, [&](int i) { return i == j || arrived(j, i) >= 1; });
            });
        })) << "an update of the crowd never arrived";
        for (const int j : members)
        {
            for (const int i : members)
            {
                EXPECT_EQ(arrived(j, i), i == j ? 0u : 1u) << "from " << i << " to " << j;
            }
        }
    };

    std::vector<int> everyone(kCrowd);
    std::iota(everyone.begin(), everyone.end(), 0);
    const std::vector<int> stayers(everyone.begin(), everyone.begin() + kCrowd / 2);
    const std::vector<int> leavers(everyone.begin() + kCrowd / 2, everyone.end());

    ASSERT_NO_FATAL_FAILURE(join(everyone));
    ASSERT_NO_FATAL_FAILURE(move(everyone));
    ASSERT_NO_FATAL_FAILURE(move(everyone));
    for (const int i : leavers)
    {
        crowd[i].reset();
    }
    ASSERT_TRUE(pump([&] {
        return all(leavers, [&](int i) { return !host->HasSessionOf(kCrowdUserId + uint32_t(i)); });
    }));
    ASSERT_NO_FATAL_FAILURE(move(stayers));
    ASSERT_NO_FATAL_FAILURE(join(leavers));
    ASSERT_NO_FATAL_FAILURE(move(everyone));

    // The last hostile peers were started and dropped; the crowd is what is left.
    ASSERT_TRUE(pump([&] {
        return launched == launches && HostTransport().GetPeerCount() == size_t(kCrowd);
    })) << HostTransport().GetPeerCount()
        << " links";
    for (const HostileCase& c : cases)
    {
        const auto said = std::count_if(log.console.begin(), log.console.end(), [&](auto& line) {
            return line.find(c.logged) != std::string::npos;
        });
        EXPECT_GE(size_t(said), launches / cases.size()) << c.name;
    }
    for (const int i : everyone)
    {
        EXPECT_FALSE(crowd[i]->Got(MID_NETWORK_CONNECTIONLOST)) << i;
        EXPECT_TRUE(host->HasSessionOf(kCrowdUserId + uint32_t(i))) << i;
    }
    // A link holds at most one frame being read and what waits to be sent; the hostile
    // lengths were never allocated.
    EXPECT_LT(peakBuffered, size_t(16) << 20);
    for (const winsock::SOCKET raw : raws)
    {
        winsock::closesocket(raw);
    }
}

} // namespace
