#include "engine/main/extradata/NiIntegersExtraData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiIntegersExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiIntegersExtraData)

void NiIntegersExtraData::SetArray(uint32_t count, const int32_t* values)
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

bool NiIntegersExtraData::SetValue(uint32_t index, int32_t value)
{
    if (index >= GetSize())
    {
        return false;
    }
    m_kValues[index] = value;
    return true;
}

NiObject* NiIntegersExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiIntegersExtraData;
    CopyFieldsTo(copy, context);
    copy->m_kValues = m_kValues;
    return copy;
}

void NiIntegersExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    const uint32_t count = stream.ReadU32();
    // Grows as values arrive, so a count from a damaged file reserves
    // nothing absurd.
    m_kValues.clear();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        m_kValues.push_back(stream.ReadS32());
    }
    if (stream.IsDamaged())
    {
        m_kValues.clear();
    }
}

void NiIntegersExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    stream.WriteU32(GetSize());
    for (int32_t value : m_kValues)
    {
        stream.WriteS32(value);
    }
}

bool NiIntegersExtraData::IsEqual(const NiObject* other) const
{
    const auto* extra = NiDynamicCast<NiIntegersExtraData>(const_cast<NiObject*>(other));
    return extra && extra->m_kValues == m_kValues;
}

void NiIntegersExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiIntegersExtraData"));
    strings.push_back(NiDebugString("m_uiSize", GetSize()));
    for (uint32_t i = 0; i < GetSize(); ++i)
    {
        strings.push_back(NiDebugString(NiDebugFormat("m_piValue[%u]", i).c_str(), m_kValues[i]));
    }
}
