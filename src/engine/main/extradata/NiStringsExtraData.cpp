#include "engine/main/extradata/NiStringsExtraData.h"

#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiStringsExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiStringsExtraData)

void NiStringsExtraData::SetArray(uint32_t count, const char* const* values)
{
    m_kStrings.clear();
    for (uint32_t i = 0; values && i < count; ++i)
    {
        m_kStrings.push_back(NiCopyText(values[i]));
    }
}

NiObject* NiStringsExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiStringsExtraData;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiStringsExtraData::CopyFieldsTo(NiStringsExtraData* destination,
                                      NiCloneContext& context) const
{
    NiExtraData::CopyFieldsTo(destination, context);
    destination->m_kStrings.clear();
    for (const auto& text : m_kStrings)
    {
        destination->m_kStrings.push_back(NiCopyText(text.get()));
    }
}

void NiStringsExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    const uint32_t count = stream.ReadU32();
    m_kStrings.clear();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        m_kStrings.push_back(stream.ReadCString());
    }
}

void NiStringsExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    stream.WriteU32(GetSize());
    for (const auto& text : m_kStrings)
    {
        stream.WriteCString(text.get());
    }
}

bool NiStringsExtraData::IsEqual(const NiObject* other) const
{
    const auto* extra = NiDynamicCast<NiStringsExtraData>(const_cast<NiObject*>(other));
    if (!extra || extra->GetSize() != GetSize())
    {
        return false;
    }
    for (uint32_t i = 0; i < GetSize(); ++i)
    {
        if (!NiSameText(GetValue(i), extra->GetValue(i)))
        {
            return false;
        }
    }
    return true;
}

void NiStringsExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiStringsExtraData"));
    strings.push_back(NiDebugString("m_uiSize", GetSize()));
    for (uint32_t i = 0; i < GetSize(); ++i)
    {
        strings.push_back(NiDebugString(NiDebugFormat("m_ppcValue[%u]", i).c_str(), GetValue(i)));
    }
}
