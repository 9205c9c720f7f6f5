#pragma once
// The spatial index through which the graphics core finds the graphic
// objects that may be visible in a frame. The ground is a square grid of
// cells; every registered game object sits, with its graphic object, in the
// cell of its position. Above the cells lies an implicit 4-ary tree of
// bounding spheres (node 0 the root, the children of node a are 4a+1 to
// 4a+4, the cells follow the internal nodes in row-major order), so that
// one sphere test rejects whole groups of cells. Refresh and collection are
// split over the worker threads when there are any; every task touches its
// own cells or subtree and result, and the caller waits for all of them.

#include "core/threads/ThreadTask.h"
#include "engine/main/math/NiSphereBound.h"
#include "graphicobjects/GraphicObject.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class GameObject;
class GraphicsCoreLink;
class NiCamera;
class ThreadManager;

class GraphicObjectGrid
{
public:
    struct Node
    {
        NiSphereBound bound;
        NiSphereBound base;
        bool leaf = false;
        int32_t cell = -1;
        uint32_t count = 0;
    };
    struct Entry
    {
        GameObject* object = nullptr; // not counted: the core removes it first
        GraphicObjectPtr graphic;
        bool dirty = true;
        bool isStatic = false;
    };
    using VisiblePair = std::pair<GameObject*, GraphicObject*>;
    using Cell = std::unordered_map<uint32_t, Entry>;

    static constexpr uint32_t CollectTaskCount = 4;
    static constexpr uint32_t MaxRefreshTasks = 4;
    // Beyond this many cells per side the grid would take absurd memory.
    static constexpr uint32_t MaxCellsPerSide = 1024;

    // Uses the process's worker-thread manager unless given another.
    explicit GraphicObjectGrid(ThreadManager* threads = nullptr);
    GraphicObjectGrid(const GraphicObjectGrid&) = delete;
    GraphicObjectGrid& operator=(const GraphicObjectGrid&) = delete;

    // False, leaving the grid uninitialised, for 0 or too many cells.
    bool Initialize(uint32_t cellsPerSide, float cellSize);
    bool Add(GameObject& object, GraphicObject* graphic);
    void Remove(uint32_t id);
    void Refresh();
    void CollectVisible(NiCamera& camera, std::vector<VisiblePair>& result);

    bool IsInitialized() const { return m_bInitialized; }
    bool IsThreaded() const { return m_bThreaded; }
    uint32_t GetLevelCount() const { return m_uiLevelCount; }
    uint32_t GetInternalNodeCount() const { return m_uiInternalNodes; }
    float GetWorldExtent() const { return m_fWorldExtent; }
    const std::vector<Node>& GetNodes() const { return m_kNodes; }
    const std::vector<Cell>& GetCells() const { return m_kCells; }
    uint32_t CellOf(const GameObject& object) const;

private:
    class RefreshTask final : public ThreadTask
    {
    public:
        void Run() override { grid->RefreshCells(begin, end); }
        GraphicObjectGrid* grid = nullptr;
        uint32_t begin = 0;
        uint32_t end = 0;
    };
    class CollectTask final : public ThreadTask
    {
    public:
        void Run() override { grid->CollectNode(node, *camera, result); }
        GraphicObjectGrid* grid = nullptr;
        uint32_t node = 0;
        NiCamera* camera = nullptr;
        std::vector<VisiblePair> result;
    };

    // Moves entries that changed cell; false when nothing was dirty or moved.
    bool RelocateEntries();
    void RefreshCells(uint32_t begin, uint32_t end);
    void MergeNode(uint32_t index);
    void CollectNode(uint32_t index, NiCamera& camera, std::vector<VisiblePair>& result) const;
    static bool SphereInFrustum(const NiSphereBound& sphere, const NiCamera& camera);
    Node& CellNode(uint32_t cell) { return m_kNodes[m_uiInternalNodes + cell]; }

    ThreadManager& m_kThreads;
    // The core asked during one collection (read by the tasks).
    GraphicsCoreLink* m_pkCore = nullptr;
    uint32_t m_uiLevelCount = 0;
    uint32_t m_uiCellSize = 1;
    uint32_t m_uiInternalNodes = 0;
    float m_fWorldExtent = 0.0f;
    bool m_bInitialized = false;
    std::vector<Node> m_kNodes;
    uint32_t m_uiCellsPerSide = 0;
    std::vector<Cell> m_kCells;
    // The cell of every registered id, so that adding an object again moves
    // its one entry instead of leaving a copy in its old cell.
    std::unordered_map<uint32_t, uint32_t> m_kCellOfId;
    std::vector<RefreshTask> m_kRefreshTasks;
    std::vector<CollectTask> m_kCollectTasks;
    bool m_bThreaded = false;
};
