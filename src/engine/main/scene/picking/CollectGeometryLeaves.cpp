/*
 * Recurses through a subtree's nodes and appends its geometries to the caller's vector, which is
 * not cleared first. The cull flag is read on geometries alone, so leaves below a culled node are
 * still gathered.
 */
#include "engine/main/scene/picking/CollectGeometryLeaves.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/scene/NiNode.h"

void CollectGeometryLeaves(NiAVObject* root, std::vector<NiGeometry*>& leaves)
{
    if (auto* geometry = NiDynamicCast<NiGeometry>(root))
    {
        if (!geometry->GetAppCulled())
        {
            leaves.push_back(geometry);
        }
        return;
    }
    if (auto* node = NiDynamicCast<NiNode>(root))
    {
        const uint32_t count = node->GetArrayCount();
        for (uint32_t i = 0; i < count; ++i)
        {
            CollectGeometryLeaves(node->GetAt(i), leaves);
        }
    }
}
