// Messages per second through one loopback link: the host sends object creations of about
// 100 bytes and of about 1 KB (the size of a ground edit) to one client, which reads each
// through the factory and hands it to its handler. Both ends are polled in turn.
#include "CountingHandler.h"
#include "online/ClientCreateLocationObject.h"
#include "online/NetConnection.h"
#include "online/NetMessageFactory.h"
#include "online/NetTransport.h"
#include "online/RoleMessages.h"
#include "platform/winsock/Winsock.h"

#include <benchmark/benchmark.h>

namespace {

void SendThroughLoopback(benchmark::State& state, size_t nameLength)
{
    NetMessageFactory::Initialize();
    RegisterClientMessages();
    const uint32_t loopback = winsock::inet_addr("127.0.0.1");
    // No silence or login limit: the client only listens.
    NetTransport::Limits limits;
    limits.silenceMs = limits.loginMs = int64_t(1) << 40;
    NetConnection host;
    host.SetTransport(std::make_unique<NetTransport>(limits));
    auto& hostTransport = static_cast<NetTransport&>(*host.GetTransport());
    if (!hostTransport.Listen(loopback, 0))
    {
        state.SkipWithError("no loopback listener");
        return;
    }
    int64_t received = 0;
    NetConnection client;
    client.SetTransport(std::make_unique<NetTransport>());
    client.SetHandler(MID_CLIENT_CREATELOCATIONOBJECT, std::make_unique<CountingHandler>(received));
    if (!client.IsConnected(loopback, hostTransport.GetListenPort()))
    {
        state.SkipWithError("no loopback link");
        return;
    }
    while (hostTransport.GetPeerCount() == 0)
    {
        host.Poll();
    }
    // The client's address as the host sees it: the one peer it accepted.
    uint32_t clientAddress = 0;
    uint16_t clientPort = 0;
    hostTransport.ForEachPeer([&](uint32_t address, uint16_t port) {
        clientAddress = address;
        clientPort = port;
    });

    ClientCreateLocationObject message;
    message.objectId = 7;
    message.recordName = WString(nameLength, u'r');
    message.folderName = u"objects";
    message.destinationAddress = clientAddress;
    message.destinationPort = clientPort;
    constexpr int kBatch = 64;
    int64_t sent = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < kBatch; ++i)
        {
            hostTransport.Send(message);
        }
        sent += kBatch;
        while (received < sent)
        {
            host.Poll();
            client.Poll();
        }
    }
    state.SetItemsProcessed(sent);
    state.SetBytesProcessed(sent * int64_t(nameLength + 30));
}

void BM_LoopbackUpdates100Bytes(benchmark::State& state)
{
    SendThroughLoopback(state, 70);
}

void BM_LoopbackGroundEdits1KB(benchmark::State& state)
{
    SendThroughLoopback(state, 990);
}

} // namespace

BENCHMARK(BM_LoopbackUpdates100Bytes);
BENCHMARK(BM_LoopbackGroundEdits1KB);
