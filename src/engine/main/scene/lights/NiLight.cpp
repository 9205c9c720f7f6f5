#include "engine/main/scene/lights/NiLight.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiLight, NiDynamicEffect);

constexpr auto NiLight::Fields()
{
    using Self = NiLight;
    return std::tuple{
        NiField(&Self::m_fDimmer, "m_fDimmer"),
        NiField(&Self::m_kAmb, "m_kAmb"),
        NiField(&Self::m_kDiff, "m_kDiff"),
        NiField(&Self::m_kSpec, "m_kSpec"),
    };
}

template class NiFieldObject<NiLight, NiDynamicEffect>;
