/*
 * Follows the base world update with a call to IncrementRevisionID, made on each update whether or
 * not the light has moved.
 */
#include "engine/main/scene/lights/NiPointLight.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

void NiPointLight::ComputeWorldTransform()
{
    NiLight::ComputeWorldTransform();
    IncrementRevisionID();
}

constexpr auto NiPointLight::Fields()
{
    return std::tuple{
        NiField(&Self::m_fAtten0, "m_fAtten0"),
        NiField(&Self::m_fAtten1, "m_fAtten1"),
        NiField(&Self::m_fAtten2, "m_fAtten2"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPointLight, NiLight);
