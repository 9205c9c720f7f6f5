#pragma once
// The batched objects of one graphic resource: an entry per member object,
// and its geometry sorted into state batches by material and render key.

#include "graphics/batch/BatchEntry.h"
#include "graphics/batch/StateBatch.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <unordered_map>
#include <vector>

class GraphicObject;
class NiCamera;
class NiDX9Renderer;
class NiGeometry;

class BatchGroup
{
public:
    static constexpr int32_t kNoResource = -1;

    virtual ~BatchGroup() = default;

    // Whether an object may be batched at all: a model file without
    // billboards, not marked to stay out of batches.
    static bool IsBatchable(const GraphicObject* graphic);

    // False for no object, another resource or an object already present;
    // true also when the object has no geometry and no entry was made.
    bool AddObject(GraphicObject* graphic);
    // Removes the object's entry and its items; false when it has none.
    bool RemoveObject(const GraphicObject* graphic);
    // Re-reads the entry from its object and sorts its geometry again.
    virtual void UpdateEntry(BatchEntry& entry);
    // Once per frame: in the main view, updates changed entries (all with
    // updateAll); then every state batch's weld step.
    void Refresh(bool updateAll, uint32_t renderMode, bool welding);
    uint32_t DrawNormal(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode);
    uint32_t DrawAlpha(NiCamera& camera, NiDX9Renderer& renderer, uint32_t renderMode);
    // False when the group's shader is not loaded.
    bool Prepare() const;
    // One line of the batch report; nothing without an entry.
    void WriteStatistics(std::ostream& stream) const;

    bool IsEmpty() const { return m_kEntries.empty(); }
    int32_t GetResourceId() const { return m_iResourceId; }
    size_t GetMaterialCount() const { return m_kMaterials.size(); }
    const std::map<uint32_t, std::vector<StateBatch>>& GetMaterials() const { return m_kMaterials; }
    uint32_t GetMaterialOf(const NiGeometry* geometry) const;
    void SetWelding(bool on) { m_bWelding = on; }

private:
    void InsertEntryGeometry(const BatchEntry& entry);
    void RemoveEntryGeometry(const BatchEntry& entry);
    // The id of the first material whose first batch draws this geometry
    // alike; a new id one above the largest in use when none does.
    uint32_t FindMaterial(NiGeometry* geometry, uint8_t alpha) const;
    static uint8_t AlphaOf(const GraphicObject& graphic, const NiGeometry* geometry);

    int32_t m_iResourceId = kNoResource;
    int32_t m_iShaderId = 0;
    std::vector<BatchEntry> m_kEntries;
    std::unordered_map<const NiGeometry*, uint32_t> m_kGeometryMaterials;
    std::map<uint32_t, std::vector<StateBatch>> m_kMaterials;
    bool m_bWelding = true;
};
