/*
 * Takes the cone's direction from the world rotation, which is read only after the base update has
 * run.
 */
#include "engine/main/scene/lights/NiSpotLight.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

void NiSpotLight::ComputeWorldTransform()
{
    NiPointLight::ComputeWorldTransform();
    // Column 0 is the rotated x axis; with no rotation it is (1, 0, 0), the member's default.
    m_kWorldDir = m_kWorld.m_Rotate.GetColumn(0);
    IncrementRevisionID();
}

constexpr auto NiSpotLight::Fields()
{
    return std::tuple{
        // Worked out in the world update; a copy starts from it.
        NiField(&Self::m_kWorldDir, "m_kWorldDir").Only(NI_FIELD_COPY | NI_FIELD_DEBUG),
        NiField(&Self::m_fSpotAngle, "m_fSpotAngle"),
        NiField(&Self::m_fSpotExponent, "m_fSpotExponent"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiSpotLight, NiPointLight);
