/*
 * Samples an interpolator at a time and turns its transform into a placed position and a set of
 * angles. The constructor samples the end and then the start, so a new path rests at time 0 with
 * both ends cached. Later SetTime calls move only the current time, position and angles.
 */
#include "graphicobjects/paths/PathInterpolator.h"

#include "engine/animation/bspline/NiBSplineCompTransformInterpolator.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/math/MathHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

NiInterpolatorPtr PathInterpolator::CloneUsable(NiInterpolator* interpolator)
{
    if (!NiDynamicCast<NiBSplineCompTransformInterpolator>(interpolator) &&
        !NiDynamicCast<NiTransformInterpolator>(interpolator))
    {
        return nullptr;
    }
    return static_cast<NiInterpolator*>(interpolator->Clone());
}

PathInterpolator::PathInterpolator(NiInterpolator* interpolator, float length,
                                   const NiRotMatrix& baseRotation, const NiPoint3& offset)
{
    m_kBaseRotation.MakeZero();
    if (!interpolator)
    {
        return;
    }
    m_spInterpolator = CloneUsable(interpolator);
    m_kBaseRotation = baseRotation;
    m_kOffset = offset;
    m_fLength = length;
    m_bValid = true;
    // The end is sampled first because m_fTime starts at 0: a leading SetTime(0) would return
    // early as unchanged. With length 2 the time goes 0, 2, 0, and both calls evaluate.
    SetTime(length);
    m_kEndPosition = m_kPosition;
    m_kEndAngles = m_kAngles;
    SetTime(0.0f);
    m_kStartPosition = m_kPosition;
    m_kStartAngles = m_kAngles;
}

PathInterpolator::PathInterpolator(const PathInterpolator& other)
    : PathInterpolatorLink(), m_spInterpolator(CloneUsable(other.m_spInterpolator)),
      m_bValid(other.m_bValid), m_kBaseRotation(other.m_kBaseRotation), m_kOffset(other.m_kOffset),
      m_kStartPosition(other.m_kStartPosition), m_kStartAngles(other.m_kStartAngles),
      m_kEndPosition(other.m_kEndPosition), m_kEndAngles(other.m_kEndAngles),
      m_fLength(other.m_fLength), m_kPosition(other.m_kPosition), m_kAngles(other.m_kAngles),
      m_fTime(other.m_fTime)
{
}

void PathInterpolator::SetTime(float time)
{
    if (!m_spInterpolator || time == m_fTime)
    {
        return;
    }
    m_fTime = std::clamp(time, 0.0f, m_fLength);
    NiQuatTransform value;
    if (!m_spInterpolator->Update(m_fTime, nullptr, value))
    {
        return;
    }
    // The base rotation and offset apply to the position only; the angles below come from the
    // interpolator's own rotation.
    m_kPosition = m_kBaseRotation * value.m_kTranslate + m_kOffset;
    if (!value.IsRotateValid())
    {
        return;
    }
    const float q[4] = {value.m_kRotate.m_fW, value.m_kRotate.m_fX, value.m_kRotate.m_fY,
                        value.m_kRotate.m_fZ};
    NiRotMatrix m;
    QuaternionToRotationMatrix(q, m);
    // Rounding can push the entry slightly past 1, where asin would give NaN.
    const float y = std::asin(std::clamp(m.GetEntry(2, 0), -1.0f, 1.0f));
    if (std::fabs(y) < std::numbers::pi_v<float> / 2.0f)
    {
        m_kAngles = NiPoint3(-std::atan2(m.GetEntry(2, 1), m.GetEntry(2, 2)), y,
                             -std::atan2(m.GetEntry(1, 0), m.GetEntry(0, 0)));
    }
    else
    {
        // At a quarter turn about y the other two angles can't be told apart, so both are set to
        // 0.
        m_kAngles = NiPoint3(0.0f, y, 0.0f);
    }
}
