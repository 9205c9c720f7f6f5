/*
 * Turns a time into a curve parameter and evaluates one channel of the shared control points.
 * GetControlPointCount is the gate for the rest: a zero count means no usable curve, so
 * EvaluateChannel refuses and the allocated size is zero. Concrete classes call ParameterAt first
 * and pass its result to EvaluateChannel for each of their channels.
 */
#include "engine/animation/bspline/NiBSplineInterpolator.h"

#include "engine/animation/interp/NiKeyDataField.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiBSplineInterpolator::Fields()
{
    return std::tuple{
        NiField(&Self::m_fStartTime, "m_fStartTime"),
        NiField(&Self::m_fEndTime, "m_fEndTime"),
        NiKeyDataField(&Self::m_spData),
        NiPerCloneKeyDataField(&Self::m_spBasisData),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiBSplineInterpolator, NiInterpolator);

// The pointer tests come before the basis is fetched, so a non-zero count also proves that data
// and basis exist; EvaluateChannel relies on this.
uint32_t NiBSplineInterpolator::GetControlPointCount(uint16_t channel) const
{
    if (channel >= GetChannelCount() || !m_spData || !m_spBasisData ||
        GetControlHandle(channel) == InvalidHandle)
    {
        return 0;
    }
    const NiBSplineBasis& basis = m_spBasisData->GetDegree3Basis();
    return m_spData->HasChannel(GetControlHandle(channel), GetDimension(channel), basis,
                                UsesCompactControlPoints())
               ? basis.GetNumControlPoints()
               : 0;
}

uint16_t NiBSplineInterpolator::GetDegree(uint16_t channel) const
{
    return channel < GetChannelCount() ? NiBSplineBasis::Degree : 0;
}

// In bytes: a four-float channel with 10 control points takes 4 * 10 * 4 = 160, or 80 in compact
// form.
uint32_t NiBSplineInterpolator::GetAllocatedSize(uint16_t channel) const
{
    const uint32_t elementSize = UsesCompactControlPoints() ? 2 : 4;
    return GetDimension(channel) * GetControlPointCount(channel) * elementSize;
}

void NiBSplineInterpolator::GetActiveTimeRange(float& begin, float& end) const
{
    // Holds while both times keep their defaults; without it the caller would get a range that
    // begins at FLT_MAX and ends at -FLT_MAX.
    if (m_fStartTime == FLT_MAX && m_fEndTime == -FLT_MAX)
    {
        begin = 0.0f;
        end = 0.0f;
        return;
    }
    begin = m_fStartTime;
    end = m_fEndTime;
}

NiRefPtr<NiInterpolator> NiBSplineInterpolator::GetSequenceInterpolator(float, float)
{
    return nullptr;
}

float NiBSplineInterpolator::ParameterAt(float time) const
{
    // With a range of 2 to 6, time 3 gives 1 / 4 = 0.25, and time 7 gives 1.25, cut to 1.
    const float span = m_fEndTime - m_fStartTime;
    if (span == 0.0f)
    {
        return 0.0f;
    }
    const float u = (time - m_fStartTime) / span;
    // Outside [0, 1] the spans would reach control points before the first
    // or after the last; a parameter that is not a number starts the curve.
    if (!(u > 0.0f))
    {
        return 0.0f;
    }
    return u < 1.0f ? u : 1.0f;
}

bool NiBSplineInterpolator::EvaluateChannel(float u, uint16_t channel, float* out) const
{
    if (GetControlPointCount(channel) == 0)
    {
        return false;
    }
    return m_spData->GetValue(u, out, GetDimension(channel), m_spBasisData->GetDegree3Basis(),
                              GetControlHandle(channel));
}
