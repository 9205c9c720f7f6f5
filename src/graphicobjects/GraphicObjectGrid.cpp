/*
 * Sorts game objects into square ground cells and finds the ones a camera can see by walking a
 * tree of bounding spheres laid over those cells. Initialize sizes cells and tree, Add files an
 * object under the cell of its translation, Refresh moves entries that changed cell and rebuilds
 * counts and spheres from the leaves up, and CollectVisible descends from the top, dropping
 * branches that are empty or outside the frustum. The tree learns of a new entry only in Refresh,
 * so that has to run between Add and CollectVisible. Refresh and collection are split over worker
 * tasks when the thread manager was running at Initialize.
 */
#include "graphicobjects/GraphicObjectGrid.h"

#include "core/ErrorImpl.h"
#include "core/threads/ThreadManager.h"
#include "engine/main/scene/NiCamera.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <cmath>

namespace {
NiPoint3 TranslationOf(const GameObject& object)
{
    const NiPoint3* translation = object.FindVariableQuiet<NiPoint3>(TRANSLATION);
    return translation ? *translation : NiPoint3();
}

// Static entries are looked at in RelocateEntries only while dirty, which spares the position
// lookup for everything fixed to the ground. An actor counts as moving even with the ground flag
// set.
bool IsStaticObject(const GameObject& object)
{
    return object.GetFlag(GROUNDFIXED) && !object.GetFlag(ACTOR);
}

// A child drawn through its parent, or a mirror image: never from the grid.
bool IsDrawnElsewhere(const GameObject& object)
{
    const uint32_t* parent = object.FindVariableQuiet<uint32_t>(PARENTID);
    return (parent && *parent != 0) || object.GetFlag(MIRROROBJECT);
}
} // namespace

GraphicObjectGrid::GraphicObjectGrid(ThreadManager* threads)
    : m_kThreads(threads ? *threads : THREADMANAGER())
{
}

bool GraphicObjectGrid::Initialize(uint32_t cellsPerSide, float cellSize)
{
    // A refused size returns before any member changes, so a grid set up earlier stays usable.
    if (cellsPerSide == 0 || cellsPerSide > MaxCellsPerSide)
    {
        ERRORLOG()
            .At(u"Source\\GraphicObjectGrid", 60)
            .Error(u"graphic object grid of # cells per side refused", cellsPerSide);
        return false;
    }
    m_uiLevelCount = 0;
    m_uiInternalNodes = 0;
    // Counts the nodes above the leaves, four children to a parent. For 8 cells per side the loop
    // adds 16, 4 and 1, giving 21 internal nodes and 3 levels; with the 64 leaves the tree has 85
    // nodes.
    for (uint32_t side = cellsPerSide;; side /= 2)
    {
        ++m_uiLevelCount;
        m_uiInternalNodes += (side / 2) * (side / 2);
        if (side < 4)
        {
            break;
        }
    }
    m_fWorldExtent = cellSize * static_cast<float>(cellsPerSide);
    // Positions are divided by the whole cell size: below 1 it would be 0.
    m_uiCellSize = std::max<uint32_t>(1, static_cast<uint32_t>(std::max(cellSize, 0.0f)));
    m_uiCellsPerSide = cellsPerSide;
    const uint32_t cells = cellsPerSide * cellsPerSide;
    // A repeated call drops all entries, so the objects have to be added again.
    m_kCells.assign(cells, Cell());
    m_kCellOfId.clear();
    m_kNodes.assign(cells + m_uiInternalNodes, Node());
    const auto size = static_cast<float>(m_uiCellSize);
    for (uint32_t cell = 0; cell < cells; ++cell)
    {
        Node& node = CellNode(cell);
        node.leaf = true;
        node.cell = static_cast<int32_t>(cell);
        // With cells of size 100 and 8 per side, cell 10 lies in column 2 of row 1 and gets the
        // centre (250, 150, 0) and radius 50. This base sphere stays fixed; the working bound
        // starts from it and grows over the objects.
        node.base.m_kCenter =
            NiPoint3((static_cast<float>(cell % cellsPerSide) + 0.5f) * size,
                     (static_cast<float>(cell / cellsPerSide) + 0.5f) * size, 0.0f);
        node.base.m_fRadius = size / 2.0f;
        node.bound = node.base;
    }
    const uint32_t workers = m_kThreads.IsRunning() ? m_kThreads.GetWorkerCount() : 0;
    m_bThreaded = workers > 0;
    m_kRefreshTasks.clear();
    m_kCollectTasks.clear();
    if (m_bThreaded)
    {
        m_kRefreshTasks.resize(std::min(workers + 1, MaxRefreshTasks));
        m_kCollectTasks.resize(CollectTaskCount);
        for (RefreshTask& task : m_kRefreshTasks)
        {
            task.grid = this;
        }
        for (uint32_t k = 0; k < CollectTaskCount; ++k)
        {
            m_kCollectTasks[k].grid = this;
            // Collection tasks start below the root, at node 1 onwards, because the children of
            // node i are 4i + 1 to 4i + 4.
            m_kCollectTasks[k].node = k + 1;
        }
    }
    m_bInitialized = true;
    return true;
}

uint32_t GraphicObjectGrid::CellOf(const GameObject& object) const
{
    const NiPoint3 position = TranslationOf(object);
    const auto last = static_cast<int64_t>(m_uiCellsPerSide) - 1;
    const auto axis = [&](float coordinate) {
        // Truncated first, then divided; outside the world clamps to a border cell.
        const double truncated = std::trunc(static_cast<double>(coordinate));
        // The limit keeps huge coordinates within the range of the 64-bit cast below. With size
        // 100, x = 250.7 gives column 2 and y = -30 gives row 0.
        const double clamped = std::clamp(truncated, -1e15, 1e15);
        return static_cast<uint32_t>(
            std::clamp<int64_t>(static_cast<int64_t>(clamped) / m_uiCellSize, 0, last));
    };
    return axis(position.x) + axis(position.y) * m_uiCellsPerSide;
}

bool GraphicObjectGrid::Add(GameObject& object, GraphicObject* graphic)
{
    if (!graphic || !m_bInitialized)
    {
        return false;
    }
    const uint32_t cell = CellOf(object);
    if (cell >= m_kCells.size())
    {
        return false;
    }
    // An id may sit in one cell only, so an entry in another cell goes first. In the same cell the
    // assignment below simply replaces it.
    if (auto known = m_kCellOfId.find(object.id);
        known != m_kCellOfId.end() && known->second != cell)
    {
        Remove(object.id);
    }
    // The new entry is dirty, which makes the next Refresh take it in even if it is static. The
    // static flag is read here once: after moving a static object or changing its flags, add it
    // again. The entry keeps the object's address, so remove it before the object dies.
    m_kCells[cell][object.id] = Entry{&object, graphic, true, IsStaticObject(object)};
    m_kCellOfId[object.id] = cell;
    return true;
}

void GraphicObjectGrid::Remove(uint32_t id)
{
    if (!m_bInitialized)
    {
        return;
    }
    const auto known = m_kCellOfId.find(id);
    if (known == m_kCellOfId.end())
    {
        return;
    }
    const uint32_t cell = known->second;
    m_kCellOfId.erase(known);
    m_kCells[cell].erase(id);
    // Counts and the spheres further up keep their old values until a Refresh finds a change.
    // CollectNode reads the cell's own entries, so the removed object is no longer returned
    // meanwhile.
    if (m_kCells[cell].empty())
    {
        CellNode(cell).bound = CellNode(cell).base;
    }
}

// ---------------------------------------------------------------------------
// Refresh

bool GraphicObjectGrid::RelocateEntries()
{
    struct PendingMove
    {
        uint32_t cell;
        uint32_t id;
        Entry entry;
    };
    std::vector<PendingMove> later;
    bool changed = false;
    for (uint32_t cell = 0; cell < m_kCells.size(); ++cell)
    {
        Cell& entries = m_kCells[cell];
        for (auto it = entries.begin(); it != entries.end();)
        {
            Entry& entry = it->second;
            if (entry.isStatic && !entry.dirty)
            {
                ++it;
                continue;
            }
            // The result is true if some entry was dirty or changed cell; otherwise Refresh leaves
            // the tree as it is.
            changed = changed || entry.dirty;
            entry.dirty = false;
            const uint32_t target = CellOf(*entry.object);
            if (target == cell)
            {
                ++it;
                continue;
            }
            changed = true;
            // A later cell is still to be visited: move there after the pass,
            // so that no entry is visited twice.
            m_kCellOfId[it->first] = target;
            // Going from cell 5 to 3 happens at once, since 3 is already passed; going from 5 to 9
            // waits in the list.
            if (target < cell)
            {
                m_kCells[target][it->first] = std::move(entry);
            }
            else
            {
                later.push_back({target, it->first, std::move(entry)});
            }
            it = entries.erase(it);
        }
    }
    for (PendingMove& move : later)
    {
        m_kCells[move.cell][move.id] = std::move(move.entry);
    }
    return changed;
}

void GraphicObjectGrid::RefreshCells(uint32_t begin, uint32_t end)
{
    // Writes only the leaf nodes of its own range, so tasks with separate ranges need no lock.
    for (uint32_t cell = begin; cell < end; ++cell)
    {
        Node& node = CellNode(cell);
        const Cell& entries = m_kCells[cell];
        node.count = static_cast<uint32_t>(entries.size());
        if (entries.empty())
        {
            continue;
        }
        node.bound = node.base;
        for (const auto& [id, entry] : entries)
        {
            node.bound.Merge(NiSphereBound(entry.object->boundCenter, entry.object->boundRadius));
        }
    }
}

void GraphicObjectGrid::MergeNode(uint32_t index)
{
    Node& node = m_kNodes[index];
    if (node.leaf)
    {
        return;
    }
    node.count = 0;
    bool first = true;
    for (uint32_t child = 4 * index + 1; child <= 4 * index + 4 && child < m_kNodes.size(); ++child)
    {
        MergeNode(child);
        const Node& below = m_kNodes[child];
        node.count += below.count;
        if (first)
        {
            // The first child's sphere is copied, not merged, so that the sphere of the previous
            // refresh does not linger in the parent.
            node.bound = below.bound;
            first = false;
        }
        else
        {
            node.bound.Merge(below.bound);
        }
    }
}

void GraphicObjectGrid::Refresh()
{
    if (!m_bInitialized || !RelocateEntries())
    {
        return;
    }
    const auto cells = static_cast<uint32_t>(m_kCells.size());
    if (m_bThreaded)
    {
        const auto tasks = static_cast<uint32_t>(m_kRefreshTasks.size());
        const uint32_t share = cells / tasks;
        for (uint32_t k = 0; k < tasks; ++k)
        {
            m_kRefreshTasks[k].begin = k * share;
            // The last task takes the remainder: 64 cells over 3 tasks give 0 to 21, 21 to 42 and
            // 42 to 64. With fewer cells than tasks the share is 0 and the last task does them
            // all.
            m_kRefreshTasks[k].end = k + 1 == tasks ? cells : (k + 1) * share;
            m_kThreads.AddTask(&m_kRefreshTasks[k]);
        }
        // The leaves must be complete before MergeNode sums them up.
        m_kThreads.WaitForTasks();
    }
    else
    {
        RefreshCells(0, cells);
    }
    MergeNode(0);
}

// ---------------------------------------------------------------------------
// Visibility

bool GraphicObjectGrid::SphereInFrustum(const NiSphereBound& sphere, const NiCamera& camera)
{
    NiPlaneEq planes[6];
    for (uint32_t i = 0; i < 6; ++i)
    {
        planes[i] = camera.GetFrustumPlane(i);
    }
    return SphereInsideSidePlanes(sphere, planes);
}

void GraphicObjectGrid::CollectNode(uint32_t index, NiCamera& camera,
                                    std::vector<VisiblePair>& result) const
{
    const Node& node = m_kNodes[index];
    if (node.count == 0 || !SphereInFrustum(node.bound, camera))
    {
        return;
    }
    if (!node.leaf)
    {
        for (uint32_t child = 4 * index + 1; child <= 4 * index + 4 && child < m_kNodes.size();
             ++child)
        {
            CollectNode(child, camera, result);
        }
        return;
    }
    const Cell& entries = m_kCells[static_cast<uint32_t>(node.cell)];
    result.reserve(result.size() + entries.size());
    for (const auto& [id, entry] : entries)
    {
        // Without a graphics core, each entry that is not drawn elsewhere counts as visible once
        // its cell passes.
        if (entry.object && entry.graphic && !IsDrawnElsewhere(*entry.object) &&
            (!m_pkCore || m_pkCore->IsObjectVisible(*entry.graphic, &camera, false)))
        {
            result.emplace_back(entry.object, entry.graphic.Get());
        }
    }
}

void GraphicObjectGrid::CollectVisible(NiCamera& camera, std::vector<VisiblePair>& result)
{
    if (!m_bInitialized)
    {
        return;
    }
    // Set before any task is queued, because CollectNode reads it.
    m_pkCore = GRAPHICSCORE();
    // A grid of 2 cells per side has just 5 nodes and is walked directly; 4 per side gives 21 and
    // uses the tasks.
    if (m_bThreaded && m_kNodes.size() > 5)
    {
        for (CollectTask& task : m_kCollectTasks)
        {
            task.camera = &camera;
            task.result.clear();
            m_kThreads.AddTask(&task);
        }
        m_kThreads.WaitForTasks();
        // Each task fills its own list; joining them in task order keeps the outcome independent
        // of which worker ends first. Pairs are appended, so the caller clears the list if it
        // wants only this camera's objects.
        for (const CollectTask& task : m_kCollectTasks)
        {
            result.insert(result.end(), task.result.begin(), task.result.end());
        }
        return;
    }
    CollectNode(0, camera, result);
}
