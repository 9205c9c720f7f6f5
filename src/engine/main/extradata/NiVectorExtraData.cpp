#include "engine/main/extradata/NiVectorExtraData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiVectorExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiVectorExtraData)

void NiVectorExtraData::SetValue(float x, float y, float z, float w)
{
    m_afVector[0] = x;
    m_afVector[1] = y;
    m_afVector[2] = z;
    m_afVector[3] = w;
}

NiObject* NiVectorExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiVectorExtraData(m_afVector[0], m_afVector[1], m_afVector[2], m_afVector[3]);
    CopyFieldsTo(copy, context);
    return copy;
}

void NiVectorExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    const bool hasW = stream.GetFileVersion() >= NiSceneStream::GetVersion(5, 0, 0, 14);
    for (int i = 0; i < 3; ++i)
    {
        m_afVector[i] = stream.ReadFloat();
    }
    m_afVector[3] = hasW ? stream.ReadFloat() : 0.0f;
}

void NiVectorExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    for (float value : m_afVector)
    {
        stream.WriteFloat(value);
    }
}

bool NiVectorExtraData::IsEqual(const NiObject* other) const
{
    const auto* extra = NiDynamicCast<NiVectorExtraData>(const_cast<NiObject*>(other));
    if (!extra)
    {
        return false;
    }
    for (int i = 0; i < 4; ++i)
    {
        if (extra->m_afVector[i] != m_afVector[i])
        {
            return false;
        }
    }
    return true;
}

void NiVectorExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiVectorExtraData"));
    strings.push_back(
        NiDebugFormat("Vector = (%5.3f,%5.3f,%5.3f,%5.3f)", static_cast<double>(m_afVector[0]),
                      static_cast<double>(m_afVector[1]), static_cast<double>(m_afVector[2]),
                      static_cast<double>(m_afVector[3])));
}
