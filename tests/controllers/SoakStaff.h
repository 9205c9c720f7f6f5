#pragma once
// The staff and the avatar on the soak park: two staff posts with a
// mechanic, a gardener and a garbage collector each, the rides, plants and
// waste containers they look after, a staff home, and the player's avatar
// idling near a portal. A seeded wear step wears the rides down, dries the
// plants' ground, fills the containers and drops litter, so the staff keep
// finding work. Run steps the AI and the avatar's timed portal check; Digest
// is the soak park's digest of the whole world.

#include "SoakPark.h"

#include "support/FakeParkServices.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class SoakStaff
{
public:
    // The data service must already read the fixture records.
    explicit SoakStaff(uint32_t seed);
    ~SoakStaff();
    SoakStaff(const SoakStaff&) = delete;
    SoakStaff& operator=(const SoakStaff&) = delete;

    bool IsReady() const { return m_ready; }
    // Runs the AI steps, the wear step every kWearSteps and the portal check
    // at its timer interval.
    void Run(int32_t steps);
    std::string Digest() const { return m_park.Digest(); }

    const std::vector<uint32_t>& Staff() const { return m_staff; }
    uint32_t Avatar() const { return m_avatar; }
    // The most local messages any object has queued.
    size_t LongestLocalQueue() const;
    // Litter dropped by the wear step, and how much of it is still lying.
    int32_t LitterDropped() const { return m_litterDropped; }
    int32_t LitterLying() const;
    // How often a ride had less wear than the wear step left it with.
    int32_t Repairs() const { return m_repairs; }
    const ParkCallLog& Calls() const { return m_log; }

    static constexpr int32_t kWearSteps = 50;

private:
    uint32_t AddPost(uint32_t id, float x, float y);
    void AddMember(uint32_t id, const char16_t* record, const char* kind, uint32_t post,
                   std::initializer_list<const char16_t*> tools);
    uint32_t AddThing(uint32_t id, const char16_t* record, float x, float y,
                      std::initializer_list<const char*> flags);
    void AddAvatar(float x, float y);
    void Wear();
    // Every staff member hears of the new object, as the object scan tells them.
    void Announce(uint32_t id);

    SoakPark m_park;
    ParkCallLog m_log;
    FakeMessageSystem m_messages{m_log};
    FakeInventory m_inventory{m_log};
    FakeNotices m_notices{m_log};
    FakeAppTerrain m_terrain{m_log};
    std::vector<uint32_t> m_staff;
    std::vector<uint32_t> m_rides;
    std::vector<float> m_rideWear;
    std::vector<uint32_t> m_plants;
    std::vector<uint32_t> m_bins;
    std::vector<uint32_t> m_litter;
    uint32_t m_avatar = 0;
    uint32_t m_nextId = 40000;
    int32_t m_steps = 0;
    int32_t m_litterDropped = 0;
    int32_t m_repairs = 0;
    bool m_ready = false;
};
