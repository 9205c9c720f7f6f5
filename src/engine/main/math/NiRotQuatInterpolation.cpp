// The quaternion helpers of the animation library: exponential, scaling and
// the fast approximate spherical interpolation.
#include "engine/main/math/NiRotQuat.h"

#include <cmath>

namespace {
constexpr float IsqPivot = 0.959066f;
// IsqA and IsqF are the height and slope of the tangent to 1 / sqrt(v) at the pivot, both raised
// by the same small factor. For v = 1 the line gives about 0.9996.
const float IsqA = 1.000311f / std::sqrt(IsqPivot);
const float IsqF = -0.5f * 1.000311f / (IsqPivot * std::sqrt(IsqPivot));

// First-order approximation of 1 / sqrt(v) around the pivot.
float ApproxInverseSqrt(float v)
{
    return IsqA + (v - IsqPivot) * IsqF;
}
} // namespace

NiRotQuat NiRotQuat::Exp(const NiRotQuat& q)
{
    const float a = std::sqrt(q.m_fX * q.m_fX + q.m_fY * q.m_fY + q.m_fZ * q.m_fZ);
    const float s = std::sin(a);
    // Avoids 0 / 0 when the vector part is zero.
    const float f = std::fabs(s) < 0.001f ? 1.0f : s / a;
    return {std::cos(a), q.m_fX * f, q.m_fY * f, q.m_fZ * f};
}

NiRotQuat NiRotQuat::ScaleQuat(float factor, const NiRotQuat& q)
{
    return {q.m_fW * factor, q.m_fX * factor, q.m_fY * factor, q.m_fZ * factor};
}

NiRotQuat NiRotQuat::ScaleQuat(const NiRotQuat& q, float factor)
{
    return ScaleQuat(factor, q);
}

NiRotQuat NiRotQuat::Slerp(float t, const NiRotQuat& p, const NiRotQuat& q)
{
    const float d = Dot(p, q);
    const float base = 1.0f - 0.8227969f * d;
    const float k = base * base * 0.5854922f;
    float adjusted;
    // Adjusts t for the uneven speed along a straight chord. The correction vanishes at 0, 0.5 and
    // 1, so the two mirrored halves meet.
    if (t <= 0.5f)
    {
        adjusted = t * (1.0f + k * (t * (2.0f * t - 3.0f) + 1.0f));
    }
    else
    {
        const float u = 1.0f - t;
        adjusted = 1.0f - u * (1.0f + k * (u * (2.0f * u - 3.0f) + 1.0f));
    }
    // No sign is flipped for a negative d, so a caller wanting the shorter way must negate one end
    // first.
    NiRotQuat result = p + ScaleQuat(adjusted, q - p);
    result.FastNormalize();
    return result;
}

void NiRotQuat::FastNormalize()
{
    const float squared = Dot(*this, *this);
    float scale = ApproxInverseSqrt(squared);
    if (squared <= 0.915212f)
    {
        // The argument is the squared length after the first estimate. For squared = 0.8 the
        // factor goes from about 1.106 to 1.118.
        scale *= ApproxInverseSqrt(scale * scale * squared);
        if (squared <= 0.6521197f)
        {
            scale *= ApproxInverseSqrt(scale * scale * squared);
        }
    }
    *this = ScaleQuat(scale, *this);
}
