#pragma once
// The park's terrain: a square grid of height vertices with a fixed spacing, the
// ground data of every vertex, lock counts, the water level and a lazily filled
// finer height field. It answers height and slope queries in world units and
// converts between world positions and vertex (cell) indices.

#include "ai/terrain/FootprintRectangle.h"
#include "ai/terrain/GroundGrid.h"
#include "ai/terrain/GroundLockCounter.h"
#include "ai/terrain/IQXGrid2D.h"
#include "ai/terrain/TerraformTool.h"
#include "core/Singleton.h"
#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

class GroundSurfaceQueries;
class GroundTileListener;

class TerrainImpl
{
public:
    // Limits on level data: a larger grid would be an absurd allocation, a smaller
    // one has no cell to stand on.
    static constexpr int32_t kMaxVerticesPerSide = 2049;
    static constexpr int32_t kMaxDetailSide = 4097;
    // Finer cells would put whole grids within a rounding step of the world coordinates.
    static constexpr float kMinCellSize = 0.001f;

    // The settings record; the game reads "terrain" in the data root.
    explicit TerrainImpl(WString settingsRecord = u"terrain", WString settingsFolder = u".");
    virtual ~TerrainImpl();
    TerrainImpl(const TerrainImpl&) = delete;
    TerrainImpl& operator=(const TerrainImpl&) = delete;

    // The renderer's surface manager and ground viewer; owned elsewhere, may be null.
    void SetGroundServices(const GroundSurfaceQueries* surfaces, GroundTileListener* viewer);

    // Whether Initialize accepts the size; a refusal is logged.
    static bool IsValidSize(int32_t tiles, int32_t cellsPerTileSide, float cellSize);
    bool Initialize(int32_t tiles, int32_t cellsPerTileSide, float cellSize, uint16_t detailLevel);
    void Reset();
    bool ReadSettings();

    bool GetHeightAndNormal(float x, float y, bool coarse, float& height, NiPoint3* normal);
    // The height alone; 0 where there is none. Inline: a footprint's corners ask it.
    float GetHeight(float x, float y, bool coarse)
    {
        float height = 0.0f;
        return GetHeightAndNormal(x, y, coarse, height, nullptr) ? height : 0.0f;
    }
    float GetVertexHeight(int32_t index) const;
    bool IsCellDry(int32_t index) const;
    bool IsCellLocked(int32_t index) const;
    void LockBorderCells();
    bool GetCellsInBox(float halfX, float halfY, float centreX, float centreY,
                       std::vector<int32_t>& out) const;
    bool GetCellsInBox(float halfX, float halfY, float centreX, float centreY,
                       std::set<int32_t>& out) const;
    // Heights at the four corners of a footprint turned by -yaw. The corners of a point
    // footprint are one sample: inline, as the walkers and visitors place theirs every step.
    std::array<float, 4> GetFootprintHeights(const NiPoint3& centre, float width, float depth,
                                             float yaw, bool coarse)
    {
        if (IsPointFootprint(width, depth, yaw))
        {
            const float height = GetHeight(centre.x, centre.y, coarse);
            return {height, height, height, height};
        }
        return GetSpreadFootprintHeights(centre, width, depth, yaw, coarse);
    }
    // Pitch and roll of a footprint from its corner heights; returns the mid-line height. A
    // footprint without width and depth lies level: inline, for the point footprints.
    float GetFootprintTilt(float width, float depth, const std::array<float, 4>& heights,
                           float& pitch, float& roll) const
    {
        if (!(width > 0.0f) && !(depth > 0.0f))
        {
            pitch = 0.0f;
            roll = 0.0f;
            return (heights[0] + heights[2]) / 2.0f;
        }
        return GetSpreadFootprintTilt(width, depth, heights, pitch, roll);
    }
    float GetFootprintMinHeight(const NiPoint3& centre, float width, float depth, float yaw,
                                bool coarse);
    bool SetDetailLevel(uint16_t detailLevel);
    void UpdateCells(const std::set<int32_t>& cells);

    // The brush of the current tool. Distances are normalised (times the world size
    // gives world units). Vertices pass when all is set or their flags share a bit
    // with the mask, and, with respectLocks, when they are not border or exterior.
    bool CollectBrushCells(std::vector<std::pair<int32_t, float>>& out, uint32_t mask, bool all,
                           bool respectLocks) const;
    bool CollectBrushCellSet(std::set<int32_t>& out, bool respectLocks = true) const;
    bool GetCellsInCircle(float centreX, float centreY, float radius, std::set<int32_t>& out);
    // With respectLocks false, border and exterior vertices are kept as well.
    bool GetCellsInRectangle(std::set<int32_t>& out, float centreX, float centreY, float halfX,
                             float halfY, float angle, bool respectLocks = true);
    TerraformTool& GetCurrentTool() { return m_currentTool; }
    const GroundSurfaceQueries* GetGroundSurfaces() const { return m_surfaces; }
    void PushTool() { m_toolStack.push_back(m_currentTool); }
    void PopTool();

    // The fixed-step clock. The last step time moves on by whole steps to
    // within one step of the time; a time that is not finite is refused with
    // a debug entry and leaves the clock as it was.
    void SetCurrentTime(double seconds);
    void SetLastStepTime(double seconds) { m_lastStepTime = seconds; }
    double GetLastStepTime() const { return m_lastStepTime; }
    float GetStepFraction() const { return m_stepFraction; }

    GroundGrid& GetGroundGrid() { return m_groundGrid; }
    GroundLockCounter& GetLockCounter() { return m_lockCounter; }
    const IQXGrid2D<int>& GetVertexGrid() const { return m_vertexGrid; }
    int32_t GetVerticesPerSide() const { return m_n; }
    int32_t GetTiles() const { return m_tiles; }
    int32_t GetCellsPerTileSide() const { return m_cellsPerTileSide; }
    float GetCellSize() const { return m_cellSize; }
    float GetWorldSize() const { return m_worldSize; }
    float GetInverseWorldSize() const { return m_inverseWorldSize; }
    uint16_t GetDetailLevel() const { return m_detailLevel; }
    float GetAutoRockCosine() const { return m_autoRockCosine; }
    float GetDefaultHeight() const { return m_defaultHeight; }
    float GetMinHeight() const { return m_minHeight; }
    float GetMaxHeight() const { return m_maxHeight; }
    // The lowest and highest allowed heights, as a level stores them.
    void SetHeightLimits(float minHeight, float maxHeight)
    {
        m_minHeight = minHeight;
        m_maxHeight = maxHeight;
    }
    float GetPlateauStepHeight() const { return m_plateauStepHeight; }

    // The cell the focus display selected: its centre in world units and its half sizes.
    void SetSelectedCell(const NiPoint3& centre, float halfWidth, float halfHeight)
    {
        m_selectedCellCentre = centre;
        m_selectedCellHalfWidth = halfWidth;
        m_selectedCellHalfHeight = halfHeight;
    }
    const NiPoint3& GetSelectedCellCentre() const { return m_selectedCellCentre; }
    float GetSelectedCellHalfWidth() const { return m_selectedCellHalfWidth; }
    float GetSelectedCellHalfHeight() const { return m_selectedCellHalfHeight; }

    void SetWaterLevel(float level) { m_waterLevel = level; }
    float GetWaterLevel() const { return m_waterLevel; }
    void SetWaterOn(bool on) { m_waterOn = on; }
    bool IsWaterOn() const { return m_waterOn; }
    void SetWaterUnavailable(bool unavailable) { m_waterUnavailable = unavailable; }
    void SetLoadOverride(bool on) { m_loadOverride = on; }
    FootprintRectangle& GetFootprint() { return m_footprint; }

private:
    bool IsVertex(int32_t index) const { return index >= 0 && index < m_n * m_n; }
    // A footprint of no width and depth, whose corners all lie at its centre.
    static bool IsPointFootprint(float width, float depth, float yaw)
    {
        return width == 0.0f && depth == 0.0f && std::isfinite(yaw);
    }
    std::array<float, 4> GetSpreadFootprintHeights(const NiPoint3& centre, float width, float depth,
                                                   float yaw, bool coarse);
    float GetSpreadFootprintTilt(float width, float depth, const std::array<float, 4>& heights,
                                 float& pitch, float& roll) const;
    float StoredHeight(int32_t column, int32_t row);
    // The height and normal on the detail field and on the vertex grid, at a point inside the
    // sampled ground.
    bool GetDetailHeight(float x, float y, float& height, NiPoint3* normal);
    bool GetCoarseHeight(float x, float y, float& height, NiPoint3* normal);
    // The detail height at a square of column i and row j with a corner not yet blended.
    bool FillDetailHeight(float x, float y, int32_t i, int32_t j, float& height, NiPoint3* normal);
    // The detail sample at column i and row j, held in sample; blended from the stored
    // heights on its first read.
    float DetailSample(float& sample, int32_t i, int32_t j);
    // Recomputes the sample bound and the detail cell sizes from the grid size, world size and
    // detail level.
    void UpdateSampleLayout();
    int32_t DetailSide() const { return m_detailLevel * (m_n - 1) + 1; }
    // Column or row bounds of a span on the vertex grid, clamped to the grid.
    bool SpanOnGrid(float low, float high, int32_t& first, int32_t& last) const;
    template <typename Out>
    bool CollectCellsInBox(float halfX, float halfY, float centreX, float centreY,
                           Out&& append) const;
    // Corners P1..P4 of a footprint: with yaw 0, (+w/2, -d/2), (+w/2, +d/2), (-w/2, -d/2)
    // and (-w/2, +d/2) about the centre.
    std::array<NiPoint3, 4> FootprintCorners(const NiPoint3& centre, float width, float depth,
                                             float yaw) const;

    // Runs the current tool's collection with a temporary brush.
    bool CollectWithBrush(std::set<int32_t>& out, bool rectangle, float centreX, float centreY,
                          float extentX, float extentY, float angle, bool respectLocks);

    WString m_settingsRecord;
    WString m_settingsFolder;
    double m_lastStepTime = 0.0;
    float m_stepLength = 0.02f;
    float m_stepsPerSecond = 50.0f;
    float m_stepFraction = 0.0f;
    double m_currentTime = 0.0;
    TerraformTool m_currentTool;
    std::vector<TerraformTool> m_toolStack;
    // 1.0 until a level sets it: the exterior area and the world-to-cell
    // conversions divide by it before the first level is loaded.
    float m_worldSize = 1.0f;
    float m_inverseWorldSize = 1.0f;
    IQXGrid2D<int> m_vertexGrid{2};
    GroundGrid m_groundGrid;
    int32_t m_n = 0;
    int32_t m_tiles = 0;
    int32_t m_cellsPerTileSide = 0;
    float m_cellSize = 0.0f;
    float m_autoRockCosine = 0.7f;
    float m_defaultHeight = 0.0f;
    float m_minHeight = -200.0f;
    float m_maxHeight = 10000.0f;
    float m_plateauStepHeight = 200.0f;
    // x or y at or above it lies outside the sampled ground, every point does on a grid of
    // fewer than two vertices a side; set by UpdateSampleLayout, so that no query divides.
    float m_sampleBound = -std::numeric_limits<float>::infinity();
    GroundLockCounter m_lockCounter;
    float m_waterLevel = -10000.0f;
    FootprintRectangle m_footprint;
    bool m_waterOn = false;
    bool m_waterUnavailable = true;
    bool m_loadOverride = false;
    std::vector<float> m_detailHeights;
    uint16_t m_detailLevel = 1;
    // The size of a detail cell, and its inverse; set by UpdateSampleLayout.
    float m_detailCell = 0.0f;
    float m_inverseDetailCell = 0.0f;
    const GroundSurfaceQueries* m_surfaces = nullptr;
    NiPoint3 m_selectedCellCentre{0.0f, 0.0f, 0.0f};
    float m_selectedCellHalfWidth = 0.0f;
    float m_selectedCellHalfHeight = 0.0f;
};

inline TerrainImpl& TERRAIN()
{
    return Singleton<TerrainImpl>::Instance();
}
