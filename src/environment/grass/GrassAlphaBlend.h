#pragma once
// Soft-edged grass: every blade of the terrain is kept, and each frame the
// blades of the cells in front of the camera within the hide distance are
// thinned and faded by distance, sorted far to near and written into one
// geometry; the wind sways them on the CPU. It casts no shadow.

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/math/NiPoint3.h"
#include "environment/grass/Grass.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class GrassAlphaBlend : public Grass
{
public:
    // The geometry's vertices are addressed by 16-bit indices.
    static constexpr uint64_t kMaxVertices = 65536;

    struct CellRecord
    {
        std::vector<uint32_t> blades;
        bool dirty = false;
    };
    struct DrawEntry
    {
        int32_t cell = -1;
        uint32_t blade = 0;
        float distance = 0.0f;
        float alpha = 1.0f;
        bool dirty = false;
    };

    using Grass::Grass;
    ~GrassAlphaBlend() override;

    // Cells a side of the square around the camera the geometry is sized for.
    static uint64_t SpanCells(float cellSize);

    bool Initialize(uint32_t cellCount) override;
    void Release() override;
    bool ReapplyShaders() override;
    bool CellsChanged(int32_t kind, const std::set<int32_t>& cells) override;
    bool Update(NiCamera* camera, float gameTime) override;
    void Draw(NiCamera& camera, bool shadows) override;
    bool SetShadowGeneration(bool) override { return false; }

    // The grass cells in front of the camera (direction x, y) nearer than
    // radius, with their distances; false when there are none.
    bool GatherGrassCells(const NiPoint3& eye, const NiPoint3& direction, float radius,
                          std::vector<std::pair<int32_t, float>>& out) const;

    NiTriShape* GetShape() const { return m_spShape; }
    const std::vector<DrawEntry>& GetEntries() const { return m_kEntries; }
    const std::vector<GrassBlade>& GetBlades() const { return m_kBlades; }
    const CellRecord& GetCellRecord(int32_t cell) const { return m_kCells[size_t(cell)]; }

private:
    void CollectEntries(const std::vector<std::pair<int32_t, float>>& cells, const NiPoint3& eye);
    void WriteEntries();

    std::vector<GrassBlade> m_kBlades;
    std::vector<CellRecord> m_kCells;
    std::array<float, kVariants> m_afSway{};
    std::vector<DrawEntry> m_kEntries;
    NiTriShapePtr m_spShape;
};
