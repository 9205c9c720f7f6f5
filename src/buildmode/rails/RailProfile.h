#pragma once
// The vertical profile of a track: the ground path between the start and the
// end of a rail stroke becomes track points whose heights climb and descend on a
// Catmull-Rom curve from the start height to the end height, never below the
// ground, with nearly straight stretches merged into single segments.

#include "engine/main/math/NiPoint3.h"

#include <functional>
#include <optional>
#include <vector>

// A vector of the profile plane: horizontal arc length s and height h.
struct RailProfileVector
{
    float s = 0.0f;
    float h = 0.0f;
};

// The ground height at a point of the plane.
using RailGroundHeight = std::function<float(float x, float y)>;

struct RailProfileSettings
{
    float startHeight = 0.0f;
    float endHeight = 0.0f;
    std::optional<RailProfileVector> endTangent;
    RailProfileVector startTangent{-1.0f, 0.0f};
    float minStepLength = 100.0f;
    // Degrees under which consecutive steps merge into one segment.
    float maxAngle = 1.0f;
    // The longest run of merged steps.
    float maxRun = 10000.0f;
};

RailProfileVector CatmullRom2D(const RailProfileVector& p0, const RailProfileVector& p1,
                               const RailProfileVector& p2, const RailProfileVector& p3, float t);

// The point of the path at the horizontal arc length s, raised to the height h; fits is false
// when the path there lies more than 5 above h (the first point always fits).
NiPoint3 SampleRailPathAtLength(const std::vector<NiPoint3>& path, float s, float h, bool& fits);

// The start tangent of a track continuing the existing segment with the ends back and front:
// pointing back along that segment, from its end nearer to the first point.
RailProfileVector RailStartTangent(const NiPoint3& firstPoint, const NiPoint3& back,
                                   const NiPoint3& front);
// The end tangent of a track ending on a segment: along the segment from its end nearer to the
// last point, whose height becomes the end height.
RailProfileVector RailJoinedEndTangent(const NiPoint3& lastPoint, const NiPoint3& back,
                                       const NiPoint3& front, float& endHeight);

struct RailFreeEnd
{
    float endHeight = 0.0f;
    float startHeight = 0.0f;
    // The track length of the previous layout.
    float previousLength = 0.0f;
    // The height band near the ground and near maxHeight in which the tangent is blended.
    float boundary = 100.0f;
    float maxHeight = 500.0f;
    NiPoint3 beforeLast;
    NiPoint3 last;
};
// The end tangent of a track with a free end: it flattens towards the height limit and follows
// the ground slope as the track comes down to the ground; none between.
std::optional<RailProfileVector> RailFreeEndTangent(const RailFreeEnd& end,
                                                    const RailGroundHeight& ground);

// Turns the ground path (at least two points; fewer are left as they are) into track points.
void BuildRailProfile(std::vector<NiPoint3>& points, const RailProfileSettings& settings,
                      const RailGroundHeight& ground);
