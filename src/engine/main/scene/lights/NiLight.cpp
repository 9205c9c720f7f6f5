#include "engine/main/scene/lights/NiLight.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiLight, NiDynamicEffect);

void NiLight::LoadBinary(NiSceneStream& stream)
{
    NiDynamicEffect::LoadBinary(stream);
    m_fDimmer = stream.ReadFloat();
    m_kAmb.LoadBinary(stream);
    m_kDiff.LoadBinary(stream);
    m_kSpec.LoadBinary(stream);
}

void NiLight::SaveBinary(NiSceneStream& stream)
{
    NiDynamicEffect::SaveBinary(stream);
    stream.WriteFloat(m_fDimmer);
    m_kAmb.SaveBinary(stream);
    m_kDiff.SaveBinary(stream);
    m_kSpec.SaveBinary(stream);
}

bool NiLight::IsEqual(const NiObject* other) const
{
    if (!NiDynamicEffect::IsEqual(other))
    {
        return false;
    }
    const auto* light = static_cast<const NiLight*>(other);
    return m_fDimmer == light->m_fDimmer && m_kAmb == light->m_kAmb && m_kDiff == light->m_kDiff &&
           m_kSpec == light->m_kSpec;
}

void NiLight::GetDebugStrings(NiDebugStrings& strings) const
{
    NiDynamicEffect::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiLight"));
    strings.push_back(NiDebugString("m_fDimmer", m_fDimmer));
    strings.push_back(NiDebugString("m_kAmb", m_kAmb));
    strings.push_back(NiDebugString("m_kDiff", m_kDiff));
    strings.push_back(NiDebugString("m_kSpec", m_kSpec));
}

void NiLight::CopyFieldsTo(NiLight* destination, NiCloneContext& context) const
{
    NiDynamicEffect::CopyFieldsTo(destination, context);
    destination->m_fDimmer = m_fDimmer;
    destination->m_kAmb = m_kAmb;
    destination->m_kDiff = m_kDiff;
    destination->m_kSpec = m_kSpec;
}
