#include "engine/main/extradata/NiStringExtraData.h"

#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiStringExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiStringExtraData)

void NiStringExtraData::SetValue(const char* value)
{
    m_pString = NiCopyText(value);
}

NiObject* NiStringExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiStringExtraData(GetValue());
    CopyFieldsTo(copy, context);
    return copy;
}

void NiStringExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    m_pString = stream.ReadCString();
}

void NiStringExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    stream.WriteCString(GetValue());
}

bool NiStringExtraData::IsEqual(const NiObject* other) const
{
    const auto* extra = NiDynamicCast<NiStringExtraData>(const_cast<NiObject*>(other));
    return extra && NiSameText(extra->GetValue(), GetValue());
}

void NiStringExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiStringExtraData"));
    strings.push_back(NiDebugString("m_pString", GetValue()));
}
