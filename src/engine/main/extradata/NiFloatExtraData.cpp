#include "engine/main/extradata/NiFloatExtraData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiFloatExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiFloatExtraData)

NiObject* NiFloatExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiFloatExtraData(m_fValue);
    CopyFieldsTo(copy, context);
    return copy;
}

void NiFloatExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    m_fValue = stream.ReadFloat();
}

void NiFloatExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    stream.WriteFloat(m_fValue);
}

// Only the values are compared, not the names.
bool NiFloatExtraData::IsEqual(const NiObject* other) const
{
    const auto* extra = NiDynamicCast<NiFloatExtraData>(const_cast<NiObject*>(other));
    return extra && extra->m_fValue == m_fValue;
}

void NiFloatExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiFloatExtraData"));
    strings.push_back(NiDebugString("m_fValue", m_fValue));
}
