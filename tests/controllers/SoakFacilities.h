#pragma once
// The soak park of the walkers with the park's facilities added: doors on the
// way cross that the walkers pass, permanent emitters that drop dung, plants
// that draw water and wither, an aircraft home with two aircraft and a dock
// on the pond with two boats. Equal seeds give equal digests.

#include "SoakPark.h"
#include "support/FakeParkServices.h"

#include <cstdint>
#include <string>
#include <vector>

struct FacilitySettings
{
    int32_t doors = 10;
    int32_t emitters = 5;
    int32_t plants = 20;
    int32_t aircraft = 2;
    int32_t boats = 2;
};

class SoakFacilities
{
public:
    // The data service must already read the fixture records.
    SoakFacilities(const SoakSettings& park, const FacilitySettings& facilities);
    SoakFacilities(const SoakFacilities&) = delete;
    SoakFacilities& operator=(const SoakFacilities&) = delete;

    bool IsReady() const { return m_park.IsReady(); }
    void Run(int32_t frames) { m_park.Run(frames); }
    std::string Digest() const { return m_park.Digest(); }

    const std::vector<uint32_t>& Doors() const { return m_doors; }
    const std::vector<uint32_t>& Emitters() const { return m_emitters; }
    const std::vector<uint32_t>& Plants() const { return m_plants; }
    const std::vector<uint32_t>& Aircraft() const { return m_aircraft; }
    const std::vector<uint32_t>& Boats() const { return m_boats; }

private:
    // The doors find the walkers near them through the actors' category,
    // which must exist before the walkers are registered.
    struct ActorCategory
    {
        ActorCategory();
        ~ActorCategory();
        ActorCategory(const ActorCategory&) = delete;
        ActorCategory& operator=(const ActorCategory&) = delete;
    };

    void AddDoor(uint32_t id, float x, float y);
    void AddEmitter(uint32_t id, float x, float y);
    void AddPlant(uint32_t id, float x, float y);
    void AddAircraftHome(uint32_t id, float x, float y);
    void AddBoatHome(uint32_t id, float x, float y);
    void AddBoat(uint32_t id, uint32_t home);

    ActorCategory m_category;
    SoakPark m_park;
    ParkCallLog m_log;
    FakeInventory m_inventory{m_log};
    std::vector<uint32_t> m_doors;
    std::vector<uint32_t> m_emitters;
    std::vector<uint32_t> m_plants;
    std::vector<uint32_t> m_aircraft;
    std::vector<uint32_t> m_boats;
};
