#include "engine/main/geometry/NiTriStrips.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiTriStrips, NiTriBasedGeom);
NI_IMPLEMENT_STREAM_CREATE(NiTriStrips);

template class NiFieldObject<NiTriStrips, NiTriBasedGeom>;

void NiTriStrips::RenderImmediate(NiRenderer* renderer)
{
    RenderWith(renderer, &NiRenderer::DrawTriStrips);
}
