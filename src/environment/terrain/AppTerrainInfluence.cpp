/*
 * Shows the influence area of an object as an overlay on the ground, and keeps the cell sets of
 * heaters and coolers up to date. The overlay value lives in exteriorWeight of each cell; border
 * and exterior cells are never touched by it. MoveInfluenceOffset takes a point, stores it as an
 * offset on the focused object, has ClampInfluenceOffset limit it and then lets
 * UpdateInfluenceArea redraw. m_highlightedCells remembers what one update touched so that the
 * next can undo it, and the heated and cooled sets are read again by the snow simulation.
 */
#include "environment/terrain/AppTerrain.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "park/world/BuildSystemLink.h"

#include <algorithm>
#include <cmath>

namespace {
// Border and blocked cells keep their overlay whatever is shown.
bool IsFixedOverlayCell(const SurfaceData& data)
{
    return (data.flags & (SurfaceData::kBorder | SurfaceData::kExterior)) != 0;
}

// The cells of the square of that half side around a centre.
std::vector<int32_t> InfluenceSquare(float centreX, float centreY, float halfSide)
{
    std::vector<int32_t> cells;
    TERRAIN().GetCellsInBox(halfSide, halfSide, centreX, centreY, cells);
    return cells;
}
} // namespace

// Puts the whole map on one value: neutral when an object with an influence area is given,
// otherwise 0, which is also the result for a null object or without a build system.
void AppTerrain::ResetInfluenceOverlay(GameObject* object)
{
    const BuildSystemLink* build = PARKSERVICES().build;
    const float value =
        (object && build && build->HasInfluenceArea(*object)) ? kNeutralOverlay : 0.0f;
    TerrainImpl& terrain = TERRAIN();
    const int32_t cells = terrain.GetVerticesPerSide() * terrain.GetVerticesPerSide();
    Grid<SurfaceData>& surfaces = terrain.GetGroundGrid().Surfaces();
    CellSet changed;
    for (int32_t cell = 0; cell < cells; ++cell)
    {
        SurfaceData& data = surfaces.GetCell(cell);
        // Cells that already hold the value are left out, so a repeated reset sends no
        // notification.
        if (!IsFixedOverlayCell(data) && data.exteriorWeight != value)
        {
            data.exteriorWeight = value;
            AddCellAndNeighbours(changed, cell);
        }
    }
    if (!changed.empty())
    {
        NotifyGridAndLayers(kLayersChanged, changed);
    }
}

// The order of the passes matters, as each may overwrite the one before: old highlights go back to
// neutral, then the areas of the same kind are drawn, and the object's own square comes last with
// 0. With allOthers set, the object itself is left out of its kind's cell set, though its own
// square is still drawn.
void AppTerrain::UpdateInfluenceArea(GameObject& object, bool allOthers)
{
    TerrainImpl& terrain = TERRAIN();
    Grid<SurfaceData>& surfaces = terrain.GetGroundGrid().Surfaces();
    CellSet changed;
    // Sets the overlay of a cell that may change, and records it when it did.
    const auto setOverlay = [&](int32_t cell, float value) {
        SurfaceData& data = surfaces.GetCell(cell);
        if (!IsFixedOverlayCell(data) && data.exteriorWeight != value)
        {
            data.exteriorWeight = value;
            AddCellAndNeighbours(changed, cell);
        }
    };

    // These are the cells of the previous update together with their neighbours, so the old
    // drawing is taken back before a new one is made.
    for (const int32_t cell : m_highlightedCells)
    {
        setOverlay(cell, kNeutralOverlay);
    }
    m_highlightedCells.clear();

    HashKey kind = 0;
    // Stays null for an object that neither heats nor cools; the group pass is then skipped and
    // just the object's own square is drawn.
    CellSet* target = nullptr;
    if (object.GetFlag(HEATRADIATOR))
    {
        kind = HEATRADIATOR;
        target = &m_heatedCells;
    }
    else if (object.GetFlag(COOLINGUNIT))
    {
        kind = COOLINGUNIT;
        target = &m_cooledCells;
    }
    if (target)
    {
        // Rebuilt from the whole group rather than patched: areas may overlap, so removing one
        // object's cells could take away cells that another still covers.
        target->clear();
        // Copied: nothing below re-files objects, but the group is another service's.
        const CCellPartitionSystemImpl::IdSet group =
            CELLPARTITIONSYSTEM().GetGroup(static_cast<int32_t>(kind));
        for (const int32_t id : group)
        {
            const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(id));
            // A leaving object no longer counts for its own kind.
            if (!other || !other->GetFlag(OPEN) || (allOthers && other->id == object.id))
            {
                continue;
            }
            // Objects of the same record are drawn as fellows; those of another record feed the
            // cell set without changing the overlay.
            const bool sameModel = other->recordName == object.recordName;
            const NiPoint3 centre = GameObject::GetInfluenceCentre(other, terrain.GetWorldSize());
            const float* radius = other->FindVariableQuiet<float>(INFLUENCERADIUS);
            for (const int32_t cell : InfluenceSquare(centre.x, centre.y, radius ? *radius : 0.0f))
            {
                if (IsFixedOverlayCell(surfaces.GetCell(cell)))
                {
                    continue;
                }
                target->insert(cell);
                if (sameModel)
                {
                    setOverlay(cell, kFellowOverlay);
                }
                else
                {
                    // Recorded although the overlay stays as it is, so these cells are in the
                    // notification and go back to neutral on the next update.
                    AddCellAndNeighbours(changed, cell);
                }
            }
        }
    }

    GameObjectPtr self(&object);
    const cPosition position = GameObject::GetPosition(self);
    for (const int32_t cell :
         InfluenceSquare(static_cast<float>(position.x), static_cast<float>(position.y),
                         GameObject::GetInfluenceRadius(self)))
    {
        setOverlay(cell, 0.0f);
    }

    if (!changed.empty())
    {
        // The neighbours in changed are stored too, so the set is wider than the squares drawn. It
        // was emptied above and stays empty when nothing changed.
        m_highlightedCells.insert(changed.begin(), changed.end());
        NotifyGridAndLayers(kLayersChanged, m_highlightedCells);
    }
}

// Limits the offset twice: first per axis to the box given by MAXINFLUENCEOFFSET, then by length.
// An object without INFLUENCEOFFSET is left alone, and one without MAXINFLUENCEOFFSET ends with an
// offset of zero.
void AppTerrain::ClampInfluenceOffset(GameObject& object, bool reset)
{
    NiPoint3* offset = object.FindVariableQuiet<NiPoint3>(INFLUENCEOFFSET);
    if (!offset)
    {
        return;
    }
    if (reset)
    {
        *offset = NiPoint3(0.0f, 0.0f, 0.0f);
    }
    GameObjectPtr self(&object);
    // Read after the reset above, and the offset is then derived from this centre instead of from
    // its stored value.
    const NiPoint3 centre = GameObject::GetInfluenceCentre(self, TERRAIN().GetWorldSize());
    const NiPoint3* translation = object.FindVariableQuiet<NiPoint3>(TRANSLATION);
    const NiPoint3 origin = translation ? *translation : NiPoint3(0.0f, 0.0f, 0.0f);
    const NiPoint3* maxOffset = object.FindVariableQuiet<NiPoint3>(MAXINFLUENCEOFFSET);
    const NiPoint3 limit = maxOffset ? *maxOffset : NiPoint3(0.0f, 0.0f, 0.0f);
    // Lower bound first, then upper: a negative limit ends at that limit
    // instead of making an empty range.
    offset->x = std::min(std::max(centre.x - origin.x, -limit.x), limit.x);
    offset->y = std::min(std::max(centre.y - origin.y, -limit.y), limit.y);
    offset->z = 0.0f;

    // The diagonal of the limit box, or the radius if that is shorter. With limits of 20, 20 and 0
    // and a radius of 10, an offset of (20, 20) has length 28.28, is scaled by 0.354 and becomes
    // about (7.07, 7.07).
    float longest = std::sqrt(limit.x * limit.x + limit.y * limit.y + limit.z * limit.z);
    if (const float* radius = object.FindVariableQuiet<float>(INFLUENCERADIUS))
    {
        longest = std::min(longest, std::fabs(*radius));
    }
    const float length = std::sqrt(offset->x * offset->x + offset->y * offset->y);
    if (length > longest && length > 0.0f)
    {
        const float scale = longest / length;
        offset->x *= scale;
        offset->y *= scale;
    }
}

void AppTerrain::MoveInfluenceOffset(const NiPoint3& point)
{
    const FocusSystem* focus = PARKSERVICES().focus;
    if (!focus)
    {
        return;
    }
    const std::vector<uint32_t> ids = focus->GetFocusedIds();
    if (ids.empty())
    {
        return;
    }
    // Only the first focused object is moved, even when several are in focus.
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(ids.front());
    if (!object || !object->FindVariableQuiet<NiPoint3>(INFLUENCEOFFSET))
    {
        return;
    }
    const NiPoint3* translation = object->FindVariableQuiet<NiPoint3>(TRANSLATION);
    const NiPoint3 origin = translation ? *translation : NiPoint3(0.0f, 0.0f, 0.0f);
    // Stored unlimited at first; the clamp must run before the update, which draws the area from
    // the object's state.
    object->GetVariable<NiPoint3>(INFLUENCEOFFSET) =
        NiPoint3(point.x - origin.x, point.y - origin.y, point.z - origin.z);
    ClampInfluenceOffset(*object, false);
    UpdateInfluenceArea(*object, false);
}
