// The location service's load: a location's transfer to an entering client (the world state,
// every ground cell and 2,000 objects with their state, written as the host would put them on
// the wire; the time of a whole transfer and its bytes for 128² and 256² cells), and one tick
// in which each of n clients updates an object of its own that goes to every other client
// (how many clients one 20 ms tick holds); and over loopback, hostile links beside a served
// client (how fast the host drops them, what it holds for them, and that the client loses
// nothing meanwhile).
#include "BenchDataRoot.h"
#include "LoopbackPair.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/JobManager.h"
#include "core/Singleton.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "online/locationservice/LocationServiceConnectionManager.h"
#include "online/locationservice/LocationServiceLocationManager.h"
#include "online/locationservice/ObjectServiceLink.h"
#include "online/messages/NetMessage.h"
#include "online/messages/NetMessageFactory.h"
#include "online/messages/RoleMessages.h"
#include "online/messages/client/ClientCreateLocationObject.h"
#include "online/messages/locationservice/LocationServiceEnterAvatar.h"
#include "online/messages/locationservice/LocationServiceUpdateObject.h"
#include "online/transport/NetConnection.h"
#include "online/transport/NetDataType.h"
#include "online/transport/NetFrame.h"
#include "online/transport/NetStream.h"
#include "online/transport/NetTransport.h"
#include "platform/winsock/Winsock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Writes every message it is handed, as the transport would, and counts the bytes.
class WireCounter final : public ObjectServiceLink
{
public:
    void Receive(NetMessage& message) override
    {
        NetStream stream(std::make_unique<BitStream>());
        message.WriteHeader(stream);
        int32_t bits = 0;
        bytes += int64_t(stream.GetStream()->CopyOut(bits).size());
    }
    int64_t bytes = 0;
};

bool MakeTransferLocation(int32_t cellsPerSide)
{
    if (!UseBenchDataRoot({{"datatypes.ini", "defaultterrainheight = float\n"},
                           {"terrain.ini", "defaultterrainheight = 0\n"}}))
    {
        return false;
    }
    Singleton<TerrainImpl>::Destroy();
    TERRAIN().SetWaterUnavailable(false);
    if (!TERRAIN().Initialize(cellsPerSide / 16, 17, 1.0f, 1))
    {
        return false;
    }
    GAMEOBJECTMANAGER().RemoveAllObjects();
    for (uint32_t id = 1; id <= 2000; ++id)
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"objects", u"bench", id);
        object->AddVariable<uint32_t>("userid", 0);
        object->AddVariable<bool>("active", true);
        object->AddVariable<NiPoint3>("translation", NiPoint3(float(id), 2.0f, 0.0f));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 1.0f));
    }
    return true;
}

void BM_TransferLocation(benchmark::State& state)
{
    if (!MakeTransferLocation(int32_t(state.range(0))))
    {
        state.SkipWithError("no terrain");
        return;
    }
    WireCounter wire;
    LOCATIONSERVICECONNECTIONMANAGER().SetObjectService(&wire);
    LocationServiceLocationManager& manager = Singleton<LocationServiceLocationManager>::Instance();
    int64_t transfers = 0;
    for (auto _ : state)
    {
        wire.bytes = 0;
        manager.TransmitLocation(7);
        while (JOBMANAGER().GetJobCount() > 0)
        {
            JobManager::Update(EventData{});
        }
        ++transfers;
    }
    state.counters["bytes"] = double(wire.bytes);
    state.SetBytesProcessed(transfers * wire.bytes);
    LOCATIONSERVICECONNECTIONMANAGER().SetObjectService(nullptr);
}

void BM_ClientUpdatesPerTick(benchmark::State& state)
{
    if (!MakeTransferLocation(16))
    {
        state.SkipWithError("no terrain");
        return;
    }
    const auto clients = uint32_t(state.range(0));
    WireCounter wire;
    LOCATIONSERVICECONNECTIONMANAGER().SetObjectService(&wire);
    LocationServiceLocationManager& manager = Singleton<LocationServiceLocationManager>::Instance();
    manager.ClearClients();
    const HashKey translation = HashKeyCache::LookupOrAdd("translation");
    for (uint32_t client = 1; client <= clients; ++client)
    {
        LocationServiceEnterAvatar enter;
        enter.clientId = client;
        manager.OnEnterAvatar(&enter);
        GAMEOBJECTMANAGER().FindObject(client)->GetVariable<uint32_t>(USERID) = client;
    }
    while (JOBMANAGER().GetJobCount() > 0)
    {
        JobManager::Update(EventData{});
    }
    // Each client's update as it arrives from the wire: read back from its bytes every tick.
    std::vector<std::vector<uint8_t>> wires;
    for (uint32_t client = 1; client <= clients; ++client)
    {
        LocationServiceUpdateObject update(client);
        update.roleId = client;
        update.AddEntry(NDT_POINT3, translation);
        NetStream stream(std::make_unique<BitStream>());
        update.WriteHeader(stream);
        int32_t bits = 0;
        wires.push_back(stream.GetStream()->CopyOut(bits));
    }
    for (auto _ : state)
    {
        for (std::vector<uint8_t>& bytes : wires)
        {
            BitStream bits(bytes.data(), int32_t(bytes.size()));
            NetStream stream(bits);
            LocationServiceUpdateObject update;
            update.ReadHeader(stream);
            manager.OnUpdateObject(&update);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * clients);
    LOCATIONSERVICECONNECTIONMANAGER().SetObjectService(nullptr);
    manager.ClearClients();
}

// A frame's header as the transport writes it, then the given bytes.
std::vector<uint8_t> HostileFrame(uint32_t length, uint8_t kind, uint8_t id,
                                  const std::vector<uint8_t>& rest)
{
    std::vector<uint8_t> frame(NetFrame::kHeaderBytes, 0);
    for (int byte = 0; byte < 4; ++byte)
    {
        frame[size_t(byte)] = uint8_t(length >> (8 * byte));
    }
    frame[4] = kind;
    frame[5] = id;
    frame.insert(frame.end(), rest.begin(), rest.end());
    return frame;
}

// Each iteration a hostile link opens, sends one bad frame (a malformed message, an unknown
// kind, an oversized or a huge length) and is dropped, while the host sends the served client
// an object creation that must arrive.
void BM_HostilePeersBesideAClient(benchmark::State& state)
{
    LoopbackPair link;
    if (!link.Open())
    {
        state.SkipWithError("no loopback link");
        return;
    }
    NetTransport& hostTransport = link.HostTransport();
    const uint16_t port = hostTransport.GetListenPort();
    ClientCreateLocationObject message;
    message.objectId = 7;
    message.recordName = u"bench";
    message.folderName = u"objects";
    message.destinationAddress = link.clientAddress;
    message.destinationPort = link.clientPort;
    const std::vector<std::vector<uint8_t>> hostile = {
        HostileFrame(6 + 64, NetFrame::kMessage, 40, std::vector<uint8_t>(64, 0x99)),
        HostileFrame(7, 9, 1, {1}),
        HostileFrame(NetFrame::kMaxBytes + 1, NetFrame::kMessage, 2, {}),
        HostileFrame(0xFFFFFFFF, NetFrame::kMessage, 2, {}),
    };
    int64_t sent = 0;
    int64_t dropped = 0;
    size_t peakBuffered = 0;
    for (auto _ : state)
    {
        const std::vector<uint8_t>& bytes = hostile[size_t(dropped) % hostile.size()];
        const winsock::SOCKET raw =
            winsock::OpenConnection(LoopbackPair::Address(), winsock::htons(port));
        winsock::WSAPOLLFD polled{raw, winsock::POLLWRNORM, 0};
        winsock::WSAPoll(&polled, 1, 3000);
        winsock::send(raw, bytes.data(), int(bytes.size()));
        hostTransport.Send(message);
        ++sent;
        // Until the host closed the hostile link (after its hello) and the client has its
        // message.
        bool closedByHost = false;
        while (!closedByHost || link.received < sent)
        {
            link.host.Poll();
            link.client.Poll();
            peakBuffered = std::max(peakBuffered, hostTransport.GetBufferedBytes());
            uint8_t hello[64];
            const int got = closedByHost ? 1 : winsock::recv(raw, hello, int(sizeof hello));
            closedByHost = closedByHost || got == 0 || (got < 0 && !winsock::WouldBlock());
        }
        winsock::closesocket(raw);
        ++dropped;
    }
    state.SetItemsProcessed(dropped);
    state.counters["peak_buffered_bytes"] = double(peakBuffered);
    state.counters["updates_lost"] = double(sent - link.received);
}

} // namespace

BENCHMARK(BM_TransferLocation)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientUpdatesPerTick)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostilePeersBesideAClient)->Unit(benchmark::kMicrosecond);
