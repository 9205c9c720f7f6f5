#include "engine/main/scene/lights/NiAmbientLight.h"

NI_IMPLEMENT_CLASS(NiAmbientLight, NiLight);
NI_IMPLEMENT_STREAM_CREATE(NiAmbientLight)

NiObject* NiAmbientLight::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiAmbientLight;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiAmbientLight::GetDebugStrings(NiDebugStrings& strings) const
{
    NiLight::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiAmbientLight"));
}
