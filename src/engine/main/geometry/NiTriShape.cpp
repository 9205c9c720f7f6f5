#include "engine/main/geometry/NiTriShape.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiTriShape, NiTriBasedGeom);
NI_IMPLEMENT_STREAM_CREATE(NiTriShape);

template class NiFieldObject<NiTriShape, NiTriBasedGeom>;

void NiTriShape::RenderImmediate(NiRenderer* renderer)
{
    RenderWith(renderer, &NiRenderer::DrawTriShape);
}
