#pragma once
// Reservation of track pieces: each vehicle holds at most one piece, the one
// under its rear (the rear of its last trailer), in the piece's RAILVEHICLEID.
// The vehicle notes the piece it last reserved in its own RAILVEHICLEID.

#include "objects/GameObjectPtr.h"

#include <cstdint>

// The BACKINTERACTOR of the vehicle's last linked trailer, else its own; 0
// when that trailer is gone.
uint32_t RearPieceId(GameObjectPtr vehicle);
// True when the piece was free and now names the vehicle; a piece without
// RAILVEHICLEID cannot be reserved.
bool ReservePiece(GameObjectPtr piece, GameObjectPtr vehicle);
// True when the piece was held by the id and is free now.
bool ReleasePiece(GameObjectPtr piece, uint32_t vehicleId);
// Frees the piece the vehicle noted, else the first piece it holds within 25
// pieces behind its rear.
void ReleaseTrackReservation(GameObjectPtr vehicle);
// Moves the reservation to the piece under the rear.
void UpdateTrackReservation(GameObjectPtr vehicle);
