/*
 * Keeps the claim on a track piece in two places, the holder's id on the piece and the piece's id
 * on the vehicle, so that a release can go straight to the piece. An update frees the old piece
 * before it claims the one under the rear; the reverse order would overwrite the note that leads
 * to the old piece. Releases compare the holder's id, so a vehicle cannot free a piece held by
 * another.
 */
#include "controllers/rails/RailReservation.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

namespace {
constexpr int kReleaseSearchPieces = 25;
}

uint32_t RearPieceId(GameObjectPtr vehicle)
{
    if (!vehicle)
    {
        return 0;
    }
    STDvector<uint32_t> trailers;
    CollectLinkedObjectsWithVariable(vehicle, TRAILER, trailers);
    if (trailers.empty())
    {
        return vehicle->GetVariable<uint32_t>(BACKINTERACTOR);
    }
    const GameObjectPtr last = GAMEOBJECTMANAGER().FindObject(trailers.back());
    return last ? last->GetVariable<uint32_t>(BACKINTERACTOR) : 0;
}

bool ReservePiece(GameObjectPtr piece, GameObjectPtr vehicle)
{
    uint32_t* holder = piece ? piece->FindVariableQuiet<uint32_t>(RAILVEHICLEID) : nullptr;
    if (!holder || !vehicle)
    {
        return false;
    }
    // The note is written before the holder is tested, so it names this piece even when the claim
    // is refused.
    vehicle->GetVariable<uint32_t>(RAILVEHICLEID) = piece->id;
    if (*holder != 0)
    {
        return false;
    }
    *holder = vehicle->id;
    return true;
}

bool ReleasePiece(GameObjectPtr piece, uint32_t vehicleId)
{
    uint32_t* holder = piece ? piece->FindVariableQuiet<uint32_t>(RAILVEHICLEID) : nullptr;
    if (!holder || *holder != vehicleId)
    {
        return false;
    }
    *holder = 0;
    return true;
}

void ReleaseTrackReservation(GameObjectPtr vehicle)
{
    if (!vehicle)
    {
        return;
    }
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const uint32_t* noted = vehicle->FindVariableQuiet<uint32_t>(RAILVEHICLEID);
    if (noted && *noted != 0)
    {
        if (const GameObjectPtr piece = manager.FindObject(*noted))
        {
            ReleasePiece(piece, vehicle->id);
            return;
        }
    }
    // Reached without a note or when the noted piece no longer exists. The step limit also ends
    // the walk on a closed loop.
    GameObjectPtr piece = manager.FindObject(RearPieceId(vehicle));
    for (int step = 0; piece && step < kReleaseSearchPieces; ++step)
    {
        if (ReleasePiece(piece, vehicle->id))
        {
            return;
        }
        const uint32_t previous = FindLinkedObjectWithFlagInDirection(piece, JAMBLESSRAIL, false);
        if (previous == 0)
        {
            return;
        }
        piece = manager.FindObject(previous);
    }
}

void UpdateTrackReservation(GameObjectPtr vehicle)
{
    const uint32_t rear = RearPieceId(vehicle);
    // Without a rear piece the current claim is kept.
    if (rear == 0)
    {
        return;
    }
    ReleaseTrackReservation(vehicle);
    ReservePiece(GAMEOBJECTMANAGER().FindObject(rear), vehicle);
}
