/*
 * Draws line segments by passing NiRenderer::DrawLines to the inherited RenderWith.
 */
#include "engine/main/geometry/NiLines.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiLines, NiGeometry);

void NiLines::RenderImmediate(NiRenderer* renderer)
{
    RenderWith(renderer, &NiRenderer::DrawLines);
}
