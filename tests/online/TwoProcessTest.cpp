// The client and the location service in two processes over 127.0.0.1, as a host and a player
// take them: the account made with tolvenar-account, the service started on that account
// file, the client logging in and receiving the location. This program is both: run with
// TOLVENAR_ONLINE_TEST_HOST set to an account file, its OnlineTestHost.Serve is the host (login
// and object service with the location "Zoo": 4 x 4 tiles of one cell and 45 objects), which
// prints "PORT <n>" and serves until SIGTERM; TwoProcesses makes the account file, starts the
// host, logs in as A and builds the location from what arrives.
#include "RecordingOnlineLinks.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/JobManager.h"
#include "core/Singleton.h"
#include "core/records/DataImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManager.h"
#include "online/client/ClientLocationManager.h"
#include "online/locationservice/LocationServiceConnectionManager.h"
#include "online/locationservice/LocationServiceLocationManager.h"
#include "online/locationservice/ServiceHost.h"
#include "online/messages/client/ClientUpdateLocationObject.h"
#include "online/transport/NetConnection.h"
#include "platform/winsock/Winsock.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"
#include "support/InstalledService.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr char kHostVariable[] = "TOLVENAR_ONLINE_TEST_HOST";
const uint32_t kHostLoopback = winsock::inet_addr("127.0.0.1");

std::atomic<bool> g_hostStop = false;

GameObjectPtr MakeThing(uint32_t id)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"test", u"thing", id);
    DATA().CopyRecordToObject(u"thing", *object, u"test");
    return object;
}

TEST(OnlineTestHost, Serve)
{
    if (!std::getenv(kHostVariable))
    {
        GTEST_SKIP() << "the host process of TwoProcesses";
    }
    std::signal(SIGTERM, [](int) { g_hostStop = true; });
    UseFixtureRecords();
    CapturedLog log;
    FakeParkServices park;
    Singleton<TerrainImpl>::Destroy();
    TERRAIN().SetWaterUnavailable(false);
    ASSERT_TRUE(TERRAIN().Initialize(4, 2, 1.0f, 1));
    GAMEOBJECTMANAGER().RemoveAllObjects();
    for (uint32_t id = 1; id <= 45; ++id)
    {
        MakeThing(id);
    }
    AccountBook accounts;
    ASSERT_TRUE(accounts.Load(std::getenv(kHostVariable))) << accounts.GetRefusal();
    ServiceHost host(std::move(accounts));
    LocationServiceConnectionManager& service = LOCATIONSERVICECONNECTIONMANAGER();
    LocationServiceLocationManager& location =
        Singleton<LocationServiceLocationManager>::Instance();
    service.SetObjectService(&host);
    service.SetLocationEntry(&location);
    ASSERT_TRUE(service.Initialize());
    ASSERT_TRUE(
        host.Attach(*service.GetConnection(), kHostLoopback, service.GetObjectServicePort()));
    service.ConnectObjectService();
    std::printf("PORT %u\n", unsigned(service.GetObjectServicePort()));
    std::fflush(stdout);

    // Once a client has the whole location, the host turns object 1 on for everyone. It serves
    // until the test ends it, or its test process is gone.
    bool switched = false;
    const pid_t parent = getppid();
    while (!g_hostStop && getppid() == parent)
    {
        service.TimedUpdate(EventData{});
        JobManager::Update(EventData{});
        if (!switched && !location.GetClients().empty() && JOBMANAGER().GetJobCount() == 0)
        {
            GameObjectPtr first = GAMEOBJECTMANAGER().FindObject(1);
            first->GetVariable<bool>(ACTIVE) = true;
            ClientUpdateLocationObject update(1, location.GetServerId());
            update.AddEntry(0, ACTIVE);
            location.SendMessage(update, true, 0);
            switched = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    service.Disconnect();
    Singleton<LocationServiceConnectionManager>::Destroy();
    Singleton<LocationServiceLocationManager>::Destroy();
    GAMEOBJECTMANAGER().RemoveAllObjects();
}

// The host process: started with its stdout on a pipe, ended by its pid.
class HostProcess
{
public:
    explicit HostProcess(const std::filesystem::path& accounts)
    {
        int out[2] = {-1, -1};
        if (pipe(out) != 0)
        {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> variables{std::string(kHostVariable) + "=" + accounts.string()};
        for (char** variable = environ; *variable; ++variable)
        {
            variables.emplace_back(*variable);
        }
        std::vector<char*> envp;
        for (std::string& variable : variables)
        {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        std::string program = "/proc/self/exe";
        std::string filter = "--gtest_filter=OnlineTestHost.Serve";
        char* argv[] = {program.data(), filter.data(), nullptr};
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0)
        {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        m_out = out[0];
    }
    ~HostProcess()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        if (m_out >= 0)
        {
            close(m_out);
        }
    }

    // The port the host printed; 0 when none came within the wait bound.
    uint16_t ReadPort()
    {
        std::string text;
        const auto deadline = Clock::now() + kWaitBound;
        while (m_pid > 0 && Clock::now() < deadline)
        {
            winsock::WSAPOLLFD polled{m_out, winsock::POLLRDNORM, 0};
            if (winsock::WSAPoll(&polled, 1, 100) <= 0)
            {
                continue;
            }
            char chunk[256];
            const ssize_t got = read(m_out, chunk, sizeof chunk);
            if (got <= 0)
            {
                return 0;
            }
            text.append(chunk, size_t(got));
            const size_t at = text.find("PORT ");
            if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            {
                return uint16_t(std::stoul(text.substr(at + 5)));
            }
        }
        return 0;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

// The client's side: its managers and links, taken down again whatever the test's outcome.
class TwoProcesses : public ::testing::Test
{
protected:
    TwoProcesses()
    {
        UseFixtureRecords();
        states.Install();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        Singleton<TerrainImpl>::Destroy();
        TERRAIN().SetWaterUnavailable(false);
    }
    ~TwoProcesses() override
    {
        session.Shutdown();
        Singleton<ClientLocationManager>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        ONLINESERVICES() = OnlineServices{};
    }

    CapturedLog log;
    FakeParkServices park;
    RecordingOnlineLinks states;
    InstalledService<ClientConnectionManager, &OnlineServices::clientConnection> session;
};

TEST_F(TwoProcesses, AClientBuildsTheHostsLocationAndFollowsItsChanges)
{
    if (std::getenv(kHostVariable))
    {
        GTEST_SKIP() << "this is the host process";
    }
    // The host makes the account; the password goes in on standard input.
    TempFolder folder;
    const std::filesystem::path accounts = folder.Host("accounts");
    const std::string make =
        std::string("echo pa | '") + TOLVENAR_ACCOUNT_TOOL + "' '" + accounts.string() + "' A 11";
    ASSERT_EQ(std::system(make.c_str()), 0);
    HostProcess hostProcess(accounts);
    const uint16_t port = hostProcess.ReadPort();
    ASSERT_NE(port, 0) << "the host printed no port";

    ClientConnectionManager& client = session;
    client.SetLocationEntry(&Singleton<ClientLocationManager>::Instance());
    ASSERT_TRUE(client.Initialize());
    client.SetLoginService(kHostLoopback, port);
    ASSERT_TRUE(client.Login("A", "pa"));

    const auto pumpUntil = [&](const std::function<bool()>& done) {
        const auto deadline = Clock::now() + kWaitBound;
        while (Clock::now() < deadline)
        {
            client.TimedUpdate(EventData{});
            if (done())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    };
    ASSERT_TRUE(pumpUntil([&] {
        return std::find(states.calls.begin(), states.calls.end(), "SetLocationState client") !=
               states.calls.end();
    })) << "the client never entered the host's location";
    EXPECT_TRUE(
        log.HasConsole("Nettargetlocation not found (camp), using first alternative (zoo)"));
    EXPECT_EQ(Singleton<ClientLocationManager>::Instance().GetCurrentLocation(), "zoo");
    EXPECT_EQ(TERRAIN().GetTiles(), 4);
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 45u);
    ASSERT_TRUE(pumpUntil([&] {
        const GameObjectPtr first = GAMEOBJECTMANAGER().FindObject(1);
        return first && first->GetVariable<bool>(ACTIVE);
    })) << "the host's change of object 1 did not arrive";
}

} // namespace
