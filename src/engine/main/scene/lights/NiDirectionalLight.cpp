#include "engine/main/scene/lights/NiDirectionalLight.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiDirectionalLight, NiLight);
NI_IMPLEMENT_STREAM_CREATE(NiDirectionalLight)

void NiDirectionalLight::ComputeWorldTransform()
{
    NiLight::ComputeWorldTransform();
    m_kWorldDir = m_kWorld.m_Rotate.GetColumn(0);
    IncrementRevisionID();
}

constexpr auto NiDirectionalLight::Fields()
{
    using Self = NiDirectionalLight;
    return std::tuple{
        // Worked out in the world update; a copy starts from it.
        NiField(&Self::m_kWorldDir, "m_kWorldDir").CopyOnly(),
    };
}

template class NiFieldObject<NiDirectionalLight, NiLight>;
