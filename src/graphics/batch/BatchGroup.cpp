/*
 * Keeps the objects of one resource sorted so that geometry with like material and render key is
 * drawn together. AddObject only makes an entry; Refresh later finds entries that differ from
 * their objects and has UpdateEntry move their geometry into the right batches. m_kMaterials maps
 * a material id to its batches, one per render key, and m_kGeometryMaterials remembers the id each
 * node went to so it can be taken out again. DrawNormal and DrawAlpha then split the batches
 * between them by their alpha flag.
 */
#include "graphics/batch/BatchGroup.h"

#include "core/StringConvert.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiNode.h"
#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphics/batch/BatchMaterial.h"
#include "graphics/shaders/CShaderSystem.h"

#include <algorithm>

namespace {

constexpr uint32_t kMainView = 0x1;
// Objects so marked always draw one by one.
constexpr uint32_t kNeverBatch = 0x1000000;

// A single billboard at any depth is enough, and the search stops at the first one.
bool HasBillboard(NiAVObject* object)
{
    if (!object)
    {
        return false;
    }
    if (NiDynamicCast<NiBillboardNode>(object))
    {
        return true;
    }
    auto* node = NiDynamicCast<NiNode>(object);
    for (uint32_t i = 0; node && i < node->GetArrayCount(); ++i)
    {
        if (HasBillboard(node->GetAt(i)))
        {
            return true;
        }
    }
    return false;
}

} // namespace

bool BatchGroup::IsBatchable(const GraphicObject* graphic)
{
    // The null check has to come first, and the walk through the whole tree comes last so that the
    // cheap tests can spare it.
    return graphic && graphic->GetResourceKind() == GRAPHIC_NIF &&
           !(graphic->GetState() & kNeverBatch) && !HasBillboard(graphic->GetRoot());
}

// The first pass record for the geometry decides; geometry without a record counts as opaque.
uint8_t BatchGroup::AlphaOf(const GraphicObject& graphic, const NiGeometry* geometry)
{
    for (const auto& record : graphic.GetPassList())
    {
        if (record.geometry == geometry)
        {
            return record.blending ? 1 : 0;
        }
    }
    return 0;
}

bool BatchGroup::AddObject(GraphicObject* graphic)
{
    // The first object fixes the group's resource and shader. The resource stays fixed even if
    // that object has no geometry or all entries are removed later, so an emptied group still
    // refuses other resources.
    if (m_kEntries.empty() && m_iResourceId == kNoResource && graphic)
    {
        m_iResourceId = graphic->GetResourceIndex();
        m_iShaderId = graphic->GetShaderId();
    }
    else if (!graphic || graphic->GetResourceIndex() != m_iResourceId ||
             std::any_of(m_kEntries.begin(), m_kEntries.end(),
                         [graphic](const BatchEntry& e) { return e.graphic == graphic; }))
    {
        return false;
    }
    BatchEntry::LevelGeometry geometry = BatchEntry::CollectGeometry(*graphic);
    if (!geometry.empty())
    {
        // The new entry keeps its default level, key and flags, and none of its geometry is in a
        // batch until UpdateEntry runs for it.
        BatchEntry& entry = m_kEntries.emplace_back();
        entry.objectId = graphic->GetOwnerId();
        entry.graphic = graphic;
        entry.geometry = std::move(geometry);
    }
    return true;
}

bool BatchGroup::RemoveObject(const GraphicObject* graphic)
{
    const auto it = std::find_if(m_kEntries.begin(), m_kEntries.end(),
                                 [graphic](const BatchEntry& e) { return e.graphic == graphic; });
    if (it == m_kEntries.end())
    {
        return false;
    }
    // Must precede the erase, because the entry's level and render key tell which batches hold its
    // items.
    RemoveEntryGeometry(*it);
    m_kEntries.erase(it);
    return true;
}

// Unknown geometry gives 0, which is also the first id handed out, so 0 alone does not prove that
// the geometry is registered.
uint32_t BatchGroup::GetMaterialOf(const NiGeometry* geometry) const
{
    const auto it = m_kGeometryMaterials.find(geometry);
    return it == m_kGeometryMaterials.end() ? 0 : it->second;
}

uint32_t BatchGroup::FindMaterial(NiGeometry* geometry, uint8_t alpha) const
{
    const BatchMaterial wanted(*geometry, alpha);
    for (const auto& [id, batches] : m_kMaterials)
    {
        // Relies on no material having an empty batch list, which RemoveEntryGeometry ensures by
        // erasing such materials. One item can stand for the whole material because the others
        // were admitted by this same comparison.
        const StateBatch& first = batches.front();
        if (first.alpha == alpha && !first.items.empty() &&
            BatchMaterial(*first.items.front().geometry, first.alpha).Matches(wanted))
        {
            return id;
        }
    }
    // Ids of removed materials are not reused while a higher one lives.
    return m_kMaterials.empty() ? 0 : m_kMaterials.rbegin()->first + 1;
}

// Files the nodes of the entry's recorded level under material and render key, creating either
// when absent. The caller must have brought that level and key up to date. Nodes culled by the
// application are left out.
void BatchGroup::InsertEntryGeometry(const BatchEntry& entry)
{
    const std::vector<NiGeometry*>* geometry = entry.SelectedGeometry();
    for (size_t i = 0; geometry && i < geometry->size(); ++i)
    {
        NiGeometry* node = (*geometry)[i];
        if (node->GetAppCulled())
        {
            continue;
        }
        const uint8_t alpha = AlphaOf(*entry.graphic, node);
        const uint32_t id = FindMaterial(node, alpha);
        m_kGeometryMaterials[node] = id;
        std::vector<StateBatch>& batches = m_kMaterials[id];
        auto batch = std::find_if(batches.begin(), batches.end(), [&entry](const StateBatch& b) {
            return b.renderKey == entry.renderKey;
        });
        if (batch == batches.end())
        {
            batch = batches.insert(batches.end(), StateBatch());
            batch->renderKey = entry.renderKey;
        }
        batch->AddItem({entry.objectId, entry.graphic, node, 0.0f}, alpha, m_bWelding);
    }
}

// Undoes InsertEntryGeometry by looking up the same level and render key, so both must still hold
// the values used at insertion.
void BatchGroup::RemoveEntryGeometry(const BatchEntry& entry)
{
    const std::vector<NiGeometry*>* geometry = entry.SelectedGeometry();
    for (size_t i = 0; !m_kMaterials.empty() && geometry && i < geometry->size(); ++i)
    {
        NiGeometry* node = (*geometry)[i];
        const uint32_t id = GetMaterialOf(node);
        m_kGeometryMaterials.erase(node);
        const auto material = m_kMaterials.find(id);
        if (material == m_kMaterials.end())
        {
            continue;
        }
        std::vector<StateBatch>& batches = material->second;
        const auto batch =
            std::find_if(batches.begin(), batches.end(),
                         [&entry](const StateBatch& b) { return b.renderKey == entry.renderKey; });
        // An earlier node of the same object may already have emptied and erased this batch, so a
        // miss is not an error.
        if (batch == batches.end())
        {
            continue;
        }
        batch->RemoveObject(entry.graphic);
        if (batch->items.empty())
        {
            batches.erase(batch);
        }
        // The batch goes first, then the material if that was its last batch. The reference to the
        // list is dead after this erase and must not be used again.
        if (batches.empty())
        {
            m_kMaterials.erase(material);
        }
    }
}

void BatchGroup::UpdateEntry(BatchEntry& entry)
{
    // Has to run before the fields below change; with the new level or key the old items would be
    // searched for in the wrong batches and stay behind.
    RemoveEntryGeometry(entry);
    if (!entry.graphic)
    {
        return;
    }
    entry.lodLevel = entry.graphic->GetLodLevel();
    entry.renderKey = entry.graphic->GetRenderKey();
    entry.flags = BatchEntry::FlagsOf(*entry.graphic);
    // Only kHidden keeps an object out of the batches. One with just kDistanceHidden is still
    // inserted, its state being recorded in the flags.
    if (!(entry.graphic->GetState() & BatchEntry::kHidden))
    {
        InsertEntryGeometry(entry);
    }
}

void BatchGroup::Refresh(bool updateAll, uint32_t renderMode, bool welding)
{
    // Set before any entry is updated, since InsertEntryGeometry passes it on with each item.
    m_bWelding = welding;
    bool updated = false;
    if (renderMode & kMainView)
    {
        for (BatchEntry& entry : m_kEntries)
        {
            if (entry.graphic && (updateAll || entry.HasChanged()))
            {
                UpdateEntry(entry);
                updated = true;
            }
        }
    }
    for (auto& [id, batches] : m_kMaterials)
    {
        for (StateBatch& batch : batches)
        {
            // A change to any entry makes all batches of the group sort again; without one their
            // order is left alone. The weld step runs in every view and is told whether this is
            // the main one.
            if (updated)
            {
                batch.SortByObject();
            }
            batch.RefreshWeld((renderMode & kMainView) != 0);
        }
    }
}

uint32_t BatchGroup::DrawNormal(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode)
{
    uint32_t count = 0;
    for (auto& [id, batches] : m_kMaterials)
    {
        for (StateBatch& batch : batches)
        {
            // Opaque and blended geometry never share a material, as FindMaterial compares alpha,
            // so the flag can be tested per batch.
            count += batch.alpha ? 0 : batch.Draw(camera, renderer, renderMode);
        }
    }
    return count;
}

// Sorting applies within one batch; the batches themselves are drawn in ascending order of
// material id.
uint32_t BatchGroup::DrawAlpha(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode)
{
    uint32_t count = 0;
    for (auto& [id, batches] : m_kMaterials)
    {
        for (StateBatch& batch : batches)
        {
            count += batch.alpha ? batch.DrawSorted(camera, renderer, renderMode) : 0;
        }
    }
    return count;
}

// Uses the shader id taken from the group's first object.
bool BatchGroup::Prepare() const
{
    return SHADERSYSTEM().GetShader(static_cast<EShader>(m_iShaderId)) != nullptr;
}

void BatchGroup::WriteStatistics(std::ostream& stream) const
{
    const auto first = std::find_if(m_kEntries.begin(), m_kEntries.end(),
                                    [](const BatchEntry& e) { return e.graphic != nullptr; });
    if (first == m_kEntries.end())
    {
        return;
    }
    size_t mostBatches = 0;
    size_t mostItems = 0;
    // Starts high so that any smaller copy count replaces it; a group with no opaque batch reports
    // this starting value.
    uint32_t fewestCopies = 65535;
    size_t normal = 0;
    size_t unweldable = 0;
    for (const auto& [id, batches] : m_kMaterials)
    {
        mostBatches = std::max(mostBatches, batches.size());
        for (const StateBatch& batch : batches)
        {
            if (batch.alpha)
            {
                continue;
            }
            ++normal;
            // Adds 1 for each batch that cannot be welded: one such batch among three opaque ones
            // prints as 1/3. Blended batches count only towards the number of attributes.
            unweldable += !batch.weldable;
            mostItems = std::max(mostItems, batch.items.size());
            fewestCopies = std::min<uint32_t>(fewestCopies, batch.maxWeldCopies);
        }
    }
    const WString& name = first->graphic->GetName();
    stream << "Batch-Obj '" << WideToNarrow(name).c_str() << "':"
           << " # of mats = " << m_kMaterials.size() << ", max # of attribs = " << mostBatches
           << ", max # of objs batched = " << mostItems << ", # geoms weldable = " << fewestCopies
           << ", # grps UNweldable = " << unweldable << "/" << normal << "\n";
}
