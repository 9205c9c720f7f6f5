/*
 * Takes the snapshot a batch group compares against a live object, and picks which of the
 * collected geometry to draw for the recorded level.
 */
#include "graphics/batch/BatchEntry.h"

#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "graphicobjects/GraphicObject.h"

namespace {

void CollectBatchGeometry(NiAVObject* object, int32_t level, BatchEntry::LevelGeometry& out)
{
    if (!object)
    {
        return;
    }
    if (auto* geometry = NiDynamicCast<NiTriBasedGeom>(object))
    {
        out[level].push_back(geometry);
        return;
    }
    auto* node = NiDynamicCast<NiNode>(object);
    if (!node)
    {
        return;
    }
    const bool lod = NiDynamicCast<NiLODNode>(object) != nullptr;
    // Below nested LOD nodes the innermost one decides, since its child index replaces the level
    // passed down.
    for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
    {
        CollectBatchGeometry(node->GetAt(i), lod ? int32_t(i) : level, out);
    }
}

} // namespace

// The two bits have opposite senses: a state with neither hidden bit gives 0x1, one with only
// kHidden gives 0x3.
uint8_t BatchEntry::FlagsOf(const GraphicObject& graphic)
{
    const uint32_t state = graphic.GetState();
    return uint8_t(((state & kDistanceHidden) ? 0 : kWasShown) |
                   ((state & kHidden) ? kWasHidden : 0));
}

BatchEntry::LevelGeometry BatchEntry::CollectGeometry(const GraphicObject& graphic)
{
    LevelGeometry levels;
    CollectBatchGeometry(graphic.GetRoot(), 0, levels);
    return levels;
}

bool BatchEntry::HasChanged() const
{
    return graphic && (flags != FlagsOf(*graphic) || !(renderKey == graphic->GetRenderKey()) ||
                       lodLevel != graphic->GetLodLevel());
}

const std::vector<NiGeometry*>* BatchEntry::SelectedGeometry() const
{
    // With levels 0 and 2 present, level 1 selects 0 and level 5 selects 2. The initial -1 counts
    // as 0.
    auto it = geometry.upper_bound(std::max(lodLevel, 0));
    if (it == geometry.begin())
    {
        return nullptr;
    }
    return &std::prev(it)->second;
}
