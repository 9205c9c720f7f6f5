#pragma once
// The park railway of the starter park: a closed loop of track pieces on
// the meadow east of the park's middle, each linked to the piece before and
// after it, a station beside the first piece holding its train in its
// inventory (stored, so the station sends it out), and a signal beside the
// track that the passing train starts. The objects carry what their records
// cannot: positions, the track's ends and links, the station's inventory.

#include "objects/GameObject.h"

#include <cstdint>
#include <functional>

namespace gameassets {

class RideLayout
{
public:
    // Writes one object of the level under its id; false stops the writing.
    using ObjectWriter = std::function<bool(uint32_t id, const GameObject& object)>;

    static constexpr float kPieceLength = 3.0f;
    // The loop's south-west corner and its sides in pieces.
    static constexpr float kWest = 45.0f;
    static constexpr float kSouth = 8.0f;
    static constexpr int32_t kPiecesAcross = 5;
    static constexpr int32_t kPiecesAlong = 9;
    static constexpr int32_t kPieceCount = 2 * (kPiecesAcross + kPiecesAlong);
    // The station, the train and the signal follow the pieces.
    static constexpr uint32_t kObjectCount = kPieceCount + 3;

    // The objects with ids from firstId on, standing on ground of that height.
    static bool Write(uint32_t firstId, float groundHeight, const ObjectWriter& write);
};

} // namespace gameassets
