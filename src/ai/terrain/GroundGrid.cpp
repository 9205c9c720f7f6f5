/*
 * Keeps height, normal and surface data in three parallel grids that share one index, column + row
 * x size. Writing a height through the accessors updates nothing else; NotifyCellsChanged then
 * brings the height range, the normals and the rock surfaces up to date, in that order because
 * each rock choice reads the normal. Initialize builds all of it from scratch, and Reset empties
 * it.
 */
#include "ai/terrain/GroundGrid.h"

#include "ai/terrain/GroundSurfaceQueries.h"
#include "ai/terrain/GroundTileListener.h"

#include <algorithm>
#include <limits>

namespace {
// Surface of new ground when no surface manager is known.
constexpr int32_t kPrototypeSurface = 3;
// Vectors no longer than this become zero instead of being divided by their length.
constexpr float kMinCrossLength = 1e-6f;
// cos and sin of 22.5 degrees: the borders between the rock directions.
constexpr float kCos22 = 0.92388f;
constexpr float kSin22 = 0.38268f;
} // namespace

GroundGrid::GroundGrid() : m_geometry(0) {}

// Call before Initialize, which asks the surface manager for the default surface; vertices that
// already exist are not revisited here.
void GroundGrid::SetServices(const GroundSurfaceQueries* surfaces, GroundTileListener* viewer)
{
    m_surfaces = surfaces;
    m_viewer = viewer;
}

// The default height must already be divided by the world size, like every stored height. A
// negative size counts as 0.
bool GroundGrid::Initialize(int size, float defaultHeight, bool singleRock)
{
    m_singleRock = singleRock;
    m_size = std::max(size, 0);
    // ComputeNormals takes its cell spacing from this geometry, so it has to be resized first.
    m_geometry.Resize(m_size, m_size);
    SurfaceData surface;
    surface.baseSurface = m_surfaces ? m_surfaces->GetDefaultSurface() : kPrototypeSurface;
    surface.shownSurface = surface.baseSurface;
    surface.flags = SurfaceData::kModifiable;
    Grid<float>::Create(m_size, m_size, defaultHeight);
    Grid<NiPoint3>::Create(m_size, m_size, NiPoint3{});
    Grid<SurfaceData>::Create(m_size, m_size, surface);
    ComputeHeightRange();
    ComputeNormals();
    return true;
}

// With size 0 every index fails IsValid. The services, the rock mode and the rock cosine survive
// for the next Initialize.
void GroundGrid::Reset()
{
    m_size = 0;
    m_geometry.Resize(0, 0);
    m_highest = 0.0f;
    m_lowest = 0.0f;
    Grid<float>::Clear();
    Grid<NiPoint3>::Clear();
    Grid<SurfaceData>::Clear();
}

void GroundGrid::ComputeHeightRange()
{
    // The highest starts at 0 and so never ends below it: heights of -0.2 and -0.1 give a range of
    // -0.2 to 0.
    m_highest = 0.0f;
    m_lowest = std::numeric_limits<float>::max();
    for (int i = 0; i < m_size * m_size; ++i)
    {
        m_lowest = std::min(m_lowest, Grid<float>::Value(i));
        m_highest = std::max(m_highest, Grid<float>::Value(i));
    }
}

// Only widens the range; after a peak is lowered, the old maximum stays until ComputeHeightRange
// runs.
void GroundGrid::ExtendHeightRange(const std::set<int>& cells)
{
    for (int index : cells)
    {
        if (IsValid(index))
        {
            m_lowest = std::min(m_lowest, Grid<float>::Value(index));
            m_highest = std::max(m_highest, Grid<float>::Value(index));
        }
    }
}

// Central differences, one-sided on the border; the cross product of the x and the
// y difference points up on flat ground.
NiPoint3 GroundGrid::ComputeNormal(int column, int row)
{
    // Spacing is a fraction of the grid's side, the same unit as the stored heights, so slopes
    // keep their true steepness. On a 3 x 3 grid whose right vertex is 0.5 above the left, the
    // centre gets (-0.5, 0, 1), which normalises to a z of about 0.894.
    const float cw = m_geometry.GetCellWidth();
    const float ch = m_geometry.GetCellHeight();
    auto point = [&](int c, int r) {
        return NiPoint3{static_cast<float>(c) * cw, static_cast<float>(r) * ch,
                        Grid<float>::Value(c + r * m_size)};
    };
    const int left = std::max(column - 1, 0);
    const int right = std::min(column + 1, m_size - 1);
    const int down = std::max(row - 1, 0);
    const int up = std::min(row + 1, m_size - 1);
    const NiPoint3 dx = point(right, row) - point(left, row);
    const NiPoint3 dy = point(column, up) - point(column, down);
    NiPoint3 normal = dx.Cross(dy);
    const float length = normal.Length();
    if (length <= kMinCrossLength)
    {
        return NiPoint3{};
    }
    return normal * (1.0f / length);
}

void GroundGrid::ComputeNormals()
{
    // A single vertex has no neighbours to take differences from, so its normal is set upright.
    if (m_size == 1)
    {
        Grid<NiPoint3>::Value(0) = NiPoint3{0.0f, 0.0f, 1.0f};
        return;
    }
    for (int row = 0; row < m_size; ++row)
    {
        for (int column = 0; column < m_size; ++column)
        {
            Grid<NiPoint3>::Value(column + row * m_size) = ComputeNormal(column, row);
        }
    }
}

// Only the listed vertices are refreshed, although their neighbours' normals read the same
// heights; list the neighbours too if theirs must follow.
void GroundGrid::UpdateNormals(const std::set<int>& cells)
{
    for (int index : cells)
    {
        if (!IsValid(index))
        {
            continue;
        }
        const int column = index % m_size;
        const int row = index / m_size;
        // Border vertices keep the normal that ComputeNormals gave them.
        if (column >= 1 && column <= m_size - 2 && row >= 1 && row <= m_size - 2)
        {
            Grid<NiPoint3>::Value(index) = ComputeNormal(column, row);
        }
    }
}

// Ground whose normal z falls below the cosine shows rock; at 0.7 that means slopes steeper than
// about 45.6 degrees. Since baseSurface is untouched, flattened ground gets its own surface back.
// The result tells whether any shown surface changed.
bool GroundGrid::UpdateAutoRock(const std::set<int>& cells)
{
    bool changed = false;
    for (int index : cells)
    {
        // An index outside the grid has no normal to judge by.
        if (!IsValid(index))
        {
            continue;
        }
        const NiPoint3& normal = Grid<NiPoint3>::Value(index);
        SurfaceData& surface = Grid<SurfaceData>::Value(index);
        if (normal.z >= m_autoRockCosine)
        {
            if (surface.shownSurface != surface.baseSurface)
            {
                surface.shownSurface = surface.baseSurface;
                changed = true;
            }
            continue;
        }
        NiPoint3 direction{normal.x, normal.y, 0.0f};
        const float length = direction.Length();
        direction = length <= kMinCrossLength ? NiPoint3{} : direction * (1.0f / length);
        const int32_t rock = ChooseRockSurface(direction);
        if (surface.shownSurface != rock)
        {
            surface.shownSurface = rock;
            surface.surfaceValue = 0.0f;
            changed = true;
        }
    }
    return changed;
}

// Folding at the 22.5 degree axis leaves angles from -67.5 to 112.5 degrees, so whatever fails
// both x tests can only be north. For example (-0.707, -0.707) flips to (0.707, 0.707), which lies
// between the two borders with y above 0: north-east. A zero direction ends as north.
int32_t GroundGrid::ChooseRockSurface(const NiPoint3& direction) const
{
    if (!m_surfaces)
    {
        return kPrototypeSurface;
    }
    if (m_singleRock)
    {
        return m_surfaces->GetSingleRockSurface();
    }
    NiPoint3 h = direction;
    // Opposite slopes share a surface.
    if (h * NiPoint3{kCos22, kSin22, 0.0f} < 0.0f)
    {
        h = -h;
    }
    if (h.x > kCos22)
    {
        return m_surfaces->GetRockEast();
    }
    if (h.x > kSin22)
    {
        return h.y > 0.0f ? m_surfaces->GetRockNorthEast() : m_surfaces->GetRockSouthEast();
    }
    return m_surfaces->GetRockNorth();
}

void GroundGrid::NotifyCellsChanged(int kind, const std::set<int>& cells)
{
    if (m_size == 0)
    {
        return;
    }
    switch (kind)
    {
    case kSurfacesChanged:
        // The result can be ignored, as the viewer is told about these cells anyway.
        UpdateAutoRock(cells);
        if (m_viewer)
        {
            m_viewer->MarkSurfacesChanged(cells);
        }
        break;
    case kHeightsChanged:
        ExtendHeightRange(cells);
        UpdateNormals(cells);
        if (m_viewer)
        {
            m_viewer->MarkVerticesChanged(cells);
        }
        // Needs the normals refreshed above; surfaces are marked only if some rock really changed.
        if (UpdateAutoRock(cells) && m_viewer)
        {
            m_viewer->MarkSurfacesChanged(cells);
        }
        break;
    case kShadingChanged:
        if (m_viewer)
        {
            m_viewer->MarkLayerChanged(cells);
        }
        break;
    default:
        break;
    }
}
