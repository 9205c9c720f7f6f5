/*
 * Draws a triangle-list shape by handing RenderWith the renderer's DrawTriShape call.
 */
#include "engine/main/geometry/NiTriShape.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiTriShape, NiTriBasedGeom);

void NiTriShape::RenderImmediate(NiRenderer* renderer)
{
    RenderWith(renderer, &NiRenderer::DrawTriShape);
}
