/*
 * Collects the changes of one build action in an open record and turns committed records back and
 * forth between two stacks. BeginRecord opens the record, the Add methods fill it, and Commit
 * moves it onto the undo stack. Undo and Redo share Apply, which takes the newest record of one
 * stack, writes its objects, heights and surfaces into the park, and pushes a record of the state
 * it overwrote onto the other stack. While objects are replayed, m_replaying makes the Add methods
 * refuse, so changes made by the replay itself do not enter an open record.
 */
#include "buildmode/CUndoSystemImpl.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/FrameServices.h"
#include "buildmode/BuildAccounts.h"
#include "buildmode/CellRefresh.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "parkdata/AppGameObject.h"

namespace {

void UndoShowCursor(int kind)
{
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(kind, false);
    }
}

// Without an economy the ground account counts as free, so undo still works.
bool UndoGroundBlocked()
{
    const EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    return ecoSim && ecoSim->IsAccountBlocked(BuildAccounts::Ground());
}

// Later changes to the live object do not reach the copy's own fields. Replays look objects up by
// id, so the copy has to carry the id of its source.
GameObjectPtr UndoClone(const GameObject& object)
{
    return GameObjectPtr(new GameObject(object));
}

} // namespace

// Only one record can be open. A second call returns false and leaves the first record with its
// contents, so further additions still go there.
bool CUndoSystemImpl::BeginRecord()
{
    if (m_open)
    {
        return false;
    }
    m_open = std::make_unique<UndoRecord>();
    return true;
}

// Holds back the Add methods only; opening, committing, undoing and redoing do not look at this
// flag. It is a plain switch, not a counter, so a single call with false ends the suspension
// however often it was set.
void CUndoSystemImpl::SuspendRecording(bool suspended)
{
    m_suspended = suspended;
}

bool CUndoSystemImpl::AddObject(const GameObjectPtr& object, bool charged, bool withChildren)
{
    if (!CanRecord() || !object)
    {
        return false;
    }
    std::set<uint32_t> visited;
    AddObjectTree(object, charged, withChildren, visited);
    return true;
}

// Records the parent before its children. ApplyObjects walks a record from the back, so on undo
// the children are handled before the object that holds them.
void CUndoSystemImpl::AddObjectTree(const GameObjectPtr& object, bool charged, bool withChildren,
                                    std::set<uint32_t>& visited)
{
    // A child list that leads back to an ancestor would record forever.
    if (!visited.insert(object->id).second)
    {
        return;
    }
    m_open->objects.push_back({object, UndoRecord::kPlaced, charged});
    if (!withChildren)
    {
        return;
    }
    std::vector<uint32_t> children;
    // An inventory list, even an empty one, takes the place of the three id lists, which are read
    // only when it is absent.
    if (const auto* items = object->FindVariableQuiet<STDvector<uint32_t>>(INVENTORYLIST))
    {
        children.assign(items->begin(), items->end());
    }
    else
    {
        for (const HashKey key : {CHILDIDLIST, LIMBIDLIST, LAYERIDLIST})
        {
            if (const auto* ids = object->FindVariableQuiet<STDvector<uint32_t>>(key))
            {
                children.insert(children.end(), ids->begin(), ids->end());
            }
        }
    }
    for (const uint32_t id : children)
    {
        if (const GameObjectPtr child = GAMEOBJECTMANAGER().FindObject(id))
        {
            // Children are entered as uncharged, so any money of the action hangs on the root
            // entry alone. They bring their own children along at every depth.
            AddObjectTree(child, false, true, visited);
        }
    }
}

// Has to run while the object still has the state that undo should bring back, because the clone
// is taken here.
bool CUndoSystemImpl::AddRemovedObject(const GameObject& object, bool charged)
{
    if (!CanRecord())
    {
        return false;
    }
    m_open->objects.push_back({UndoClone(object), UndoRecord::kRemoved, charged});
    return true;
}

// Has to run before the heights are edited, as it reads the current ones. The first value of a
// cell wins: if a cell goes from 10 to 12 to 15 within one record and is added before each edit,
// 10 stays and undo returns to it. Cells outside the grid are dropped, yet the call still returns
// true.
bool CUndoSystemImpl::AddHeights(const std::set<int32_t>& cells)
{
    if (!CanRecord() || cells.empty())
    {
        return false;
    }
    const auto& heights = TERRAIN().GetGroundGrid().Heights();
    const int32_t count = TERRAIN().GetVerticesPerSide() * TERRAIN().GetVerticesPerSide();
    for (const int32_t cell : cells)
    {
        if (cell >= 0 && cell < count)
        {
            m_open->heights.try_emplace(cell, heights.GetCell(cell));
        }
    }
    return true;
}

bool CUndoSystemImpl::AddSurfaces(const std::map<int32_t, UndoRecord::SurfaceEntry>& entries)
{
    if (!CanRecord() || entries.empty())
    {
        return false;
    }
    for (const auto& [cell, entry] : entries)
    {
        m_open->surfaces.try_emplace(cell, entry);
    }
    return true;
}

// An empty record is not pushed and stays open for later additions. Otherwise the move leaves
// m_open null, which lets BeginRecord open the next one. An eleventh record pushes out the oldest,
// and the redo records go because they describe a state the new action has moved on from.
bool CUndoSystemImpl::Commit()
{
    if (!m_open || m_open->IsEmpty())
    {
        return false;
    }
    m_undo.push_back(std::move(m_open));
    while (m_undo.size() > static_cast<size_t>(kMaximum))
    {
        m_undo.pop_front();
    }
    m_redo.clear();
    return true;
}

// Empties both stacks but leaves an open record alone.
void CUndoSystemImpl::Clear()
{
    ClearStack(m_undo);
    ClearStack(m_redo);
}

bool CUndoSystemImpl::Undo()
{
    return Apply(m_undo, m_redo, true);
}

bool CUndoSystemImpl::Redo()
{
    return Apply(m_redo, m_undo, false);
}

// Moves one step between the stacks: with three undo and no redo records, an undo leaves two and
// one. The sum stays the same, so no trimming is needed here. The reference into the stack is used
// until all three parts are applied, which is why the pop comes after them.
bool CUndoSystemImpl::Apply(Stack& from, Stack& to, bool undo)
{
    if (from.empty())
    {
        return false;
    }
    const UndoRecord& record = *from.back();
    // Half-applied ground money could not be undone again: the whole step waits
    // until the account is free.
    if (!record.surfaces.empty() && UndoGroundBlocked())
    {
        return false;
    }
    UndoShowCursor(kBusyCursor);
    auto inverse = std::make_unique<UndoRecord>();
    ApplyObjects(record, *inverse, undo);
    ApplyHeights(record, *inverse);
    ApplySurfaces(record, *inverse);
    from.pop_back();
    to.push_back(std::move(inverse));
    UndoShowCursor(kStandardCursor);
    return true;
}

// Works in two passes. The first puts all removed objects back into the manager and builds the
// inverse; the second activates, relinks or removes. Relinking looks up children and neighbours by
// id, so those from the same record must already be registered. The inverse is filled in reverse
// order, and replaying it from the back restores the original order.
void CUndoSystemImpl::ApplyObjects(const UndoRecord& record, UndoRecord& inverse, bool undo)
{
    m_replaying = true;
    EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    // Entries whose object is gone (removed by other means since) are passed over.
    std::vector<const UndoRecord::ObjectEntry*> applied;
    for (auto entry = record.objects.rbegin(); entry != record.objects.rend(); ++entry)
    {
        const GameObjectPtr& object = entry->object;
        if (entry->state == UndoRecord::kRemoved)
        {
            // An object with this id already exists, so neither a second copy nor a second fee is
            // booked.
            if (manager.FindObject(object->id))
            {
                continue;
            }
            inverse.objects.push_back({object, UndoRecord::kPlaced, entry->charged});
            manager.AddObject(object);
            if (GameInt* cell = object->FindVariableQuiet<GameInt>(CELL))
            {
                *cell = -1;
            }
            if (entry->charged && ecoSim)
            {
                ecoSim->BookObjectFee(*object, BuildAccounts::ForObject(*object), true, undo, 1.0f);
            }
        }
        else
        {
            // By id: a removal undone since then put a copy in the object's place.
            const GameObjectPtr current = manager.FindObject(object->id);
            if (!current)
            {
                continue;
            }
            // Cloned before the second pass removes it, so the inverse holds the object as it is
            // now, including changes made since it was placed.
            inverse.objects.push_back({UndoClone(*current), UndoRecord::kRemoved, entry->charged});
        }
        applied.push_back(&*entry);
    }
    for (const UndoRecord::ObjectEntry* entry : applied)
    {
        const GameObjectPtr& object = entry->object;
        if (entry->state == UndoRecord::kRemoved)
        {
            AppGameObject::ActivateObject(object, false);
            RelinkChildren(*object);
            RelinkNeighbours(object);
        }
        else
        {
            AppGameObject::RemoveObject(object->id, entry->charged, 0, true, undo);
        }
    }
    m_replaying = false;
}

// Points the children found in the manager back at the restored object. Children that are gone or
// have no PARENTID are skipped.
void CUndoSystemImpl::RelinkChildren(GameObject& object)
{
    for (const HashKey key : {CHILDIDLIST, LIMBIDLIST, LAYERIDLIST})
    {
        const auto* ids = object.FindVariableQuiet<STDvector<uint32_t>>(key);
        if (!ids)
        {
            continue;
        }
        for (const uint32_t id : *ids)
        {
            if (const GameObjectPtr child = GAMEOBJECTMANAGER().FindObject(id))
            {
                if (uint32_t* parent = child->FindVariableQuiet<uint32_t>(PARENTID))
                {
                    *parent = object.id;
                }
            }
        }
    }
}

void CUndoSystemImpl::RelinkNeighbours(const GameObjectPtr& object)
{
    const auto* links = object->FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS);
    const auto* directions = object->FindVariableQuiet<STDvector<bool>>(LINKEDDIRECTIONS);
    if (!links)
    {
        return;
    }
    // The walk runs over a copy, so a change to the object's link list during LinkObjects cannot
    // invalidate it.
    const STDvector<uint32_t> ids = *links;
    for (size_t i = 0; i < ids.size(); ++i)
    {
        // The neighbour takes the object back on the side it had: a front
        // neighbour (direction 1 in the object's list) sees the object behind it.
        const GameObjectPtr neighbour = GAMEOBJECTMANAGER().FindObject(ids[i]);
        // A missing or shorter direction list counts as not in front.
        const bool front = directions && i < directions->size() && (*directions)[i];
        if (front)
        {
            LinkObjects(neighbour, object);
        }
        else
        {
            LinkObjects(object, neighbour);
        }
    }
}

void CUndoSystemImpl::ApplyHeights(const UndoRecord& record, UndoRecord& inverse)
{
    if (record.heights.empty())
    {
        return;
    }
    auto& heights = TERRAIN().GetGroundGrid().Heights();
    std::set<int32_t> changed;
    // The present height goes into the inverse before it is overwritten. If the record holds 10
    // and the ground stands at 15, the inverse keeps 15 for the way back.
    for (const auto& [cell, height] : record.heights)
    {
        inverse.heights.try_emplace(cell, heights.GetCell(cell));
        heights.GetCell(cell) = height;
        CellRefresh::AddWithNeighbours(cell, changed);
    }
    CellRefresh::Heights(changed);
}

void CUndoSystemImpl::ApplySurfaces(const UndoRecord& record, UndoRecord& inverse)
{
    if (record.surfaces.empty())
    {
        return;
    }
    EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    auto& surfaces = TERRAIN().GetGroundGrid().Surfaces();
    std::set<int32_t> changed;
    for (const auto& [cell, entry] : record.surfaces)
    {
        SurfaceData& data = surfaces.GetCell(cell);
        inverse.surfaces.try_emplace(
            cell,
            UndoRecord::SurfaceEntry{data.baseSurface, data.surfaceValue, entry.amount, false});
        if (ecoSim)
        {
            ecoSim->Book(BuildAccounts::Ground(), entry.amount, 1.0f, !entry.charged, true);
        }
        data.baseSurface = entry.surfaceIndex;
        data.shownSurface = entry.surfaceIndex;
        data.surfaceValue = entry.surfaceValue;
        CellRefresh::AddWithNeighbours(cell, changed);
    }
    // Refreshed once after the loop, so the listeners see the final surfaces of the whole record
    // and not a half-applied mix.
    CellRefresh::Area(changed);
    CellRefresh::Surfaces(changed);
}
