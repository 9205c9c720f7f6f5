// Messages per second through one loopback link: the host sends object creations of about
// 100 bytes and of about 1 KB (the size of a ground edit) to one client, which reads each
// through the factory and hands it to its handler. Both ends are polled in turn.
#include "LoopbackPair.h"
#include "online/messages/client/ClientCreateLocationObject.h"
#include "online/transport/NetTransport.h"

#include <benchmark/benchmark.h>

namespace {

void SendThroughLoopback(benchmark::State& state, size_t nameLength)
{
    LoopbackPair link;
    if (!link.Open())
    {
        state.SkipWithError("no loopback link");
        return;
    }
    NetTransport& hostTransport = link.HostTransport();

    ClientCreateLocationObject message;
    message.objectId = 7;
    message.recordName = WString(nameLength, u'r');
    message.folderName = u"objects";
    message.destinationAddress = link.clientAddress;
    message.destinationPort = link.clientPort;
    constexpr int kBatch = 64;
    int64_t sent = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < kBatch; ++i)
        {
            hostTransport.Send(message);
        }
        sent += kBatch;
        while (link.received < sent)
        {
            link.host.Poll();
            link.client.Poll();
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
