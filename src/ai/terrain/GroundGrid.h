#pragma once
// Everything the terrain keeps per height vertex: the height (divided by the terrain's
// world size), the unit normal and the ground surface data. Edits are announced with
// NotifyCellsChanged, which refreshes normals and rock surfaces of the changed vertices
// and tells the ground viewer which tiles to rebuild.

#include "ai/terrain/Grid.h"
#include "ai/terrain/SurfaceData.h"
#include "engine/main/math/NiPoint3.h"

#include <cstdint>
#include <set>

class GroundSurfaceQueries;
class GroundTileListener;

class GroundGrid : public Grid<float>, public Grid<NiPoint3>, public Grid<SurfaceData>
{
public:
    // Kinds of change announced through NotifyCellsChanged.
    static constexpr int kSurfacesChanged = 0;
    static constexpr int kHeightsChanged = 1;
    static constexpr int kShadingChanged = 4;

    GroundGrid();

    // The surface manager and viewer are owned elsewhere and must outlive their use here;
    // either may be null (no rock surfaces known, nobody to tell about changes).
    void SetServices(const GroundSurfaceQueries* surfaces, GroundTileListener* viewer);
    void SetAutoRockCosine(float cosine) { m_autoRockCosine = cosine; }

    bool Initialize(int size, float defaultHeight, bool singleRock);
    // Back to no vertices (the terrain's reset).
    void Reset();

    Grid<float>& Heights() { return *this; }
    Grid<NiPoint3>& Normals() { return *this; }
    Grid<SurfaceData>& Surfaces() { return *this; }
    const Grid<float>& Heights() const { return *this; }
    const Grid<NiPoint3>& Normals() const { return *this; }
    const Grid<SurfaceData>& Surfaces() const { return *this; }
    const IQXGrid2D<int>& GetIndexGeometry() const { return m_geometry; }
    int GetGridSize() const { return m_size; }
    float GetHighestHeight() const { return m_highest; }
    float GetLowestHeight() const { return m_lowest; }

    void ComputeHeightRange();
    void ExtendHeightRange(const std::set<int>& cells);
    void ComputeNormals();
    void UpdateNormals(const std::set<int>& cells);
    bool UpdateAutoRock(const std::set<int>& cells);
    int32_t ChooseRockSurface(const NiPoint3& direction) const;
    void NotifyCellsChanged(int kind, const std::set<int>& cells);

private:
    bool IsValid(int index) const { return index >= 0 && index < m_size * m_size; }
    NiPoint3 ComputeNormal(int column, int row);

    IQXGrid2D<int> m_geometry;
    int m_size = 0;
    float m_highest = 0.0f;
    float m_lowest = 0.0f;
    bool m_singleRock = true;
    float m_autoRockCosine = 0.7f;
    const GroundSurfaceQueries* m_surfaces = nullptr;
    GroundTileListener* m_viewer = nullptr;
};
