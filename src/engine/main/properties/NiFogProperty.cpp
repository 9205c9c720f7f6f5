#include "engine/main/properties/NiFogProperty.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiFogProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiFogProperty)

namespace {
const char* const FunctionNames[] = {"FOG_Z_LINEAR", "FOG_RANGE_SQ", "FOG_VERTEX_ALPHA"};
} // namespace

NiFogProperty* NiFogProperty::GetDefault()
{
    return static_cast<NiFogProperty*>(GetDefaultProperty(FOG));
}

NiObject* NiFogProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiFogProperty;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiFogProperty::CopyFieldsTo(NiFogProperty* destination, NiCloneContext& context) const
{
    NiProperty::CopyFieldsTo(destination, context);
    destination->m_usFlags = m_usFlags;
    destination->m_fDepth = m_fDepth;
    destination->m_kColor = m_kColor;
}

void NiFogProperty::LoadBinary(NiSceneStream& stream)
{
    NiProperty::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        m_usFlags = stream.ReadU16();
    }
    else
    {
        const uint16_t legacy = stream.GetLegacyPropertyFlags();
        if (version >= NiSceneStream::GetVersion(5, 0, 0, 22))
        {
            m_usFlags = legacy & 7;
        }
        else
        {
            m_usFlags = static_cast<uint16_t>(((legacy >> 1) & 1) | (((legacy >> 3) & 3) << 1));
        }
    }
    m_fDepth = stream.ReadFloat();
    m_kColor.LoadBinary(stream);
}

void NiFogProperty::SaveBinary(NiSceneStream& stream)
{
    NiProperty::SaveBinary(stream);
    stream.WriteU16(m_usFlags);
    stream.WriteFloat(m_fDepth);
    m_kColor.SaveBinary(stream);
}

bool NiFogProperty::IsEqual(const NiObject* other) const
{
    if (!NiProperty::IsEqual(other))
    {
        return false;
    }
    const auto* fog = static_cast<const NiFogProperty*>(other);
    return GetFog() == fog->GetFog() && m_fDepth == fog->m_fDepth &&
           GetFogFunction() == fog->GetFogFunction() && m_kColor == fog->m_kColor;
}

void NiFogProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    NiProperty::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiFogProperty"));
    strings.push_back(NiDebugString("Enable", GetFog()));
    strings.push_back(NiDebugString("Depth", m_fDepth));
    strings.push_back(
        NiEnumDebugString("Function", GetFogFunction(), FunctionNames, FOG_MAX_MODES));
    strings.push_back(NiDebugString("Color", m_kColor));
}
