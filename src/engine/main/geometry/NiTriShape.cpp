#include "engine/main/geometry/NiTriShape.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiTriShape, NiTriBasedGeom);
NI_IMPLEMENT_STREAM_CREATE(NiTriShape);

// Everything it streams, compares and copies is its base's.
constexpr auto NiTriShape::Fields()
{
    return std::tuple{};
}

template class NiFieldObject<NiTriShape, NiTriBasedGeom>;

void NiTriShape::RenderImmediate(NiRenderer* renderer)
{
    NiTriBasedGeom::RenderImmediate(renderer);
    if (renderer)
    {
        renderer->DrawTriShape(this);
    }
}
