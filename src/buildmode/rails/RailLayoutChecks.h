#pragma once
// The checks of a track preview: the height change its length allows, the
// steepness of its segments, the length of the joined track, and whether the
// end of the track may be dragged up or down.

#include "engine/main/math/NiPoint3.h"

#include <cstdint>
#include <optional>
#include <vector>

// Refusal codes of a track layout, shown by the trade-shop info screen.
enum RailRefusal : int32_t
{
    kRailTooLong = 7,
    kRailTooSteep = 8,
    kRailTooSharp = 9,
};

// The highest rise per horizontal length of a track when its tool gives none.
constexpr float kDefaultMaxRailPitch = 0.75f;

// Whether the end height differs from the start height by more than the track length of the
// previous layout allows at the pitch.
bool IsRailHeightChangeTooSteep(float startHeight, float endHeight, float previousLength,
                                float maxPitch);
// The first pair of consecutive points that rises faster than 1.2 times the pitch; a rise over
// no horizontal distance is infinitely steep. Empty when none does.
std::optional<size_t> FindTooSteepRailSegment(const std::vector<NiPoint3>& points, float maxPitch);
// The preview's length plus the existing track it starts from and, when not the same, the
// track it ends on; each counts once.
float TotalRailTrackLength(float previewLength, uint32_t startObject, uint32_t endObject);
// A height drag needs a free end and a tool pitch other than 0.
bool CanStartRailDrag(bool endSnapped, std::optional<float> maxPitch);
