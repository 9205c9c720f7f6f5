#include "engine/main/geometry/NiTriStrips.h"

#include "engine/main/render/NiRenderer.h"

NI_IMPLEMENT_CLASS(NiTriStrips, NiTriBasedGeom);
NI_IMPLEMENT_STREAM_CREATE(NiTriStrips);

void NiTriStrips::RenderImmediate(NiRenderer* renderer)
{
    NiTriBasedGeom::RenderImmediate(renderer);
    if (renderer)
    {
        renderer->DrawTriStrips(this);
    }
}

NiObject* NiTriStrips::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiTriStrips;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiTriStrips::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTriBasedGeom::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiTriStrips"));
}
