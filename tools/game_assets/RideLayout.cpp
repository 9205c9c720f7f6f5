#include "RideLayout.h"

#include "PlacedVariable.h"
#include "WorldUnits.h"

#include "engine/main/math/NiPoint3.h"
#include "objects/variables/VariableTypes.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace gameassets {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The railway's signal stands beside the fourth piece of its east side.
constexpr int32_t kSignalPiece = RideLayout::kRailway.piecesAcross + 3;

struct Piece
{
    NiPoint3 back;
    NiPoint3 front;
};

// The loop's pieces east, north, west and south; the hill rises and falls
// smoothly with the distance round the loop.
std::vector<Piece> LoopPieces(const TrackLoop& loop, float ground)
{
    const struct
    {
        int32_t count;
        float dx;
        float dy;
    } sides[] = {{loop.piecesAcross, 1.0f, 0.0f},
                 {loop.piecesAlong, 0.0f, 1.0f},
                 {loop.piecesAcross, -1.0f, 0.0f},
                 {loop.piecesAlong, 0.0f, -1.0f}};
    const auto height = [&loop, ground](int32_t vertex) {
        const float turn = static_cast<float>(vertex) / static_cast<float>(loop.PieceCount());
        return ground + loop.hill * 0.5f * (1.0f - std::cos(2.0f * kPi * turn));
    };
    std::vector<Piece> pieces;
    NiPoint3 at(loop.west, loop.south, ground);
    for (const auto& side : sides)
    {
        for (int32_t i = 0; i < side.count; ++i)
        {
            NiPoint3 next = at + NiPoint3(side.dx, side.dy, 0.0f) * RideLayout::kPieceLength;
            next.z = height(static_cast<int32_t>(pieces.size()) + 1);
            pieces.push_back({at, next});
            at = next;
        }
    }
    return pieces;
}

// The heading that faces along the vector (an object of heading a faces
// (cos a, -sin a)) and the pitch of its climb, as the vehicles on the
// track take them.
NiPoint3 RotationAlong(const NiPoint3& along)
{
    const float pitch = 0.5f * kPi - std::acos(along.z / along.Length());
    return NiPoint3(0.0f, pitch < 0.0f ? pitch + 2.0f * kPi : pitch,
                    std::atan2(along.x, along.y) - 0.5f * kPi);
}

// An object at a place given in metres.
GameObject Placed(const char16_t* record, const char16_t* folder, const NiPoint3& at,
                  const NiPoint3& rotation, bool active)
{
    GameObject object(record, folder);
    SetPlacedVariable<bool>(object, "active", active);
    SetPlacedVariable<NiPoint3>(object, "translation", WorldPoint(at));
    SetPlacedVariable<NiPoint3>(object, "rotation", rotation);
    return object;
}

NiPoint3 Heading(float heading)
{
    return NiPoint3(0.0f, 0.0f, heading);
}

void SetLinks(GameObject& object, const std::vector<uint32_t>& ids,
              const std::vector<bool>& directions)
{
    SetPlacedVariable<STDvector<uint32_t>>(object, "linkedobjects",
                                           STDvector<uint32_t>(ids.begin(), ids.end()));
    if (!directions.empty())
    {
        SetPlacedVariable<STDvector<bool>>(object, "linkeddirections",
                                           STDvector<bool>(directions.begin(), directions.end()));
    }
}

// A home that keeps one vehicle in its inventory and asks the fee of a ride,
// its record's default fee, as building the ride in the park sets it.
GameObject Home(const char16_t* record, const NiPoint3& at, float heading, uint32_t vehicle,
                int32_t fee)
{
    GameObject home = Placed(record, u"ride", at, Heading(heading), true);
    SetPlacedVariable<STDvector<uint32_t>>(home, "inventorylist", STDvector<uint32_t>{vehicle});
    SetPlacedVariable<int32_t>(home, "fee", fee);
    return home;
}

// The loop's pieces with ids from firstId; each is linked to its neighbours,
// forward being the link whose direction is set, and to the objects beside it.
bool WriteLoop(const TrackLoop& loop, const std::vector<Piece>& pieces, uint32_t firstId,
               const std::map<int32_t, uint32_t>& beside, const RideLayout::ObjectWriter& write)
{
    const int32_t count = loop.PieceCount();
    const auto pieceId = [firstId, count](int32_t index) {
        return firstId + static_cast<uint32_t>((index + count) % count);
    };
    for (int32_t i = 0; i < count; ++i)
    {
        const Piece& piece = pieces[static_cast<size_t>(i)];
        GameObject object = Placed(loop.track, u"ride", (piece.back + piece.front) * 0.5f,
                                   RotationAlong(piece.front - piece.back), true);
        SetPlacedVariable<NiPoint3>(object, "fronttranslation", WorldPoint(piece.front));
        SetPlacedVariable<NiPoint3>(object, "backtranslation", WorldPoint(piece.back));
        std::vector<uint32_t> links = {pieceId(i - 1), pieceId(i + 1)};
        std::vector<bool> directions = {false, true};
        if (const auto other = beside.find(i); other != beside.end())
        {
            links.push_back(other->second);
            directions.push_back(false);
        }
        SetLinks(object, links, directions);
        if (!write(pieceId(i), object))
        {
            return false;
        }
    }
    return true;
}

// The middle of the loop's first piece, where its station sends vehicles out.
NiPoint3 StartPoint(const std::vector<Piece>& pieces)
{
    return (pieces.front().back + pieces.front().front) * 0.5f;
}

} // namespace

bool RideLayout::Write(uint32_t firstId, float groundHeight, uint32_t stationDoorId,
                       const ObjectWriter& write)
{
    const uint32_t railwayFirst = firstId;
    const uint32_t coasterFirst = railwayFirst + static_cast<uint32_t>(kRailway.PieceCount());
    const uint32_t stationId = firstId + kRailStationIndex;
    const uint32_t trainId = stationId + 1;
    const uint32_t signalId = stationId + 2;
    const uint32_t coasterStationId = stationId + 3;
    const uint32_t coasterCarId = stationId + 4;
    const uint32_t boatHouseId = stationId + 5;
    const uint32_t boatId = stationId + 6;
    const uint32_t balloonFieldId = stationId + 7;
    const uint32_t balloonId = stationId + 8;

    const std::vector<Piece> railway = LoopPieces(kRailway, groundHeight);
    const std::vector<Piece> coaster = LoopPieces(kCoaster, groundHeight);
    if (!WriteLoop(kRailway, railway, railwayFirst, {{0, stationId}, {kSignalPiece, signalId}},
                   write) ||
        !WriteLoop(kCoaster, coaster, coasterFirst, {{0, coasterStationId}}, write))
    {
        return false;
    }

    // The railway's station stands south of its start piece, its front to
    // the track; its train is stored in it, and visitors come in through the
    // door in its back wall.
    const NiPoint3 stationAt(kRailStationX, kRailStationY, StartPoint(railway).z);
    GameObject station = Home(u"railstation", stationAt, kRailStationHeading, trainId, 3);
    SetLinks(station, {railwayFirst, stationDoorId}, {});
    const GameObject train = Placed(u"railtrain", u"vehicle", stationAt, Heading(0.0f), false);

    const Piece& beside = railway[static_cast<size_t>(kSignalPiece)];
    GameObject signal = Placed(u"railsignal", u"ride",
                               (beside.back + beside.front) * 0.5f + NiPoint3(1.4f, 0.0f, 0.0f),
                               Heading(0.5f * kPi), true);
    SetLinks(signal, {railwayFirst + static_cast<uint32_t>(kSignalPiece)}, {});

    const NiPoint3 coasterStationAt = StartPoint(coaster) - NiPoint3(0.0f, 2.2f, 0.0f);
    GameObject coasterStation = Home(u"coasterstation", coasterStationAt, kPi, coasterCarId, 4);
    SetLinks(coasterStation, {coasterFirst}, {});
    const GameObject coasterCar =
        Placed(u"coastercar", u"vehicle", coasterStationAt, Heading(0.0f), false);

    const NiPoint3 boatHouseAt(kBoatHouseX, kBoatHouseY, groundHeight);
    const GameObject boatHouse = Home(u"boathouse", boatHouseAt, 0.0f, boatId, 2);
    const GameObject boat = Placed(u"swanboat", u"vehicle", boatHouseAt, Heading(0.0f), false);

    const NiPoint3 balloonFieldAt(kBalloonFieldX, kBalloonFieldY, groundHeight);
    const GameObject balloonField = Home(u"balloonfield", balloonFieldAt, 0.0f, balloonId, 3);
    const GameObject balloon = Placed(u"balloon", u"vehicle", balloonFieldAt, Heading(0.0f), false);

    return write(stationId, station) && write(trainId, train) && write(signalId, signal) &&
           write(coasterStationId, coasterStation) && write(coasterCarId, coasterCar) &&
           write(boatHouseId, boatHouse) && write(boatId, boat) &&
           write(balloonFieldId, balloonField) && write(balloonId, balloon);
}

} // namespace gameassets
