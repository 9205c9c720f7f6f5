/*
 * Draws triangle strips by handing RenderWith the renderer's DrawTriStrips call.
 */
#include "engine/main/geometry/NiTriStrips.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiTriStrips, NiTriBasedGeom);

void NiTriStrips::RenderImmediate(NiRenderer* renderer)
{
    RenderWith(renderer, &NiRenderer::DrawTriStrips);
}
