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

// Turns the ground path (at least two points; fewer are left as they are) into track points.
void BuildRailProfile(std::vector<NiPoint3>& points, const RailProfileSettings& settings,
                      const RailGroundHeight& ground);
