/*
 * Looks up graphic objects by id, queues ids waiting to be added or removed, and makes and
 * disposes of the objects themselves. The caller drains the queues with TakeAdditions and
 * TakeRemovals and does the work. Objects come from the heap or from one pool per class, and
 * GiveBack tells by address which it was.
 */
#include "graphics/system/GraphicRegistry.h"

#include "graphicobjects/GraphicObjectKFM.h"
#include "graphicobjects/GraphicObjectNIF.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/sprites/ImageGraphicObject.h"
#include "graphics/system/GraphicObjectPool.h"

#include <algorithm>

namespace {

bool ListHasId(const std::vector<uint32_t>& ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The address test has to come first: it establishes that the object is a T before the downcast.
template <typename T> bool ReleaseToGraphicPool(GraphicObjectPool<T>& pool, GraphicObject* graphic)
{
    return pool.Owns(graphic) && pool.Release(static_cast<T*>(graphic));
}

} // namespace

class GraphicRegistry::Pools
{
public:
    GraphicObjectPool<ImageGraphicObject> images;
    GraphicObjectPool<GraphicObjectNIF> models;
    GraphicObjectPool<GraphicObjectKFM> animated;
};

GraphicRegistry::GraphicRegistry() : m_pkPools(std::make_unique<Pools>())
{
    m_kEntries.max_load_factor(1.0f);
}

// Defined here, where Pools is complete, as unique_ptr needs the full type to delete it.
GraphicRegistry::~GraphicRegistry() = default;

GraphicObject* GraphicRegistry::Find(uint32_t id) const
{
    const auto found = m_kEntries.find(id);
    return found == m_kEntries.end() ? nullptr : found->second.graphic.Get();
}

bool GraphicRegistry::IsPendingAddition(uint32_t id) const
{
    return ListHasId(m_kPendingAdditions, id);
}

bool GraphicRegistry::IsPendingRemoval(uint32_t id) const
{
    return ListHasId(m_kPendingRemovals, id);
}

void GraphicRegistry::QueueAddition(uint32_t id)
{
    if (!IsPendingAddition(id))
    {
        m_kPendingAdditions.push_back(id);
    }
}

bool GraphicRegistry::CancelAddition(uint32_t id)
{
    const auto pending = std::find(m_kPendingAdditions.begin(), m_kPendingAdditions.end(), id);
    if (pending == m_kPendingAdditions.end())
    {
        return false;
    }
    m_kPendingAdditions.erase(pending);
    return true;
}

void GraphicRegistry::QueueRemoval(uint32_t id)
{
    m_kPendingRemovals.push_back(id);
}

// Swapping empties the queue before the caller works through the ids, so ones queued meanwhile
// wait for the next call.
std::vector<uint32_t> GraphicRegistry::TakeAdditions()
{
    std::vector<uint32_t> ids;
    ids.swap(m_kPendingAdditions);
    return ids;
}

std::vector<uint32_t> GraphicRegistry::TakeRemovals()
{
    std::vector<uint32_t> ids;
    ids.swap(m_kPendingRemovals);
    return ids;
}

void GraphicRegistry::RemoveAnimated(GraphicObject* graphic)
{
    std::erase(m_kAnimated, graphic);
}

// Returns null for an unknown kind. A pooled object already carries the pool's reference and must
// leave through GiveBack, since its slot cannot be deleted like a heap object.
GraphicObject* GraphicRegistry::CreateGraphic(int32_t kind, bool usePools, const WString& cast,
                                              const WString& name)
{
    if (IsImageKind(kind))
    {
        return usePools ? m_pkPools->images.Create(cast, name) : new ImageGraphicObject(cast, name);
    }
    if (kind == GRAPHIC_NIF)
    {
        return usePools ? m_pkPools->models.Create(cast, name) : new GraphicObjectNIF(cast, name);
    }
    if (kind == GRAPHIC_KFM)
    {
        return usePools ? m_pkPools->animated.Create(cast, name) : new GraphicObjectKFM(cast, name);
    }
    return nullptr;
}

// For a pooled object the caller must not keep another handle. Pool and parameter count 2,
// dropping the parameter gives 1 and the object is destroyed; one more handle leaves 2 and the
// result is false. A null handle returns true.
bool GraphicRegistry::GiveBack(GraphicObjectPtr graphic)
{
    // Dropping the last handle leaves only the pool's reference, so that the
    // pool can destroy the object in place; an object from the heap goes now.
    GraphicObject* raw = graphic.Get();
    Pools& pools = *m_pkPools;
    // Settled before the handle is dropped: a heap object may be gone afterwards, so raw is not
    // used again for it.
    const bool pooled =
        pools.images.Owns(raw) || pools.models.Owns(raw) || pools.animated.Owns(raw);
    graphic = nullptr;
    return !pooled || ReleaseToGraphicPool(pools.images, raw) ||
           ReleaseToGraphicPool(pools.models, raw) || ReleaseToGraphicPool(pools.animated, raw);
}
