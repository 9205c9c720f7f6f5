#include "engine/animation/bspline/NiBSplineData.h"

#include "engine/animation/bspline/NiBSplineBasis.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiBSplineData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiBSplineData)

bool NiBSplineData::HasChannel(uint32_t handle, uint32_t dimension, const NiBSplineBasis& basis,
                               bool compact) const
{
    const uint64_t size = compact ? m_asCompactControlPoints.size() : m_afControlPoints.size();
    return basis.IsUsable() && dimension != 0 &&
           uint64_t(handle) + uint64_t(basis.GetNumControlPoints()) * dimension <= size;
}

template <class Element, class Decode>
bool NiBSplineData::Evaluate(const std::vector<Element>& points, float u, float* out,
                             uint32_t dimension, NiBSplineBasis& basis, uint32_t handle,
                             Decode decode) const
{
    if (!HasChannel(handle, dimension, basis, sizeof(Element) != sizeof(float)))
    {
        return false;
    }
    int32_t first = 0;
    int32_t last = 0;
    basis.Compute(u, first, last);
    const Element* point = points.data() + handle + size_t(first) * dimension;
    for (uint32_t k = 0; k < dimension; ++k)
    {
        out[k] = basis.GetValue(0) * decode(point[k]);
    }
    for (uint32_t j = 1; j < 4; ++j)
    {
        point += dimension;
        for (uint32_t k = 0; k < dimension; ++k)
        {
            out[k] += basis.GetValue(j) * decode(point[k]);
        }
    }
    return true;
}

bool NiBSplineData::GetValue(float u, float* out, uint32_t dimension, NiBSplineBasis& basis,
                             uint32_t handle) const
{
    return Evaluate(m_afControlPoints, u, out, dimension, basis, handle,
                    [](float value) { return value; });
}

bool NiBSplineData::GetCompactValue(float u, float* out, uint32_t dimension, NiBSplineBasis& basis,
                                    uint32_t handle, float offset, float halfRange) const
{
    return Evaluate(m_asCompactControlPoints, u, out, dimension, basis, handle,
                    [offset, halfRange](int16_t value) {
                        return offset + halfRange * float(value) / 32767.0f;
                    });
}

NiObject* NiBSplineData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiBSplineData;
    CopyFieldsTo(copy, context);
    copy->m_afControlPoints = m_afControlPoints;
    copy->m_asCompactControlPoints = m_asCompactControlPoints;
    return copy;
}

void NiBSplineData::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    // The arrays grow as values arrive, so a damaged count allocates
    // nothing beyond what the file holds.
    m_afControlPoints.clear();
    const uint32_t count = stream.ReadU32();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        m_afControlPoints.push_back(stream.ReadFloat());
    }
    m_asCompactControlPoints.clear();
    const uint32_t compactCount = stream.ReadU32();
    for (uint32_t i = 0; i < compactCount && !stream.IsDamaged(); ++i)
    {
        m_asCompactControlPoints.push_back(static_cast<int16_t>(stream.ReadU16()));
    }
}

void NiBSplineData::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteU32(GetControlPointCount());
    for (float value : m_afControlPoints)
    {
        stream.WriteFloat(value);
    }
    stream.WriteU32(GetCompactControlPointCount());
    for (int16_t value : m_asCompactControlPoints)
    {
        stream.WriteU16(static_cast<uint16_t>(value));
    }
}

bool NiBSplineData::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiBSplineData>(const_cast<NiObject*>(other));
    return NiObject::IsEqual(other) && typed &&
           GetControlPointCount() == typed->GetControlPointCount() &&
           GetCompactControlPointCount() == typed->GetCompactControlPointCount();
}

void NiBSplineData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiBSplineData"));
    strings.push_back(NiDebugString("m_uiControlPointCount", GetControlPointCount()));
    strings.push_back(NiDebugString("m_uiCompactControlPointCount", GetCompactControlPointCount()));
}
