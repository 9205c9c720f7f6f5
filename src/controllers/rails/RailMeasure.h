#pragma once
// Measuring rail tracks for the stations, the vehicle screens and the build
// tools: the length of a track and the stations along it, where a track ends,
// the length the running vehicles need, and the ride's recorded maxima
// (reset along a track; the rest in MountedMaxima.h).
// Every walk counts each piece once, so a damaged link graph ends it.

#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <set>
#include <vector>

// Sums the lengths of the pieces from the start piece forward, and backward
// from it as well when the forward walk reaches an open end; collects the
// pieces and the stations beside them.
void MeasureTrack(GameObjectPtr startPiece, std::set<uint32_t>& pieces,
                  std::set<uint32_t>& stations, float& length);
// The last piece before the track ends in the direction (the start piece when
// nothing follows it); 0 when the track closes into a loop, meets a station
// piece or runs past 1000 pieces.
uint32_t FindTrackGap(GameObjectPtr startPiece, bool direction);
// Three times the train's length with its trailers, at least 1500.
float TrainSpacing(GameObjectPtr vehicle);
// The running vehicles of the stations and the extra ones, times the spacing
// of the first running vehicle.
float RequiredTrackLength(const std::set<uint32_t>& stations, int32_t extraVehicles);
// Whether the station's track is longer than its running vehicles and the
// extra ones need; true for a station that is no building or has no track.
bool IsTrackLongEnough(GameObjectPtr station, int32_t extraVehicles, float& required);
// Whether the track still suffices when the vehicles switch from the first
// open flags to the second ones.
bool CanOpenVehicles(GameObjectPtr station, const std::vector<bool>& openBefore,
                     const std::vector<bool>& openAfter, const std::vector<uint32_t>& vehicleIds);
// The length of the track that a piece, a station or another object is on; 0
// when nothing is found.
float TrackLengthOfObject(uint32_t id);
float TrackLengthFromPiece(uint32_t pieceId);
// Clears the recorded maxima of every station along the piece's track.
void ResetTrackMaxima(GameObjectPtr piece);
