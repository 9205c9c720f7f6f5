/*
 * LaunchVehicle and ReturnVehicleToHome are a pair: one places, activates, links and reserves, the
 * other releases, moves back, unlinks and deactivates. The state they share sits on the objects
 * themselves: the links, RAILVEHICLEID on a track piece and TRACTORID on a trailer. Trailers
 * belong to a single ride, created at launch and removed on return. CollectReservingVehicles reads
 * RAILVEHICLEID along the track, and IsVehicleOccupied looks at the vehicle and its trailers.
 */
#include "controllers/rails/RailHomeVehicles.h"

#include "actors/motion/TransformHelpers.h"
#include "controllers/rails/RailReservation.h"
#include "controllers/rails/RailStations.h"
#include "controllers/vehicles/HomeVehicles.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>

namespace {
constexpr int kReservingSearchPieces = 5000;

std::vector<uint32_t> LinkedTrailers(GameObjectPtr vehicle)
{
    std::vector<uint32_t> trailers;
    CollectLinkedObjectsWithVariable(std::move(vehicle), TRAILER, trailers);
    return trailers;
}
} // namespace

bool LaunchVehicle(GameObjectPtr station, GameObjectPtr vehicle, GameObjectPtr startPiece)
{
    if (!station || !vehicle || !startPiece || AppGameObject::IsObjectActive(vehicle) ||
        HomeIdOfVehicle(vehicle) != 0 || FindLinkedObjectWithFlag(station, VEHICLE, 0) != 0)
    {
        return false;
    }
    uint32_t& holder = startPiece->GetVariable<uint32_t>(RAILVEHICLEID);
    if (holder != 0)
    {
        // An id left by a vehicle that is no longer active must not block the start piece, so it
        // is cleared.
        if (AppGameObject::IsObjectActiveById(holder))
        {
            return false;
        }
        holder = 0;
    }
    NiPoint3 start;
    float heading = 0.0f;
    GetStartPlacement(station, vehicle, start, heading);
    NiPoint3& rotation = vehicle->GetVariable<NiPoint3>(ROTATION);
    // Tilts from an earlier ride are dropped; SetObjectRotation below is given just the heading.
    rotation.x = 0.0f;
    rotation.y = 0.0f;
    SetObjectTranslation(start, vehicle);
    SetObjectRotation(vehicle, heading);
    AppGameObject::ActivateObject(vehicle, true);
    // Trailers are created at the vehicle's TRANSLATION, so it must be placed before this.
    CreateTrailers(vehicle);
    // At a CATWALK station the link goes to the JAMB object of the start piece instead of to the
    // station.
    if (station->GetFlag(CATWALK))
    {
        LinkObjectsById(vehicle->id, FindLinkedObjectWithFlag(startPiece, JAMB, 0));
    }
    else
    {
        LinkObjects(vehicle, station);
    }
    if (uint32_t* home = vehicle->FindVariableQuiet<uint32_t>(HOMEID))
    {
        *home = station->id;
    }
    vehicle->GetVariable<int32_t>(MOVESTATE) = 0;
    if (NiPoint3* motion = vehicle->FindVariableQuiet<NiPoint3>(MOVETRANSLATION))
    {
        *motion = NiPoint3(0.0f, 0.0f, 0.0f);
    }
    vehicle->GetVariable<AnimCode>(ANIMATION) = ANIM_STAND;
    UpdateTrackReservation(vehicle);
    return true;
}

void ReturnVehicleToHome(GameObjectPtr station, GameObjectPtr vehicle)
{
    if (!station || !vehicle)
    {
        return;
    }
    ReleaseTrackReservation(vehicle);
    SetObjectTranslation(station->GetVariable<NiPoint3>(TRANSLATION), vehicle);
    SetObjectRotation(vehicle, station->GetVariable<NiPoint3>(ROTATION).z);
    RemoveTrailers(vehicle);
    const bool jambHome = vehicle->GetFlag(BOAT) && station->GetFlag(CATWALK);
    UnlinkObjectsWithFlag(vehicle, jambHome ? JAMB : BUILDING);
    if (NiPoint3* motion = vehicle->FindVariableQuiet<NiPoint3>(MOVETRANSLATION))
    {
        *motion = NiPoint3(0.0f, 0.0f, 0.0f);
    }
    AppGameObject::DeactivateObject(vehicle, true);
}

bool IsVehicleOccupied(GameObjectPtr vehicle)
{
    // One test with two results: a missing vehicle gives false, a boarded one true.
    if (!vehicle || IsVehicleBoarded(vehicle))
    {
        return vehicle != nullptr;
    }
    // With mount lists the riders of the trailers count as well.
    if (!vehicle->HasVariable<STDvector<int32_t>>(MOUNTNODECOUNTLIST) ||
        !vehicle->HasVariable<STDvector<String>>(MOUNTNODENAMELIST))
    {
        return false;
    }
    const std::vector<uint32_t> trailers = LinkedTrailers(vehicle);
    return std::any_of(trailers.begin(), trailers.end(), [](uint32_t id) {
        const GameObjectPtr trailer = GAMEOBJECTMANAGER().FindObject(id);
        const STDvector<int32_t>* counts =
            trailer ? trailer->FindVariableQuiet<STDvector<int32_t>>(MOUNTNODECOUNTLIST) : nullptr;
        // A trailer without a count list, or one that no longer exists, counts as empty.
        return counts &&
               std::any_of(counts->begin(), counts->end(), [](int32_t n) { return n > 0; });
    });
}

void CollectReservingVehicles(GameObjectPtr startPiece, std::vector<uint32_t>& vehicles)
{
    if (!startPiece)
    {
        return;
    }
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    GameObjectPtr piece = startPiece;
    // The step limit ends the walk on a track that loops without coming back to the start piece.
    for (int step = 0; piece && step < kReservingSearchPieces; ++step)
    {
        const uint32_t holder = piece->GetVariable<uint32_t>(RAILVEHICLEID);
        // The same holder can appear on several pieces: 7, 7 and 9 add 7 and 9. Ids the caller
        // already had in the vector are kept.
        if (holder != 0 && std::find(vehicles.begin(), vehicles.end(), holder) == vehicles.end())
        {
            vehicles.push_back(holder);
        }
        const uint32_t next = FindLinkedObjectWithFlagInDirection(piece, JAMBLESSRAIL, true);
        if (next == startPiece->id)
        {
            return;
        }
        piece = manager.FindObject(next);
    }
}

void CreateTrailers(GameObjectPtr vehicle)
{
    const String* record =
        vehicle ? vehicle->FindVariableQuiet<String>(TRAILEROBJECTNAME) : nullptr;
    if (!record)
    {
        return;
    }
    // Calling this again replaces the trailers instead of adding to them.
    RemoveTrailers(vehicle);
    const String* folderName = vehicle->FindVariableQuiet<String>(TRAILEROBJECTFOLDER);
    const WString folder = folderName ? NarrowToWide(*folderName) : vehicle->folderName;
    const uint32_t* count = vehicle->FindVariableQuiet<uint32_t>(TRAILERCOUNT);
    const uint32_t trailers = count ? *count : 1;
    // Builds the chain: with vehicle 10 and trailers 11 and 12, TRACTORID is 10 in 11 and 11 in
    // 12, while both are linked to 10.
    uint32_t tractor = vehicle->id;
    for (uint32_t made = 0; made < trailers; ++made)
    {
        GameObjectPtr trailer = AppGameObject::CreateObject(
            NarrowToWide(*record), folder, vehicle->GetVariable<NiPoint3>(TRANSLATION),
            AppGameObject::kDefaultRotation, false, 0, 0, 0);
        // A failed creation ends the loop; the trailers made so far stay.
        if (!trailer)
        {
            return;
        }
        LinkObjects(vehicle, trailer);
        trailer->GetVariable<uint32_t>(TRACTORID) = tractor;
        tractor = trailer->id;
        AppGameObject::ActivateObject(trailer, true);
    }
}

void RemoveTrailers(GameObjectPtr vehicle)
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    // The ids are collected into their own list before the loop, so unlinking inside it does not
    // disturb the iteration.
    for (const uint32_t id : LinkedTrailers(vehicle))
    {
        if (const GameObjectPtr trailer = manager.FindObject(id))
        {
            UnlinkAllObjects(trailer);
            AppGameObject::RemoveObject(id, false, 0, true);
        }
    }
}
