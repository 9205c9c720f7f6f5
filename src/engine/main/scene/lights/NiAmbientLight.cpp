#include "engine/main/scene/lights/NiAmbientLight.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiAmbientLight, NiLight);
NI_IMPLEMENT_STREAM_CREATE(NiAmbientLight)

// An ambient light holds nothing of its own.
constexpr auto NiAmbientLight::Fields()
{
    return std::tuple{};
}

template class NiFieldObject<NiAmbientLight, NiLight>;
