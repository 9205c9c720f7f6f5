#include "engine/main/extradata/NiBooleanExtraData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiBooleanExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiBooleanExtraData)

NiObject* NiBooleanExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiBooleanExtraData(m_bValue);
    CopyFieldsTo(copy, context);
    return copy;
}

void NiBooleanExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    m_bValue = stream.ReadBool();
}

void NiBooleanExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    stream.WriteBool(m_bValue);
}

// Only the values are compared, not the names.
bool NiBooleanExtraData::IsEqual(const NiObject* other) const
{
    const auto* extra = NiDynamicCast<NiBooleanExtraData>(const_cast<NiObject*>(other));
    return extra && extra->m_bValue == m_bValue;
}

void NiBooleanExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiBooleanExtraData"));
    strings.push_back(NiDebugString("m_bValue", m_bValue));
}
