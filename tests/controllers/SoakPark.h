#pragma once
// A seeded park for soak runs of the AI: a terrain with a way cross, a pond,
// lawn and two walled buildings with a door gap, the collision system on it,
// the controller kinds of AppAI and N walkers that a walker kind sends to
// random places (drawn from the seeded generator); optionally animals of the
// actor kind that drink at troughs, forage, rest and idle. Run steps the frames, Digest
// gives the SHA-1 of the saved world (every object's variables, in id order)
// with the AI clock and the generator's state: equal runs give equal digests.
//
// Used by the soak test and by the soak_digest tool, which prints the digest
// to renew the stored one when a change of behaviour is meant.

#include "actors/ParkWater.h"
#include "actors/actor/ParkActorActions.h"
#include "actors/messages/ParkObjectSync.h"
#include "ai/terrain/FakeGroundServices.h"
#include "controllers/AppAI.h"

#include <cstdint>
#include <string>
#include <vector>

// Points the data service at the records folder (programs outside the test
// suites); false when it cannot be read.
bool UseSoakRecords(const std::string& recordsFolder);

struct SoakSettings
{
    uint32_t seed = 1;
    int32_t walkers = 50;
    // The terrain: tiles per side and vertices per tile side give
    // tiles × (vertices − 1) + 1 vertices a side.
    int32_t tiles = 4;
    int32_t verticesPerTile = 9;
    int32_t cellSize = 200;
    // AI steps per frame.
    int32_t speed = 1;
    // Animals of the kind "actor" with needs, candidate lists and need places,
    // and the drinking troughs they may use.
    int32_t animals = 0;
    int32_t troughs = 0;
};

class SoakPark
{
public:
    // The data service must already read the fixture records.
    explicit SoakPark(const SoakSettings& settings);
    ~SoakPark();
    SoakPark(const SoakPark&) = delete;
    SoakPark& operator=(const SoakPark&) = delete;

    // False when the terrain or the collision system could not be set up.
    bool IsReady() const { return m_ready; }
    // Runs the frames: the AI callback with the frame's steps.
    void Run(int32_t frames);
    // Lower-case hex SHA-1 of the world, the AI clock and the generator.
    std::string Digest() const;
    // The walkers' and animals' ids, in creation order.
    const std::vector<uint32_t>& Walkers() const { return m_walkers; }
    const std::vector<uint32_t>& Animals() const { return m_animals; }
    // How often the walker kind sent a walker to a new place.
    int64_t TargetsChosen() const;

    // Kind keyword of the walkers' controller.
    static constexpr char kWalkerKind[] = "soakwalker";

private:
    void BuildGround();
    void AddBuilding(float x, float y);
    void AddWalker(uint32_t id);
    void AddTrough(uint32_t id, float x, float y);
    void AddAnimal(uint32_t id);

    SoakSettings m_settings;
    // The game's AI adapter, whose timer callback runs the frames.
    AppAI m_appAI;
    // The park's own helpers in the lower layers' links.
    ParkActorActions m_actors;
    ParkObjectSync m_objectSync;
    ParkWater m_water;
    FakeSurfaceManager m_surfaces;
    FakeGroundViewer m_viewer;
    std::vector<uint32_t> m_walkers;
    std::vector<uint32_t> m_troughs;
    std::vector<uint32_t> m_animals;
    uint32_t m_nextWallId = 100;
    bool m_ready = false;
};
