/*
 * Turns markers, names, folders, kinds and flags into objects or ids by asking the game object
 * manager. SelectIds is the basis of FindFirst, and HasKind is the filter of SelectIdsOfKind. The
 * variable tests use quiet lookups and treat a missing variable as a plain no or an empty text.
 */
#include "quest/objects/ObjectSelection.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>

std::vector<GameObjectPtr> ObjectSelection::FlaggedObjects(HashKey flag)
{
    const GameObjectManager::ObjectMap& index = GAMEOBJECTMANAGER().ObjectsWithFlag(flag);
    // Copied out of the index because the sort needs a sequence it can reorder. The caller gets a
    // list of its own, so changes to the index during its loop do not disturb the walk.
    std::vector<std::pair<uint32_t, GameObjectPtr>> sorted(index.begin(), index.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GameObjectPtr> objects;
    objects.reserve(sorted.size());
    for (auto& entry : sorted)
    {
        // The pointers can be moved, as the sorted list is dropped right after.
        objects.push_back(std::move(entry.second));
    }
    return objects;
}

STDvector<uint32_t> ObjectSelection::SelectIds(const WString& marker, const WString& name,
                                               const WString& folder)
{
    STDvector<uint32_t> ids;
    // The marker rules out the name even when it finds nothing: the name is tried only if the
    // marker text is empty.
    if (!marker.empty())
    {
        GAMEOBJECTMANAGER().CollectObjectIdsByMarker(ids, folder, marker);
    }
    else if (!name.empty())
    {
        GAMEOBJECTMANAGER().CollectObjectIdsByName(ids, folder, name);
    }
    return ids;
}

std::vector<GameObjectPtr> ObjectSelection::MarkedObjects(const WString& folder,
                                                          const WString& marker)
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    STDvector<uint32_t> ids;
    manager.CollectObjectIdsByMarker(ids, folder, marker);
    std::vector<GameObjectPtr> objects;
    for (const uint32_t id : ids)
    {
        // An id that no longer leads to an object is skipped, so the result holds no null pointers
        // and may be shorter than the id list.
        if (GameObjectPtr object = manager.FindObject(id))
        {
            objects.push_back(std::move(object));
        }
    }
    return objects;
}

GameObjectPtr ObjectSelection::FindFirst(const WString& marker, const WString& name,
                                         const WString& folder)
{
    const STDvector<uint32_t> ids = SelectIds(marker, name, folder);
    // The check for an empty list must come first, as front() on one is undefined. Only the first
    // id is resolved; if that object is gone, later ids are not tried.
    return ids.empty() ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(ids.front());
}

STDvector<uint32_t> ObjectSelection::SelectIdsOfKind(const WString& folder, const String& kind)
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    STDvector<uint32_t> candidates;
    manager.CollectObjectIdsOfFolder(candidates, folder);
    STDvector<uint32_t> ids;
    for (const uint32_t id : candidates)
    {
        const GameObjectPtr object = manager.FindObject(id);
        // The null test guards the dereference in HasKind. Ids that pass keep the order in which
        // the folder gave them.
        if (object && HasKind(*object, kind))
        {
            ids.push_back(id);
        }
    }
    return ids;
}

bool ObjectSelection::IsActive(const GameObject& object)
{
    const bool* active = object.FindVariableQuiet<bool>(ACTIVE);
    // An object without the variable counts as inactive.
    return active && *active;
}

bool ObjectSelection::HasKind(const GameObject& object, const String& kind)
{
    const String* value = object.FindVariableQuiet<String>(KIND);
    return value && *value == kind;
}

WString ObjectSelection::DisplayName(const GameObject& object)
{
    const WString* name = object.FindVariableQuiet<WString>(OBJECTNAME);
    return name ? *name : WString();
}

GameObjectPtr ObjectSelection::FindInteractor(const WString& folder, const WString& marker,
                                              const WString& name)
{
    GameObjectPtr found;
    // Unlike SelectIds, which passes an empty folder on, this search gives up without one. With a
    // folder but neither marker nor name the result is null too.
    if (folder.empty())
    {
        return found;
    }
    if (!marker.empty())
    {
        GAMEOBJECTMANAGER().FindObjectByMarker(found, folder, marker);
    }
    else if (!name.empty())
    {
        GAMEOBJECTMANAGER().FindObjectByName(found, folder, name);
    }
    return found;
}
