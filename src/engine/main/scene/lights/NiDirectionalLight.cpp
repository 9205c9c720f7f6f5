#include "engine/main/scene/lights/NiDirectionalLight.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

void NiDirectionalLight::ComputeWorldTransform()
{
    NiLight::ComputeWorldTransform();
    m_kWorldDir = m_kWorld.m_Rotate.GetColumn(0);
    IncrementRevisionID();
}

constexpr auto NiDirectionalLight::Fields()
{
    return std::tuple{
        // Worked out in the world update; a copy starts from it.
        NiField(&Self::m_kWorldDir, "m_kWorldDir").CopyOnly(),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiDirectionalLight, NiLight);
