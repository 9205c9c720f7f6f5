#include "engine/main/extradata/NiBinaryExtraData.h"

#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiBinaryExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiBinaryExtraData)

void NiBinaryExtraData::SetValue(const char* data, uint32_t size)
{
    if (data && size > 0)
    {
        m_kData.assign(data, data + size);
    }
    else
    {
        m_kData.clear();
    }
}

NiObject* NiBinaryExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiBinaryExtraData;
    CopyFieldsTo(copy, context);
    copy->m_kData = m_kData;
    return copy;
}

void NiBinaryExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    const uint32_t size = stream.ReadU32();
    // Read in chunks so that a size from a cut-off file allocates no more
    // than the data that is really there.
    constexpr uint32_t Chunk = 64 * 1024;
    m_kData.clear();
    while (m_kData.size() < size && !stream.IsDamaged())
    {
        const size_t start = m_kData.size();
        const uint32_t bytes = std::min<uint32_t>(Chunk, size - static_cast<uint32_t>(start));
        m_kData.resize(start + bytes);
        stream.ReadBytes(m_kData.data() + start, bytes);
    }
    if (stream.IsDamaged())
    {
        m_kData.clear();
    }
}

void NiBinaryExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    stream.WriteU32(GetSize());
    stream.WriteBytes(m_kData.data(), GetSize());
}

bool NiBinaryExtraData::IsEqual(const NiObject* other) const
{
    const auto* binary = NiDynamicCast<NiBinaryExtraData>(const_cast<NiObject*>(other));
    return binary && binary->m_kData == m_kData;
}

void NiBinaryExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiBinaryExtraData"));
    strings.push_back(NiDebugString("m_uiSize", GetSize()));
}
