/*
 * Names the dimmer and the three colours as fields; Fields has a deduced return type, so its
 * definition must come before any use.
 */
#include "engine/main/scene/lights/NiLight.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiLight::Fields()
{
    return std::tuple{
        NiField(&Self::m_fDimmer, "m_fDimmer"),
        NiField(&Self::m_kAmb, "m_kAmb"),
        NiField(&Self::m_kDiff, "m_kDiff"),
        NiField(&Self::m_kSpec, "m_kSpec"),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiLight, NiDynamicEffect);
