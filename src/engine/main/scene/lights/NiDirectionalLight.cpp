#include "engine/main/scene/lights/NiDirectionalLight.h"

NI_IMPLEMENT_CLASS(NiDirectionalLight, NiLight);
NI_IMPLEMENT_STREAM_CREATE(NiDirectionalLight)

void NiDirectionalLight::ComputeWorldTransform()
{
    NiLight::ComputeWorldTransform();
    m_kWorldDir = m_kWorld.m_Rotate.GetColumn(0);
    IncrementRevisionID();
}

NiObject* NiDirectionalLight::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiDirectionalLight;
    CopyFieldsTo(copy, context);
    copy->m_kWorldDir = m_kWorldDir;
    return copy;
}

void NiDirectionalLight::GetDebugStrings(NiDebugStrings& strings) const
{
    NiLight::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiDirectionalLight"));
}
