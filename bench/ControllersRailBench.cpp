// Rail rides on the soak park: a station's update on a 500-piece loop with
// three trains running (its track check, measurement and reservation walk
// each go round the loop), and one AI step of 10 such rides, at speeds 1 and
// 4. Reports the milliseconds at the median and the 99th percentile; the AI
// step's budget is the 20 ms tick.
#include "ai/AISystemImpl.h"
#include "ai/controllers/AIController.h"
#include "controllers/RailTrackBuilder.h"
#include "controllers/SoakPark.h"
#include "park/ParkServices.h"
#include "support/FakeParkServices.h"

#include "RoundTimes.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr int32_t kLoopPieces = 500;
constexpr float kPieceLength = 40.0f;

// A ride of the soak park: a loop of 500 pieces of 40 (5000 a side), its
// station beside the first piece and three trains cruising along the first side.
class RailRides
{
public:
    RailRides(SoakPark& park, int32_t rides)
    {
        PARKSERVICES().inventory = &m_inventory;
        for (int32_t ride = 0; ride < rides; ++ride)
        {
            const uint32_t first = 100000 + static_cast<uint32_t>(ride) * 1000;
            const float corner = 600.0f + 20.0f * static_cast<float>(ride);
            railtest::MakeLoopTrack(first, kLoopPieces, kPieceLength, corner, corner);
            GameObjectPtr station = railtest::MakeStation(first + 900, first, 150.0f);
            Register(*station, "railhome");
            std::vector<uint32_t>& trains = m_inventory.items[station->id];
            for (const uint32_t piece : {10u, 50u, 90u})
            {
                const float x = corner + (static_cast<float>(piece) + 0.5f) * kPieceLength;
                GameObjectPtr train = railtest::MakeTrain(first + 700 + piece, first + piece,
                                                          NiPoint3(x, corner, 0.0f), 15.0f);
                train->GetVariable<int32_t>(MOVESTATE) = 2;
                train->GetVariable<NiPoint3>(MOVETRANSLATION).x = 300.0f;
                Register(*train, "railai");
                trains.push_back(train->id);
            }
            m_stations.push_back(station->id);
        }
        park.Run(5);
    }
    ~RailRides() { PARKSERVICES().inventory = nullptr; }
    RailRides(const RailRides&) = delete;
    RailRides& operator=(const RailRides&) = delete;

    uint32_t Station(size_t ride) const { return m_stations[ride]; }

private:
    static void Register(GameObject& object, const char* kind)
    {
        object.AddVariable<STDvector<String>>("controller", {String(kind)});
        AISYSTEM().RegisterObject(GameObjectPtr(&object));
    }

    ParkCallLog m_log;
    FakeInventory m_inventory{m_log};
    std::vector<uint32_t> m_stations;
};

bool RidesReady(benchmark::State& state)
{
    static const bool records = UseSoakRecords(SOAK_RECORDS);
    if (!records)
    {
        state.SkipWithError("the fixture records could not be read");
    }
    return records;
}

void StationUpdateOn500PieceLoop(benchmark::State& state)
{
    if (!RidesReady(state))
    {
        return;
    }
    SoakSettings settings;
    settings.walkers = 0;
    SoakPark park(settings);
    if (!park.IsReady())
    {
        state.SkipWithError("the soak park could not be set up");
        return;
    }
    RailRides rides(park, 1);
    AIController* home = AISYSTEM().GetController("railhome");
    const GameObjectPtr station = GAMEOBJECTMANAGER().FindObject(rides.Station(0));
    TimeRounds(state, 1.0, [&] { home->Update(station); });
}
BENCHMARK(StationUpdateOn500PieceLoop)->Unit(benchmark::kMillisecond)->Iterations(500);

void AIStepWithTenRides(benchmark::State& state)
{
    if (!RidesReady(state))
    {
        return;
    }
    SoakSettings settings;
    settings.walkers = 0;
    settings.speed = static_cast<int32_t>(state.range(0));
    SoakPark park(settings);
    if (!park.IsReady())
    {
        state.SkipWithError("the soak park could not be set up");
        return;
    }
    RailRides rides(park, 10);
    TimeRounds(state, settings.speed, [&] { park.Run(1); });
}
BENCHMARK(AIStepWithTenRides)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(200);
} // namespace
