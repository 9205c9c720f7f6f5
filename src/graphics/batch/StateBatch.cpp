/*
 * Holds items that are drawn together as one batch and, where enough copies fit, welds them into
 * triangle strips in world space. AddItem and RemoveObject mark the batch dirty; RefreshWeld looks
 * for changes and rebuilds the strips through MergeGeometry. Draw uses the strips only while the
 * batch is not dirty and sends what they do not cover through DrawItems. Snapshots, the copies in
 * a strip and restStart refer to items by position, so they hold only as long as the order of
 * items does.
 */
#include "graphics/batch/StateBatch.h"

#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/ShaderVariantTable.h"
#include "graphics/GraphicsServices.h"
#include "graphics/batch/BatchEntry.h"
#include "graphics/batch/BatchWeldLimits.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/system/GraphicSystemImpl.h"

#include <algorithm>
#include <memory>

namespace {

// The first two are bits of the render mode; the third is tested in the state of the object.
constexpr uint32_t kBatchShadowPass = 0x4;
constexpr uint32_t kBatchDepthPass = 0x8;
constexpr uint32_t kBatchCastsShadow = 0x20;
// Copies of such an object each bring their own vertex data.
constexpr uint32_t kOwnCopyData = 0x800000;
constexpr float kShortNormal = 1e-6f;

// Without triangle data the result keeps its zero counts, which give room for 0 copies and so rule
// out welding. Strips need both the geometry and its data to be of the strip classes.
WeldSource WeldSourceOf(const NiGeometry* geometry)
{
    WeldSource source;
    const auto* data =
        geometry ? NiDynamicCast<NiTriBasedGeomData>(geometry->GetModelData()) : nullptr;
    if (!data)
    {
        return source;
    }
    source.vertices = data->GetVertexCount();
    source.triangles = data->GetTriangleCount();
    const auto* strips = NiDynamicCast<NiTriStripsData>(const_cast<NiTriBasedGeomData*>(data));
    source.isStrips = NiDynamicCast<NiTriStrips>(const_cast<NiGeometry*>(geometry)) && strips;
    source.strips = strips ? strips->GetStripCount() : 0;
    return source;
}

// The strip indices of one copy, moved to its place in the merged vertices,
// joined to what was written before so that every strip keeps its winding.
void AppendCopyStrips(const NiTriStripsData& source, uint16_t offset, std::vector<uint16_t>& out)
{
    const uint16_t* lengths = source.GetStripLengths();
    const uint16_t* list = source.GetStripLists();
    uint32_t at = 0;
    for (uint16_t s = 0; s < source.GetStripCount(); ++s)
    {
        const uint16_t length = lengths[s];
        // An empty strip has no indices in the list, so reading its first one would take that of
        // the next strip or run past the end.
        if (length == 0)
        {
            continue;
        }
        const uint16_t first = uint16_t(list[at] + offset);
        if (!out.empty())
        {
            const uint16_t last = out.back();
            // After 5 indices ending in 4, a strip starting at 7 is joined by 4, 4, 7 and begins
            // at position 8; after 6 indices two are enough. Starting at an even position keeps
            // the winding, and triangles with a repeated index cover no area.
            if (out.size() % 2 == 1)
            {
                out.push_back(last);
            }
            out.push_back(last);
            out.push_back(first);
        }
        for (uint16_t i = 0; i < length; ++i)
        {
            out.push_back(uint16_t(list[at + i] + offset));
        }
        at += length;
    }
}

// Only the rotation applies, since a direction has no position; the length is brought back to one
// afterwards.
NiPoint3 TurnNormal(const NiRotMatrix& rotation, const NiPoint3& normal)
{
    NiPoint3 turned = rotation * normal;
    turned.Unitize();
    return turned;
}

// The shader column of the first drawn item: the shadow-map form in the
// shadow and depth passes, else the normal or level-of-detail column.
uint32_t BatchShaderColumn(const GraphicObject& graphic, uint32_t renderMode, bool opaque)
{
    if (renderMode & (kBatchShadowPass | kBatchDepthPass))
    {
        return ShaderVariantTable::PASS_SHADOW_MAP;
    }
    // Opaque batches of the fur shaders draw with their level-of-detail column.
    return opaque && CShaderSystem::IsFurShader(EShader(graphic.GetShaderId()))
               ? ShaderVariantTable::PASS_LOD
               : ShaderVariantTable::PASS_NORMAL;
}

void SetObjectShaderConstants(NiCamera& camera, GraphicObject* graphic)
{
    if (GraphicSystemImpl* graphics = GRAPHICSSERVICES().system)
    {
        graphics->SetObjectShaderConstants(&camera, graphic);
    }
}

} // namespace

// Stricter than the test in DrawItems, which looks at kHidden alone: here a distance-hidden object
// does not count as visible either.
bool StateBatch::IsItemVisible(const Item& item)
{
    return item.graphic &&
           !(item.graphic->GetState() & (BatchEntry::kDistanceHidden | BatchEntry::kHidden));
}

void StateBatch::AddItem(const Item& item, uint8_t itemAlpha, bool welding)
{
    if (items.empty())
    {
        // The first item decides for the whole batch; the alpha and welding arguments of later
        // ones are not looked at. A model of 2000 vertices has room for 65535 / 2000 = 32 copies,
        // below the 40 required, so its batch is never welded.
        weldable = false;
        if (itemAlpha == 0 && welding)
        {
            maxWeldCopies = BatchWeldLimits::ComputeMaxWeldCopies(WeldSourceOf(item.geometry));
            weldable = maxWeldCopies >= BatchWeldLimits::kMinWeldCopies;
        }
        alpha = itemAlpha;
    }
    items.push_back(item);
    dirty = true;
}

bool StateBatch::RemoveObject(const GraphicObject* graphic)
{
    const size_t before = items.size();
    // One object may have several items, and all of them go.
    std::erase_if(items, [graphic](const Item& item) { return item.graphic == graphic; });
    dirty = true;
    return items.size() != before;
}

void StateBatch::SortByObject()
{
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.objectId > b.objectId; });
}

void StateBatch::RefreshWeld(bool mainView)
{
    if (!weldable)
    {
        return;
    }
    // Snapshots are matched to items by position, so a change in number makes the old ones
    // meaningless. An equal number after one removal and one addition is covered by the dirty flag
    // both of them set.
    if (snapshots.size() != items.size())
    {
        snapshots.resize(items.size());
        dirty = true;
    }
    // Outside the main view a batch that is not dirty is not scanned, and visibleCount keeps its
    // last value.
    if (dirty || mainView)
    {
        visibleCount = 0;
        for (size_t i = 0; i < items.size(); ++i)
        {
            Snapshot& snapshot = snapshots[i];
            const bool visible = IsItemVisible(items[i]);
            const bool hidden =
                items[i].graphic && (items[i].graphic->GetState() & BatchEntry::kHidden);
            // Becoming distance-hidden alone keeps the merged copy.
            if (visible != snapshot.visible && (visible || hidden))
            {
                dirty = true;
            }
            snapshot.visible = visible;
            visibleCount += visible;
            const NiXform& world = items[i].geometry->GetWorldTransform();
            // The merged vertices are in world space, so a visible copy that moved makes them
            // stale. Once the batch is dirty the comparison is skipped, but the snapshot is still
            // brought up to date below.
            if (visible && !dirty && world != snapshot.transform)
            {
                dirty = true;
            }
            snapshot.transform = world;
        }
    }
    // Limits how often strips are rebuilt: the counter falls by one a call, and a change found
    // meanwhile stays pending in dirty. Until the rebuild the items are drawn one by one.
    if (countdown != 0)
    {
        --countdown;
    }
    if (countdown != 0 || !(dirty || (merged.empty() && visibleCount > 1)))
    {
        return;
    }
    std::vector<bool> visible(items.size());
    // The first visible copy stands for the model. With none visible it stays null, the source has
    // no vertices, and the rebuild ends as failed.
    const NiGeometry* first = nullptr;
    for (size_t i = 0; i < items.size(); ++i)
    {
        visible[i] = snapshots[i].visible;
        if (visible[i] && !first)
        {
            first = items[i].geometry;
        }
    }
    const WeldSource source = WeldSourceOf(first);
    uint32_t rest = 0;
    const std::vector<WeldSlot> slots =
        BatchWeldLimits::PlanSlots(source, visible, maxWeldCopies, rest);
    merged.assign(slots.size(), nullptr);
    // The slots are filled only for strip models with vertices; one failing slot stops the loop.
    bool ok = source.vertices > 0 && source.isStrips;
    for (uint32_t i = 0; ok && i < slots.size(); ++i)
    {
        ok = MergeGeometry(i, slots[i].items);
    }
    if (!ok)
    {
        // A partial result is dropped whole, so that no item is missing between the strips and the
        // items drawn singly. As dirty stays set after a failure, another attempt follows when the
        // countdown has run out.
        merged.clear();
        rest = 0;
    }
    while (!merged.empty() && !merged.back())
    {
        merged.pop_back();
    }
    // Visible items before restStart are in the strips, those from it on are not. With 93 visible
    // items and room for 45 a strip, restStart is 90 and unwelded is 3.
    restStart = merged.empty() ? 0 : rest;
    unwelded = uint32_t(std::count(visible.begin() + restStart, visible.end(), true));
    dirty = !ok;
    countdown = kRebuildFrames;
}

bool StateBatch::MergeGeometry(uint32_t slot, const std::vector<uint32_t>& copies)
{
    if (items.empty() || !items[0].graphic || items[0].graphic->GetResourceKind() != GRAPHIC_NIF ||
        slot >= merged.size())
    {
        return false;
    }
    merged[slot] = nullptr;
    // Too few copies are no failure: the slot stays null and the caller carries on.
    if (copies.size() < BatchWeldLimits::kMinMergedCopies)
    {
        return true;
    }
    NiGeometry* firstGeometry = items[copies[0]].geometry;
    auto* firstData = NiDynamicCast<NiTriStripsData>(firstGeometry->GetModelData());
    // A model's data may count vertices it does not carry.
    if (!firstData || !NiDynamicCast<NiTriStrips>(firstGeometry) ||
        firstData->GetVertexCount() == 0 || !firstData->GetVertices())
    {
        return false;
    }
    // The flag of the first copy decides for the whole strip whether copies bring their own vertex
    // data.
    const bool ownData = (items[copies[0]].graphic->GetState() & kOwnCopyData) != 0;
    firstGeometry->Update(0.0f);
    const uint32_t v = firstData->GetVertexCount();
    const uint32_t copyCount = uint32_t(copies.size());
    const uint32_t total = v * copyCount;
    const uint16_t sets = firstData->GetTextureSets();
    // Normals are stored in blocks, one value per vertex in each, so the merged array holds the
    // first block of all copies, then the second. With 100 vertices and 6 copies, vertex 5 of copy
    // 2 in block 1 moves from 105 to 600 + 200 + 5 = 805.
    const uint32_t normalBlocks = firstData->GetNormalsPerVertex();
    std::unique_ptr<NiPoint3[]> positions(new NiPoint3[total]);
    std::unique_ptr<NiPoint3[]> normals(firstData->GetNormals() ? new NiPoint3[total * normalBlocks]
                                                                : nullptr);
    // Value-initialised, because a copy whose own data has no colours writes nothing into its
    // range.
    std::unique_ptr<NiColorA[]> colours(firstData->GetColors() ? new NiColorA[total]() : nullptr);
    std::unique_ptr<NiTexCoordPair[]> uv(sets ? new NiTexCoordPair[total * sets] : nullptr);
    std::vector<uint16_t> indices;
    NiSphereBound bound;
    for (uint32_t c = 0; c < copyCount; ++c)
    {
        NiGeometry* geometry = items[copies[c]].geometry;
        auto* own = NiDynamicCast<NiTriStripsData>(geometry->GetModelData());
        // Own data is used only if its vertex count and normal blocks equal those of the first
        // copy; otherwise the loops below would read past its arrays. A copy that does not fit
        // takes the first copy's data.
        const bool ownFits = own && own->GetVertexCount() == v && own->GetVertices() &&
                             own->GetNormalsPerVertex() == normalBlocks;
        const NiTriStripsData& data = ownData && ownFits ? *own : *firstData;
        const NiXform& world = geometry->GetWorldTransform();
        if (c == 0)
        {
            // The first copy sets the bound instead of merging into it, so the default sphere does
            // not count.
            bound = geometry->GetWorldBound();
        }
        else
        {
            bound.Merge(geometry->GetWorldBound());
        }
        const uint32_t base = c * v;
        for (uint32_t i = 0; i < v; ++i)
        {
            // The merged geometry gets no transform of its own, so each copy's placement goes into
            // its vertices.
            positions[base + i] = world * data.GetVertices()[i];
        }
        for (uint32_t block = 0; normals && data.GetNormals() && block < normalBlocks; ++block)
        {
            for (uint32_t i = 0; i < v; ++i)
            {
                const NiPoint3 turned =
                    TurnNormal(world.m_Rotate, data.GetNormals()[block * v + i]);
                normals[block * total + base + i] =
                    turned.Length() <= kShortNormal ? NiPoint3::ZERO : turned;
            }
        }
        for (uint32_t i = 0; colours && data.GetColors() && i < v; ++i)
        {
            colours[base + i] = data.GetColors()[i];
        }
        // With a different number of texture sets the copy borrows the first copy's coordinates,
        // as its own might lack a set asked for below.
        const NiTriStripsData& texturing = data.GetTextureSets() == sets ? data : *firstData;
        for (uint16_t s = 0; uv && s < sets; ++s)
        {
            const NiTexCoordPair* set = texturing.GetTextureSet(s);
            for (uint32_t i = 0; set && i < v; ++i)
            {
                uv[s * total + base + i] = set[i];
            }
        }
        // The strips come from the first copy even where vertices are the copy's own. The offset
        // fits 16 bits because the plan keeps vertices times copies within 65535.
        AppendCopyStrips(*firstData, uint16_t(base), indices);
    }
    // Checked on the real count, since the plan only estimated it: fewer than 3 indices form no
    // triangle, and the strip length is a 16-bit value.
    if (indices.size() < 3 || indices.size() > BatchWeldLimits::kMaxIndex)
    {
        return false;
    }
    std::unique_ptr<uint16_t[]> lengths(new uint16_t[1]{uint16_t(indices.size())});
    std::unique_ptr<uint16_t[]> list(new uint16_t[indices.size()]);
    std::copy(indices.begin(), indices.end(), list.get());
    // All copies form a single strip, so n indices make n - 2 triangles, the flat ones of the
    // joins included.
    NiRefPtr<NiTriStripsData> data = new NiTriStripsData(
        uint16_t(total), std::move(positions), std::move(normals), std::move(colours),
        std::move(uv), sets, firstData->GetNormalBinormalTangentMethod(),
        uint16_t(indices.size() - 2), 1, std::move(lengths), std::move(list));
    data->SetConsistency(NiGeometryData::STATIC);
    data->SetBound(bound);
    NiTriStripsPtr strips = new NiTriStrips(data);
    if (const NiPropertySet* properties = firstGeometry->GetPropertyState())
    {
        for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
        {
            if (NiProperty* property = properties->GetProperty(type))
            {
                // The strip gets clones, so its properties are not the same objects as those of
                // the first copy.
                strips->AttachProperty(static_cast<NiProperty*>(property->Clone()));
            }
        }
    }
    strips->SetShader(
        SHADERSYSTEM().GetShader(static_cast<EShader>(items[copies[0]].graphic->GetShaderId())));
    strips->RefreshPropertyStates();
    strips->Update(0.0f);
    // Stored last, so a failure on the way leaves the slot null.
    merged[slot] = strips;
    return true;
}

uint32_t StateBatch::DrawItems(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode,
                               size_t start, bool skipHidden, bool opaque)
{
    uint32_t count = 0;
    bool open = false;
    for (size_t i = start; i < items.size(); ++i)
    {
        const Item& item = items[i];
        auto* geometry = NiDynamicCast<NiTriBasedGeom>(item.geometry);
        // Only the low eight bits of the render mode are compared with the pass mask: mode 0x104
        // against mask 0x3 gives 0 and skips the item.
        if (!geometry || !item.graphic ||
            (skipHidden && (item.graphic->GetState() & BatchEntry::kHidden)) ||
            (item.graphic->GetPassMask() & (renderMode & 0xFF)) == 0)
        {
            continue;
        }
        // The batch opens at the first item that passes the tests, and that item's shader variant,
        // properties and effects serve all that follow. If none passes, the renderer is not called
        // and the result is 0.
        if (!open)
        {
            item.graphic->SelectShaderVariant(BatchShaderColumn(*item.graphic, renderMode, opaque),
                                              false);
            // A start above 0 means DrawOpaque has just drawn merged strips and already set these
            // constants.
            if (opaque && start == 0)
            {
                SetObjectShaderConstants(camera, item.graphic);
            }
            renderer.BeginBatch(geometry->GetPropertyState(), geometry->GetEffectState());
            open = true;
        }
        renderer.BatchShape(geometry);
        ++count;
    }
    if (open)
    {
        renderer.EndBatch();
    }
    return count;
}

uint32_t StateBatch::Draw(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode)
{
    if (items.empty())
    {
        return 0;
    }
    GraphicObject* first = items[0].graphic;
    // The first item answers for the batch: if its object lacks the flag, nothing is drawn in the
    // shadow pass. The depth pass does not ask.
    if ((renderMode & kBatchShadowPass) && (!first || !(first->GetState() & kBatchCastsShadow)))
    {
        return 0;
    }
    // The shaders read the base colour while the batch draws, also in the
    // shadow and depth passes where the per-object constants leave it alone;
    // it stays behind for whatever draws next.
    if (first)
    {
        const NiColorA& base = first->GetBaseColor();
        const float colour[4] = {base.r, base.g, base.b, base.a};
        NiShaderCreator::SetGlobalConstant("ColorBase", sizeof(colour), colour);
    }
    return DrawOpaque(camera, renderer, renderMode);
}

// Needs at least one item, which Draw has checked before the call.
uint32_t StateBatch::DrawOpaque(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode)
{
    GraphicObject* first = items[0].graphic;
    size_t start = 0;
    uint32_t count = 0;
    // A dirty batch may hold strips of old positions or removed objects, so it takes the path of
    // single items until the next rebuild.
    if (!dirty && !merged.empty() && weldable && visibleCount > 1 && first)
    {
        EShader shader = static_cast<EShader>(first->GetShaderId());
        if (renderMode & (kBatchShadowPass | kBatchDepthPass))
        {
            shader = CShaderSystem::GetShadowMapShader(shader);
        }
        // Chosen anew for each draw, because the same strips serve the main, shadow and depth
        // passes.
        NiShader* drawn = SHADERSYSTEM().GetShader(shader);
        SetObjectShaderConstants(camera, first);
        for (const NiTriStripsPtr& strips : merged)
        {
            strips->SetShader(drawn);
            strips->RenderImmediate(&renderer);
        }
        // Counts the copies inside the strips, not the calls made to the renderer.
        count = visibleCount - unwelded;
        if (unwelded == 0)
        {
            return count;
        }
        start = restStart;
    }
    else if (!weldable && items.size() > kSortedDrawItems)
    {
        // Nearest first, so that nearer surfaces can hide farther ones in the depth test. Weldable
        // batches keep their order, because their strips and restStart depend on positions.
        for (Item& item : items)
        {
            item.sortKey = item.graphic ? item.graphic->GetCameraDistance() : 0.0f;
        }
        std::sort(items.begin(), items.end(),
                  [](const Item& a, const Item& b) { return a.sortKey < b.sortKey; });
    }
    return count + DrawItems(camera, renderer, renderMode, start, true, true);
}

uint32_t StateBatch::DrawSorted(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode)
{
    // Farthest first, the order blending needs. Distances are read once before sorting, so each
    // comparison sees fixed keys; an item without an object gets 0 and DrawItems passes over it.
    for (Item& item : items)
    {
        item.sortKey = item.graphic ? item.graphic->GetCameraDistance() : 0.0f;
    }
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.sortKey > b.sortKey; });
    // Hidden objects are not skipped on this path, and with opaque false the object constants are
    // not set here.
    return DrawItems(camera, renderer, renderMode, 0, false, false);
}
