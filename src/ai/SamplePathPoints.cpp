/*
 * Thins a path to the waypoints worth drawing in one walk from start to end, with the first and
 * last waypoint always kept.
 */
#include "ai/SamplePathPoints.h"

#include "platform/pathfinding/PathEngineInterface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
NiPoint3 PathPoint(const iPath& path, uint32_t index)
{
    const cPosition position = path.position(index);
    return NiPoint3(static_cast<float>(position.x), static_cast<float>(position.y), 0.0f);
}

// The turn at b between the legs a-b and b-c, in degrees; 0 when a leg has
// no length.
float TurnDegrees(const NiPoint3& a, const NiPoint3& b, const NiPoint3& c)
{
    const float ux = b.x - a.x;
    const float uy = b.y - a.y;
    const float vx = c.x - b.x;
    const float vy = c.y - b.y;
    const float lengths = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
    if (lengths == 0.0f)
    {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1 for straight legs, and acos would then return
    // NaN. Legs (1, 0) and (0, 1) give cosine 0, a turn of 90 degrees.
    const float cosine = std::clamp((ux * vx + uy * vy) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}
} // namespace

bool SamplePathPoints(const iPath* path, std::vector<NiPoint3>& points, float angle, float length)
{
    points.clear();
    if (!path || path->size() < 2)
    {
        return false;
    }
    const uint32_t count = path->size();
    points.push_back(PathPoint(*path, 0));
    for (uint32_t i = 1; i + 1 < count; ++i)
    {
        const NiPoint3 point = PathPoint(*path, i);
        const NiPoint3 next = PathPoint(*path, i + 1);
        // Measured from the last point kept, so skipped steps add up: on a straight path with
        // waypoints 4 apart, length 10 and a positive angle, the point at 12 is the first one
        // kept.
        const float distance = (point - points.back()).Length();
        if (distance >= length || TurnDegrees(points.back(), point, next) >= angle)
        {
            points.push_back(point);
        }
    }
    points.push_back(PathPoint(*path, count - 1));
    return true;
}
