#pragma once
// End pieces and pillars of track segments (JAMBLESSRAIL objects): every end of
// a segment that no other segment joins shows a "railendback" or "railendfront"
// piece of the folder "misc" and, when the segment names a RAILPILLARNAME, a
// pillar of its own folder. The pieces are linked to their segment; the link
// direction tells the end (true: front, false: back).

#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <vector>

// Creates, places or removes the pieces of both ends of a JAMBLESSRAIL segment.
void UpdateRailEndPieces(const GameObjectPtr& segment, bool frontJoined, bool backJoined);
// Puts a piece at the segment's front or back end, turned and pitched with it.
void PlaceRailEndPiece(const GameObjectPtr& segment, const GameObjectPtr& piece, bool front);
// A freshly laid track in order: every back counts as joined, every front but the last.
// The walk stops at the first object that is not a jambless rail.
void RefreshRailEnds(const std::vector<uint32_t>& segments);
// Each end counts as joined when a JAMBLESSRAIL object is linked in that direction.
void RefreshRailEndsByLinks(const GameObjectPtr& segment);
void RefreshRailEndsById(uint32_t id);
// Activates or deactivates the end piece and pillar linked in the direction.
void ShowRailEndPieces(const GameObjectPtr& segment, bool front);
void ShowRailEndPiecesById(uint32_t id, bool front);
void HideRailEndPieces(const GameObjectPtr& segment, bool front);
void HideRailEndPiecesById(uint32_t id, bool front);
// Removes every linked object that has a RAILEND or PILLAR variable.
void RemoveRailEndPieces(const GameObjectPtr& object);
// A segment leaves the park: its pieces go, its links are dropped and the
// segments it was joined to grow pieces where it was.
void DetachRailSegment(const GameObjectPtr& object);
// Hands the front end piece and pillar of one segment to another.
void MoveFrontEndPieces(const GameObjectPtr& from, const GameObjectPtr& to);
void MoveFrontEndPiecesByIndex(const std::vector<uint32_t>& parts, int32_t from, int32_t to);
