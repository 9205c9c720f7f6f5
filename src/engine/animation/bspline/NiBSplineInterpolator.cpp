#include "engine/animation/bspline/NiBSplineInterpolator.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiBSplineInterpolator, NiInterpolator);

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

uint32_t NiBSplineInterpolator::GetAllocatedSize(uint16_t channel) const
{
    const uint32_t elementSize = UsesCompactControlPoints() ? 2 : 4;
    return GetDimension(channel) * GetControlPointCount(channel) * elementSize;
}

void NiBSplineInterpolator::GetActiveTimeRange(float& begin, float& end) const
{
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

void NiBSplineInterpolator::CopyBSplineFieldsTo(NiBSplineInterpolator* copy,
                                                NiCloneContext& context) const
{
    CopyFieldsTo(copy, context);
    copy->m_fStartTime = m_fStartTime;
    copy->m_fEndTime = m_fEndTime;
    copy->m_spData = m_spData;
    if (m_spBasisData)
    {
        copy->m_spBasisData =
            static_cast<NiBSplineBasisData*>(m_spBasisData->CreateSharedCopy(context));
    }
}

void NiBSplineInterpolator::LoadBinary(NiSceneStream& stream)
{
    NiInterpolator::LoadBinary(stream);
    m_fStartTime = stream.ReadFloat();
    m_fEndTime = stream.ReadFloat();
    m_spData = stream.ReadLinkNowAs<NiBSplineData>();
    m_spBasisData = stream.ReadLinkNowAs<NiBSplineBasisData>();
}

void NiBSplineInterpolator::SaveBinary(NiSceneStream& stream)
{
    NiInterpolator::SaveBinary(stream);
    stream.WriteFloat(m_fStartTime);
    stream.WriteFloat(m_fEndTime);
    stream.WriteLinkId(m_spData);
    stream.WriteLinkId(m_spBasisData);
}

bool NiBSplineInterpolator::RegisterForStream(NiSceneStream& stream)
{
    if (!NiInterpolator::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spData)
    {
        m_spData->RegisterForStream(stream);
    }
    if (m_spBasisData)
    {
        m_spBasisData->RegisterForStream(stream);
    }
    return true;
}

bool NiBSplineInterpolator::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiBSplineInterpolator>(const_cast<NiObject*>(other));
    return NiInterpolator::IsEqual(other) && typed && m_fStartTime == typed->m_fStartTime &&
           m_fEndTime == typed->m_fEndTime && SameOrBothAbsent(m_spData, typed->m_spData) &&
           SameOrBothAbsent(m_spBasisData, typed->m_spBasisData);
}

void NiBSplineInterpolator::GetDebugStrings(NiDebugStrings& strings) const
{
    NiInterpolator::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiBSplineInterpolator"));
    strings.push_back(NiDebugString("m_fStartTime", m_fStartTime));
    strings.push_back(NiDebugString("m_fEndTime", m_fEndTime));
    if (m_spData)
    {
        m_spData->GetDebugStrings(strings);
    }
    if (m_spBasisData)
    {
        m_spBasisData->GetDebugStrings(strings);
    }
}
