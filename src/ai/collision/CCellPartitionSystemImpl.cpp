/*
 * Keeps, per terrain vertex, the ids of the objects filed there and, per object, a filing that
 * records which sets hold its id. AddObject writes the sets and the filing, Unfile clears the sets
 * by the filing, and MoveObject either shifts the id between two cells through MoveToCell or runs
 * Unfile and AddObject in turn. The flag inCellPartition and the CELL variable mirror that state
 * on the object. Reset has to size the cell table before objects are added, since an index outside
 * the table is filed nowhere.
 */
#include "ai/collision/CCellPartitionSystemImpl.h"

#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/HandleReads.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableHandle.h"

#include <algorithm>
#include <utility>

namespace {

const CCellPartitionSystemImpl::IdSet& CellPartitionEmptySet()
{
    static const CCellPartitionSystemImpl::IdSet empty;
    return empty;
}

const CellIdSet& CellPartitionNoIds()
{
    static const CellIdSet empty;
    return empty;
}

// The sets hold signed ids while the manager and the filings use unsigned ones; the casts there
// and back keep the value.
int32_t CellPartitionId(const GameObject& object)
{
    return static_cast<int32_t>(object.id);
}

// The variables a move reads on every walking step, resolved once per shape instead of
// searched by key: the partition is used from the main thread only.
struct CellPartitionHandles
{
    VariableHandle<NiPoint3> translation{TRANSLATION};
    VariableHandle<NiPoint3> dimension{DIMENSION};
    VariableHandle<GameInt> cell{CELL};
    VariableHandle<bool> obstacle{OBSTACLE};
};

CellPartitionHandles& PartitionHandles()
{
    static CellPartitionHandles handles;
    return handles;
}

// CELL is the partition's own variable: an object that lacks it gets it, so that
// the value written is the value the other services read back.
void CellPartitionWriteCell(GameObject& object, int32_t cell)
{
    if (GameInt* stored = object.FindVariableQuiet(PartitionHandles().cell))
    {
        *stored = cell;
    }
    else
    {
        object.AddVariable<GameInt>("cell", cell);
    }
}

} // namespace

bool CCellPartitionSystemImpl::Initialize(const std::vector<int32_t>& groupKeys)
{
    m_groupKeys.insert(m_groupKeys.end(), groupKeys.begin(), groupKeys.end());
    return Reset();
}

bool CCellPartitionSystemImpl::Reset()
{
    for (auto& group : m_groups)
    {
        // Only the contents go: the map entry stays, so a reference from GetGroup remains valid
        // and turns empty.
        group.second.clear();
    }
    m_filings.ForEach([](Filing& filing) { filing.grouped = false; });
    const int32_t n = TERRAIN().GetVerticesPerSide();
    // Three vertices a side give 9 cells. When the table shrinks, its tail is lost, which is why
    // filed cells are tested with IsCell again before use.
    m_cells.resize(static_cast<size_t>(n) * static_cast<size_t>(n));
    return true;
}

// Cells, footprints and filings stay, so an object filed earlier can still be removed or moved.
void CCellPartitionSystemImpl::Release()
{
    for (auto& group : m_groups)
    {
        group.second.clear();
    }
    m_filings.ForEach([](Filing& filing) { filing.grouped = false; });
    m_groupKeys.clear();
    m_groupKeys.shrink_to_fit();
}

int32_t CCellPartitionSystemImpl::GetCellIndex(float x, float y) const
{
    TerrainImpl& terrain = TERRAIN();
    if (terrain.GetVerticesPerSide() <= 0)
    {
        return -1;
    }
    // The grid is asked in fractions of the world's size: with an inverse size of 0.01, x = 25
    // becomes 0.25.
    const float s = terrain.GetInverseWorldSize();
    return terrain.GetVertexGrid().GetCellIndex(x * s, y * s);
}

CCellPartitionSystemImpl::IdSet CCellPartitionSystemImpl::Footprint(GameObject& object, float pad,
                                                                    bool respectLocks) const
{
    const NiPoint3& centre = object.GetVariable<NiPoint3>(TRANSLATION);
    const NiPoint3& size = object.GetVariable<NiPoint3>(DIMENSION);
    const float angle = object.GetVariable<NiPoint3>(ROTATION).z;
    IdSet cells;
    TerrainImpl& terrain = TERRAIN();
    // Without respecting locks the locked vertices are kept, so that the caller can see them.
    terrain.GetCellsInRectangle(cells, centre.x, centre.y, size.x + pad, size.y + pad, angle,
                                respectLocks);
    if (cells.empty())
    {
        // Reached by an object too small to cover a vertex or, with locks respected, by one whose
        // vertices are all locked. CELL may be -1, so callers have to check the result.
        cells.insert(object.GetVariable<GameInt>(CELL));
    }
    return cells;
}

bool CCellPartitionSystemImpl::AddObject(GameObjectPtr object)
{
    if (!object || object->inCellPartition)
    {
        return false;
    }
    GameObject& target = *object;
    const NiPoint3& position = target.GetVariable<NiPoint3>(TRANSLATION);
    const int32_t cell = GetCellIndex(position.x, position.y);
    // Written before Footprint runs, which falls back on this variable. Outside the terrain it is
    // -1, and the object still counts as partitioned, though no cell lists it.
    CellPartitionWriteCell(target, cell);

    const int32_t id = CellPartitionId(target);
    Filing filing;
    filing.cell = cell;
    std::vector<int32_t> footprint;
    if (IsCell(cell))
    {
        m_cells[static_cast<size_t>(cell)].objectIds.insert(id);
        if (target.GetFlag(OBSTACLE))
        {
            const float pad = TERRAIN().GetCellSize() * 0.5f;
            for (const int32_t covered : Footprint(target, pad, true))
            {
                if (IsCell(covered))
                {
                    m_cells[static_cast<size_t>(covered)].obstacleIds.insert(id);
                    footprint.push_back(covered);
                }
            }
            if (target.HasVariable<float>(MAXINFLUENCERADIUS))
            {
                const auto key = std::find_if(
                    m_groupKeys.begin(), m_groupKeys.end(), [&target](int32_t groupKey) {
                        return target.GetFlag(static_cast<HashKey>(groupKey));
                    });
                // With group keys 7 and 9 registered in that order, an object flagged for both
                // joins group 7 alone.
                filing.groupKey = key == m_groupKeys.end() ? 0 : *key;
                filing.grouped = true;
                m_groups[filing.groupKey].insert(id);
            }
        }
    }
    // A filing kept under the id before is replaced, footprint and all.
    filing.covers = !footprint.empty();
    if (filing.covers)
    {
        m_footprints.insert_or_assign(target.id, std::move(footprint));
    }
    else if (const Filing* before = m_filings.Find(target.id); before && before->covers)
    {
        // Keeps the rule Unfile relies on when it uses its search result unchecked: m_footprints
        // has an entry for an id exactly when its filing has covers set.
        m_footprints.erase(target.id);
    }
    m_filings.Put(target.id, filing);
    target.inCellPartition = true;
    return true;
}

void CCellPartitionSystemImpl::Unfile(GameObject& object)
{
    const int32_t id = CellPartitionId(object);
    // Without a filing there are no sets to leave, but CELL and the flag below are reset all the
    // same.
    if (const Filing* filing = m_filings.Find(object.id))
    {
        // The cells the object was filed under, not those of its current size and
        // heading: a caller may have turned or resized it since.
        if (IsCell(filing->cell))
        {
            m_cells[static_cast<size_t>(filing->cell)].objectIds.erase(id);
        }
        if (filing->covers)
        {
            const auto footprint = m_footprints.find(object.id);
            for (const int32_t covered : footprint->second)
            {
                if (IsCell(covered))
                {
                    m_cells[static_cast<size_t>(covered)].obstacleIds.erase(id);
                }
            }
            m_footprints.erase(footprint);
        }
        if (filing->grouped)
        {
            const auto group = m_groups.find(filing->groupKey);
            if (group != m_groups.end())
            {
                group->second.erase(id);
            }
        }
        // Comes last, as filing points into this table.
        m_filings.Erase(object.id);
    }
    CellPartitionWriteCell(object, -1);
    object.inCellPartition = false;
}

bool CCellPartitionSystemImpl::RemoveObject(uint32_t id)
{
    // The object is looked up in the manager, so it has to be removed here while the manager still
    // lists it.
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object || !object->inCellPartition)
    {
        return false;
    }
    Unfile(*object);
    return true;
}

void CCellPartitionSystemImpl::MoveObject(const NiPoint3& position, const GameObjectPtr& object)
{
    if (!object)
    {
        return;
    }
    GameObject& target = *object;
    CellPartitionHandles& handles = PartitionHandles();
    NiPoint3* const own = target.FindVariableQuiet(handles.translation);
    NiPoint3& translation = own ? *own : VariableThrough(target, handles.translation);
    // An unmoved object returns at once, so an obstacle turned or resized in place keeps its old
    // footprint until its position changes.
    if (translation.x == position.x && translation.y == position.y && translation.z == position.z)
    {
        return;
    }
    const int32_t cell = GetCellIndex(position.x, position.y);
    const bool cellChanges = cell != VariableThrough(target, handles.cell);
    const bool* obstacleFlag = target.FindVariableQuiet(handles.obstacle);
    const bool obstacle = obstacleFlag && *obstacleFlag;
    // An obstacle is re-filed even within its cell, because a small shift can bring other vertices
    // under its footprint.
    const bool refile = target.inCellPartition && (cellChanges || obstacle);
    // Has to precede AddObject, which takes the cell from TRANSLATION.
    translation = position;
    // The top point follows: the same place raised by the object's height, as
    // UpdateBoundingSphereCenter sets it, with the translation just written at hand.
    const NiPoint3 base = own ? position : NiPoint3();
    const NiPoint3* dimension = target.FindVariableQuiet(handles.dimension);
    target.boundCenter = NiPoint3(base.x, base.y, base.z + (dimension ? dimension->z : 0.0f));
    if (!refile)
    {
        return;
    }
    // An object filed as an obstacle that has since lost the flag is refused by MoveToCell and
    // takes the full path.
    if (!obstacle && MoveToCell(target, cell))
    {
        return;
    }
    // The object itself is at hand: it is taken out even when the object
    // manager does not list it.
    Unfile(target);
    AddObject(object);
}

bool CCellPartitionSystemImpl::MoveToCell(GameObject& object, int32_t cell)
{
    // A walker changes cells on most steps: only its id moves between the two
    // cells, and its filing stays where it is, with its cell changed.
    Filing* const found = m_filings.Find(object.id);
    if (!found || found->covers || found->grouped)
    {
        return false;
    }
    Filing& filing = *found;
    CellPartitionWriteCell(object, cell);
    // Possible when CELL was changed elsewhere: MoveObject compares with that variable, not with
    // the filing.
    if (cell == filing.cell)
    {
        return true;
    }
    const int32_t id = CellPartitionId(object);
    if (IsCell(filing.cell))
    {
        m_cells[static_cast<size_t>(filing.cell)].objectIds.erase(id);
    }
    // Going from -1 to 5 only inserts, going from 5 to -1 only erases.
    if (IsCell(cell))
    {
        m_cells[static_cast<size_t>(cell)].objectIds.insert(id);
    }
    filing.cell = cell;
    return true;
}

bool CCellPartitionSystemImpl::IsFootprintBlocked(GameObjectPtr object) const
{
    if (!object)
    {
        return false;
    }
    TerrainImpl& terrain = TERRAIN();
    // Counted from the terrain rather than from m_cells, so the answer does not depend on Reset.
    // With 3 vertices a side, cells 0 to 8 are inside; a CELL of -1 counts as blocked.
    const int32_t count = terrain.GetVerticesPerSide() * terrain.GetVerticesPerSide();
    for (const int32_t cell : Footprint(*object, 0.0f, false))
    {
        if (cell < 0 || cell >= count || terrain.IsCellLocked(cell))
        {
            return true;
        }
    }
    return false;
}

// Leaves what out already holds, and an obstacle spanning several cells enters once. Obstacles are
// found through every cell they are filed under as a footprint, actors only through their own
// cell.
void CCellPartitionSystemImpl::GetObjectsInCells(IdSet& out, const IdSet& cells, bool actors,
                                                 bool obstacles) const
{
    if (obstacles)
    {
        for (const int32_t cell : cells)
        {
            const CellIdSet& ids = GetObstacleIds(cell);
            out.insert(ids.begin(), ids.end());
        }
    }
    if (actors)
    {
        const GameObjectManager::ObjectMap& actorObjects =
            GAMEOBJECTMANAGER().ObjectsWithFlag(ACTOR);
        for (const int32_t cell : cells)
        {
            for (const int32_t id : GetObjectIds(cell))
            {
                if (actorObjects.contains(static_cast<uint32_t>(id)))
                {
                    out.insert(id);
                }
            }
        }
    }
}

// Returns a live reference into the table: filing or moving objects changes it, and Reset may move
// it to other memory.
const CellIdSet& CCellPartitionSystemImpl::GetObstacleIds(int32_t cell) const
{
    return IsCell(cell) ? m_cells[static_cast<size_t>(cell)].obstacleIds : CellPartitionNoIds();
}

const CellIdSet& CCellPartitionSystemImpl::GetObjectIds(int32_t cell) const
{
    return IsCell(cell) ? m_cells[static_cast<size_t>(cell)].objectIds : CellPartitionNoIds();
}

const CCellPartitionSystemImpl::IdSet& CCellPartitionSystemImpl::GetGroup(int32_t key) const
{
    // Searches instead of using the index operator, which would add an empty group for each
    // unknown key.
    const auto found = m_groups.find(key);
    return found == m_groups.end() ? CellPartitionEmptySet() : found->second;
}

// The flag says filed, not inside: it is also true for an object whose cell is -1.
bool CCellPartitionSystemImpl::IsObjectPartitioned(const GameObjectPtr& object) const
{
    return object && object->inCellPartition;
}
