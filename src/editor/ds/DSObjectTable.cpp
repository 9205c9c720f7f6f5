/*
 * Keeps a folder and a world flag per object id, beside the game objects themselves, and derives
 * the origin for saved positions from the flagged object. Lookups that need the objects walk
 * DSObjectsInOrder and match its ids against m_objects, so an entry whose object is no longer in
 * the park has no effect there.
 */
#include "editor/ds/DSObjectTable.h"

#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <vector>

namespace {
// Cameras and way guides never carry the world flag.
bool CanBeDSWorld(const GameObject& object)
{
    return !object.GetFlag(CAMERA) && !object.GetFlag(WAYGUIDE);
}
} // namespace

std::vector<GameObjectPtr> DSObjectsInOrder()
{
    std::vector<GameObjectPtr> objects;
    objects.reserve(GAMEOBJECTMANAGER().GetObjects().size());
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        objects.push_back(object);
    }
    // Sorting by id gives saves a repeatable section order and settles which of several world
    // objects comes first.
    std::sort(objects.begin(), objects.end(),
              [](const GameObjectPtr& a, const GameObjectPtr& b) { return a->id < b->id; });
    return objects;
}

bool DSObjectTable::GetDSObjectInfo(uint32_t id, DSObjectInfo& info) const
{
    const auto found = m_objects.find(id);
    if (found == m_objects.end())
    {
        return false;
    }
    info = found->second;
    return true;
}

void DSObjectTable::SetDSObjectInfo(uint32_t id, const DSObjectInfo& info)
{
    m_objects[id] = info;
}

void DSObjectTable::SetDSWorldObject(uint32_t id, bool on)
{
    if (!on)
    {
        // The subscript creates an entry if the id has none yet.
        m_objects[id].world = false;
        return;
    }
    for (const GameObjectPtr& object : DSObjectsInOrder())
    {
        if (!CanBeDSWorld(*object))
        {
            continue;
        }
        if (object->id == id)
        {
            DSObjectInfo& info = m_objects[id];
            // With on set, the flag is toggled: a second call for the same object clears it. The
            // other objects that can be the world lose theirs either way.
            info.world = !info.world;
            continue;
        }
        const auto found = m_objects.find(object->id);
        if (found != m_objects.end())
        {
            found->second.world = false;
        }
    }
}

NiPoint3 DSObjectTable::ComputeDSOrigin(bool useWorldOrigin, float terrainSize) const
{
    if (!useWorldOrigin)
    {
        return NiPoint3(0.0F, 0.0F, 0.0F);
    }
    for (const GameObjectPtr& object : DSObjectsInOrder())
    {
        const auto found = m_objects.find(object->id);
        if (!CanBeDSWorld(*object) || found == m_objects.end() || !found->second.world)
        {
            continue;
        }
        const NiPoint3* translation = object->FindVariableQuiet<NiPoint3>(TRANSLATION);
        const NiPoint3 t = translation ? *translation : NiPoint3(0.0F, 0.0F, 0.0F);
        // Measured from the terrain's centre: on a terrain of size 1000, a world object at (600,
        // 500, -3) gives (100, 0, 0), as a height below zero counts as 0.
        return NiPoint3(t.x - terrainSize * 0.5F, t.y - terrainSize * 0.5F, std::max(t.z, 0.0F));
    }
    return NiPoint3(0.0F, 0.0F, 0.0F);
}
