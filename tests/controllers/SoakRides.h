#pragma once
// The soak park with rides: the walkers' park of SoakPark plus a rail loop of
// 40 pieces with a station that sends out two trains of two trailers each,
// and a coaster loop over a hill with its own station and car. Digest covers
// every object, so equal runs from one seed give equal digests.
//
// Used by the rides soak test, by the soak_rides_digest tool that renews the
// stored digest, and by the rail benchmark.

#include "SoakPark.h"
#include "support/FakeParkServices.h"

#include <cstdint>
#include <string>
#include <vector>

class SoakRides
{
public:
    static constexpr uint32_t kStation = 5100;
    static constexpr uint32_t kCoasterStation = 6100;
    static constexpr uint32_t kCoaster = 6201;

    // The data service must already read the fixture records.
    explicit SoakRides(uint32_t seed, int32_t walkers = 10);
    ~SoakRides();
    SoakRides(const SoakRides&) = delete;
    SoakRides& operator=(const SoakRides&) = delete;

    bool IsReady() const { return m_park.IsReady(); }
    // AI steps, one per frame.
    void Run(int32_t steps) { m_park.Run(steps); }
    std::string Digest() const { return m_park.Digest(); }
    const std::vector<uint32_t>& Trains() const { return m_trains; }

private:
    void AddRailRide();
    void AddCoasterRide();
    // Registers the station with the rail home controller and fills its inventory.
    void OpenStation(uint32_t station, const std::vector<uint32_t>& vehicles);

    SoakPark m_park;
    ParkCallLog m_log;
    FakeInventory m_inventory{m_log};
    GameObject::VariableHook m_previousHook = nullptr;
    std::vector<uint32_t> m_trains;
};
