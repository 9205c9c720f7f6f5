/*
 * Interpolates linearly between neighbouring points, then rotates, scales and translates the
 * result in that order.
 */
#include "graphicobjects/paths/SplinePath.h"

#include <algorithm>

SplinePath::SplinePath(std::vector<NiPoint3> points) : m_kPoints(std::move(points))
{
    m_kRotation.MakeIdentity();
}

NiPoint3 SplinePath::Evaluate(float u) const
{
    if (m_kPoints.empty())
    {
        return NiPoint3(0.0f, 0.0f, 0.0f);
    }
    if (m_kPoints.size() == 1)
    {
        return m_kPoints.front();
    }
    const float at = u * float(m_kPoints.size() - 1);
    // Five points at u = 0.6 give at = 2.4, so segment 2 and t = 0.4. At u = 1 the limit picks
    // segment 3 with t = 1, the last point, instead of reading past the end.
    const size_t segment = std::min(size_t(at), m_kPoints.size() - 2);
    const float t = at - float(segment);
    return m_kPoints[segment] * (1.0f - t) + m_kPoints[segment + 1] * t;
}

NiPoint3 EvaluateSplinePath(const SplinePath& path, float u)
{
    const float clamped = u > 0.0f ? std::min(u, 1.0f) : 0.0f;
    return path.m_kTranslation + (path.m_kRotation * path.Evaluate(clamped)) * path.m_fScale;
}
