#include "RideLayout.h"

#include "engine/main/math/NiPoint3.h"
#include "objects/VariableTypes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace gameassets {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The signal stands beside the fourth piece of the loop's east side.
constexpr int32_t kSignalPiece = RideLayout::kPiecesAcross + 3;

struct Piece
{
    NiPoint3 back;
    NiPoint3 front;
};

// The loop anticlockwise from the south-west corner: east, north, west, south.
std::vector<Piece> LoopPieces(float height)
{
    const struct
    {
        int32_t count;
        float dx;
        float dy;
    } sides[] = {{RideLayout::kPiecesAcross, 1.0f, 0.0f},
                 {RideLayout::kPiecesAlong, 0.0f, 1.0f},
                 {RideLayout::kPiecesAcross, -1.0f, 0.0f},
                 {RideLayout::kPiecesAlong, 0.0f, -1.0f}};
    std::vector<Piece> pieces;
    NiPoint3 at(RideLayout::kWest, RideLayout::kSouth, height);
    for (const auto& side : sides)
    {
        for (int32_t i = 0; i < side.count; ++i)
        {
            const NiPoint3 next = at + NiPoint3(side.dx, side.dy, 0.0f) * RideLayout::kPieceLength;
            pieces.push_back({at, next});
            at = next;
        }
    }
    return pieces;
}

// The heading that faces along the vector: an object of heading a faces
// (cos a, -sin a).
float HeadingAlong(const NiPoint3& along)
{
    return std::atan2(along.x, along.y) - 0.5f * kPi;
}

GameObject Placed(const char16_t* record, const char16_t* folder, const NiPoint3& at,
                  float heading, bool active)
{
    GameObject object(record, folder);
    object.AddVariable<bool>("active", active);
    object.AddVariable<NiPoint3>("translation", at);
    object.AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, heading));
    return object;
}

void SetLinks(GameObject& object, const std::vector<uint32_t>& ids,
              const std::vector<bool>& directions)
{
    object.AddVariable<STDvector<uint32_t>>("linkedobjects",
                                            STDvector<uint32_t>(ids.begin(), ids.end()));
    if (!directions.empty())
    {
        object.AddVariable<STDvector<bool>>(
            "linkeddirections", STDvector<bool>(directions.begin(), directions.end()));
    }
}

} // namespace

bool RideLayout::Write(uint32_t firstId, float groundHeight, const ObjectWriter& write)
{
    const std::vector<Piece> pieces = LoopPieces(groundHeight);
    const uint32_t stationId = firstId + kPieceCount;
    const uint32_t trainId = stationId + 1;
    const uint32_t signalId = stationId + 2;
    const auto pieceId = [firstId](int32_t index) {
        return firstId + static_cast<uint32_t>((index + kPieceCount) % kPieceCount);
    };

    for (int32_t i = 0; i < kPieceCount; ++i)
    {
        const Piece& piece = pieces[static_cast<size_t>(i)];
        GameObject object = Placed(u"railtrack", u"ride", (piece.back + piece.front) * 0.5f,
                                   HeadingAlong(piece.front - piece.back), true);
        object.AddVariable<NiPoint3>("fronttranslation", piece.front);
        object.AddVariable<NiPoint3>("backtranslation", piece.back);
        // Forward from a piece is its link whose direction is set.
        std::vector<uint32_t> links = {pieceId(i - 1), pieceId(i + 1)};
        std::vector<bool> directions = {false, true};
        if (i == 0)
        {
            links.push_back(stationId);
            directions.push_back(false);
        }
        if (i == kSignalPiece)
        {
            links.push_back(signalId);
            directions.push_back(false);
        }
        SetLinks(object, links, directions);
        if (!write(pieceId(i), object))
        {
            return false;
        }
    }

    // The station stands south of its start piece, its front to the track.
    const Piece& start = pieces.front();
    const NiPoint3 stationAt = (start.back + start.front) * 0.5f - NiPoint3(0.0f, 2.6f, 0.0f);
    GameObject station = Placed(u"railstation", u"ride", stationAt, kPi, true);
    SetLinks(station, {pieceId(0)}, {});
    station.AddVariable<STDvector<uint32_t>>("inventorylist", STDvector<uint32_t>{trainId});

    // Stored: inactive at its station until the station sends it out.
    const GameObject train = Placed(u"railtrain", u"vehicle", stationAt, 0.0f, false);

    const Piece& beside = pieces[static_cast<size_t>(kSignalPiece)];
    GameObject signal = Placed(u"railsignal", u"ride",
                               (beside.back + beside.front) * 0.5f + NiPoint3(1.4f, 0.0f, 0.0f),
                               0.5f * kPi, true);
    SetLinks(signal, {pieceId(kSignalPiece)}, {});

    return write(stationId, station) && write(trainId, train) && write(signalId, signal);
}

} // namespace gameassets
