/*
 * Turns points and directions into angles, wraps angles to one turn, and offsets, intersects and
 * rotates points. PitchAfterRoll relies on SafeAtan2, and AngleBetweenPoints2D and MidAngle share
 * WrapToCircle. RotateOffsetAboutZ also stores its result in a file-level variable, so its calls
 * write shared state.
 */
#include "engine/main/math/MathHelpers.h"

#include "engine/main/math/NiMath.h"

#include <cmath>

namespace {
// The last result of RotateOffsetAboutZ, kept as the shared code always has.
NiPoint3 g_kLastRotatedOffset;

// Moves one turn per pass, so the angle must be finite and should lie near the range.
float WrapToCircle(float angle)
{
    while (angle >= NI_TWO_PI)
    {
        angle -= NI_TWO_PI;
    }
    while (angle < 0.0f)
    {
        angle += NI_TWO_PI;
    }
    return angle;
}
} // namespace

float SafeAtan2(float x, float y)
{
    if (x > -1e-4f && x < 1e-4f)
    {
        if (y == 0.0f)
        {
            return 0.0f;
        }
        return y > 0.0f ? -NI_HALF_PI : NI_HALF_PI;
    }
    // NiQuickAtan2 reaches 7pi/4, so this runs from -7pi/4 to just under pi/4; x = 1, y = 1 gives
    // -pi/4.
    return -NiQuickAtan2(y, x);
}

float AngleBetweenPoints2D(const NiPoint3& a, const NiPoint3& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    float nx = 0.0f;
    float ny = 0.0f;
    if (length > 1e-6f)
    {
        nx = dx / length;
        ny = dy / length;
    }
    // With its arguments swapped, atan2 measures from the y axis, so the final angle grows
    // clockwise: an offset along +x gives 0, one along +y gives 3pi/2. Coincident points also give
    // 3pi/2.
    const auto angle =
        static_cast<float>(std::atan2(static_cast<double>(nx), static_cast<double>(ny))) -
        NI_HALF_PI;
    return WrapToCircle(angle);
}

float MidAngle(float a, float b)
{
    const float middle = (a + b) * 0.5f;
    if (std::fabs(a - b) <= NI_PI)
    {
        return middle;
    }
    // The plain mean lies on the longer arc here, half a turn off: 0.2 and 6.0 have mean 3.1, and
    // the result is 6.24.
    return WrapToCircle(middle + NI_PI);
}

float PitchAfterRoll(const NiPoint3& p, float roll)
{
    const NiPoint3 up(0.0f, 0.0f, 1.0f);
    // For a unit p this is the part of up perpendicular to p; a vertical p makes it zero.
    const NiPoint3 w(-p.x * p.z, -p.y * p.z, p.x * p.x + p.y * p.y);
    const float l = SafeAtan2(w.x, w.y);
    NiRotMatrix rotation;
    rotation.SetRotationAxisAngle(roll - l, p.x, p.y, p.z);
    NiPoint3 v = NiRotMatrix::PointTimesMatrix(w, rotation);
    v.Unitize();
    // acos(-c) - pi/2 equals asin(c), so this is the elevation of v above the x-y plane.
    return std::acos(-(up * v)) - NI_HALF_PI;
}

void RotateOffsetAboutZ(const NiPoint3& base, NiPoint3& out, float angle, const NiPoint3& offset)
{
    NiRotMatrix rotation;
    rotation.SetRotationZ(angle);
    // The sum is complete before it is assigned, so out may be the same object as base or offset.
    out = base + rotation.TransformPoint(offset);
    g_kLastRotatedOffset = out;
}

bool RayPlaneIntersection(const NiPoint3& direction, const NiPlaneEq& plane, NiPoint3& out,
                          const NiPoint3& origin)
{
    const float denominator = plane.m_kNormal * direction;
    if (denominator == 0.0f)
    {
        return false;
    }
    // Solves normal . (origin + t direction) = constant. For the plane z = 5, origin z = 1 and
    // direction z = 2, t is 2.
    const float t = (plane.m_fConstant - plane.m_kNormal * origin) / denominator;
    out = origin + direction * t;
    return true;
}

void QuaternionToRotationMatrix(const float q[4], NiRotMatrix& out)
{
    const float w = q[0];
    const float x = q[1];
    const float y = q[2];
    const float z = q[3];
    out =
        NiRotMatrix(1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y - w * z), 2.0f * (x * z + w * y),
                    2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z - w * x),
                    2.0f * (x * z - w * y), 2.0f * (y * z + w * x), 1.0f - 2.0f * (x * x + y * y));
}

int ScaleToIndex(int count, float x)
{
    // The cast truncates, so adding 0.5 rounds to nearest for x in 0 to 1. With count 4, x = 0.5
    // gives 2, and x = 0.9 gives 4, which becomes 3.
    const int index = static_cast<int>(x * static_cast<float>(count) + 0.5f);
    return index == count ? count - 1 : index;
}

float WrapAngleTwoPi(float angle)
{
    // The angles of a step lie within a turn of the range: one subtraction or
    // addition gives what fmod gives (the subtraction is exact there), at a
    // fraction of its cost. -2 pi itself, where fmod gives -0, takes the long way.
    if (angle >= 0.0f && angle < NI_TWO_PI)
    {
        return angle;
    }
    if (angle >= NI_TWO_PI && angle < 2.0f * NI_TWO_PI)
    {
        return angle - NI_TWO_PI;
    }
    if (angle < 0.0f && angle > -NI_TWO_PI)
    {
        const float wrapped = angle + NI_TWO_PI;
        // Adding a turn to a tiny negative angle such as -1e-9 rounds to 2 pi itself, which is
        // outside the range.
        return wrapped >= NI_TWO_PI ? 0.0f : wrapped;
    }
    if (!std::isfinite(angle))
    {
        return 0.0f;
    }
    // fmod keeps the sign of the angle, so a negative remainder still needs a turn added.
    float wrapped = std::fmod(angle, NI_TWO_PI);
    if (wrapped < 0.0f)
    {
        wrapped += NI_TWO_PI;
    }
    return wrapped >= NI_TWO_PI ? 0.0f : wrapped;
}
