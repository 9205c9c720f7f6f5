#include "engine/animation/bspline/NiBSplineBasisData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiBSplineBasisData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiBSplineBasisData)

NiObject* NiBSplineBasisData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiBSplineBasisData;
    CopyFieldsTo(copy, context);
    copy->m_kBasis = m_kBasis;
    return copy;
}

void NiBSplineBasisData::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    m_kBasis.SetNumControlPoints(stream.ReadU32());
}

void NiBSplineBasisData::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteU32(m_kBasis.GetNumControlPoints());
}

bool NiBSplineBasisData::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiBSplineBasisData>(const_cast<NiObject*>(other));
    return NiObject::IsEqual(other) && typed && m_kBasis == typed->m_kBasis;
}

void NiBSplineBasisData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiBSplineBasisData"));
}
