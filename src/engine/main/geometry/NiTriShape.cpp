#include "engine/main/geometry/NiTriShape.h"

#include "engine/main/render/NiRenderer.h"

NI_IMPLEMENT_CLASS(NiTriShape, NiTriBasedGeom);
NI_IMPLEMENT_STREAM_CREATE(NiTriShape);

void NiTriShape::RenderImmediate(NiRenderer* renderer)
{
    NiTriBasedGeom::RenderImmediate(renderer);
    if (renderer)
    {
        renderer->DrawTriShape(this);
    }
}

NiObject* NiTriShape::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiTriShape;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiTriShape::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTriBasedGeom::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiTriShape"));
}
