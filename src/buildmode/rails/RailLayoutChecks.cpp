/*
 * Tests a planned track against slope and length limits and decides whether a height drag may
 * start. The functions do not depend on one another and keep no state; only TotalRailTrackLength
 * looks at placed objects.
 */
#include "buildmode/rails/RailLayoutChecks.h"

#include "controllers/rails/RailMeasure.h"
#include "objects/GameObjectManager.h"

#include <cmath>
#include <set>

namespace {

constexpr float kLayoutCheckTiny = 1.0e-6f;
// Single segments may be somewhat steeper than the whole track.
constexpr float kSegmentPitchAllowance = 1.2f;

} // namespace

bool IsRailHeightChangeTooSteep(float startHeight, float endHeight, float previousLength,
                                float maxPitch)
{
    // A length of 1000 at pitch 0.75 allows a difference of up to and including 750.
    return std::fabs(endHeight - startHeight) > previousLength * maxPitch;
}

std::optional<size_t> FindTooSteepRailSegment(const std::vector<NiPoint3>& points, float maxPitch)
{
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        const NiPoint3 d = points[i + 1] - points[i];
        const float rise = std::fabs(d.z);
        const float run = std::sqrt(d.x * d.x + d.y * d.y);
        // At pitch 0.75 the limit is 0.9, so a rise of 95 over 100 is too steep. Coincident points
        // pass, and the first test avoids dividing by zero.
        const bool steep =
            run <= kLayoutCheckTiny ? rise > 0.0f : rise / run > kSegmentPitchAllowance * maxPitch;
        if (steep)
        {
            return i;
        }
    }
    return std::nullopt;
}

float TotalRailTrackLength(float previewLength, uint32_t startObject, uint32_t endObject)
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    std::set<uint32_t> visited;
    std::set<uint32_t> stations;
    float existing = 0.0f;
    if (startObject != 0)
    {
        MeasureTrack(objects.FindObject(startObject), visited, stations, existing);
    }
    float total = previewLength + existing;
    // An end object reached from the start is already in the sum.
    if (endObject != 0 && !visited.contains(endObject))
    {
        total += TrackLengthOfObject(endObject);
    }
    return total;
}

bool CanStartRailDrag(bool endSnapped, std::optional<float> maxPitch)
{
    // A missing pitch allows the drag.
    return !endSnapped && !(maxPitch && *maxPitch == 0.0f);
}
