/*
 * Edits the terrain grid with the current brush, at a fixed step rate while the left mouse button
 * is held, and levels or locks the ground under placed objects. Step picks an edit by the brush's
 * kind; the edit gathers the cells under the brush, hands their old state to the undo system,
 * writes the grid and collects touched cells in m_changedCells, which then drives the refresh.
 * Heights and brush distances are world lengths times the inverse world size. Surface previews
 * take a separate path through m_paintedCells and end in a commit or a revert. Object footprints
 * borrow the current tool between PushTool and PopTool.
 */
#include "buildmode/TerraformSystem.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "buildmode/BuildAccounts.h"
#include "buildmode/CellRefresh.h"
#include "buildmode/ObjectPoint.h"
#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "objects/Config.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/world/UndoSystemLink.h"

#include <algorithm>
#include <cmath>

namespace {

// Both mouse registrations share this name, and Shutdown removes them by it.
constexpr char kMouseCallbackName[] = "TerraformSystem::MouseIsDownCallback";
// The left mouse button's key code.
constexpr int32_t kLeftMouseKey = 256;

// The plain ground that bulldozed ways turn back into.
constexpr int32_t kPlainSurface = 5;

// Brush painting leaves these surfaces alone, and BulldozeSurfaces resets only these, so a surface
// added here changes both.
bool IsWaySurface(int32_t surface)
{
    return surface == 8 || surface == 9 || surface == 10 || surface == 23 || surface == 24;
}

SurfaceData& TerraformCell(int32_t cell)
{
    return TERRAIN().GetGroundGrid().Surfaces().GetCell(cell);
}

// Returns a reference into the height grid in scaled units: a world height must be multiplied by
// GetInverseWorldSize before it is stored here, and divided by it when read back.
float& TerraformHeight(int32_t cell)
{
    return TERRAIN().GetGroundGrid().Heights().GetCell(cell);
}

// Writes both surface fields from the one recorded index and does not refresh anything; callers
// refresh once all their cells are restored.
void RestorePaintedCell(int32_t cell, const UndoRecord::SurfaceEntry& old)
{
    SurfaceData& data = TerraformCell(cell);
    data.baseSurface = old.surfaceIndex;
    data.shownSurface = old.surfaceIndex;
    data.surfaceValue = old.surfaceValue;
}

} // namespace

TerraformSystem::~TerraformSystem()
{
    Shutdown();
}

// Settings are read from the terrain as well as the config, so the terrain has to exist before
// this call. The callbacks hold a plain pointer to this object, which is why they must be removed
// before it dies.
bool TerraformSystem::Initialize()
{
    LoadSettings();
    EventSystem& events = EVENTSYSTEM();
    for (const int32_t type : {evtKeyRepeat, evtKeyRelease})
    {
        events.AddCallback(kMouseCallbackName,
                           std::make_unique<MethodEventCallback<TerraformSystem>>(
                               this, &TerraformSystem::MouseIsDownCallback),
                           type, kLeftMouseKey, 0, 0, 0);
    }
    return true;
}

// Also run by the destructor, so it has to cope with a second call and with an event system that
// is already gone.
void TerraformSystem::Shutdown()
{
    if (Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtKeyRepeat, kMouseCallbackName);
        EVENTSYSTEM().RemoveCallback(evtKeyRelease, kMouseCallbackName);
    }
    Reset();
}

// Only repeat and release events are registered, so a release is what clears the flag. Step reads
// the flag later; no editing happens inside the event.
bool TerraformSystem::MouseIsDownCallback(const EventData& event)
{
    // The press itself does not count: editing starts with the first repeat.
    m_mouseHeld = event.type == evtKeyPress || event.type == evtKeyRepeat;
    return false;
}

// Converts the terrain's height limits to scaled units once, so they must be loaded again if the
// terrain's size or limits change. A smoothing length that is already positive is kept.
void TerraformSystem::LoadSettings()
{
    Reset();
    Config config(u"terraform", u".");
    bool found = false;
    m_offsetObject = config.Get<float>("terraformoffsetobject", found, 155.0f);
    m_offsetFence = config.Get<float>("terraformoffsetfence", found, 220.0f);
    const TerrainImpl& terrain = TERRAIN();
    const float s = terrain.GetInverseWorldSize();
    m_heightLimits = {terrain.GetMinHeight() * s, terrain.GetMaxHeight() * s};
    if (m_smoothingLength <= 0.0f)
    {
        m_smoothingLength = terrain.GetCellSize();
    }
}

// Sets the clock back to zero, so the next Integrate call with a later time catches up, by at most
// kMaxStepsPerCall steps.
void TerraformSystem::Reset()
{
    m_changedCells.clear();
    m_plateauHeight = 0.0f;
    SetStepTime(0.0f);
}

void TerraformSystem::SetPlateauHeight(float worldHeight)
{
    m_plateauHeight = worldHeight * TERRAIN().GetInverseWorldSize();
}

// One tick of the clock. It does nothing unless a terrain tool is active and the button is held,
// yet the clock still advances, so idle time is not made up for when the button goes down.
void TerraformSystem::Step(float dt)
{
    m_changedThisStep = false;
    if (!m_terrainToolActive || !m_mouseHeld)
    {
        return;
    }
    TerraformTool& brush = TERRAIN().GetCurrentTool();
    // Surface 4 is not painted as a surface: the tool itself is switched to the surface value edit
    // with target 1, and it stays switched for later steps.
    if (brush.kind == TerraformTool::kGroundSurface && brush.surfaceIndex == 4)
    {
        brush.kind = TerraformTool::kGround;
        m_surfaceTarget = 1.0f;
    }
    // The kind is copied after the switch above, so the edit and the refresh below agree on it.
    const int32_t kind = brush.kind;
    switch (kind)
    {
    case TerraformTool::kGroundSurface:
        m_changedThisStep = PaintSurface();
        break;
    case TerraformTool::kGround:
        m_changedThisStep = PaintSurfaceValue();
        break;
    case TerraformTool::kSetExteriorArea:
    case TerraformTool::kSetInteriorArea:
        m_changedThisStep = PaintArea();
        break;
    // The bulldozer changes nothing in this tick; way surfaces are reset through BulldozeSurfaces,
    // which does its own refresh.
    case TerraformTool::kBulldozer:
        break;
    default:
        m_changedThisStep = HeightStep(kind, dt);
        break;
    }
    if (m_changedThisStep)
    {
        RefreshChanged(kind);
    }
    // Cleared even when nothing changed, so the next step refreshes only its own cells.
    m_changedCells.clear();
}

// Relies on the height tools lying between kRaise and kSmooth in the enumeration, with each kind
// not named in the switch being a plateau or water variant. A new height tool outside that range
// would be ignored.
bool TerraformSystem::HeightStep(int32_t kind, float dt)
{
    if (kind < TerraformTool::kRaise || kind > TerraformTool::kSmooth)
    {
        return false;
    }
    BrushCells cells;
    if (!CollectEditableCells(cells))
    {
        return false;
    }
    // Must come before the edit: the undo system is given cell indices without heights, so the old
    // heights have to be still in the grid.
    RecordHeightEdit(cells);
    switch (kind)
    {
    case TerraformTool::kRaise:
    case TerraformTool::kLower:
        return RaiseLower(cells, dt);
    case TerraformTool::kRelax:
        return Relax(cells, dt);
    case TerraformTool::kRandom:
        return Roughen(cells, dt);
    case TerraformTool::kSmooth:
        return Smooth(cells, dt);
    default:
        return Plateau(cells);
    }
}

// Ground value edits refresh the area data as well as the surfaces, while plain surface painting
// refreshes the surfaces alone. Whatever is neither surface, area nor bulldozer counts as a height
// edit.
void TerraformSystem::RefreshChanged(int32_t kind)
{
    if (kind == TerraformTool::kGroundSurface || kind == TerraformTool::kGround)
    {
        CellRefresh::Surfaces(m_changedCells);
        if (kind == TerraformTool::kGround)
        {
            CellRefresh::Area(m_changedCells);
        }
    }
    else if (kind == TerraformTool::kSetExteriorArea || kind == TerraformTool::kSetInteriorArea)
    {
        CellRefresh::Area(m_changedCells);
    }
    else if (kind != TerraformTool::kBulldozer)
    {
        CellRefresh::Heights(m_changedCells);
    }
}

// Passes kModifiable as the flag mask, unlike CollectAnyCells, whose mask has all bits set so that
// locked cells can be examined too.
bool TerraformSystem::CollectEditableCells(BrushCells& cells) const
{
    return TERRAIN().CollectBrushCells(cells, SurfaceData::kModifiable, false, true);
}

bool TerraformSystem::CollectAnyCells(BrushCells& cells) const
{
    return TERRAIN().CollectBrushCells(cells, ~0u, true, true);
}

float TerraformSystem::Clamp(float height) const
{
    const auto [lowest, highest] = m_heightLimits;
    // std::clamp is undefined when the lower bound exceeds the upper, so reversed limits collapse
    // to the lowest height.
    return std::clamp(height, lowest, std::max(lowest, highest));
}

// The neighbours are marked too, although only this cell's height is written. Height edits should
// go through here, or their cells miss the refresh.
void TerraformSystem::SetHeight(int32_t cell, float height, bool clamp)
{
    TerraformHeight(cell) = clamp ? Clamp(height) : height;
    CellRefresh::AddWithNeighbours(cell, m_changedCells);
}

void TerraformSystem::RecordHeightEdit(const BrushCells& cells)
{
    std::set<int32_t> indices;
    std::vector<int32_t> list;
    for (const auto& [cell, distance] : cells)
    {
        indices.insert(cell);
        list.push_back(cell);
    }
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->AddHeights(indices);
    }
    Announce(list);
}

// Adds a height that fades linearly from the brush centre to nothing at the radius. With a
// strength of 100 and a step of 0.05 the centre moves 5 world units and a cell halfway out moves
// 2.5.
bool TerraformSystem::RaiseLower(const BrushCells& cells, float dt)
{
    const TerraformTool& brush = TERRAIN().GetCurrentTool();
    const float s = TERRAIN().GetInverseWorldSize();
    float amount = brush.strength * dt * s;
    if (brush.kind == TerraformTool::kLower)
    {
        amount = -amount;
    }
    const float r = brush.extentY * s;
    for (const auto& [cell, d] : cells)
    {
        // A radius of zero gives no falloff instead of a division by zero, and cells beyond the
        // radius, such as rectangle corners, stop at 0 rather than moving the opposite way.
        const float falloff = r > 0.0f ? std::max(0.0f, 1.0f - d / r) : 0.0f;
        SetHeight(cell, TerraformHeight(cell) + amount * falloff, true);
    }
    return true;
}

// Pulls each cell towards the mean height under the brush by at most one step, without
// overshooting. With a mean of 10 and a step of 1, a cell at 14 goes to 13 and one at 10.4 goes
// straight to 10.
bool TerraformSystem::Relax(const BrushCells& cells, float dt)
{
    const TerraformTool& brush = TERRAIN().GetCurrentTool();
    const float s = TERRAIN().GetInverseWorldSize();
    double sum = 0.0;
    // The mean is finished before any height is written, so all cells aim at the same value
    // whatever their order.
    for (const auto& [cell, d] : cells)
    {
        sum += TerraformHeight(cell);
    }
    const float average = static_cast<float>(sum / double(cells.size()));
    const float step = brush.relaxation * dt * s;
    const float r = brush.extentX * s;
    bool changed = false;
    for (const auto& [cell, d] : cells)
    {
        // Cells in the outer hundredth of the radius count towards the mean but are not moved
        // themselves.
        if (r <= 0.0f || 1.0f - d / r <= 0.01f)
        {
            continue;
        }
        const float h = TerraformHeight(cell);
        // The step must not be negative, since the bounds given to std::clamp would then be
        // reversed.
        const float move = std::clamp(average - h, -step, step);
        SetHeight(cell, h + move, true);
        changed = true;
    }
    return changed;
}

// Blends each cell with a Gaussian weighted mean of the brush cells near it, by a share that fades
// towards the rim. Cells outside the brush never enter the mean, so the result depends only on
// ground being edited.
bool TerraformSystem::Smooth(const BrushCells& cells, float dt)
{
    TerrainImpl& terrain = TERRAIN();
    const TerraformTool& brush = terrain.GetCurrentTool();
    const float s = terrain.GetInverseWorldSize();
    // A rectangle uses its half diagonal as radius so that its corners still get some weight: an
    // extent of 100 gives about 141.4.
    const float r =
        (brush.rectangle ? std::sqrt(2.0f * brush.extentX * brush.extentX) : brush.extentX) * s;
    const float sigma = m_smoothingLength * s;
    const float k = brush.relaxation * dt;
    const float spacing = terrain.GetVertexGrid().GetCellWidth();
    // Written as negated comparisons so that NaN is rejected along with zero and negative values;
    // each of the three is a divisor below.
    if (!(r > 0.0f) || !(sigma > 0.0f) || !(spacing > 0.0f))
    {
        return false;
    }
    // Weights beyond six lengths are below 1e-7 of the centre's: the mean
    // looks no farther, which keeps large brushes linear in their cells.
    const int32_t reach = std::max(1, int32_t(std::min(std::ceil(6.0f * sigma / spacing),
                                                       float(terrain.GetVerticesPerSide()))));
    // One quadrant is enough because the weight depends only on the absolute offsets. A smoothing
    // length equal to the spacing gives a reach of 6 and a table of 7 by 7.
    std::vector<double> weights(size_t(reach + 1) * size_t(reach + 1));
    for (int32_t dy = 0; dy <= reach; ++dy)
    {
        for (int32_t dx = 0; dx <= reach; ++dx)
        {
            const double x = double(dx) * spacing / sigma;
            const double y = double(dy) * spacing / sigma;
            weights[size_t(dy) * size_t(reach + 1) + size_t(dx)] = std::exp(-(x * x + y * y) / 2.0);
        }
    }
    // The brush cells on their bounding box, for the neighbourhood walk.
    const int32_t n = terrain.GetVerticesPerSide();
    // The box starts inverted, so the first cell sets all four sides. A cell index is column plus
    // row times the vertices per side.
    int32_t c0 = n;
    int32_t c1 = -1;
    int32_t r0 = n;
    int32_t r1 = -1;
    for (const auto& [cell, d] : cells)
    {
        c0 = std::min(c0, cell % n);
        c1 = std::max(c1, cell % n);
        r0 = std::min(r0, cell / n);
        r1 = std::max(r1, cell / n);
    }
    const int32_t width = c1 - c0 + 1;
    // A flat mask over the bounding box makes the membership test in the inner loop a single
    // lookup. It is needed because a round or turned brush does not fill its box.
    std::vector<char> inBrush(size_t(width) * size_t(r1 - r0 + 1), 0);
    for (const auto& [cell, d] : cells)
    {
        inBrush[size_t(cell / n - r0) * size_t(width) + size_t(cell % n - c0)] = 1;
    }
    for (const auto& [cell, d] : cells)
    {
        const float w = 1.0f - std::min(1.0f, d / r);
        if (w <= 0.0f)
        {
            continue;
        }
        const int32_t column = cell % n;
        const int32_t row = cell / n;
        double weighted = 0.0;
        double total = 0.0;
        // The walk is cut to the bounding box, which keeps the mask index in range and the column
        // and row inside the grid.
        for (int32_t j = std::max(r0, row - reach); j <= std::min(r1, row + reach); ++j)
        {
            for (int32_t i = std::max(c0, column - reach); i <= std::min(c1, column + reach); ++i)
            {
                if (!inBrush[size_t(j - r0) * size_t(width) + size_t(i - c0)])
                {
                    continue;
                }
                const double weight = weights[size_t(std::abs(j - row)) * size_t(reach + 1) +
                                              size_t(std::abs(i - column))];
                weighted += weight * TerraformHeight(i + j * n);
                total += weight;
            }
        }
        // The total is at least 1, because the cell itself is in the mask and its own weight is
        // exp(0).
        const float a = static_cast<float>(weighted / total);
        const float h = TerraformHeight(cell);
        // With w 0.5, k 0.2, a height of 10 and a mean of 20 the result is 0.9 * 10 + 0.1 * 20 =
        // 11. While w * k stays between 0 and 1 the result lies between the two, so no clamping is
        // asked for.
        SetHeight(cell, (1.0f - w * k) * h + w * k * a, false);
    }
    return true;
}

// The roughness is a fixed pattern of column, row and distance ring, not random numbers: a brush
// at rest pushes a given cell the same way in each step.
bool TerraformSystem::Roughen(const BrushCells& cells, float dt)
{
    TerrainImpl& terrain = TERRAIN();
    const TerraformTool& brush = terrain.GetCurrentTool();
    const float s = terrain.GetInverseWorldSize();
    const float amount = brush.strength * dt * s;
    const float r = brush.extentY * s;
    const int32_t n = terrain.GetVerticesPerSide();
    for (const auto& [cell, d] : cells)
    {
        const int32_t column = cell % n;
        const int32_t row = cell / n;
        // Gives -0.55 where the column is odd and the row even, and 0.55 everywhere else.
        float f = (column % 2 == 0 ? -0.5f : 0.5f) * ((column * row) % 2 == 0 ? -1.1f : 1.1f);
        // The ring number runs from 10 at the centre down to 0 at the rim. Ring 0 scales by 0.7,
        // ring 7 by 0.2, and the others by -0.5, which flips the sign. Column 3, row 5 in ring 5
        // gives 0.55 * -0.5 = -0.275.
        const int32_t m = r > 0.0f ? int32_t(std::max(0.0f, 1.0f - d / r) * 10.0f) : 0;
        f *= m % 7 != 0 ? -0.5f : (m % 3 != 0 ? 0.2f : 0.7f);
        SetHeight(cell, TerraformHeight(cell) + f * amount, true);
    }
    return true;
}

// Sets target heights, at most once per cell and stroke, apart from edge cells, which get half a
// step first and the full one later. kLevelled and m_plateau carry this across steps until
// EndPlateauStroke.
bool TerraformSystem::Plateau(const BrushCells& cells)
{
    TerrainImpl& terrain = TERRAIN();
    const TerraformTool& brush = terrain.GetCurrentTool();
    const int32_t kind = brush.kind;
    const float s = terrain.GetInverseWorldSize();
    const float step = terrain.GetPlateauStepHeight() * s;
    const float cellWidth = terrain.GetCellSize();
    const bool stepped =
        kind == TerraformTool::kPlateauStepUp || kind == TerraformTool::kPlateauStepDown;
    // Blending needs a brush wider than about two cells; in a smaller one hardly any cell would
    // lie within the inner radius.
    const bool blending = stepped && brush.extentX > 2.0f * 0.99f * cellWidth;
    const float inner = (brush.extentX - 0.99f * cellWidth) * s;
    bool changed = false;
    for (const auto& [cell, d] : cells)
    {
        SurfaceData& data = TerraformCell(cell);
        // A found entry means that this cell had its half step earlier in the stroke; the stored
        // value is its full target. This is tested before kLevelled, which is set on such a cell
        // too and would block the second half.
        const auto edge = m_plateau.edgeHeights.find(cell);
        float height = 0.0f;
        if (edge != m_plateau.edgeHeights.end())
        {
            if (d > inner)
            {
                continue;
            }
            height = edge->second;
        }
        else
        {
            // Without this test the step up and step down tools, which start from the cell's own
            // height, would add another step in each tick.
            if (data.flags & kLevelled)
            {
                continue;
            }
            const float o = TerraformHeight(cell);
            switch (kind)
            {
            case TerraformTool::kPlateau:
                height = m_plateauHeight;
                break;
            case TerraformTool::kPlateauStepUpPlane:
                height = m_plateauHeight + step;
                break;
            case TerraformTool::kPlateauStepDownPlane:
                height = m_plateauHeight - step;
                break;
            case TerraformTool::kWater:
                // Digs the ground to 200 world units below the water level; the custom variant
                // takes its depth from the brush instead.
                height = (terrain.GetWaterLevel() - 200.0f) * s;
                break;
            case TerraformTool::kWaterCustom:
                height = (terrain.GetWaterLevel() - brush.defaultHeight) * s;
                break;
            case TerraformTool::kPlateauCustom:
                height = brush.defaultHeight * s;
                break;
            case TerraformTool::kPlateauStepUp:
                height = o + step;
                break;
            default:
                height = o - step;
                break;
            }
            if (blending && d > inner)
            {
                // An edge cell gets half the step until the brush covers it fully.
                m_plateau.edgeHeights[cell] = height;
                // A cell at 50 with a step of 10 stores 60 and is set to 55; once it lies within
                // the inner radius it is set to 60.
                height = o + (height - o) * 0.5f;
            }
        }
        data.flags |= kLevelled;
        SetHeight(cell, height, true);
        CellRefresh::AddWithNeighbours(cell, m_plateau.cells);
        changed = true;
    }
    return changed;
}

// Has to run at the end of each plateau stroke: flags left set would make the next stroke skip
// those cells. The set includes neighbours, so indices are checked against the grid before use.
void TerraformSystem::EndPlateauStroke()
{
    const int32_t count = TERRAIN().GetVerticesPerSide() * TERRAIN().GetVerticesPerSide();
    for (const int32_t cell : m_plateau.cells)
    {
        if (cell >= 0 && cell < count)
        {
            TerraformCell(cell).flags &= ~kLevelled;
        }
    }
    m_plateau = {};
}

// Without an economy link nothing is blocked.
bool TerraformSystem::IsGroundBlocked() const
{
    const EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    return ecoSim && ecoSim->IsAccountBlocked(BuildAccounts::Ground());
}

// The amount and charged fields are only placeholders here; CommitSurfaceEdit fills them in once
// it knows which cells really changed.
std::map<int32_t, UndoRecord::SurfaceEntry>
TerraformSystem::SnapshotSurfaces(const BrushCells& cells) const
{
    std::map<int32_t, UndoRecord::SurfaceEntry> snapshot;
    for (const auto& [cell, d] : cells)
    {
        const SurfaceData& data = TerraformCell(cell);
        snapshot[cell] = {data.baseSurface, data.surfaceValue, 0, false};
    }
    return snapshot;
}

// Must be called after the edit, since it compares the snapshot with the grid and drops cells that
// ended up the same. Three cells recorded and one repainted leave one undo entry, carrying the
// tool's price, or 0 when not charged.
void TerraformSystem::CommitSurfaceEdit(std::map<int32_t, UndoRecord::SurfaceEntry> snapshot,
                                        bool charged)
{
    const int32_t price = charged ? TERRAIN().GetCurrentTool().price : 0;
    std::vector<int32_t> cells;
    for (auto entry = snapshot.begin(); entry != snapshot.end();)
    {
        const SurfaceData& data = TerraformCell(entry->first);
        if (data.baseSurface == entry->second.surfaceIndex &&
            data.surfaceValue == entry->second.surfaceValue)
        {
            entry = snapshot.erase(entry);
            continue;
        }
        entry->second.amount = price;
        entry->second.charged = charged;
        cells.push_back(entry->first);
        ++entry;
    }
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->AddSurfaces(snapshot);
    }
    Announce(cells);
}

// Runs the callback over the brush cells. Stop ends the walk but keeps earlier edits, which are
// still recorded; Kept leaves a cell out of the refresh. The callback writes the grid and books
// the cost itself.
bool TerraformSystem::EditSurfaces(const std::function<CellEdit(int32_t cell)>& edit)
{
    BrushCells cells;
    if (!CollectAnyCells(cells))
    {
        return false;
    }
    auto snapshot = SnapshotSurfaces(cells);
    bool changed = false;
    for (const auto& [cell, d] : cells)
    {
        const CellEdit result = edit(cell);
        if (result == CellEdit::Stop)
        {
            break;
        }
        if (result == CellEdit::Changed)
        {
            CellRefresh::AddWithNeighbours(cell, m_changedCells);
            changed = true;
        }
    }
    if (changed)
    {
        CommitSurfaceEdit(std::move(snapshot), true);
    }
    return changed;
}

bool TerraformSystem::PaintSurface()
{
    const TerraformTool& brush = TERRAIN().GetCurrentTool();
    return EditSurfaces([&](int32_t cell) {
        // Tested for each cell, because bookings are made along the way and the account may become
        // blocked during the walk.
        if (IsGroundBlocked())
        {
            return CellEdit::Stop;
        }
        SurfaceData& data = TerraformCell(cell);
        if (IsWaySurface(data.baseSurface))
        {
            return CellEdit::Kept;
        }
        // A cell that already has the surface costs nothing, but its surface value is still reset.
        // CommitSurfaceEdit drops it from the undo record if that changed nothing either.
        if (data.baseSurface != brush.surfaceIndex)
        {
            RepaintCell(cell, brush.surfaceIndex, brush.price);
        }
        data.surfaceValue = 0.0f;
        return CellEdit::Changed;
    });
}

// Collects into a local set and refreshes it directly, as it runs outside the refresh that Step
// does. The edit is recorded as not charged, and nothing is booked.
bool TerraformSystem::BulldozeSurfaces()
{
    BrushCells cells;
    if (!CollectAnyCells(cells))
    {
        return false;
    }
    auto snapshot = SnapshotSurfaces(cells);
    std::set<int32_t> changed;
    for (const auto& [cell, d] : cells)
    {
        SurfaceData& data = TerraformCell(cell);
        if (!IsWaySurface(data.baseSurface))
        {
            continue;
        }
        data.baseSurface = kPlainSurface;
        data.shownSurface = kPlainSurface;
        data.value3 = 0;
        data.surfaceValue = 0.0f;
        data.flags &= ~kRepaintCleared;
        CellRefresh::AddWithNeighbours(cell, changed);
    }
    if (changed.empty())
    {
        return false;
    }
    CommitSurfaceEdit(std::move(snapshot), false);
    CellRefresh::Surfaces(changed);
    return true;
}

// Books the price on every call, even for a cell that already has the surface, and leaves
// surfaceValue to the caller.
void TerraformSystem::RepaintCell(int32_t cell, int32_t surface, int32_t price)
{
    SurfaceData& data = TerraformCell(cell);
    data.baseSurface = surface;
    data.shownSurface = surface;
    data.value3 = 0;
    data.flags &= ~kRepaintCleared;
    if (EcoSimLink* ecoSim = PARKSERVICES().ecoSim)
    {
        ecoSim->Book(BuildAccounts::Ground(), price, 1.0f, true, false);
    }
}

void TerraformSystem::RefreshSurfacesAround(const std::vector<int32_t>& cells)
{
    std::set<int32_t> around;
    for (const int32_t cell : cells)
    {
        CellRefresh::AddWithNeighbours(cell, around);
    }
    CellRefresh::Surfaces(around);
}

// Previews a surface without booking or refreshing; RefreshPaintedCells shows it. The price is
// stored at the first painting, so a later change of tool does not alter what CommitPaint charges.
bool TerraformSystem::PaintCell(int32_t cell, int32_t surface)
{
    SurfaceData& data = TerraformCell(cell);
    if (data.baseSurface == surface || (data.flags & SurfaceData::kBorder) != 0)
    {
        return false;
    }
    // A cell painted twice in one preview keeps what it had before the first time.
    m_paintedCells.try_emplace(cell,
                               UndoRecord::SurfaceEntry{data.baseSurface, data.surfaceValue,
                                                        TERRAIN().GetCurrentTool().price, true});
    data.baseSurface = surface;
    data.shownSurface = surface;
    data.surfaceValue = 0.0f;
    return true;
}

void TerraformSystem::RevertPaint()
{
    std::vector<int32_t> reverted;
    for (const auto& [cell, old] : m_paintedCells)
    {
        if (TerraformCell(cell).baseSurface != old.surfaceIndex)
        {
            RestorePaintedCell(cell, old);
            reverted.push_back(cell);
        }
    }
    RefreshSurfacesAround(reverted);
    m_paintedCells.clear();
}

// Turns the preview into a real, paid edit. When the account is blocked the preview and its record
// are kept, so RevertPaint can still take it back.
void TerraformSystem::CommitPaint()
{
    if (m_paintedCells.empty() || IsGroundBlocked())
    {
        return;
    }
    // Read before the restore below wipes it out. The first cell speaks for all, so a preview must
    // use one surface throughout.
    const int32_t surface = TerraformCell(m_paintedCells.begin()->first).baseSurface;
    std::vector<int32_t> cells;
    // Undo needs the surfaces from before the preview.
    for (const auto& [cell, old] : m_paintedCells)
    {
        RestorePaintedCell(cell, old);
        cells.push_back(cell);
    }
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->AddSurfaces(m_paintedCells);
    }
    for (const auto& [cell, old] : m_paintedCells)
    {
        RepaintCell(cell, surface, old.amount);
        TerraformCell(cell).surfaceValue = 0.0f;
    }
    RefreshSurfacesAround(cells);
    Announce(cells);
    m_paintedCells.clear();
}

void TerraformSystem::RefreshPaintedCells(bool area, bool painted)
{
    if (area)
    {
        CellRefresh::Area(m_changedCells);
    }
    if (painted)
    {
        std::vector<int32_t> cells;
        for (const auto& [cell, old] : m_paintedCells)
        {
            cells.push_back(cell);
        }
        RefreshSurfacesAround(cells);
    }
}

bool TerraformSystem::PaintSurfaceValue()
{
    const TerraformTool& brush = TERRAIN().GetCurrentTool();
    EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    const float target = m_surfaceTarget;
    return EditSurfaces([&](int32_t cell) {
        SurfaceData& data = TerraformCell(cell);
        // Exact comparison works because an edited cell is given this very value. Testing it
        // before the block means that finished cells do not stop the walk.
        if (data.surfaceValue == target)
        {
            return CellEdit::Kept;
        }
        if (IsGroundBlocked())
        {
            return CellEdit::Stop;
        }
        // The cost follows the distance to the target in either direction, with fractions dropped:
        // from 0.25 to 1 at a price of 100 costs 75.
        const int32_t cost = int32_t(std::fabs(target - data.surfaceValue) * float(brush.price));
        if (ecoSim)
        {
            ecoSim->Book(BuildAccounts::Ground(), cost, 1.0f, true, false);
        }
        data.surfaceValue = target;
        return CellEdit::Changed;
    });
}

// Flips cells between exterior and interior. Neighbours are not marked, and no undo entry, booking
// or announcement is made.
bool TerraformSystem::PaintArea()
{
    BrushCells cells;
    if (!TERRAIN().CollectBrushCells(cells, ~0u, true, false))
    {
        return false;
    }
    const bool exterior = TERRAIN().GetCurrentTool().kind == TerraformTool::kSetExteriorArea;
    bool changed = false;
    for (const auto& [cell, d] : cells)
    {
        SurfaceData& data = TerraformCell(cell);
        if (((data.flags & SurfaceData::kExterior) != 0) == exterior)
        {
            continue;
        }
        // Toggling is enough, because cells already in the wanted state were skipped above.
        data.flags ^= SurfaceData::kExterior;
        data.exteriorWeight = exterior ? 1.0f : 0.0f;
        m_changedCells.insert(cell);
        changed = true;
    }
    return changed;
}

// The location service sends to its clients and a client sends to the service; with neither role
// set nothing is sent. The service role is tested first and wins if both are set.
void TerraformSystem::Announce(const std::vector<int32_t>& cells) const
{
    if (!m_groundUpdates || cells.empty())
    {
        return;
    }
    if (TestAppFlag(kLocationServiceRole))
    {
        m_groundUpdates->SendToClients(cells);
    }
    else if (TestAppFlag(kClientRole))
    {
        m_groundUpdates->SendToLocationService(cells);
    }
}

// Overwrites the current tool's shape and position, so callers wrap it in PushTool and PopTool to
// keep the player's brush. A missing dimension reads as zero, leaving the margin or the base size,
// whichever is larger.
void TerraformSystem::SetFootprintBrush(const GameObject& object)
{
    const bool fence =
        object.GetFlag(FENCE) || object.GetFlag(JAMBLESSRAIL) || object.GetFlag(JAMB);
    const float margin = fence ? m_offsetFence : m_offsetObject;
    TerraformTool& brush = TERRAIN().GetCurrentTool();
    const NiPoint3 dimension = ObjectPoint::Get(object, DIMENSION);
    const NiPoint3 at = ObjectPoint::Get(object, TRANSLATION);
    brush.rectangle = true;
    brush.angle = ObjectPoint::Get(object, ROTATION).z;
    brush.extentX = std::max(dimension.x + margin, brush.baseSize);
    brush.extentY = std::max(dimension.y + margin, brush.baseSize);
    brush.centreX = at.x;
    brush.centreY = at.y;
}

// The result's meaning depends on the mode: with lockedMode true it says that the locked cells
// agree on one height, otherwise that the ground is uneven.
bool TerraformSystem::CheckGroundUnderObject(const GameObject& object, bool lockedMode,
                                             float& height)
{
    TerrainImpl& terrain = TERRAIN();
    terrain.PushTool();
    SetFootprintBrush(object);
    const bool result = CheckFlatness(ObjectPoint::Get(object, TRANSLATION).z, lockedMode, height);
    terrain.PopTool();
    return result;
}

// Takes and returns world heights but compares in scaled units. The height is z, or that of the
// first locked cell found, since locked ground cannot be moved to suit the object. With no cells
// under the brush both modes report level ground: true when lockedMode is set, false otherwise.
bool TerraformSystem::CheckFlatness(float z, bool lockedMode, float& height)
{
    height = z;
    BrushCells cells;
    CollectAnyCells(cells);
    const float s = TERRAIN().GetInverseWorldSize();
    const float tolerance = kFlatnessTolerance * s;
    const float zUnits = z * s;
    bool uneven = false;
    int32_t lockedCell = -1;
    for (const auto& [cell, d] : cells)
    {
        if ((TerraformCell(cell).flags & SurfaceData::kModifiable) == 0)
        {
            lockedCell = cell;
            break;
        }
        uneven = uneven || std::fabs(TerraformHeight(cell) - zUnits) > tolerance;
    }
    bool conflict = false;
    if (lockedCell >= 0)
    {
        const float reference = TerraformHeight(lockedCell);
        height = reference / s;
        // Starts over from the first cell, because the loop above stopped at the locked one and
        // compared with z instead. A second locked cell that differs by more than the tolerance
        // cannot be reconciled, so the search ends.
        for (const auto& [cell, d] : cells)
        {
            if (std::fabs(TerraformHeight(cell) - reference) > tolerance)
            {
                uneven = true;
                if ((TerraformCell(cell).flags & SurfaceData::kModifiable) == 0)
                {
                    conflict = true;
                    break;
                }
            }
        }
    }
    return lockedMode ? !conflict : uneven;
}

// Changes the current tool's centre and kind, so a caller that needs the old tool pushes it first.
// It works outside Step and therefore refreshes and clears m_changedCells itself.
bool TerraformSystem::FlattenAt(float x, float y, float z)
{
    TerrainImpl& terrain = TERRAIN();
    TerraformTool& brush = terrain.GetCurrentTool();
    brush.centreX = x;
    brush.centreY = y;
    brush.kind = TerraformTool::kPlateau;
    m_plateauHeight = z * terrain.GetInverseWorldSize();
    BrushCells cells;
    if (!CollectEditableCells(cells))
    {
        return false;
    }
    RecordHeightEdit(cells);
    auto snapshot = SnapshotSurfaces(cells);
    for (const auto& [cell, d] : cells)
    {
        SetHeight(cell, m_plateauHeight, true);
    }
    CommitSurfaceEdit(std::move(snapshot), true);
    CellRefresh::Heights(m_changedCells);
    m_changedCells.clear();
    return true;
}

void TerraformSystem::FlattenUnderObject(GameObject& object)
{
    float height = 0.0f;
    // The ground check comes last, so clients and objects that do not level ground skip the cell
    // walk. It also sets the height to level to, which follows locked ground when there is some.
    if (TestAppFlag(kClientRole) || !object.GetFlag(TERRAFORMER) ||
        !CheckGroundUnderObject(object, true, height))
    {
        return;
    }
    TerrainImpl& terrain = TERRAIN();
    terrain.PushTool();
    // The check above has already popped its own footprint, so the brush has to be shaped again.
    SetFootprintBrush(object);
    const NiPoint3& at = object.GetVariable<NiPoint3>(TRANSLATION);
    FlattenAt(at.x, at.y, height);
    terrain.PopTool();
}

// The cells are worked out anew from the object's position, rotation and size on each call.
// Unlocking must therefore happen before the object is moved or resized, or other cells than those
// locked are released.
void TerraformSystem::ChangeGroundLocks(const GameObject& object, bool lock)
{
    if (TestAppFlag(kClientRole) || !object.GetFlag(GROUNDLOCKER))
    {
        return;
    }
    TerrainImpl& terrain = TERRAIN();
    terrain.PushTool();
    SetFootprintBrush(object);
    BrushCells cells;
    CollectAnyCells(cells);
    // The cells are already collected, so the tool can be given back before the counting starts.
    terrain.PopTool();
    GroundLockCounter& counter = terrain.GetLockCounter();
    for (const auto& [cell, d] : cells)
    {
        if (lock)
        {
            counter.Lock(terrain.GetGroundGrid(), cell);
        }
        else
        {
            counter.Unlock(terrain.GetGroundGrid(), cell);
        }
    }
}

void TerraformSystem::LockGroundUnderObject(GameObject& object)
{
    ChangeGroundLocks(object, true);
}

void TerraformSystem::UnlockGroundUnderObject(GameObject& object)
{
    ChangeGroundLocks(object, false);
}
