#pragma once
// A rail station's vehicles: sending one out onto the start piece, taking one
// back out of the world, whether riders sit in one, which vehicles hold
// pieces of a track, and the trailers that follow a vehicle.

#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <vector>

// Places the vehicle at the station's start point and activates it with its
// trailers, parked; false while it is out, still linked to a station, the
// previous vehicle has not left or another active vehicle holds the start piece.
bool LaunchVehicle(GameObjectPtr station, GameObjectPtr vehicle, GameObjectPtr startPiece);
// Frees its piece, removes its trailers, unlinks it from the station and
// deactivates it at the station's place.
void ReturnVehicleToHome(GameObjectPtr station, GameObjectPtr vehicle);
// Riders on its mount nodes or those of its trailers, else an interacting subordinate.
bool IsVehicleOccupied(GameObjectPtr vehicle);
// The vehicles holding pieces from the start piece forward, once each; at
// most 5000 pieces, and once round a loop.
void CollectReservingVehicles(GameObjectPtr startPiece, std::vector<uint32_t>& vehicles);
// TRAILERCOUNT (1 when absent) objects of TRAILEROBJECTNAME, each following
// the one before it; nothing without the name.
void CreateTrailers(GameObjectPtr vehicle);
void RemoveTrailers(GameObjectPtr vehicle);
