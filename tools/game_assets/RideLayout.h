#pragma once
// The rides of the starter park: the park railway, a closed loop of track
// pieces on the meadow east of the park's middle, each linked to the piece
// before and after it, with a station beside its first piece holding its
// train in its inventory (stored, so the station sends it out) and a signal
// beside the track that the passing train starts; a small coaster whose loop
// climbs a hill on the meadow's west side, with its station and car; a
// boat house on the pond's shore with its stored swan boat; and a balloon
// field north of the fountain with its stored balloon. The objects
// carry what their records cannot: positions, the track's ends and links,
// the homes' inventories. Places are given in metres and written in world
// units.

#include "objects/GameObject.h"

#include <cstdint>
#include <functional>
#include <numbers>

namespace gameassets {

// A rectangular loop of track pieces, anticlockwise from its south-west
// corner; with a hill it climbs to that height half way round.
struct TrackLoop
{
    const char16_t* track;
    float west;
    float south;
    int32_t piecesAcross;
    int32_t piecesAlong;
    float hill;

    constexpr int32_t PieceCount() const { return 2 * (piecesAcross + piecesAlong); }
};

class RideLayout
{
public:
    // Writes one object of the level under its id; false stops the writing.
    using ObjectWriter = std::function<bool(uint32_t id, const GameObject& object)>;

    static constexpr float kPieceLength = 3.0f;
    static constexpr TrackLoop kRailway = {u"railtrack", 45.0f, 8.0f, 5, 9, 0.0f};
    static constexpr TrackLoop kCoaster = {u"coastertrack", 3.0f, 6.0f, 3, 9, 3.0f};
    // The pieces of both loops, their stations, the train, the signal, the
    // coaster car, the boat house, its boat, the balloon field and its balloon.
    static constexpr uint32_t kObjectCount =
        static_cast<uint32_t>(kRailway.PieceCount() + kCoaster.PieceCount()) + 9;
    // The boat house stands on the pond's west shore.
    static constexpr float kBoatHouseX = 43.0f;
    static constexpr float kBoatHouseY = 51.0f;
    static constexpr float kBalloonFieldX = 30.0f;
    static constexpr float kBalloonFieldY = 52.0f;

    // The railway station's place among the objects.
    static constexpr uint32_t kRailStationIndex =
        static_cast<uint32_t>(kRailway.PieceCount() + kCoaster.PieceCount());
    // The railway's station: south of the loop's first piece, its front (the
    // model's -y side) to the track, in metres and radians.
    static constexpr float kRailStationX = kRailway.west + 0.5f * kPieceLength;
    static constexpr float kRailStationY = kRailway.south - 2.6f;
    static constexpr float kRailStationHeading = std::numbers::pi_v<float>;

    // The objects with ids from firstId on, standing on ground of that height;
    // the railway's station is linked with its door, stationDoorId, which the
    // level puts up with the other doors.
    static bool Write(uint32_t firstId, float groundHeight, uint32_t stationDoorId,
                      const ObjectWriter& write);
};

} // namespace gameassets
