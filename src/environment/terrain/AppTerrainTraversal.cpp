/*
 * Simulates water, snow and decay on the ground a few cells at a time. MakeCellOrder builds a
 * scattered permutation of the cells, and Step walks through it with a wrapping cursor, passing
 * each batch to WaterStep, SnowStep and DecayStep. The three steps share the surface grid:
 * irrigation and snow from the first two decide in the third whether ground decays or recovers.
 * BuildDecayChains has to run before GetDecaySurface can turn a decay value into a surface.
 */
#include "environment/terrain/AppTerrain.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/StringConvert.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "park/ParkServices.h"
#include "park/world/WeatherSystemLink.h"
#include "platform/win32/DebugOutput.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Trial division up to the square root, the last divisor included: for 25 the loop still tries 5.
bool IsPrime(uint64_t x)
{
    if (x < 2)
    {
        return false;
    }
    for (uint64_t divisor = 2; divisor * divisor <= x; ++divisor)
    {
        if (x % divisor == 0)
        {
            return false;
        }
    }
    return true;
}

// Gives the smallest odd prime not below x, so 8 leads to 11, 257 stays 257, and both 1 and 2 lead
// to 3.
uint64_t NextPrime(uint64_t x)
{
    if (x % 2 == 0)
    {
        ++x;
    }
    while (!IsPrime(x))
    {
        x += 2;
    }
    return x;
}

// Surfaces that hold at most half a cover of snow.
bool IsThinSnowSurface(int32_t surface)
{
    return (surface >= 8 && surface <= 10) || surface == 23 || surface == 24;
}

// Surface indices below this one take no snow.
constexpr int32_t kFirstNonRockSurface = 4;
} // namespace

bool AppTerrain::BuildCellOrder()
{
    const auto n = static_cast<uint32_t>(std::max(TERRAIN().GetVerticesPerSide(), 0));
    // The shuffle draws from the clock, so each level visits its cells in its own order.
    return MakeCellOrder(n, static_cast<uint32_t>(AITIME().GetCount()), m_cellOrder);
}

// Works in two passes: a fixed stride lists each cell once, then swaps driven by the seed mix the
// list. Swaps only exchange entries, so the result remains a permutation. Equal n and seed give
// the same order, and n of 0 gives an empty order and true.
bool AppTerrain::MakeCellOrder(uint32_t n, uint32_t seed, std::vector<int32_t>& order)
{
    // 64-bit products: at 2049 cells a side, i x step passes 2^32.
    const uint64_t cells = static_cast<uint64_t>(n) * n;
    order.clear();
    order.reserve(cells);
    std::vector<uint8_t> marks(cells, 0);
    // For a square grid this is n + 1, so both primes below are larger than n and share no factor
    // with the cell count. That is why the stride reaches each cell once. With n = 256, s is 257
    // and the step is 257 * 389 = 99973.
    const auto s = static_cast<uint64_t>(std::sqrt(static_cast<double>(cells)) + 1.0);
    const uint64_t step = NextPrime(s) * NextPrime(3 * s / 2);
    for (uint64_t i = 0; i < cells; ++i)
    {
        const uint64_t v = (i * step) % cells;
        order.push_back(static_cast<int32_t>(v));
        // A cell hit twice would mean another is never simulated, so the order is dropped instead
        // of being used with gaps.
        if (marks[v])
        {
            const WString line = u"Doppelbelegung - Idx/Zelle: " + NarrowToWide(std::to_string(i)) +
                                 u"/" + NarrowToWide(std::to_string(v));
            OutputDebugStringW(line.c_str());
            order.clear();
            return false;
        }
        marks[v] = 1;
    }

    uint32_t t = seed;
    uint64_t i = 0;
    while (i < cells)
    {
        // Traced for n = 256 and seed 1000: entry 1 holds cell 34437, so x = 133 and y = 134. Then
        // u = 35644, yu = 139, q = 18487 / 45 = 410 and j = (410000 >> 2) % 65536 = 36964, and
        // entries 1 and 36964 change places.
        const auto v = static_cast<uint64_t>(order[i]);
        const uint64_t x = v % n;
        const uint64_t y = v / n;
        const uint64_t u = (y * x * 2) % cells;
        const uint64_t yu = u / n;
        // The divisor is at least 1, even in row 0.
        const uint64_t q = (yu * x) / ((y + 3) / 3);
        // The product is unsigned 32-bit and may wrap; the modulo brings any result back into the
        // list.
        const uint64_t j = ((static_cast<uint32_t>(q) * t) >> 2) % cells;
        if (j % 2 == 1)
        {
            ++t;
        }
        std::swap(order[i], order[j]);
        // An odd t skips the following entry, and t grows whenever j is odd, so the stride changes
        // along the way.
        i += (t % 2 == 1) ? 2 : 1;
    }
    return true;
}

bool AppTerrain::MapTraversalStep(const EventData& /*event*/)
{
    Step();
    return false;
}

// Handles one batch. With 10 cells, the cursor at 8 and 4 cells per step, it visits positions 8,
// 9, 0 and 1 and leaves the cursor at 2.
void AppTerrain::Step()
{
    const auto size = static_cast<uint32_t>(m_cellOrder.size());
    if (size == 0 || m_cellsPerStep == 0)
    {
        return;
    }
    // Never more than one pass over the order, so no cell is visited twice in a step.
    const uint32_t count = std::min(m_cellsPerStep, size);
    std::vector<int32_t> cells;
    cells.reserve(count);
    // The modulo keeps a cursor from a longer order inside the present one.
    uint32_t position = m_cursor % size;
    for (uint32_t k = 0; k < count; ++k)
    {
        cells.push_back(m_cellOrder[position]);
        position = (position + 1) % size;
    }
    m_cursor = position;

    const int64_t ticksPerDay = std::max<int64_t>(GLOBALDATE().GetTicksPerDay(), 1);
    // The part of a day that one timer interval covers; the lower bound of 1 above keeps the
    // division defined.
    const float dt = static_cast<float>(m_timerInterval) / static_cast<float>(ticksPerDay);
    if (AITIME().ticksPerTimerEvent != 0)
    {
        // Water and snow come first, so DecayStep already sees the irrigation and snow of this
        // visit.
        WaterStep(cells, dt);
        SnowStep(cells, m_traversalRate);
        DecayStep(cells, m_traversalRate);
    }
}

// Keeps the cell's data object in line with its surface. A surface without a record leaves an
// empty handle, so the old surface's object does not linger.
void AppTerrain::SetCellSurface(int32_t cell, int32_t surface)
{
    TERRAIN().GetGroundGrid().Surfaces().GetCell(cell).baseSurface = surface;
    if (static_cast<size_t>(cell) < m_cellObjects.size())
    {
        const SurfaceRecord* record = RecordOf(surface);
        m_cellObjects[static_cast<size_t>(cell)] = record ? record->dataObject : GameObjectPtr();
    }
}

bool AppTerrain::IsChangeTo(uint8_t surface, int32_t current) const
{
    // A surface list too short for the water surfaces leaves the ground as it is.
    return surface != SurfaceRangeList::kNoSurface && surface != current &&
           surface < m_surfaceRecords.size();
}

// Wets or dries each cell. Cells under water gain irrigation in any weather; dry ones change only
// above 0 degrees, gaining from rain or lying snow and otherwise losing by leakage. In frost a dry
// cell keeps its irrigation.
void AppTerrain::WaterStep(const std::vector<int32_t>& cells, float dt)
{
    if (!m_ready)
    {
        return;
    }
    TerrainImpl& terrain = TERRAIN();
    Grid<SurfaceData>& surfaces = terrain.GetGroundGrid().Surfaces();
    const CAIWeatherSystemImpl& weather = AIWEATHERSYSTEM();
    const bool thaw = weather.temperature > 0.0f;
    CellSet changed;
    for (const int32_t cell : cells)
    {
        SurfaceData& data = surfaces.GetCell(cell);
        const SurfaceRecord* record = RecordOf(data.baseSurface);
        if ((data.flags & SurfaceData::kBorder) || !record)
        {
            continue;
        }
        const bool dry = terrain.IsCellDry(cell);
        float& irrigation = data.surfaceProperty;
        if (!dry || ((weather.precipitation != 0.0f || data.surfaceValue != 0.0f) && thaw))
        {
            // Fully wet ground that is not soluble has nothing left to gain. Soluble ground goes
            // on, because its surface may still have to change.
            if (irrigation >= 1.0f && !record->soluble)
            {
                continue;
            }
            float wetter = irrigation;
            if (!dry)
            {
                wetter += m_settings.waterCellIrrigation * dt;
            }
            else
            {
                // Snow and rain add up when both are present.
                wetter += (data.surfaceValue != 0.0f ? m_settings.snowIrrigation * dt : 0.0f) +
                          (weather.precipitation != 0.0f ? m_settings.rainIrrigation * dt : 0.0f);
            }
            // An irrigation of 0.95 with a gain of 0.1 ends at 1, not 1.05.
            wetter = std::min(wetter, 1.0f);
            // Only standing water turns soluble ground into wet surfaces; rain
            // and snow just raise the irrigation.
            if (record->soluble && !dry)
            {
                const uint8_t surface = m_wettingRanges->Find(wetter);
                if (IsChangeTo(surface, data.baseSurface))
                {
                    // Marks the cell as changed by water, which is what later allows the drying
                    // branch to change its surface back.
                    data.flags |= kMadeWet;
                    SetCellSurface(cell, surface);
                    AddCellAndNeighbours(changed, cell);
                }
            }
            irrigation = wetter;
        }
        else if (irrigation > 0.0f && thaw)
        {
            const float drier =
                std::max(0.0f, irrigation - record->leakage * m_settings.waterLeakage * dt);
            // Soluble ground that water never turned keeps its surface while it dries.
            if (record->soluble && (data.flags & kMadeWet))
            {
                const uint8_t surface = m_dryingRanges->Find(drier);
                if (IsChangeTo(surface, data.baseSurface))
                {
                    SetCellSurface(cell, surface);
                    AddCellAndNeighbours(changed, cell);
                }
                // Cleared after the lookup above, so the surface for completely dry ground is
                // still applied on this last visit.
                if (drier == 0.0f)
                {
                    data.flags &= ~kMadeWet;
                }
            }
            irrigation = drier;
        }
    }
    if (!changed.empty())
    {
        NotifySurfaceChange(changed);
    }
}

// Moves the snow cover of each cell towards 0 or 1. In frost it grows while precipitation falls
// and otherwise stays, except on heated cells, where it shrinks. In milder weather it melts,
// except on cooled cells.
void AppTerrain::SnowStep(const std::vector<int32_t>& cells, float r)
{
    const WeatherSystemLink* weather = PARKSERVICES().weather;
    if (!m_ready || !weather || !weather->IsActive())
    {
        return;
    }
    const bool freezing = m_settings.meldTemperature > weather->GetTemperature();
    // Snow follows the same rate over any traversal length: the per-visit
    // change is the speed divided by the visits per second.
    const float rate = freezing ? m_settings.meldSpeed / r : -(m_settings.meldSpeed / r);
    const bool snowing = weather->IsRaining();
    TerrainImpl& terrain = TERRAIN();
    Grid<SurfaceData>& surfaces = terrain.GetGroundGrid().Surfaces();
    CellSet changed;
    for (const int32_t cell : cells)
    {
        SurfaceData& data = surfaces.GetCell(cell);
        if (data.shownSurface < kFirstNonRockSurface)
        {
            continue;
        }
        float& snow = data.surfaceValue;
        // Snow does not lie on water, so it goes at once instead of melting by the rate.
        if (!terrain.IsCellDry(cell))
        {
            if (snow != 0.0f)
            {
                snow = 0.0f;
                changed.insert(cell);
            }
            continue;
        }
        float next = snow;
        if (freezing)
        {
            if (m_heatedCells.contains(cell))
            {
                // Heating melts at a third of the normal speed in frost: a rate of 0.05 takes off
                // 0.0165 per visit, even while it snows.
                next = snow - 0.33f * rate;
            }
            else if (snowing)
            {
                next = snow + rate;
            }
        }
        else if (!m_cooledCells.contains(cell))
        {
            next = snow + rate;
        }
        next = std::clamp(next, 0.0f, 1.0f);
        if (next != snow)
        {
            if (IsThinSnowSurface(data.baseSurface) && next > 0.5f)
            {
                next = 0.5f;
            }
            snow = next;
            changed.insert(cell);
        }
    }
    if (!changed.empty())
    {
        NotifyGridAndLayers(kLayersChanged, changed);
        NotifySurfaceChange(changed);
    }
    // Cell 0 sets the snow of the area outside the park. There is no border test in this step,
    // unlike in the water and decay steps, so a cell at the edge can carry snow too.
    EXTERIORAREA().groundSnow = surfaces.GetCell(0).surfaceValue;
}

// Irrigated ground recovers, ground without irrigation decays while it thaws, and in frost dry
// ground keeps its value. The surface is then chosen anew from the decay chain.
void AppTerrain::DecayStep(const std::vector<int32_t>& cells, float r)
{
    if (!m_ready || (m_settings.regenerationSpeed == 0.0f && m_settings.decaySpeed == 0.0f))
    {
        return;
    }
    Grid<SurfaceData>& surfaces = TERRAIN().GetGroundGrid().Surfaces();
    const bool thaw = AIWEATHERSYSTEM().temperature > 0.0f;
    CellSet changed;
    for (const int32_t cell : cells)
    {
        SurfaceData& data = surfaces.GetCell(cell);
        if (data.flags & SurfaceData::kBorder)
        {
            continue;
        }
        const float irrigation = data.surfaceProperty;
        const float snow = data.surfaceValue;
        float decay = data.value4;
        if (irrigation > 0.0f)
        {
            if (decay > 0.0f && snow < 0.5f)
            {
                // Snow slows the recovery, and irrigation above 0.5 brings no further gain. With
                // snow 0.2, r of 1, a speed of 0.1 and irrigation 0.3 the decay falls by 0.8 * 0.1
                // * 0.6 = 0.048.
                decay = std::max(0.0f, decay - (1.0f - snow) * (r * m_settings.regenerationSpeed) *
                                                   (std::min(irrigation, 0.5f) * 2.0f));
            }
        }
        else if (thaw)
        {
            // Decay grows with the visit rate, unlike snow, which divides by it.
            decay = std::min(1.0f, decay + m_settings.decaySpeed * r);
        }
        data.value4 = decay;
        int32_t surface = data.baseSurface;
        // Snow can pick a more decayed surface without raising the stored decay: a cover of 0.6
        // counts as about 0.8 here. Once it melts, the stored value decides again.
        if (GetDecaySurface(std::max(decay, snow * 1.3333f), surface) &&
            surface != data.baseSurface)
        {
            changed.insert(cell);
            data.baseSurface = surface;
        }
    }
    if (!changed.empty())
    {
        NotifySurfaceChange(changed);
    }
}

// Groups surfaces by name: with Sand, Sand01 and Sand02 in the list, the chain holds those three
// indices in that order. The chains store positions in surfaceNames, so they must be rebuilt
// whenever that list changes.
void AppTerrain::BuildDecayChains(const WStringList& surfaceNames)
{
    m_decayChains.clear();
    m_chainOfSurface.clear();
    const auto indexOf = [&surfaceNames](const WString& name) -> int32_t {
        const auto found = std::find(surfaceNames.begin(), surfaceNames.end(), name);
        return found == surfaceNames.end() ? -1
                                           : static_cast<int32_t>(found - surfaceNames.begin());
    };
    for (size_t s = 0; s < surfaceNames.size(); ++s)
    {
        std::vector<int32_t> chain;
        for (int k = 1; k <= 9; ++k)
        {
            const int32_t index = indexOf(surfaceNames[s] + u"0" + static_cast<char16_t>(u'0' + k));
            if (index < 0)
            {
                // The first missing number ends the chain, so a 03 without a 02 is not included.
                break;
            }
            chain.push_back(index);
        }
        if (chain.empty())
        {
            continue;
        }
        chain.insert(chain.begin(), static_cast<int32_t>(s));
        const auto position = static_cast<uint32_t>(m_decayChains.size());
        for (const int32_t index : chain)
        {
            // Decayed members are mapped as well as the base, so a cell showing one of them can
            // find its way back when its decay falls.
            m_chainOfSurface[index] = position;
        }
        m_decayChains.push_back(std::move(chain));
    }
}

// Splits 0 to 1 into equal parts, one per chain entry. Four entries have upper bounds 0.25, 0.5,
// 0.75 and 1, so a value of 0.8 picks the fourth. For a surface without a chain it returns false
// and leaves the argument unchanged.
bool AppTerrain::GetDecaySurface(float value, int32_t& surface) const
{
    const auto found = m_chainOfSurface.find(surface);
    if (found == m_chainOfSurface.end())
    {
        return false;
    }
    const std::vector<int32_t>& chain = m_decayChains[found->second];
    if (chain.size() < 2)
    {
        return false;
    }
    const float step = 1.0f / static_cast<float>(chain.size());
    float threshold = step;
    for (const int32_t entry : chain)
    {
        if (threshold > value)
        {
            surface = entry;
            return true;
        }
        threshold += step;
    }
    // Reached when the value is not below the last bound, such as a full decay of 1 or a snow
    // cover scaled above 1.
    surface = chain.back();
    return true;
}
