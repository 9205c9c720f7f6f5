#include "engine/main/extradata/NiSwitchStringExtraData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiSwitchStringExtraData, NiStringsExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiSwitchStringExtraData)

NiObject* NiSwitchStringExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiSwitchStringExtraData;
    CopyFieldsTo(copy, context);
    // An index that names no entry is not carried over.
    copy->m_iIndex = m_iIndex >= 0 && static_cast<uint32_t>(m_iIndex) < GetSize() ? m_iIndex : -1;
    return copy;
}

void NiSwitchStringExtraData::LoadBinary(NiSceneStream& stream)
{
    NiStringsExtraData::LoadBinary(stream);
    m_iIndex = stream.ReadS32();
}

void NiSwitchStringExtraData::SaveBinary(NiSceneStream& stream)
{
    NiStringsExtraData::SaveBinary(stream);
    stream.WriteS32(m_iIndex);
}

bool NiSwitchStringExtraData::IsEqual(const NiObject* other) const
{
    const auto* extra = NiDynamicCast<NiSwitchStringExtraData>(const_cast<NiObject*>(other));
    return extra && extra->m_iIndex == m_iIndex && NiStringsExtraData::IsEqual(other);
}

void NiSwitchStringExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiStringsExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiSwitchStringExtraData"));
    strings.push_back(NiDebugString("m_iIndex", m_iIndex));
}
