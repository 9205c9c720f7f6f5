#pragma once
// The shipped levels, each a description for the level writer: the starter
// park "small", the large free-play valley "valley", and the three missions
// of the campaign. Positions of ways are grid points (a cell is 2 m wide),
// positions of objects metres.

#include "LevelDescription.h"
#include "LevelWriter.h"

#include <string>
#include <utility>
#include <vector>

namespace gameassets {

// The flower bed between the gate's way and the kiosk: dry sand around the
// raised flower bed and the signpost, planted with a tulip and a rose beside
// the meadow's, inside the staff hut's work area, so that the gardener has
// plants to water.
inline void AddFlowerBed(LevelDescription& level)
{
    level.beds.push_back({11, 5, 14, 11});
    level.placements.push_back({"plant", "tulip", 26.5f, 12.5f, 0.0f});
    level.placements.push_back({"plant", "rose", 26.5f, 18.0f, 0.0f});
}

// A meadow of 32 x 32 cells: the gate house on the south edge, a way from it
// to a ring around the fountain square, branches to the toilet and the
// statue, a flower bed, the kiosk and the information hut beside the ring,
// a pond in the north-east corner and a low hill in the north-west one.
inline LevelDescription StarterPark()
{
    LevelDescription level;
    level.name = "small";
    level.tiles = 3;
    level.hills = {{25.5f, 25.5f, 6.0f, -3.5f}, {4.0f, 28.0f, 5.0f, 3.0f}};
    // From the gate to the ring around the fountain square, the ring's four
    // sides, west to the toilet, north to the statue.
    level.ways = {
        {15, 5, 16, 12},  {11, 12, 20, 12}, {11, 19, 20, 19}, {11, 12, 11, 19},
        {20, 12, 20, 19}, {5, 19, 11, 19},  {9, 19, 9, 23},
    };
    level.placements = LevelWriter::Placements();
    AddFlowerBed(level);
    level.cameraX = level.WorldSize() / 2;
    level.cameraY = 20.0f;
    level.startCredits = LevelWriter::kStartCredits;
    level.rides = true;
    return level;
}

// 256 x 256 cells of free play: an avenue from the gate north into the
// valley, a cross way, a path down to the lake, and hills around.
inline LevelDescription Valley()
{
    LevelDescription level;
    level.name = "valley";
    level.tiles = 16;
    level.hills = {
        {40.0f, 200.0f, 40.0f, 14.0f},  {90.0f, 232.0f, 35.0f, 10.0f},
        {210.0f, 220.0f, 45.0f, 16.0f}, {230.0f, 60.0f, 30.0f, 8.0f},
        {30.0f, 60.0f, 25.0f, 6.0f},    {150.0f, 150.0f, 30.0f, -5.0f},
        {175.0f, 140.0f, 20.0f, -4.0f},
    };
    level.ways = {
        {127, 8, 128, 120},  // the avenue
        {70, 60, 190, 61},   // the cross way
        {100, 61, 101, 150}, // the lake path
        {101, 120, 128, 121},
    };
    level.placements = {
        {"service", "gatehouse", 256.0f, 10.0f, 0.0f},
        {"service", "kiosk", 248.0f, 60.0f, 4.71f},
        {"service", "toilet", 250.0f, 180.0f, 4.71f},
        {"service", "infohut", 270.0f, 114.0f, 1.57f},
        {"decoration", "fountain", 256.0f, 250.0f, 0.0f},
        {"decoration", "bench", 250.0f, 160.0f, 1.57f},
        {"decoration", "bench", 262.0f, 200.0f, 4.71f},
        {"decoration", "lamppost", 250.0f, 40.0f, 0.0f},
        {"decoration", "lamppost", 262.0f, 140.0f, 0.0f},
        {"decoration", "flowerbed", 240.0f, 130.0f, 0.0f},
        {"decoration", "statue", 190.0f, 300.0f, 0.0f},
        {"decoration", "signpost", 250.0f, 20.0f, 0.0f},
    };
    level.cameraX = 256.0f;
    level.cameraY = 40.0f;
    level.startCredits = 80000;
    return level;
}

// The campaign's missions: the starter park's layout on ever larger ground,
// with less money to start with.
inline std::vector<LevelDescription> Missions()
{
    std::vector<LevelDescription> missions;
    const struct
    {
        int32_t tiles;
        int64_t credits;
        std::vector<Hill> hills;
    } kMissions[] = {
        {2, 30000, {}},
        {3, 25000, {{36.0f, 36.0f, 9.0f, -4.0f}}},
        {4, 20000, {{48.0f, 12.0f, 12.0f, 10.0f}, {10.0f, 50.0f, 10.0f, 8.0f}}},
    };
    for (const auto& mission : kMissions)
    {
        LevelDescription level = StarterPark();
        level.name = "mission_" + std::to_string(missions.size() + 1);
        level.tiles = mission.tiles;
        level.hills = mission.hills;
        level.startCredits = mission.credits;
        // The missions start without the rides and with the objects that fit their ground.
        level.rides = false;
        const float size = level.WorldSize();
        std::erase_if(level.placements, [size](const Placement& placement) {
            return placement.x >= size || placement.y >= size;
        });
        missions.push_back(level);
    }
    return missions;
}

// Every level the data tree ships.
inline std::vector<LevelDescription> ShippedLevels()
{
    std::vector<LevelDescription> levels = {StarterPark(), Valley()};
    for (LevelDescription& mission : Missions())
    {
        levels.push_back(std::move(mission));
    }
    return levels;
}

} // namespace gameassets
