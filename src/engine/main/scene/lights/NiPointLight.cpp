#include "engine/main/scene/lights/NiPointLight.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiPointLight, NiLight);
NI_IMPLEMENT_STREAM_CREATE(NiPointLight)

void NiPointLight::ComputeWorldTransform()
{
    NiLight::ComputeWorldTransform();
    IncrementRevisionID();
}

constexpr auto NiPointLight::Fields()
{
    using Self = NiPointLight;
    return std::tuple{
        NiField(&Self::m_fAtten0, "m_fAtten0"),
        NiField(&Self::m_fAtten1, "m_fAtten1"),
        NiField(&Self::m_fAtten2, "m_fAtten2"),
    };
}

template class NiFieldObject<NiPointLight, NiLight>;
