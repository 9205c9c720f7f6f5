#include "engine/main/geometry/NiLines.h"

#include "engine/main/render/NiRenderer.h"

NI_IMPLEMENT_CLASS(NiLines, NiGeometry);
NI_IMPLEMENT_STREAM_CREATE(NiLines);

void NiLines::RenderImmediate(NiRenderer* renderer)
{
    NiGeometry::RenderImmediate(renderer);
    if (renderer)
    {
        renderer->DrawLines(this);
    }
}

NiObject* NiLines::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiLines;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiLines::GetDebugStrings(NiDebugStrings& strings) const
{
    NiGeometry::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiLines"));
}
