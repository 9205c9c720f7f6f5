#pragma once
// Stations and homes of rail vehicles: the station beside a track piece, the
// start piece of a home (a station, or a catwalk's jamb), the home a vehicle
// is linked to and the point where a vehicle stops and starts at a station.
// Handles are taken by value; a missing object gives 0 or false.

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

// The piece's first linked JAMB, else its first linked BUILDING; 0 without the piece.
uint32_t StationOfPiece(uint32_t pieceId);
// A station's first linked track piece; for a catwalk the piece of the first
// non-building jamb on the catwalk's fence.
uint32_t StartPieceOfHome(GameObjectPtr home);
// A boat's linked JAMB, a vehicle's linked BUILDING; else 0.
uint32_t HomeIdOfVehicle(GameObjectPtr vehicle);
// The stop and start point on the station's start piece, pushed forward so
// the vehicle's nose stays 60 short of the station's front, and the piece's heading.
bool GetStartPlacement(GameObjectPtr station, GameObjectPtr vehicle, NiPoint3& position,
                       float& heading);
