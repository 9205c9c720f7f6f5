// The location service's load: a location's transfer to an entering client (the world state,
// every ground cell and 2,000 objects with their state, written as the host would put them on
// the wire; the time of a whole transfer and its bytes for 128² and 256² cells), and one tick
// in which each of n clients updates an object of its own that goes to every other client
// (how many clients one 20 ms tick holds).
#include "BenchDataRoot.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/JobManager.h"
#include "objects/GameObjectManager.h"
#include "objects/HashKeyCache.h"
#include "objects/Keywords.h"
#include "online/LocationServiceConnectionManager.h"
#include "online/LocationServiceEnterAvatar.h"
#include "online/LocationServiceLocationManager.h"
#include "online/LocationServiceUpdateObject.h"
#include "online/NetConnection.h"
#include "online/NetDataType.h"
#include "online/NetMessage.h"
#include "online/NetStream.h"
#include "online/ObjectServiceLink.h"

#include <benchmark/benchmark.h>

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
    LocationServiceLocationManager& manager = LOCATIONSERVICELOCATIONMANAGER();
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
    LocationServiceLocationManager& manager = LOCATIONSERVICELOCATIONMANAGER();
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

} // namespace

BENCHMARK(BM_TransferLocation)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientUpdatesPerTick)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);
