#pragma once
// The graphic system's batch groups, one per graphic resource with batched
// objects, in the order they were made, under the process-wide switches.

#include "graphics/batch/BatchGroup.h"
#include "graphics/batch/BatchRendererLink.h"

#include <list>
#include <ostream>

class BatchRenderer : public BatchRendererLink
{
public:
    bool IsEnabled() const override;
    bool IsBatchable(const GraphicObject& graphic) const override;
    // Into the group of the object's resource, made when there is none.
    bool AddToBatch(GraphicObject& graphic) override;
    // A group left without entries goes.
    void RemoveFromBatch(GraphicObject& graphic) override;
    void RefreshGroups() override;
    void Draw(NiCamera& camera) override;
    void DrawAlpha(NiCamera& camera) override;
    void Clear() override { m_kGroups.clear(); }
    bool ReapplyShaders() override;
    // A line break, a line per group and a line break.
    void WriteBatchStatistics(std::ostream& stream) const;

    const std::list<BatchGroup>& GetGroups() const { return m_kGroups; }
    // Draws counted by the last Draw and DrawAlpha.
    uint32_t GetLastDrawCount() const { return m_uiLastDrawCount; }

private:
    using DrawStep = uint32_t (BatchGroup::*)(NiCamera&, NiDX9Renderer&, uint32_t);
    void DrawGroups(NiCamera& camera, DrawStep step);

    std::list<BatchGroup> m_kGroups;
    uint32_t m_uiLastDrawCount = 0;
};
