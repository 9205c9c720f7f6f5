#include "engine/main/scene/lights/NiAmbientLight.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

// An ambient light holds nothing of its own.
constexpr auto NiAmbientLight::Fields()
{
    return std::tuple{};
}

NI_IMPLEMENT_FIELD_CLASS(NiAmbientLight, NiLight);
