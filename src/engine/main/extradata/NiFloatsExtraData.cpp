#include "engine/main/extradata/NiFloatsExtraData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiFloatsExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiFloatsExtraData)

void NiFloatsExtraData::SetArray(uint32_t count, const float* values)
{
    if (count > 0 && values)
    {
        m_kValues.assign(values, values + count);
    }
    else
    {
        m_kValues.clear();
    }
}

bool NiFloatsExtraData::SetValue(uint32_t index, float value)
{
    if (index >= GetSize())
    {
        return false;
    }
    m_kValues[index] = value;
    return true;
}

NiObject* NiFloatsExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiFloatsExtraData;
    CopyFieldsTo(copy, context);
    copy->m_kValues = m_kValues;
    return copy;
}

void NiFloatsExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    const uint32_t count = stream.ReadU32();
    // Grows as values arrive, so a count from a damaged file reserves
    // nothing absurd.
    m_kValues.clear();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        m_kValues.push_back(stream.ReadFloat());
    }
    if (stream.IsDamaged())
    {
        m_kValues.clear();
    }
}

void NiFloatsExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    stream.WriteU32(GetSize());
    for (float value : m_kValues)
    {
        stream.WriteFloat(value);
    }
}

bool NiFloatsExtraData::IsEqual(const NiObject* other) const
{
    const auto* extra = NiDynamicCast<NiFloatsExtraData>(const_cast<NiObject*>(other));
    return extra && extra->m_kValues == m_kValues;
}

void NiFloatsExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiFloatsExtraData"));
    strings.push_back(NiDebugString("m_uiSize", GetSize()));
    for (uint32_t i = 0; i < GetSize(); ++i)
    {
        strings.push_back(NiDebugString(NiDebugFormat("m_pfValue[%u]", i).c_str(), m_kValues[i]));
    }
}
