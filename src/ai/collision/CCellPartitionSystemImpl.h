#pragma once
// The spatial index of game objects over the terrain's vertex grid. Every
// registered object is filed under the vertex nearest to its position (its
// CELL); an obstacle is also filed under every vertex its footprint covers,
// padded by half a cell on each side. Obstacles that radiate an influence
// (they carry MAXINFLUENCERADIUS) are grouped by the first registered group
// kind they have, or under key 0 when they have none.

#include "ai/collision/CellIdSet.h"
#include "ai/collision/ObjectIdTable.h"
#include "core/Singleton.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

class CCellPartitionSystemImpl
{
public:
    using IdSet = std::set<int32_t>;

    CCellPartitionSystemImpl() = default;
    virtual ~CCellPartitionSystemImpl() = default;
    CCellPartitionSystemImpl(const CCellPartitionSystemImpl&) = delete;
    CCellPartitionSystemImpl& operator=(const CCellPartitionSystemImpl&) = delete;

    // Appends the group keys (keyword handles, in priority order), then Reset.
    bool Initialize(const std::vector<int32_t>& groupKeys);
    // Empties the groups and sizes the cell table to the terrain's vertex count;
    // cells that stay keep their contents.
    bool Reset();
    // Empties the groups and forgets the group keys.
    void Release();

    // The nearest terrain vertex of a world point, or -1 outside the terrain.
    int32_t GetCellIndex(float x, float y) const;

    // Files the object under its cell (and an obstacle under its footprint);
    // false for an empty handle or an object already partitioned.
    bool AddObject(GameObjectPtr object);
    // False when no object has the id or it is not partitioned.
    bool RemoveObject(uint32_t id);
    // Sets TRANSLATION, re-filing the object when its cell changes or it is an obstacle.
    void MoveObject(const NiPoint3& position, const GameObjectPtr& object);
    // True when a cell of the object's footprint lies outside the terrain or is locked.
    bool IsFootprintBlocked(GameObjectPtr object) const;
    // Adds to out the obstacle ids and/or the ids of ACTOR objects in the cells.
    void GetObjectsInCells(IdSet& out, const IdSet& cells, bool actors, bool obstacles) const;

    // Read-only views; an empty set for an index outside the table or a key without a group.
    const CellIdSet& GetObstacleIds(int32_t cell) const;
    const CellIdSet& GetObjectIds(int32_t cell) const;
    const IdSet& GetGroup(int32_t key) const;
    bool IsObjectPartitioned(const GameObjectPtr& object) const;
    // The vertices under the object's turned rectangle widened on each side by pad,
    // with or without the locked ones; the object's CELL when it covers none.
    IdSet Footprint(GameObject& object, float pad, bool respectLocks) const;

    const std::vector<int32_t>& GetGroupKeys() const { return m_groupKeys; }
    size_t GetCellCount() const { return m_cells.size(); }

private:
    // One cache line a cell: a walker's move reads and writes two of them.
    struct alignas(64) CellEntry
    {
        CellIdSet obstacleIds;
        CellIdSet objectIds;
    };
    static_assert(sizeof(CellEntry) == 64);
    // Where an object was filed, so that it leaves exactly those sets. Small,
    // as a walker's every move reads it: the footprint of an obstacle is kept
    // apart (m_footprints).
    struct Filing
    {
        int32_t cell = -1;
        // Filed under the cells of its footprint too.
        bool covers = false;
        bool grouped = false;
        int32_t groupKey = 0;
    };

    bool IsCell(int32_t cell) const
    {
        return cell >= 0 && static_cast<size_t>(cell) < m_cells.size();
    }
    void Unfile(GameObject& object);
    // Re-files an object that covers no footprint and belongs to no group under
    // cell, the cell of its TRANSLATION, as Unfile and AddObject would; false
    // (nothing done) for any other object.
    bool MoveToCell(GameObject& object, int32_t cell);

    std::vector<CellEntry> m_cells;
    std::vector<int32_t> m_groupKeys;
    std::map<int32_t, IdSet> m_groups;
    ObjectIdTable<Filing> m_filings;
    // The footprint cells of the filings that cover any, by object id.
    std::unordered_map<uint32_t, std::vector<int32_t>> m_footprints;
};

inline CCellPartitionSystemImpl& CELLPARTITIONSYSTEM()
{
    return Singleton<CCellPartitionSystemImpl>::Instance();
}
