#include "engine/main/geometry/NiLines.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiLines, NiGeometry);
NI_IMPLEMENT_STREAM_CREATE(NiLines);

template class NiFieldObject<NiLines, NiGeometry>;

void NiLines::RenderImmediate(NiRenderer* renderer)
{
    RenderWith(renderer, &NiRenderer::DrawLines);
}
