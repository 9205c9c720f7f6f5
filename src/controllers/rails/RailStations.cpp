/*
 * Answers where a rail vehicle belongs and where it stops by following the links between pieces,
 * stations, fences and vehicles. GetStartPlacement builds on StartPieceOfHome, so a station
 * without a linked track piece has no stopping point.
 */
#include "controllers/rails/RailStations.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>

uint32_t StationOfPiece(uint32_t pieceId)
{
    const GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(pieceId);
    if (!piece)
    {
        return 0;
    }
    const uint32_t jamb = FindLinkedObjectWithFlag(piece, JAMB, 0);
    return jamb != 0 ? jamb : FindLinkedObjectWithFlag(piece, BUILDING, 0);
}

uint32_t StartPieceOfHome(GameObjectPtr home)
{
    if (!home)
    {
        return 0;
    }
    if (!home->GetFlag(CATWALK))
    {
        return FindLinkedObjectWithFlag(home, JAMBLESSRAIL, 0);
    }
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const GameObjectPtr fence = manager.FindObject(FindLinkedObjectWithFlag(home, FENCE, 0));
    if (!fence || !fence->GetFlag(CATWALK))
    {
        return 0;
    }
    STDvector<uint32_t> jambs;
    CollectLinkedObjectsWithVariable(fence, JAMB, jambs);
    for (const uint32_t id : jambs)
    {
        const GameObjectPtr jamb = manager.FindObject(id);
        // The first jamb that is no building decides: when it has no track piece the result is 0
        // and later jambs are not tried.
        if (jamb && !jamb->GetFlag(BUILDING))
        {
            return FindLinkedObjectWithFlag(jamb, JAMBLESSRAIL, 0);
        }
    }
    return 0;
}

uint32_t HomeIdOfVehicle(GameObjectPtr vehicle)
{
    if (!vehicle)
    {
        return 0;
    }
    // BOAT is tested first, so an object with both flags looks for a JAMB and not for a BUILDING.
    if (vehicle->GetFlag(BOAT))
    {
        return FindLinkedObjectWithFlag(vehicle, JAMB, 0);
    }
    return vehicle->GetFlag(VEHICLE) ? FindLinkedObjectWithFlag(vehicle, BUILDING, 0) : 0;
}

bool GetStartPlacement(GameObjectPtr station, GameObjectPtr vehicle, NiPoint3& position,
                       float& heading)
{
    if (!station || !vehicle)
    {
        return false;
    }
    const GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(StartPieceOfHome(station));
    if (!piece)
    {
        return false;
    }
    NiPoint3 axis = piece->GetVariable<NiPoint3>(FRONTTRANSLATION) -
                    piece->GetVariable<NiPoint3>(BACKTRANSLATION);
    axis.Unitize();
    // DIMENSION.x counts as half a length: with 500 for the station and 200 for the vehicle the
    // point lies 500 - 260 = 240 ahead of the piece's TRANSLATION, which puts the nose at 440. A
    // vehicle too long for the station gets 0 and stops at the TRANSLATION itself.
    const float ahead = std::max(station->GetVariable<NiPoint3>(DIMENSION).x -
                                     (vehicle->GetVariable<NiPoint3>(DIMENSION).x + 60.0f),
                                 0.0f);
    position = piece->GetVariable<NiPoint3>(TRANSLATION) + axis * ahead;
    heading = piece->GetVariable<NiPoint3>(ROTATION).z;
    return true;
}
