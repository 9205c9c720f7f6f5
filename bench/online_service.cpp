// The location service's share of a core over a window of wall time, idle and with 8, 32 and
// 64 logged-in loopback clients that each ping once a second (all an idle player's client
// sends; here the service reads the pings without answering them). The service runs on a
// thread of its own, paced as its program paces it: the login and object services over the
// listening transport, one network step a 20 ms tick and sleep up to the next. Its thread's CPU
// time (getrusage) over the window gives "service_cores"; the clients are polled on the benchmark's
// thread and are not counted.
#include "core/StringConvert.h"
#include "online/TestAccounts.h"
#include "online/locationservice/ServiceHost.h"
#include "online/login/ClientLogin.h"
#include "online/login/LoginServiceLoginRequest.h"
#include "online/messages/NetMessageFactory.h"
#include "online/messages/NetworkPing.h"
#include "online/messages/RoleMessages.h"
#include "online/transport/NetConnection.h"
#include "online/transport/NetTransport.h"
#include "platform/winsock/Winsock.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <list>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTick = std::chrono::milliseconds(20);
constexpr auto kWindow = std::chrono::seconds(3);
const uint32_t kLoopback = winsock::inet_addr("127.0.0.1");

double ThreadCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A player's client: logs in over its own link, then pings once a second.
class BenchClient
{
public:
    BenchClient(uint16_t port, String name) : m_port(port), m_name(std::move(name))
    {
        connection.SetTransport(std::make_unique<NetTransport>());
        m_login.Start(m_name, "pw");
    }

    bool Connect() { return connection.IsConnected(kLoopback, m_port); }
    // One poll and the login's next step; true once the proof is sent.
    bool StepLogin()
    {
        connection.Poll();
        LoginServiceLoginRequest request;
        std::u16string reason;
        if (m_login.Advance(*connection.GetTransport(), kLoopback, m_port, request, reason) ==
            ClientLogin::Next::kSend)
        {
            connection.Send(request);
        }
        return m_login.GetStep() == ClientLogin::Step::kAwaitingData;
    }
    void Ping()
    {
        NetworkPing ping;
        ping.destinationAddress = kLoopback;
        ping.destinationPort = m_port;
        connection.Send(ping);
    }

    NetConnection connection;

private:
    uint16_t m_port;
    String m_name;
    ClientLogin m_login;
};

void BM_ServiceCpuShare(benchmark::State& state)
{
    NetMessageFactory::Initialize();
    RegisterLocationServiceMessages();
    const int clients = int(state.range(0));
    AccountBook accounts;
    for (int i = 1; i <= clients; ++i)
    {
        accounts.Add("u" + ToString(i), uint32_t(i), TestVerifier("pw"));
    }
    ServiceHost host(std::move(accounts));
    NetConnection service;
    service.SetTransport(std::make_unique<NetTransport>());
    auto& listener = static_cast<NetTransport&>(*service.GetTransport());
    if (!listener.Listen(kLoopback, 0) ||
        !host.Attach(service, kLoopback, listener.GetListenPort()))
    {
        state.SkipWithError("no loopback listener");
        return;
    }
    const uint16_t port = listener.GetListenPort();
    const auto sessions = [&host, clients] {
        int count = 0;
        for (int i = 1; i <= clients; ++i)
        {
            count += host.HasSessionOf(uint32_t(i)) ? 1 : 0;
        }
        return count;
    };

    std::atomic<bool> stop = false;
    std::atomic<bool> measuring = false;
    std::atomic<double> cpuSeconds = 0.0;
    std::thread serviceThread([&] {
        auto next = Clock::now();
        double start = 0.0;
        bool started = false;
        while (!stop)
        {
            if (measuring && !started)
            {
                start = ThreadCpuSeconds();
                started = true;
            }
            service.Poll();
            next += kTick;
            std::this_thread::sleep_until(next);
        }
        cpuSeconds = ThreadCpuSeconds() - start;
    });

    std::list<BenchClient> players;
    for (int i = 1; i <= clients; ++i)
    {
        BenchClient& player = players.emplace_back(port, "u" + ToString(i));
        if (!player.Connect())
        {
            state.SkipWithError("no loopback link");
        }
    }
    const auto loginDeadline = Clock::now() + std::chrono::seconds(30);
    bool allSent = false;
    while (!allSent && Clock::now() < loginDeadline)
    {
        allSent = true;
        for (BenchClient& player : players)
        {
            allSent = player.StepLogin() && allSent;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    while (Clock::now() < loginDeadline && sessions() < clients)
    {
        std::this_thread::sleep_for(kTick);
    }
    if (sessions() != clients)
    {
        state.SkipWithError("not every client logged in");
    }

    for (auto _ : state)
    {
        measuring = true;
        const auto start = Clock::now();
        auto nextPing = start;
        while (Clock::now() - start < kWindow)
        {
            const bool ping = Clock::now() >= nextPing;
            for (BenchClient& player : players)
            {
                player.connection.Poll();
                if (ping)
                {
                    player.Ping();
                }
            }
            if (ping)
            {
                nextPing += std::chrono::seconds(1);
            }
            std::this_thread::sleep_for(kTick);
        }
        stop = true;
        serviceThread.join();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["service_cores"] = cpuSeconds / wall;
        state.counters["sessions"] = double(sessions());
    }
    if (serviceThread.joinable())
    {
        stop = true;
        serviceThread.join();
    }
}

} // namespace

BENCHMARK(BM_ServiceCpuShare)
    ->Arg(0)
    ->Arg(8)
    ->Arg(32)
    ->Arg(64)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
