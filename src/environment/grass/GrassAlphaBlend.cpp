/*
 * Draws grass as one blended geometry that is rewritten on the CPU. Initialize generates the
 * blades of every cell once, and each cell record keeps the indices of its own. Update then
 * gathers the cells ahead of the camera, turns their blades into draw entries, sorts these and
 * writes the quads. A height change just marks cells dirty; the mark travels with the entries to
 * the step that puts blades back on the ground. Draw shows what the last writing left in the
 * shape.
 */
#include "environment/grass/GrassAlphaBlend.h"

#include "ai/terrain/TerrainImpl.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/math/NiSphereBound.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "environment/EnvironmentShading.h"
#include "graphicobjects/SceneGraphHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Blending off, source alpha over inverse source alpha, no alpha test, and
// the engine's no-sorter bit: the grass sorts its own quads.
constexpr uint16_t kBlendGrassAlphaFlags = 0x20EC;
// Changed-mask bits: positions, colours, texture coordinates and indices.
constexpr uint16_t kBlendGrassChanges = 0x0001 | 0x0004 | 0x0008 | 0x0020;

} // namespace

GrassAlphaBlend::~GrassAlphaBlend()
{
    Release();
}

uint64_t GrassAlphaBlend::SpanCells(float cellSize)
{
    // Before a level is loaded the terrain has no cells: nothing lies in reach.
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize))
    {
        return 0;
    }
    // A cell size of 150 gives floor(6000 / 150 + 1) = 41. The limit is used rather than the
    // current hide distance, so the geometry need not grow when that distance changes within it.
    return static_cast<uint64_t>(std::floor(kMaxHideDistance / cellSize + 1.0f));
}

bool GrassAlphaBlend::Initialize(uint32_t cellCount)
{
    Release();
    if (!Load(cellCount))
    {
        return false;
    }
    const uint64_t span = SpanCells(m_kTerrain.GetCellSize());
    const uint64_t quads = m_kSettings.density * span * span;
    // The shape gets 2 * quads quads of four vertices, hence the 8. With density 4 and cell size
    // 150, quads is 4 * 41 * 41 = 6724 and 53792 vertices pass; with cell size 100 the span is 61
    // and 119072 vertices are refused.
    if (8 * quads >= kMaxVertices)
    {
        // m_bLoaded is set at the end of this method, so Release could return early and leave the
        // atlas held.
        ReleaseAtlas();
        return false;
    }
    const size_t n = size_t(m_kTerrain.GetVerticesPerSide());
    m_kBlades.reserve(size_t(m_kSettings.density) * n * n);
    m_kCells.assign(n * n, CellRecord());
    if (quads > 0)
    {
        // A half disc with a radius of span cells holds about 1.57 * span * span cells, so twice
        // the square has room for the cells in front of the camera.
        m_spShape = MakeQuadShape(static_cast<uint32_t>(2 * quads), false, SHADER_GRASS);
        const float extent = m_kTerrain.GetWorldSize();
        // The bound covers the whole terrain and is set once, because the quads follow the camera
        // and WriteEntries reports no bound change.
        m_spShape->GetModelData()->SetBound(
            NiSphereBound(NiPoint3(extent * 0.5f, extent * 0.5f, 0.0f), 2.0f * extent));
        auto* alpha = new NiAlphaProperty;
        alpha->SetFlags(kBlendGrassAlphaFlags);
        alpha->SetTestRef(0);
        m_spShape->AttachProperty(alpha);
        RefreshEnvironmentPiece(*m_spShape);
    }
    std::vector<GrassBlade> cellBlades;
    for (size_t cell = 0; cell < n * n; ++cell)
    {
        cellBlades.clear();
        GenerateBlades(static_cast<int32_t>(cell), cellBlades, false);
        for (const GrassBlade& blade : cellBlades)
        {
            m_kCells[cell].blades.push_back(static_cast<uint32_t>(m_kBlades.size()));
            m_kBlades.push_back(blade);
        }
    }
    m_bLoaded = true;
    return true;
}

void GrassAlphaBlend::Release()
{
    if (!m_bLoaded)
    {
        return;
    }
    m_spShape = nullptr;
    m_kBlades.clear();
    m_kCells.clear();
    m_kEntries.clear();
    ReleaseAtlas();
}

bool GrassAlphaBlend::ReapplyShaders()
{
    if (!m_bLoaded || !m_spShape)
    {
        return false;
    }
    AttachEnvironmentShader(m_spShape, SHADER_GRASS);
    ReleaseTreeRendererData(m_spShape);
    return true;
}

// Heights need a mark because they move the ground under stored blades. Hiders, surfaces and snow
// are looked up again while the entries are gathered and written, so other kinds of change need
// nothing here.
bool GrassAlphaBlend::CellsChanged(int32_t kind, const std::set<int32_t>& cells)
{
    if (kind != kHeightsChanged)
    {
        return true;
    }
    for (const int32_t cell : cells)
    {
        if (cell >= 0 && static_cast<size_t>(cell) < m_kCells.size())
        {
            m_kCells[size_t(cell)].dirty = true;
        }
    }
    return true;
}

bool GrassAlphaBlend::GatherGrassCells(const NiPoint3& eye, const NiPoint3& direction, float radius,
                                       std::vector<std::pair<int32_t, float>>& out) const
{
    out.clear();
    const float size = m_kTerrain.GetCellSize();
    const int64_t n = m_kTerrain.GetVerticesPerSide();
    if (!std::isfinite(eye.x) || !std::isfinite(eye.y) || !(radius > 0.0f) || m_kCells.empty())
    {
        return false;
    }
    // The camera's nearest vertex, even when the camera stands off the terrain.
    const auto nearest = [size](float coordinate) {
        // Clamped while still a float, as converting a value beyond the integer's range is
        // undefined. With cell size 150, x = 340 gives 2.77 and column 2, x = 380 gives 3.03 and
        // column 3.
        const float index = std::clamp(coordinate / size + 0.5f, -1.0e6f, 1.0e6f);
        return static_cast<int64_t>(std::floor(index));
    };
    const int64_t column = nearest(eye.x);
    const int64_t row = nearest(eye.y);
    const int64_t reach = static_cast<int64_t>(std::floor(radius / size));
    for (int64_t c = std::max<int64_t>(column - reach, 0); c <= std::min(column + reach, n - 1);
         ++c)
    {
        for (int64_t r = std::max<int64_t>(row - reach, 0); r <= std::min(row + reach, n - 1); ++r)
        {
            const int32_t cell = static_cast<int32_t>(c + r * n);
            if (!CellHasGrass(cell))
            {
                continue;
            }
            const float dx = static_cast<float>(c) * size - eye.x;
            const float dy = static_cast<float>(r) * size - eye.y;
            // The dot product with the horizontal view direction drops cells beside or behind the
            // camera; the geometry is sized for the half in front.
            if (dx * direction.x + dy * direction.y <= 0.0f)
            {
                continue;
            }
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance < radius)
            {
                out.emplace_back(cell, distance);
            }
        }
    }
    return !out.empty();
}

bool GrassAlphaBlend::Update(NiCamera* camera, float gameTime)
{
    if (!camera || !m_bLoaded || !m_spShape)
    {
        return false;
    }
    const NiPoint3& eye = camera->GetWorldLocation();
    std::vector<std::pair<int32_t, float>> cells;
    if (!GatherGrassCells(eye, camera->GetWorldDirection(), HideDistance(), cells))
    {
        return false;
    }
    const float x = gameTime * 0.125f;
    for (uint32_t i = 0; i < kVariants; ++i)
    {
        // Variant 7 swings as cos(gameTime) and variant 0 eight times slower, so blades of
        // different phase do not move in step.
        m_afSway[i] = std::cos(static_cast<float>(i + 1) * x);
    }
    CollectEntries(cells, eye);
    // Far to near, so that the blending needs no depth sort of its own.
    std::stable_sort(
        m_kEntries.begin(), m_kEntries.end(),
        [](const DrawEntry& a, const DrawEntry& b) { return a.distance > b.distance; });
    WriteEntries();
    return true;
}

// Spends a budget of blades per cell. Near cells draw all of it, the middle band fades the second
// half out, and clean cells beyond draw half as many, so blades drop out where they are already
// transparent. The cell's distance picks the band; the blade's own distance decides hiding and
// sorting.
void GrassAlphaBlend::CollectEntries(const std::vector<std::pair<int32_t, float>>& cells,
                                     const NiPoint3& eye)
{
    m_kEntries.clear();
    const float hide = HideDistance();
    const float nearBand = FadeStart() * 0.25f;
    const float farBand = FadeStart() * 0.5f;
    const uint32_t density = m_kSettings.density;
    for (const auto& [cell, d] : cells)
    {
        CellRecord& record = m_kCells[size_t(cell)];
        float cellAlpha = 1.0f;
        uint32_t budget = density;
        if (d > nearBand && d <= farBand)
        {
            // With a fade start of 2200 the bands end at 550 and 1100; d = 825 gives 1 - 275 / 550
            // = 0.5.
            cellAlpha = std::max(0.0f, 1.0f - (d - nearBand) / (farBand - nearBand));
        }
        else if (d > farBand)
        {
            // A dirty cell enters its full budget, the second half with alpha 0, so that
            // WriteEntries can correct the ground height of those blades too.
            cellAlpha = record.dirty ? 0.0f : 1.0f;
            budget = record.dirty ? density : density / 2;
        }
        for (const uint32_t index : record.blades)
        {
            if (budget == 0)
            {
                break;
            }
            const GrassBlade& blade = m_kBlades[index];
            const NiPoint3 middle = (blade.start + blade.end) * 0.5f;
            const float e = (eye - middle).Length();
            float alpha = 1.0f;
            if (e >= hide)
            {
                if (!record.dirty)
                {
                    continue;
                }
                alpha = 0.0f;
            }
            // The budget counts down: with density 4 the first two blades are taken at 4 and 3 and
            // keep their alpha, the last two at 2 and 1 and get the cell's.
            if (budget <= density / 2)
            {
                alpha = cellAlpha;
            }
            // The entry copies the flag, since the record's own is cleared below, before
            // WriteEntries runs.
            m_kEntries.push_back({cell, index, e, alpha, record.dirty});
            --budget;
        }
        record.dirty = false;
    }
}

void GrassAlphaBlend::WriteEntries()
{
    auto& data = static_cast<NiTriShapeDynamicData&>(*m_spShape->GetModelData());
    NiPoint3* positions = data.GetVertices();
    NiColorA* colors = data.GetColors();
    NiTexCoordPair* coordinates = data.GetTextures();
    // The gathered cells fit the geometry while the hide distance stays
    // within its limit; the bound keeps a wider gathering from writing past it.
    const uint32_t capacity = data.GetVertexCount();
    uint32_t v = 0;
    for (const DrawEntry& entry : m_kEntries)
    {
        if (v + 4 > capacity)
        {
            break;
        }
        if (SnowCovers(entry.cell))
        {
            continue;
        }
        GrassBlade& blade = m_kBlades[entry.blade];
        if (entry.dirty)
        {
            // This changes the kept blade itself, so later frames reuse the new heights without
            // the mark.
            PlaceOnGround(blade);
        }
        const float alpha = entry.alpha * Fade(entry.distance);
        std::fill_n(colors + v, 4, NiColorA(1.0f, 1.0f, 1.0f, alpha));
        WriteQuad(blade, HeightScale(entry.cell), positions + v, coordinates + v);
        if (GetAnimation())
        {
            const float sway = m_afSway[blade.phase];
            for (uint32_t corner = 2; corner < 4; ++corner)
            {
                // Corners 2 and 3 are the top ones, so the base stays put. WriteQuad has just set
                // the positions afresh, so sway does not add up over frames.
                positions[v + corner].x += sway * blade.swayX;
                positions[v + corner].y += sway * blade.swayY;
            }
        }
        v += 4;
    }
    data.SetActiveVertexCount(static_cast<uint16_t>(v));
    // Four vertices make two triangles, hence v / 2. The active counts also keep quads left from a
    // fuller frame from being drawn.
    data.SetActiveTriangleCount(static_cast<uint16_t>(v / 2));
    data.MarkAsChanged(kBlendGrassChanges);
    m_spShape->Update(0.0f, true);
}

void GrassAlphaBlend::Draw(NiCamera& camera, bool shadows)
{
    if (!m_spShape)
    {
        return;
    }
    SetLightConstants(true);
    if (NiTexture* shadow = ShadowTexture(shadows))
    {
        SetTreeTexture(m_spShape, shadow, true, 0, 5);
    }
    if (static_cast<NiTriShapeDynamicData*>(m_spShape->GetModelData())->GetActiveTriangleCount() >
        0)
    {
        m_spShape->Cull(camera);
    }
}
