#include "engine/main/scene/lights/NiSpotLight.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiSpotLight, NiPointLight);
NI_IMPLEMENT_STREAM_CREATE(NiSpotLight)

void NiSpotLight::ComputeWorldTransform()
{
    NiPointLight::ComputeWorldTransform();
    m_kWorldDir = m_kWorld.m_Rotate.GetColumn(0);
    IncrementRevisionID();
}

NiObject* NiSpotLight::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiSpotLight;
    CopyFieldsTo(copy, context);
    copy->m_kWorldDir = m_kWorldDir;
    copy->m_fSpotAngle = m_fSpotAngle;
    copy->m_fSpotExponent = m_fSpotExponent;
    return copy;
}

void NiSpotLight::LoadBinary(NiSceneStream& stream)
{
    NiPointLight::LoadBinary(stream);
    m_fSpotAngle = stream.ReadFloat();
    m_fSpotExponent = stream.ReadFloat();
}

void NiSpotLight::SaveBinary(NiSceneStream& stream)
{
    NiPointLight::SaveBinary(stream);
    stream.WriteFloat(m_fSpotAngle);
    stream.WriteFloat(m_fSpotExponent);
}

bool NiSpotLight::IsEqual(const NiObject* other) const
{
    if (!NiPointLight::IsEqual(other))
    {
        return false;
    }
    const auto* light = static_cast<const NiSpotLight*>(other);
    return m_fSpotAngle == light->m_fSpotAngle && m_fSpotExponent == light->m_fSpotExponent;
}

void NiSpotLight::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPointLight::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiSpotLight"));
    strings.push_back(NiDebugString("m_kWorldDir", m_kWorldDir));
    strings.push_back(NiDebugString("m_fSpotAngle", m_fSpotAngle));
    strings.push_back(NiDebugString("m_fSpotExponent", m_fSpotExponent));
}
