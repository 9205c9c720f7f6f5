#include "engine/main/scene/lights/NiPointLight.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiPointLight, NiLight);
NI_IMPLEMENT_STREAM_CREATE(NiPointLight)

void NiPointLight::ComputeWorldTransform()
{
    NiLight::ComputeWorldTransform();
    IncrementRevisionID();
}

NiObject* NiPointLight::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPointLight;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiPointLight::CopyFieldsTo(NiPointLight* destination, NiCloneContext& context) const
{
    NiLight::CopyFieldsTo(destination, context);
    destination->m_fAtten0 = m_fAtten0;
    destination->m_fAtten1 = m_fAtten1;
    destination->m_fAtten2 = m_fAtten2;
}

void NiPointLight::LoadBinary(NiSceneStream& stream)
{
    NiLight::LoadBinary(stream);
    m_fAtten0 = stream.ReadFloat();
    m_fAtten1 = stream.ReadFloat();
    m_fAtten2 = stream.ReadFloat();
}

void NiPointLight::SaveBinary(NiSceneStream& stream)
{
    NiLight::SaveBinary(stream);
    stream.WriteFloat(m_fAtten0);
    stream.WriteFloat(m_fAtten1);
    stream.WriteFloat(m_fAtten2);
}

bool NiPointLight::IsEqual(const NiObject* other) const
{
    if (!NiLight::IsEqual(other))
    {
        return false;
    }
    const auto* light = static_cast<const NiPointLight*>(other);
    return m_fAtten0 == light->m_fAtten0 && m_fAtten1 == light->m_fAtten1 &&
           m_fAtten2 == light->m_fAtten2;
}

void NiPointLight::GetDebugStrings(NiDebugStrings& strings) const
{
    NiLight::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPointLight"));
    strings.push_back(NiDebugString("m_fAtten0", m_fAtten0));
    strings.push_back(NiDebugString("m_fAtten1", m_fAtten1));
    strings.push_back(NiDebugString("m_fAtten2", m_fAtten2));
}
