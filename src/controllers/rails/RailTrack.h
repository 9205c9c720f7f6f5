#pragma once
// Rail vehicles on their track: a chain of linked pieces (JAMBLESSRAIL) whose
// axes run from BACKTRANSLATION to FRONTTRANSLATION. A vehicle rests on the
// track with two contact points (FRONTTRANSLATION on FRONTINTERACTOR,
// BACKTRANSLATION on BACKINTERACTOR); forward is the link direction true.
//
// The walks ahead run in loops and end on a piece met twice, so a loop
// without a station, pieces of no length or a damaged link graph cost
// neither stack depth nor an endless walk. Handles are taken by value.

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

// Places the contact points half the STANDSPACE ahead of and behind TRANSLATION,
// unless the vehicle's points already lie around TRANSLATION the way it faces:
// a vehicle loaded or started again where it stood keeps the points it ran
// on, which on a slope or a bend a level straight line would lose.
void InitContactPoints(GameObjectPtr vehicle);
// Moves both contact points the distance forward and the vehicle to their
// midpoint, turned along them. With hold the vehicle stays on its pieces. A
// vehicle that cannot move stands (TARGETANIM stand, MOVETIME 0).
void MoveAlongTrack(GameObjectPtr vehicle, float distance, bool hold);
// Whether no other active vehicle holds a piece within the distance ahead of
// the piece. False at the end of the track; a stale reservation is cleared;
// a track that leads back to a piece already passed is free.
bool IsTrackFreeAhead(GameObjectPtr piece, GameObjectPtr vehicle, float distance, bool direction);
// IsTrackFreeAhead from the front piece over MINDISTANCE (1000 when absent).
bool IsWayAheadFree(GameObjectPtr vehicle, bool direction);
// Starts the trigger objects beside the pieces up to 2000 ahead that the
// vehicle is within TRIGGERDISTANCE of.
void TriggerObjectsAhead(GameObjectPtr vehicle);
// Turns the object to head from the back point to the front point and, with
// pitch, tilts it along them (ROTATION x 0, y the pitch).
void TurnAlongTrack(GameObjectPtr object, const NiPoint3& front, const NiPoint3& back, bool pitch);
// The front piece's front end and the back piece's back end (its front end
// when the vehicle spans two pieces).
bool GetTrackEnds(GameObjectPtr vehicle, NiPoint3& front, NiPoint3& back);
