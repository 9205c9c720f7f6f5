/*
 * Measures tracks by following the JAMBLESSRAIL links from piece to piece and compares the length
 * with what the trains on them need. MeasureTrack walks and also collects the stations it passes;
 * IsTrackLongEnough feeds those to RequiredTrackLength, which counts their active vehicles and
 * multiplies by the distance from TrainSpacing. CanOpenVehicles asks the same question for
 * vehicles about to be opened. FindTrackGap is a separate walk with a step limit that looks for an
 * end in one direction. No result is cached, so a new question walks the track again.
 */
#include "controllers/rails/RailMeasure.h"

#include "controllers/rails/RailStations.h"
#include "controllers/vehicles/HomeVehicles.h"
#include "controllers/vehicles/MountedMaxima.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>

namespace {
constexpr int kGapSearchPieces = 1000;
constexpr float kMinimumTrainSpacing = 1500.0f;

enum class TrackWalkEnd
{
    open,
    closed,
};

// Walks from the piece in the direction, adding each piece not met before;
// ends at the track's end (open), back at the first piece or on a piece met
// before (closed).
TrackWalkEnd WalkAndMeasure(GameObjectPtr piece, uint32_t firstId, bool direction,
                            std::set<uint32_t>& pieces, std::set<uint32_t>& stations, float& length)
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    while (piece)
    {
        // This also ends a walk that enters a loop away from the first piece, which would
        // otherwise go on forever.
        if (!pieces.insert(piece->id).second)
        {
            return TrackWalkEnd::closed;
        }
        if (const uint32_t station = FindLinkedObjectWithFlag(piece, BUILDING, 0))
        {
            stations.insert(station);
        }
        // The straight distance between the piece's two ends, so a bend counts with its chord.
        length += (piece->GetVariable<NiPoint3>(FRONTTRANSLATION) -
                   piece->GetVariable<NiPoint3>(BACKTRANSLATION))
                      .Length();
        const uint32_t next = FindLinkedObjectWithFlagInDirection(piece, JAMBLESSRAIL, direction);
        if (next == firstId)
        {
            return TrackWalkEnd::closed;
        }
        piece = manager.FindObject(next);
    }
    return TrackWalkEnd::open;
}

} // namespace

void MeasureTrack(GameObjectPtr startPiece, std::set<uint32_t>& pieces,
                  std::set<uint32_t>& stations, float& length)
{
    // The length is reset but the two sets are not: a piece already in them ends the walk, so
    // callers pass empty ones.
    length = 0.0f;
    if (!startPiece)
    {
        return;
    }
    const uint32_t firstId = startPiece->id;
    // Read before the walk below, which moves startPiece away.
    const uint32_t behind = FindLinkedObjectWithFlagInDirection(startPiece, JAMBLESSRAIL, false);
    if (WalkAndMeasure(std::move(startPiece), firstId, true, pieces, stations, length) ==
        TrackWalkEnd::open)
    {
        // An open track may continue behind the start piece; beginning one piece back keeps the
        // start from being met twice.
        WalkAndMeasure(GAMEOBJECTMANAGER().FindObject(behind), firstId, false, pieces, stations,
                       length);
    }
}

uint32_t FindTrackGap(GameObjectPtr startPiece, bool direction)
{
    if (!startPiece)
    {
        return 0;
    }
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    GameObjectPtr piece = startPiece;
    for (int step = 0; step < kGapSearchPieces; ++step)
    {
        const uint32_t next = FindLinkedObjectWithFlagInDirection(piece, JAMBLESSRAIL, direction);
        if (next == 0)
        {
            return piece->id;
        }
        if (next == startPiece->id)
        {
            return 0;
        }
        GameObjectPtr following = manager.FindObject(next);
        // Reaching a piece with BUILDING counts as connected; the track beyond it is not examined.
        if (!following || following->GetFlag(BUILDING))
        {
            return 0;
        }
        piece = std::move(following);
    }
    // No end within 1000 pieces counts as no gap.
    return 0;
}

float TrainSpacing(GameObjectPtr vehicle)
{
    if (!vehicle)
    {
        return kMinimumTrainSpacing;
    }
    const NiPoint3 front = vehicle->GetVariable<NiPoint3>(FRONTTRANSLATION);
    NiPoint3 back = vehicle->GetVariable<NiPoint3>(BACKTRANSLATION);
    STDvector<uint32_t> trailers;
    CollectLinkedObjectsWithVariable(vehicle, TRAILER, trailers);
    if (!trailers.empty())
    {
        if (const GameObjectPtr last = GAMEOBJECTMANAGER().FindObject(trailers.back()))
        {
            // The train reaches from the front of the vehicle to the back of the last trailer in
            // the list.
            back = last->GetVariable<NiPoint3>(BACKTRANSLATION);
        }
    }
    // Three train lengths, but at least 1500: a train of 400 gives 1500, one of 600 gives 1800.
    return std::max(3.0f * (front - back).Length(), kMinimumTrainSpacing);
}

float RequiredTrackLength(const std::set<uint32_t>& stations, int32_t extraVehicles)
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    int32_t running = 0;
    float spacing = 0.0f;
    for (const uint32_t stationId : stations)
    {
        ForEachHomeVehicle(manager.FindObject(stationId), [&](const GameObjectPtr& vehicle) {
            if (!vehicle->GetFlag(ACTIVE))
            {
                return;
            }
            // The first active vehicle found sets the spacing for all; three running and one extra
            // at 1500 need 6000.
            if (running == 0)
            {
                spacing = TrainSpacing(vehicle);
            }
            ++running;
        });
    }
    return static_cast<float>(std::max(0, extraVehicles + running)) * spacing;
}

bool IsTrackLongEnough(GameObjectPtr station, int32_t extraVehicles, float& required)
{
    if (!station || !station->GetFlag(BUILDING))
    {
        return true;
    }
    GameObjectPtr start = GAMEOBJECTMANAGER().FindObject(StartPieceOfHome(station));
    // Without a start piece there is no track to judge, and required stays as the caller set it.
    if (!start)
    {
        return true;
    }
    std::set<uint32_t> pieces;
    std::set<uint32_t> stations;
    float length = 0.0f;
    MeasureTrack(std::move(start), pieces, stations, length);
    required = RequiredTrackLength(stations, extraVehicles);
    return length > required;
}

bool CanOpenVehicles(GameObjectPtr station, const std::vector<bool>& openBefore,
                     const std::vector<bool>& openAfter, const std::vector<uint32_t>& vehicleIds)
{
    const auto flag = [](const std::vector<bool>& flags, size_t index) {
        // Positions past the end of a flag list read as closed.
        return index < flags.size() && flags[index];
    };
    int32_t added = 0;
    for (size_t index = 0; index < vehicleIds.size(); ++index)
    {
        const GameObjectPtr vehicle = GAMEOBJECTMANAGER().FindObject(vehicleIds[index]);
        if (!vehicle || !vehicle->GetFlag(VEHICLE))
        {
            continue;
        }
        const bool before = flag(openBefore, index);
        const bool after = flag(openAfter, index);
        added += after && !before ? 1 : 0;
        added -= before && !after ? 1 : 0;
    }
    float required = 0.0f;
    // Opening two vehicles and closing one adds one. Without a net gain the track is not measured
    // and the change is allowed.
    return added < 1 || IsTrackLongEnough(std::move(station), added, required);
}

float TrackLengthOfObject(uint32_t id)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return 0.0f;
    }
    // A station is measured from its start piece, a rail piece from itself, even when it has
    // BUILDING too.
    if (!object->GetFlag(JAMBLESSRAIL) && object->GetFlag(BUILDING))
    {
        return TrackLengthFromPiece(StartPieceOfHome(object));
    }
    return TrackLengthFromPiece(id);
}

float TrackLengthFromPiece(uint32_t pieceId)
{
    GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(pieceId);
    std::set<uint32_t> pieces;
    std::set<uint32_t> stations;
    float length = 0.0f;
    MeasureTrack(std::move(piece), pieces, stations, length);
    return length;
}

void ResetTrackMaxima(GameObjectPtr piece)
{
    std::set<uint32_t> pieces;
    std::set<uint32_t> stations;
    float length = 0.0f;
    MeasureTrack(std::move(piece), pieces, stations, length);
    // One track can pass several stations, so the reset reaches those found along it and not just
    // the nearest.
    for (const uint32_t station : stations)
    {
        ResetHomeMountedMaxima(GAMEOBJECTMANAGER().FindObject(station));
    }
}
