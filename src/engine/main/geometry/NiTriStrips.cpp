#include "engine/main/geometry/NiTriStrips.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_STREAM_CREATE(NiTriStrips);

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiTriStrips, NiTriBasedGeom);

void NiTriStrips::RenderImmediate(NiRenderer* renderer)
{
    RenderWith(renderer, &NiRenderer::DrawTriStrips);
}
