#pragma once
// The graphic system's table of drawn game objects: object id to its graphic
// and game object, the queues of additions and removals applied once per
// frame, the animated graphics, and the pools that graphics come from and go
// back to.

#include "core/Strings.h"
#include "graphicobjects/GraphicObject.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class GraphicRegistry
{
public:
    struct Entry
    {
        GraphicObjectPtr graphic;
        GameObjectPtr object;
    };
    using Map = std::unordered_map<uint32_t, Entry>;

    GraphicRegistry();
    ~GraphicRegistry();
    GraphicRegistry(const GraphicRegistry&) = delete;
    GraphicRegistry& operator=(const GraphicRegistry&) = delete;

    Map& Entries() { return m_kEntries; }
    const Map& Entries() const { return m_kEntries; }
    // The graphic registered for the id; null for none.
    GraphicObject* Find(uint32_t id) const;

    bool IsPendingAddition(uint32_t id) const;
    bool IsPendingRemoval(uint32_t id) const;
    // Queues the id once.
    void QueueAddition(uint32_t id);
    // Takes a queued addition back; false when none was queued.
    bool CancelAddition(uint32_t id);
    void QueueRemoval(uint32_t id);
    // The queue's ids, leaving it empty: registration may queue more.
    std::vector<uint32_t> TakeAdditions();
    std::vector<uint32_t> TakeRemovals();
    const std::vector<uint32_t>& GetPendingAdditions() const { return m_kPendingAdditions; }
    const std::vector<uint32_t>& GetPendingRemovals() const { return m_kPendingRemovals; }

    // The graphics whose animations the animation timer advances.
    void AddAnimated(GraphicObject* graphic) { m_kAnimated.push_back(graphic); }
    void RemoveAnimated(GraphicObject* graphic);
    void ClearAnimated() { m_kAnimated.clear(); }
    const std::vector<GraphicObject*>& GetAnimated() const { return m_kAnimated; }

    // A graphic of the resource kind, from its pool or the heap; null for a
    // kind without graphics.
    GraphicObject* CreateGraphic(int32_t kind, bool usePools, const WString& cast,
                                 const WString& name);
    // Drops the handle; a pooled graphic goes back to its pool. False when a
    // pooled graphic is still held elsewhere and so cannot go back.
    bool GiveBack(GraphicObjectPtr graphic);

private:
    class Pools;

    // First, so that it goes last: its storage holds the pooled graphics.
    std::unique_ptr<Pools> m_pkPools;
    Map m_kEntries;
    std::vector<uint32_t> m_kPendingAdditions;
    std::vector<uint32_t> m_kPendingRemovals;
    std::vector<GraphicObject*> m_kAnimated;
};
