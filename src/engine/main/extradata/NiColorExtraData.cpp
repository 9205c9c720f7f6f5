#include "engine/main/extradata/NiColorExtraData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiColorExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiColorExtraData)

NiObject* NiColorExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiColorExtraData(m_kColor);
    CopyFieldsTo(copy, context);
    return copy;
}

void NiColorExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    m_kColor.r = stream.ReadFloat();
    m_kColor.g = stream.ReadFloat();
    m_kColor.b = stream.ReadFloat();
    m_kColor.a = stream.GetFileVersion() >= NiSceneStream::GetVersion(5, 0, 0, 14)
                     ? stream.ReadFloat()
                     : 1.0f;
}

void NiColorExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    m_kColor.SaveBinary(stream);
}

bool NiColorExtraData::IsEqual(const NiObject* other) const
{
    const auto* extra = NiDynamicCast<NiColorExtraData>(const_cast<NiObject*>(other));
    return extra && extra->m_kColor == m_kColor;
}

void NiColorExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiColorExtraData"));
    strings.push_back(NiDebugString("Color", m_kColor));
}
