#include "engine/main/extradata/NiIntegerExtraData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiIntegerExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiIntegerExtraData)

NiObject* NiIntegerExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiIntegerExtraData(m_iValue);
    CopyFieldsTo(copy, context);
    return copy;
}

void NiIntegerExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    m_iValue = stream.ReadS32();
}

void NiIntegerExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    stream.WriteS32(m_iValue);
}

// Only the values are compared, not the names.
bool NiIntegerExtraData::IsEqual(const NiObject* other) const
{
    const auto* extra = NiDynamicCast<NiIntegerExtraData>(const_cast<NiObject*>(other));
    return extra && extra->m_iValue == m_iValue;
}

void NiIntegerExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiIntegerExtraData"));
    strings.push_back(NiDebugString("m_iValue", m_iValue));
}
