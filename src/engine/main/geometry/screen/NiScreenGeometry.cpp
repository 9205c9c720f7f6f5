#include "engine/main/geometry/screen/NiScreenGeometry.h"

NI_IMPLEMENT_CLASS(NiScreenGeometry, NiTriShape);
NI_IMPLEMENT_STREAM_CREATE(NiScreenGeometry);

NiObject* NiScreenGeometry::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiScreenGeometry;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiScreenGeometry::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTriShape::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiScreenGeometry"));
}
