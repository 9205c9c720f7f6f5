#include "engine/main/properties/NiVertexColorProperty.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiVertexColorProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiVertexColorProperty)

namespace {
const char* const SourceNames[] = {"SOURCE_IGNORE", "SOURCE_EMISSIVE", "SOURCE_AMB_DIFF"};
const char* const LightingNames[] = {"LIGHTING_E", "LIGHTING_E_A_D"};
} // namespace

NiVertexColorProperty* NiVertexColorProperty::GetDefault()
{
    return static_cast<NiVertexColorProperty*>(GetDefaultProperty(VERTEX_COLOR));
}

NiObject* NiVertexColorProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiVertexColorProperty;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiVertexColorProperty::CopyFieldsTo(NiVertexColorProperty* destination,
                                         NiCloneContext& context) const
{
    NiProperty::CopyFieldsTo(destination, context);
    destination->m_usFlags = m_usFlags;
    destination->m_eSource = m_eSource;
    destination->m_eLighting = m_eLighting;
}

void NiVertexColorProperty::LoadBinary(NiSceneStream& stream)
{
    NiProperty::LoadBinary(stream);
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        m_usFlags = stream.ReadU16();
    }
    else
    {
        m_usFlags = stream.GetLegacyPropertyFlags() & 7;
    }
    m_eSource = static_cast<SourceVertexMode>(ReadEnum(stream, m_eSource, SOURCE_MAX));
    m_eLighting = static_cast<LightingMode>(ReadEnum(stream, m_eLighting, LIGHTING_MAX));
}

void NiVertexColorProperty::SaveBinary(NiSceneStream& stream)
{
    NiProperty::SaveBinary(stream);
    stream.WriteU16(m_usFlags);
    stream.WriteU32(m_eSource);
    stream.WriteU32(m_eLighting);
}

bool NiVertexColorProperty::IsEqual(const NiObject* other) const
{
    if (!NiProperty::IsEqual(other))
    {
        return false;
    }
    const auto* colors = static_cast<const NiVertexColorProperty*>(other);
    return m_eSource == colors->m_eSource && m_eLighting == colors->m_eLighting;
}

void NiVertexColorProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    NiProperty::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiVertexColorProperty"));
    strings.push_back(NiEnumDebugString("m_eSource", m_eSource, SourceNames, SOURCE_MAX));
    strings.push_back(NiEnumDebugString("m_eLighting", m_eLighting, LightingNames, LIGHTING_MAX));
}
