#include "engine/main/properties/NiZBufferProperty.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiZBufferProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiZBufferProperty)

NiZBufferProperty* NiZBufferProperty::GetDefault()
{
    return static_cast<NiZBufferProperty*>(GetDefaultProperty(ZBUFFER));
}

NiObject* NiZBufferProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiZBufferProperty;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiZBufferProperty::CopyFieldsTo(NiZBufferProperty* destination, NiCloneContext& context) const
{
    NiProperty::CopyFieldsTo(destination, context);
    destination->m_usFlags = m_usFlags;
    destination->m_eTest = m_eTest;
}

void NiZBufferProperty::LoadBinary(NiSceneStream& stream)
{
    NiProperty::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        m_usFlags = stream.ReadU16();
    }
    else
    {
        m_usFlags = stream.GetLegacyPropertyFlags() & 3;
    }
    if (version >= NiSceneStream::GetVersion(4, 1, 0, 5))
    {
        m_eTest = ReadEnum(stream, m_eTest, NiAlphaProperty::TEST_MAX_MODES);
    }
}

void NiZBufferProperty::SaveBinary(NiSceneStream& stream)
{
    NiProperty::SaveBinary(stream);
    stream.WriteU16(m_usFlags);
    stream.WriteU32(m_eTest);
}

bool NiZBufferProperty::IsEqual(const NiObject* other) const
{
    if (!NiProperty::IsEqual(other))
    {
        return false;
    }
    const auto* z = static_cast<const NiZBufferProperty*>(other);
    return GetZBufferTest() == z->GetZBufferTest() && GetZBufferWrite() == z->GetZBufferWrite() &&
           m_eTest == z->m_eTest;
}

void NiZBufferProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    NiProperty::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiZBufferProperty"));
    strings.push_back(NiDebugString("m_bZTest", GetZBufferTest()));
    strings.push_back(NiDebugString("m_bZWrite", GetZBufferWrite()));
    strings.push_back(NiEnumDebugString("m_eTest", m_eTest, NiAlphaProperty::ms_apcTestNames,
                                        NiAlphaProperty::TEST_MAX_MODES));
}
