/*
 * Gathers weighted transforms one at a time and turns the sums into a result on request.
 * Translation, rotation and scale succeed or fail separately, each with its own flag.
 */
#include "engine/animation/blend/NiTransformBlend.h"

void NiTransformBlend::Add(const NiQuatTransform& value, float weight)
{
    if (value.IsTranslateValid())
    {
        m_kTranslate += value.m_kTranslate * weight;
        m_bTranslate = true;
    }
    else
    {
        // With weights 0.6 and 0.4 and only the first translation valid at x = 10, the sum is 6
        // and the total 0.6, so x stays 10.
        m_fTranslateTotal -= weight;
    }
    if (value.IsRotateValid())
    {
        NiRotQuat rotate = value.m_kRotate;
        // The flag skips the comparison for the first rotation, when the sum is still zero.
        if (m_bRotate && NiRotQuat::Dot(rotate, m_kRotate) < 0.0f)
        {
            rotate = -rotate;
        }
        m_kRotate = m_kRotate + rotate * weight;
        m_bRotate = true;
    }
    if (value.IsScaleValid())
    {
        m_fScale += value.m_fScale * weight;
        m_bScale = true;
    }
    else
    {
        m_fScaleTotal -= weight;
    }
}

void NiTransformBlend::AddMissing(float weight)
{
    m_fTranslateTotal -= weight;
    m_fScaleTotal -= weight;
}

bool NiTransformBlend::GetResult(NiQuatTransform& result) const
{
    result = NiQuatTransform();
    if (m_bTranslate)
    {
        result.m_kTranslate =
            m_fTranslateTotal != 0.0f ? m_kTranslate * (1.0f / m_fTranslateTotal) : m_kTranslate;
    }
    if (m_bRotate)
    {
        result.m_kRotate = m_kRotate;
        // Normalising removes the overall weight, so rotations need no total.
        result.m_kRotate.Normalize();
    }
    if (m_bScale)
    {
        result.m_fScale = m_fScaleTotal != 0.0f ? m_fScale / m_fScaleTotal : m_fScale;
    }
    return m_bTranslate || m_bRotate || m_bScale;
}
