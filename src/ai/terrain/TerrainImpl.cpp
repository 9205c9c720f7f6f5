#include "ai/terrain/TerrainImpl.h"

#include "ai/terrain/GroundSurfaceQueries.h"
#include "core/ErrorImpl.h"
#include "engine/main/math/NiMath.h"
#include "objects/Config.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr char16_t kSource[] = u"Source\\Terrain";
constexpr float kOutsideCellFactor = 0.9999999f;

// Smoothstep blend of a and b at t in [0, 1].
float Blend(float a, float b, float t)
{
    const float s = 1.0f - t;
    const float s0 = s * s * s + 3.0f * t * s * s;
    const float s1 = 3.0f * t * t * s + t * t * t;
    return s0 * a + s1 * b;
}

// The detail sample (i, j) at detail level k of a grid of n vertices a side, blended from the
// stored heights around it. Out of line: a sample is filled once and read on every later
// placement, and the read alone inlines where it is asked.
template <typename Stored>
[[gnu::noinline]] float BlendedDetailSample(int32_t i, int32_t j, int32_t k, int32_t n,
                                            Stored&& stored)
{
    if (k < 2)
    {
        return stored(i, j);
    }
    const int32_t c = i / k;
    const int32_t ti = i % k;
    const int32_t r = j / k;
    const int32_t tj = j % k;
    const int32_t c1 = std::min(c + 1, n - 1);
    const int32_t r1 = std::min(r + 1, n - 1);
    const float fk = static_cast<float>(k);
    const float h = stored(c, r);
    if (ti == 0 && tj == 0)
    {
        return h;
    }
    if (ti == 0)
    {
        return Blend(h, stored(c, r1), static_cast<float>(tj) / fk);
    }
    const float a0 = Blend(h, stored(c1, r), static_cast<float>(ti) / fk);
    if (tj == 0)
    {
        return a0;
    }
    const float a1 = r1 == r ? a0 : Blend(stored(c, r1), stored(c1, r1), ti / fk);
    return Blend(a0, a1, static_cast<float>(tj) / fk);
}

// The detail sample column or row of a coordinate in detail cells, at most last; false for
// a value below 0 or not a number, which has no sample (and no integer conversion).
bool DetailIndex(float scaled, int32_t last, int32_t& index)
{
    if (!(scaled >= 0.0f))
    {
        return false;
    }
    index = scaled < static_cast<float>(last) ? static_cast<int32_t>(scaled) : last;
    return true;
}

// The height at (x, y) on the square of corners p0, a (north), b (east) and c (north-east),
// split along its diagonal from p0 to c, and the upward unit normal of the half the point
// lies on; false where that half spans no plane or stands vertical. Inlined, so that the
// corners of a detail square stay in registers.
[[gnu::always_inline]] inline bool SquareHeightAt(float x, float y, const NiPoint3& p0,
                                                  const NiPoint3& a, const NiPoint3& b,
                                                  const NiPoint3& c, float& height,
                                                  NiPoint3* normal)
{
    const bool north = (y - p0.y) > (x - p0.x);
    const NiPoint3 p1 = north ? a : c;
    const NiPoint3 p2 = north ? c : b;
    NiPoint3 n = (p1 - p0).Cross(p2 - p1);
    const float length = n.Length();
    if (!(length > 0.0f))
    {
        return false;
    }
    n = n * (1.0f / length);
    if (n.z < 0.0f)
    {
        n = -n;
    }
    // A vertical line through the point meets the plane unless the plane is vertical.
    if (n.z == 0.0f)
    {
        return false;
    }
    const float constant = n * p0;
    height = (constant - n.x * x - n.y * y) / n.z;
    if (normal)
    {
        *normal = n;
    }
    return true;
}

// The height at (x, y) on the detail square of column i and row j, of corner heights h in
// the order base, A (north), B (east), C (north-east).
[[gnu::always_inline]] inline bool DetailSquareHeightAt(float x, float y, int32_t i, int32_t j,
                                                        float cell, const float (&h)[4],
                                                        float& height, NiPoint3* normal)
{
    const float x0 = static_cast<float>(i) * cell;
    const float x1 = static_cast<float>(i + 1) * cell;
    const float y0 = static_cast<float>(j) * cell;
    const float y1 = static_cast<float>(j + 1) * cell;
    return SquareHeightAt(x, y, NiPoint3{x0, y0, h[0]}, NiPoint3{x0, y1, h[1]},
                          NiPoint3{x1, y0, h[2]}, NiPoint3{x1, y1, h[3]}, height, normal);
}

// Brings an angle into (-pi, pi].
float WrapAngle(float angle)
{
    if (angle > NI_PI)
    {
        angle -= 2.0f * NI_PI;
    }
    else if (angle <= -NI_PI)
    {
        angle += 2.0f * NI_PI;
    }
    return angle;
}
} // namespace

TerrainImpl::TerrainImpl(WString settingsRecord, WString settingsFolder)
    : m_settingsRecord(std::move(settingsRecord)), m_settingsFolder(std::move(settingsFolder))
{
}

TerrainImpl::~TerrainImpl()
{
    Reset();
}

void TerrainImpl::SetGroundServices(const GroundSurfaceQueries* surfaces,
                                    GroundTileListener* viewer)
{
    m_surfaces = surfaces;
    m_groundGrid.SetServices(surfaces, viewer);
}

void TerrainImpl::Reset()
{
    m_detailHeights.clear();
    m_detailHeights.shrink_to_fit();
    m_detailLevel = 1;
    m_lockCounter.Initialize(0);
    m_n = 0;
    m_tiles = 0;
    m_cellsPerTileSide = 0;
    m_groundGrid.Reset();
    UpdateSampleLayout();
}

bool TerrainImpl::IsValidSize(int32_t tiles, int32_t cellsPerTileSide, float cellSize)
{
    // Level files carry these three; refuse sizes that give no cell, divide by zero
    // or ask for an absurd grid, before anything is allocated.
    const int64_t n = (static_cast<int64_t>(cellsPerTileSide) - 1) * tiles + 1;
    if (tiles < 1 || cellsPerTileSide < 2 || n > kMaxVerticesPerSide)
    {
        ERRORLOG()
            .At(kSource, __LINE__)
            .Debug(u"Terrain size is invalid (numtiles #, numcellspertileside #, cellsize #)!",
                   tiles, cellsPerTileSide, cellSize);
        return false;
    }
    // World-to-cell conversions divide by the cell size and the world size: neither may be
    // so small that its reciprocal overflows (or so large that the world size does).
    if (!(cellSize >= kMinCellSize) || !std::isfinite(static_cast<float>(n - 1) * cellSize))
    {
        ERRORLOG()
            .At(kSource, __LINE__)
            .Debug(u"Terrain cell size # is unusable (numtiles #, numcellspertileside #)!",
                   cellSize, tiles, cellsPerTileSide);
        return false;
    }
    return true;
}

bool TerrainImpl::Initialize(int32_t tiles, int32_t cellsPerTileSide, float cellSize,
                             uint16_t detailLevel)
{
    Reset();
    if (!IsValidSize(tiles, cellsPerTileSide, cellSize))
    {
        return false;
    }
    m_tiles = tiles;
    m_cellsPerTileSide = cellsPerTileSide;
    m_cellSize = cellSize;
    if (!ReadSettings())
    {
        ERRORLOG().At(kSource, __LINE__).Debug(u"Terrain could not read ini data!");
        return false;
    }
    m_n = (cellsPerTileSide - 1) * tiles + 1;
    m_vertexGrid.Resize(m_n, m_n);
    m_worldSize = static_cast<float>(m_n - 1) * m_cellSize;
    m_inverseWorldSize = 1.0f / m_worldSize;
    if (!m_lockCounter.Initialize(m_n * m_n))
    {
        ERRORLOG().At(kSource, __LINE__).Debug(u"Terrain could not init m_GroundLockCounter!");
        return false;
    }
    m_groundGrid.SetAutoRockCosine(m_autoRockCosine);
    const bool singleRock = m_surfaces ? m_surfaces->GetUseSingleRockSurface() : true;
    const bool gridReady =
        m_groundGrid.Initialize(std::max(m_n, 1), m_defaultHeight * m_inverseWorldSize, singleRock);
    UpdateSampleLayout();
    if (!gridReady)
    {
        ERRORLOG().At(kSource, __LINE__).Debug(u"Terrain could not init m_GroundGrid!");
        return false;
    }
    if (m_waterUnavailable)
    {
        ERRORLOG().At(kSource, __LINE__).Debug(u"Terrain could not init Watersimulation!");
        return false;
    }
    m_lastStepTime = 0.0f;
    return SetDetailLevel(detailLevel);
}

bool TerrainImpl::ReadSettings()
{
    m_autoRockCosine = 0.7f;
    m_defaultHeight = 0.0f;
    m_minHeight = -200.0f;
    m_maxHeight = 10000.0f;
    m_plateauStepHeight = 100.0f;
    Config config(m_settingsRecord, m_settingsFolder);
    if (!config.GetObject())
    {
        return false;
    }
    for (auto [name, field] :
         {std::pair{"autorockcosangle", &m_autoRockCosine},
          std::pair{"defaultterrainheight", &m_defaultHeight},
          std::pair{"minterrainheight", &m_minHeight}, std::pair{"maxterrainheight", &m_maxHeight},
          std::pair{"plateaustepheight", &m_plateauStepHeight}})
    {
        bool found = false;
        *field = config.Get<float>(name, found, *field);
        if (!found)
        {
            return false;
        }
    }
    return true;
}

void TerrainImpl::SetCurrentTime(double seconds)
{
    if (!std::isfinite(seconds))
    {
        ERRORLOG()
            .At(u"Source\\Terrain", __LINE__)
            .Debug(u"terrain clock time # refused: it is not finite", seconds);
        return;
    }
    m_currentTime = seconds;
    // The whole steps are taken at once: a step below the resolution of the
    // time would never move a running sum on.
    const double step = m_stepLength;
    const double behind = m_currentTime - m_lastStepTime;
    if (step > 0.0 && behind > step)
    {
        // The clock ends within (0, step] of the time.
        const double rest = std::fmod(behind, step);
        m_lastStepTime = m_currentTime - (rest > 0.0 ? rest : step);
    }
    const double fraction = (m_currentTime - m_lastStepTime) * m_stepsPerSecond;
    m_stepFraction = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

float TerrainImpl::StoredHeight(int32_t column, int32_t row)
{
    return m_groundGrid.Heights().GetCell(column + row * m_n) * m_worldSize;
}

void TerrainImpl::UpdateSampleLayout()
{
    const int32_t m = m_groundGrid.GetGridSize();
    m_sampleBound = m >= 2 ? m_worldSize - m_worldSize / static_cast<float>(m - 1)
                           : -std::numeric_limits<float>::infinity();
    const int32_t w = DetailSide();
    m_detailCell = w >= 2 ? m_worldSize / static_cast<float>(w - 1) : 0.0f;
    m_inverseDetailCell = w >= 2 ? 1.0f / m_detailCell : 0.0f;
}

// Inlined into the height query, its only caller, on every sample of the detailed ground.
[[gnu::always_inline]] bool TerrainImpl::GetDetailHeight(float x, float y, float& height,
                                                         NiPoint3* normal)
{
    const int32_t w = DetailSide();
    // A field of one sample has no quad.
    if (m_detailHeights.empty() || w < 2)
    {
        return false;
    }
    int32_t i = 0;
    int32_t j = 0;
    if (!DetailIndex(x * m_inverseDetailCell, w - 2, i) ||
        !DetailIndex(y * m_inverseDetailCell, w - 2, j))
    {
        return false;
    }
    // i and j lie in [0, w - 2], so all four corners lie within the w x w samples.
    const float* const base = &m_detailHeights[static_cast<std::size_t>(j) * w + i];
    const float h[4] = {base[0], base[w], base[1], base[w + 1]};
    // Out of line: a corner is blended once, and read on every later placement.
    if (std::isnan(h[0]) || std::isnan(h[1]) || std::isnan(h[2]) || std::isnan(h[3]))
    {
        return FillDetailHeight(x, y, i, j, height, normal);
    }
    return DetailSquareHeightAt(x, y, i, j, m_detailCell, h, height, normal);
}

[[gnu::noinline]] bool TerrainImpl::FillDetailHeight(float x, float y, int32_t i, int32_t j,
                                                     float& height, NiPoint3* normal)
{
    // The corners are read in the order base, A, B, C: a corner that stays unknown ends the
    // read.
    const int32_t w = DetailSide();
    float* const base = &m_detailHeights[static_cast<std::size_t>(j) * w + i];
    const int32_t corners[4][3] = {{i, j, 0}, {i, j + 1, w}, {i + 1, j, 1}, {i + 1, j + 1, w + 1}};
    float h[4];
    for (int k = 0; k < 4; ++k)
    {
        h[k] = DetailSample(base[corners[k][2]], corners[k][0], corners[k][1]);
        if (std::isnan(h[k]))
        {
            return false;
        }
    }
    return DetailSquareHeightAt(x, y, i, j, m_detailCell, h, height, normal);
}

[[gnu::noinline]] bool TerrainImpl::GetCoarseHeight(float x, float y, float& height,
                                                    NiPoint3* normal)
{
    const float shift = 0.5f / static_cast<float>(m_n - 1);
    const int32_t base =
        m_vertexGrid.GetCellIndex(x * m_inverseWorldSize - shift, y * m_inverseWorldSize - shift);
    if (base < 0)
    {
        return false;
    }
    const int32_t c = base % m_n;
    const int32_t r = base / m_n;
    const int32_t corners[4][2] = {{c, r}, {c, r + 1}, {c + 1, r}, {c + 1, r + 1}};
    std::array<NiPoint3, 4> quad; // base, A (north), B (east), C (north-east)
    for (int k = 0; k < 4; ++k)
    {
        const int32_t index = corners[k][0] + corners[k][1] * m_n;
        const auto [u, v] = m_vertexGrid.GetCellPosition(index);
        quad[k] =
            NiPoint3{u * m_worldSize, v * m_worldSize, StoredHeight(corners[k][0], corners[k][1])};
    }
    return SquareHeightAt(x, y, quad[0], quad[1], quad[2], quad[3], height, normal);
}

float TerrainImpl::DetailSample(float& sample, int32_t i, int32_t j)
{
    if (std::isnan(sample))
    {
        sample = BlendedDetailSample(i, j, m_detailLevel, m_n, [this](int32_t column, int32_t row) {
            return StoredHeight(column, row);
        });
    }
    return sample;
}

bool TerrainImpl::GetHeightAndNormal(float x, float y, bool coarse, float& height, NiPoint3* normal)
{
    // The strip of the last cell along the high edges counts as outside too; NaN is outside,
    // and so is every point while the grid has fewer than two vertices a side.
    if (!(x >= 0.0f) || !(y >= 0.0f) || x >= m_sampleBound || y >= m_sampleBound)
    {
        height = m_defaultHeight;
        if (normal)
        {
            *normal = NiPoint3{0.0f, 0.0f, 1.0f};
        }
        return true;
    }
    // The coarse grid out of line: only obstacles stand on it.
    return coarse ? GetCoarseHeight(x, y, height, normal) : GetDetailHeight(x, y, height, normal);
}

bool TerrainImpl::SetDetailLevel(uint16_t detailLevel)
{
    // Level 0 would give a field of one sample; a level whose field exceeds the limit
    // is brought down to the finest that fits.
    uint16_t level = std::max<uint16_t>(detailLevel, 1);
    while (level > 1 && static_cast<int64_t>(level) * (m_n - 1) + 1 > kMaxDetailSide)
    {
        --level;
    }
    if (level != m_detailLevel || m_detailHeights.empty())
    {
        m_detailLevel = level;
        const std::size_t side = static_cast<std::size_t>(std::max(DetailSide(), 1));
        m_detailHeights.assign(side * side, 0.0f);
    }
    std::fill(m_detailHeights.begin(), m_detailHeights.end(),
              std::numeric_limits<float>::quiet_NaN());
    UpdateSampleLayout();
    return true;
}

void TerrainImpl::UpdateCells(const std::set<int32_t>& cells)
{
    if (m_detailHeights.empty() || cells.empty())
    {
        return;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    if (cells.size() >= static_cast<std::size_t>(m_n) * m_n)
    {
        std::fill(m_detailHeights.begin(), m_detailHeights.end(), nan);
        return;
    }
    int32_t low[2] = {m_n, m_n};
    int32_t high[2] = {-1, -1};
    for (int32_t index : cells)
    {
        if (!IsVertex(index))
        {
            continue;
        }
        const int32_t at[2] = {index % m_n, index / m_n};
        for (int d = 0; d < 2; ++d)
        {
            low[d] = std::min(low[d], at[d]);
            high[d] = std::max(high[d], at[d]);
        }
    }
    if (high[0] < 0)
    {
        return;
    }
    const int32_t k = m_detailLevel;
    const int32_t w = DetailSide();
    if (k > 1)
    {
        const int32_t h = k / 2;
        for (int d = 0; d < 2; ++d)
        {
            int32_t l = k * low[d];
            l = l < h ? 0 : l - h;
            low[d] = l < k ? 0 : l - k;
            int32_t u = k * high[d] < w - (k - h) ? k * high[d] + (k - h) : w - 1;
            high[d] = u < w - 2 * k ? u + 2 * k : w - 1;
        }
    }
    for (int32_t j = low[1]; j <= high[1]; ++j)
    {
        for (int32_t i = low[0]; i <= high[0]; ++i)
        {
            m_detailHeights[static_cast<std::size_t>(j) * w + i] = nan;
        }
    }
}

float TerrainImpl::GetVertexHeight(int32_t index) const
{
    // Indices past the grid are refused like negative ones instead of read out of range.
    if (!IsVertex(index))
    {
        ERRORLOG().At(kSource, __LINE__).Console(u"Invalid cell index given");
        return 0.0f;
    }
    return m_groundGrid.Heights().GetCell(index) * m_worldSize;
}

bool TerrainImpl::IsCellDry(int32_t index) const
{
    if (!IsVertex(index))
    {
        ERRORLOG().At(kSource, __LINE__).Console(u"Invalid cell index given");
        return true;
    }
    if (!m_waterOn)
    {
        return true;
    }
    return m_waterLevel - GetVertexHeight(index) <= 1.0f;
}

bool TerrainImpl::IsCellLocked(int32_t index) const
{
    if (!IsVertex(index))
    {
        return true;
    }
    const uint32_t flags = m_groundGrid.Surfaces().GetCell(index).flags;
    if (flags & SurfaceData::kBorder)
    {
        return true;
    }
    return !m_loadOverride && (flags & SurfaceData::kExterior) != 0;
}

void TerrainImpl::LockBorderCells()
{
    for (int32_t row = 0; row < m_n; ++row)
    {
        for (int32_t column = 0; column < m_n; ++column)
        {
            if (row < 2 || column < 2 || row >= m_n - 2 || column >= m_n - 2)
            {
                SurfaceData& s = m_groundGrid.Surfaces().GetCell(column + row * m_n);
                s.flags |= SurfaceData::kBorder | SurfaceData::kExterior;
                s.exteriorWeight = 1.0f;
            }
        }
    }
}

bool TerrainImpl::SpanOnGrid(float low, float high, int32_t& first, int32_t& last) const
{
    const float scale = m_inverseWorldSize * kOutsideCellFactor * static_cast<float>(m_n - 1);
    const float a = std::floor(low * scale + 0.5f);
    const float b = std::floor(high * scale + 0.5f);
    // Only the part inside the grid is walked, so a huge box costs no more than the grid.
    if (!(a <= b) || b < 0.0f || a > static_cast<float>(m_n - 1))
    {
        return false;
    }
    first = static_cast<int32_t>(std::max(a, 0.0f));
    last = static_cast<int32_t>(std::min(b, static_cast<float>(m_n - 1)));
    return true;
}

template <typename Out>
bool TerrainImpl::CollectCellsInBox(float halfX, float halfY, float centreX, float centreY,
                                    Out&& append) const
{
    int32_t c0 = 0;
    int32_t c1 = 0;
    int32_t r0 = 0;
    int32_t r1 = 0;
    if (m_n < 2 || !SpanOnGrid(centreX - halfX, centreX + halfX, c0, c1) ||
        !SpanOnGrid(centreY - halfY, centreY + halfY, r0, r1))
    {
        return false;
    }
    for (int32_t row = r0; row <= r1; ++row)
    {
        for (int32_t column = c0; column <= c1; ++column)
        {
            append(column + row * m_n);
        }
    }
    return true;
}

bool TerrainImpl::GetCellsInBox(float halfX, float halfY, float centreX, float centreY,
                                std::vector<int32_t>& out) const
{
    CollectCellsInBox(halfX, halfY, centreX, centreY, [&out](int32_t i) { out.push_back(i); });
    return !out.empty();
}

bool TerrainImpl::GetCellsInBox(float halfX, float halfY, float centreX, float centreY,
                                std::set<int32_t>& out) const
{
    CollectCellsInBox(halfX, halfY, centreX, centreY, [&out](int32_t i) { out.insert(i); });
    return !out.empty();
}

std::array<NiPoint3, 4> TerrainImpl::FootprintCorners(const NiPoint3& centre, float width,
                                                      float depth, float yaw) const
{
    // A point footprint (a walker's or a visitor's) has its corners at the centre: the
    // trigonometry below would only scale its results by a radius of 0.
    if (IsPointFootprint(width, depth, yaw))
    {
        return {centre, centre, centre, centre};
    }
    const float radius = std::sqrt((width * width + depth * depth) * 0.25f);
    const float phi =
        (width > -0.0001f && width < 0.0001f) ? -NI_PI / 2.0f : -NiQuickAtan2(depth, width);
    auto corner = [&](float angle) {
        return NiPoint3{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle),
                        centre.z};
    };
    const NiPoint3 p1 = corner(phi - yaw);
    const NiPoint3 p2 = corner(-phi - yaw);
    return {p1, p2, centre * 2.0f - p2, centre * 2.0f - p1};
}

std::array<float, 4> TerrainImpl::GetSpreadFootprintHeights(const NiPoint3& centre, float width,
                                                            float depth, float yaw, bool coarse)
{
    const auto [p1, p2, p3, p4] = FootprintCorners(centre, width, depth, yaw);
    std::array<float, 4> h{};
    h[0] = GetHeight(p1.x, p1.y, coarse);
    h[1] = depth > 0.0f ? GetHeight(p2.x, p2.y, coarse) : h[0];
    h[2] = width > 0.0f ? GetHeight(p3.x, p3.y, coarse) : h[0];
    if (width > 0.0f && depth > 0.0f)
    {
        h[3] = GetHeight(p4.x, p4.y, coarse);
    }
    else
    {
        h[3] = depth > 0.0f ? h[1] : h[2];
    }
    return h;
}

float TerrainImpl::GetSpreadFootprintTilt(float width, float depth, const std::array<float, 4>& h,
                                          float& pitch, float& roll) const
{
    pitch = width > 0.0f ? WrapAngle(NiQuickAtan2(h[0] - h[2], width)) : 0.0f;
    if (!(depth > 0.0f))
    {
        roll = 0.0f;
        return (h[0] + h[2]) / 2.0f;
    }
    const float a1 = WrapAngle(-NiQuickAtan2(h[3] - h[2], depth));
    const float a2 = WrapAngle(-NiQuickAtan2(h[1] - h[0], depth));
    if (a1 <= a2)
    {
        roll = a1;
        return (h[0] + h[3]) / 2.0f;
    }
    roll = a2;
    return (h[1] + h[2]) / 2.0f;
}

float TerrainImpl::GetFootprintMinHeight(const NiPoint3& centre, float width, float depth,
                                         float yaw, bool coarse)
{
    const auto [p1, p2, p3, p4] = FootprintCorners(centre, width, depth, yaw);
    float lowest = std::min(GetHeight(p1.x, p1.y, coarse), GetHeight(p3.x, p3.y, coarse));
    if (depth > 0.0f)
    {
        lowest = std::min({lowest, GetHeight(p2.x, p2.y, coarse), GetHeight(p4.x, p4.y, coarse)});
    }
    return lowest;
}

void TerrainImpl::PopTool()
{
    if (!m_toolStack.empty())
    {
        m_currentTool = std::move(m_toolStack.back());
        m_toolStack.pop_back();
    }
}

bool TerrainImpl::CollectBrushCells(std::vector<std::pair<int32_t, float>>& out, uint32_t mask,
                                    bool all, bool respectLocks) const
{
    const int32_t n = m_groundGrid.GetGridSize();
    if (n == 0)
    {
        return false;
    }
    const TerraformTool& tool = m_currentTool;
    const bool lockTest = respectLocks && !m_loadOverride;
    const float s = m_inverseWorldSize;
    const float cellWidth = m_groundGrid.GetIndexGeometry().GetCellWidth();
    const float cx = tool.centreX * s;
    const float cy = tool.centreY * s;
    const float cosA = std::cos(tool.angle);
    const float sinA = std::sin(tool.angle);
    const bool turned = tool.rectangle && tool.angle != 0.0f;
    float rangeX = tool.extentX;
    float rangeY = tool.rectangle ? tool.extentY : tool.extentX;
    if (turned)
    {
        // Size of the bounding box of the turned corners.
        float low[2] = {100000.0f, 100000.0f};
        float high[2] = {-100000.0f, -100000.0f};
        for (float sx : {-1.0f, 1.0f})
        {
            for (float sy : {-1.0f, 1.0f})
            {
                const float x = tool.centreX + sx * tool.extentX;
                const float y = tool.centreY + sy * tool.extentY;
                const float turnedXY[2] = {cosA * x + sinA * y, -sinA * x + cosA * y};
                for (int d = 0; d < 2; ++d)
                {
                    low[d] = std::min(low[d], turnedXY[d]);
                    high[d] = std::max(high[d], turnedXY[d]);
                }
            }
        }
        rangeX = (high[0] - low[0]) * 0.5f;
        rangeY = (high[1] - low[1]) * 0.5f;
    }
    int32_t c0 = 0;
    int32_t c1 = 0;
    int32_t r0 = 0;
    int32_t r1 = 0;
    if (!SpanOnGrid(tool.centreX - rangeX, tool.centreX + rangeX, c0, c1) ||
        !SpanOnGrid(tool.centreY - rangeY, tool.centreY + rangeY, r0, r1))
    {
        return !out.empty();
    }
    const float threshold = (std::max(tool.extentX, tool.extentY) + 1.0f) * s;
    for (int32_t column = c0; column <= c1; ++column)
    {
        for (int32_t row = r0; row <= r1; ++row)
        {
            const int32_t index = column + row * n;
            const uint32_t flags = m_groundGrid.Surfaces().GetCell(index).flags;
            if ((lockTest && (flags & (SurfaceData::kBorder | SurfaceData::kExterior)) != 0) ||
                (!all && (flags & mask) == 0))
            {
                continue;
            }
            const float dx = static_cast<float>(column) * cellWidth - cx;
            const float dy = static_cast<float>(row) * cellWidth - cy;
            if (!tool.rectangle)
            {
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d <= tool.extentX * s)
                {
                    out.emplace_back(index, d);
                }
                continue;
            }
            if (turned && (std::fabs(cosA * dx - sinA * dy) > tool.extentX * s ||
                           std::fabs(sinA * dx + cosA * dy) > tool.extentY * s))
            {
                continue;
            }
            const float d = std::max(std::fabs(dx), std::fabs(dy));
            if (d < threshold)
            {
                out.emplace_back(index, d);
            }
        }
    }
    return !out.empty();
}

bool TerrainImpl::CollectBrushCellSet(std::set<int32_t>& out, bool respectLocks) const
{
    std::vector<std::pair<int32_t, float>> cells;
    cells.reserve(64);
    CollectBrushCells(cells, ~0u, true, respectLocks);
    for (const auto& cell : cells)
    {
        out.insert(cell.first);
    }
    return !cells.empty();
}

bool TerrainImpl::CollectWithBrush(std::set<int32_t>& out, bool rectangle, float centreX,
                                   float centreY, float extentX, float extentY, float angle,
                                   bool respectLocks)
{
    if (m_groundGrid.GetGridSize() == 0)
    {
        return false;
    }
    PushTool();
    TerraformTool& tool = m_currentTool;
    tool.rectangle = rectangle;
    tool.extentX = extentX > tool.baseSize ? extentX : tool.baseSize;
    tool.extentY = extentY > tool.baseSize ? extentY : tool.baseSize;
    tool.centreX = centreX;
    tool.centreY = centreY;
    tool.angle = angle;
    const bool found = CollectBrushCellSet(out, respectLocks);
    PopTool();
    return found;
}

bool TerrainImpl::GetCellsInCircle(float centreX, float centreY, float radius,
                                   std::set<int32_t>& out)
{
    return CollectWithBrush(out, false, centreX, centreY, radius, radius, 0.0f, true);
}

bool TerrainImpl::GetCellsInRectangle(std::set<int32_t>& out, float centreX, float centreY,
                                      float halfX, float halfY, float angle, bool respectLocks)
{
    return CollectWithBrush(out, true, centreX, centreY, halfX, halfY, angle, respectLocks);
}
