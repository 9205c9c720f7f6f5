#include "engine/animation/text/NiTextKeyExtraData.h"

#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiTextKeyExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiTextKeyExtraData)

NiObject* NiTextKeyExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiTextKeyExtraData(m_kKeys);
    CopyFieldsTo(copy, context);
    return copy;
}

void NiTextKeyExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    const uint32_t count = stream.ReadU32();
    // The keys grow as they arrive, so a damaged count allocates nothing
    // beyond what the file holds.
    std::vector<NiTextKey> keys;
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        NiTextKey key;
        key.SetTime(stream.ReadFloat());
        key.SetText(stream.ReadCString());
        keys.push_back(std::move(key));
    }
    if (!stream.IsDamaged())
    {
        m_kKeys = std::move(keys);
    }
}

void NiTextKeyExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    stream.WriteU32(GetNumKeys());
    for (const NiTextKey& key : m_kKeys)
    {
        stream.WriteFloat(key.GetTime());
        stream.WriteCString(key.GetText());
    }
}

bool NiTextKeyExtraData::IsEqual(const NiObject* other) const
{
    // The keys alone decide: the name is not compared (unnamed keys are the
    // common case and would never equal themselves).
    const auto* keys = NiDynamicCast<NiTextKeyExtraData>(const_cast<NiObject*>(other));
    if (!NiObject::IsEqual(other) || !keys || keys->m_kKeys.size() != m_kKeys.size())
    {
        return false;
    }
    for (size_t i = 0; i < m_kKeys.size(); ++i)
    {
        if (m_kKeys[i].GetTime() != keys->m_kKeys[i].GetTime() ||
            !NiSameText(m_kKeys[i].GetText(), keys->m_kKeys[i].GetText()))
        {
            return false;
        }
    }
    return true;
}

void NiTextKeyExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiTextKeyExtraData"));
    strings.push_back(NiDebugString("m_uiNumKeys", GetNumKeys()));
    for (const NiTextKey& key : m_kKeys)
    {
        const std::string time = NiDebugFormat("%s = %g", "Time", double(key.GetTime()));
        const std::string text =
            NiDebugFormat("%s = %s", "Text", key.GetText() ? key.GetText() : "NULL");
        strings.push_back(
            NiDebugString("TextKey", NiDebugFormat("%s : %s", time.c_str(), text.c_str()).c_str()));
    }
}
