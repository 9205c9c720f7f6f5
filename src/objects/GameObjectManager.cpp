/*
 * Keeps one main map of objects by id plus several indexes over it: a fast id lookup, maps per
 * category flag and per folder, and a count per record name. Registration goes through Index and
 * single removal through Unindex, which must stay mirror images so that no index keeps an object
 * the others have dropped. The removal callback runs while the object can still be looked up. The
 * id counter and the application flag test belong to the process, not to one manager.
 */
#include "objects/GameObjectManager.h"

#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "objects/Keywords.h"
#include "objects/links/Multiselection.h"
#include "objects/variables/VariableShape.h"

#include <algorithm>
#include <vector>

namespace {
constexpr char kGameObjectManagerLogSource[] = "Source\\GameObjectManager";

void IgnoreRemoval(uint32_t) {}

bool NoAppFlags(uint32_t)
{
    return false;
}

// Process-wide, like the counter a saved park restores.
uint32_t& IdCounter()
{
    static uint32_t counter = 0;
    return counter;
}

GameObjectManager::AppFlagTest& AppFlags()
{
    static GameObjectManager::AppFlagTest test = &NoAppFlags;
    return test;
}
} // namespace

GameObjectManager::GameObjectManager() : m_removalCallback(&IgnoreRemoval) {}

GameObjectManager::~GameObjectManager() = default;

GameObjectPtr GameObjectManager::RegisterObject(const WString& folderName,
                                                const WString& recordName, uint32_t id)
{
    uint32_t& counter = IdCounter();
    if (id != 0 && m_objects.contains(id))
    {
        ERRORLOG()
            .At(kGameObjectManagerLogSource, __LINE__)
            .Error("gameobject id # is already registered, # of folder # refused", id, recordName,
                   folderName);
        return {};
    }
    // Lifts the counter over an explicit id so that generated ids continue above it: with the
    // counter at 5, registering id 20 makes the next generated id 21. Reserved ids are left out,
    // since one of them would use up the whole range at once.
    if (id > counter && id < kFirstReservedId)
    {
        counter = id;
    }
    if (id == 0)
    {
        // This reports and goes on: the object is still registered.
        if (AppFlags()(kClientRole))
        {
            ERRORLOG()
                .At(kGameObjectManagerLogSource, 108)
                .Console(
                    "clients are not permitted to generate their own gameobject with own id (#/#)",
                    recordName, folderName);
        }
        // The last id that can be generated is 0xFFFFD8EF. Testing before the increment leaves the
        // counter unchanged on refusal.
        if (counter + 1 >= kFirstReservedId)
        {
            ERRORLOG()
                .At(kGameObjectManagerLogSource, __LINE__)
                .Error("no gameobject id left for # of folder #", recordName, folderName);
            return {};
        }
        id = ++counter;
    }
    GameObjectPtr object = NewGameObject(recordName, folderName);
    // The id has to be set before the object is indexed, because the collecting methods read it
    // from the object and not from the map key.
    object->id = id;
    Index(id, object);
    return object;
}

bool GameObjectManager::AddObject(GameObjectPtr object)
{
    if (!object)
    {
        return false;
    }
    const uint32_t id = object->id;
    const auto registered = m_objects.find(id);
    if (registered != m_objects.end())
    {
        // Adding the same object again changes nothing, so category flags it has gained since are
        // not picked up.
        if (registered->second == object)
        {
            return true;
        }
        // Clears the old object out of its own folder, categories and count, which may differ from
        // those of the new one. The removal callback is not called on this path.
        Unindex(id);
    }
    Index(id, object);
    return true;
}

void GameObjectManager::RemoveObject(uint32_t id)
{
    // The callback can be set to null, so it is tested even though the constructor installs one.
    // It runs before Unindex so that it can still find the object by id, and it is called even for
    // an id that is not registered.
    if (m_removalCallback)
    {
        m_removalCallback(id);
    }
    Unindex(id);
}

void GameObjectManager::RemoveAllObjects()
{
    // The callback sees every object while all are still registered; the ids
    // are taken first so that the walk does not depend on the map staying put.
    std::vector<uint32_t> ids;
    ids.reserve(m_objects.size());
    for (const auto& [id, object] : m_objects)
    {
        ids.push_back(id);
    }
    for (const uint32_t id : ids)
    {
        if (m_removalCallback)
        {
            m_removalCallback(id);
        }
    }
    // Walks the map afresh and not the ids taken above, so an object that the callback has already
    // removed is not counted down twice.
    for (const auto& [id, object] : m_objects)
    {
        --m_recordCounts[object->recordName];
        MultiselectionForgetObject(*object);
    }
    m_objects.clear();
    m_index.Clear();
    m_categories.clear();
    m_folders.clear();
    // The next generated id is 1 again.
    IdCounter() = 0;
    // The next park may be built of other variable sets: the layouts of this
    // one's objects need not wait for the next sweep to go.
    VariableShape::ReleaseUnused();
}

bool GameObjectManager::FindFlaggedObject(HashKey flag, GameObjectPtr& object) const
{
    const ObjectMap& objects = ObjectsWithFlag(flag);
    if (objects.empty())
    {
        return false;
    }
    // The map is unordered, so with several flagged objects no particular one is promised.
    object = objects.begin()->second;
    return true;
}

const GameObjectManager::ObjectMap& GameObjectManager::ObjectsWithFlag(HashKey flag) const
{
    // Gives the reference something lasting to point to when the flag has no entry, without adding
    // one. A reference to a real entry follows later changes, but must not be kept across
    // RemoveAllObjects, which destroys the entries.
    static const ObjectMap none;
    const auto found = m_categories.find(flag);
    return found == m_categories.end() ? none : found->second;
}

bool GameObjectManager::FindObjectByName(GameObjectPtr& object, const WString& folderName,
                                         const WString& recordName) const
{
    const auto folder = m_folders.find(std::u16string_view(folderName));
    if (folder == m_folders.end())
    {
        return false;
    }
    // Searches the whole folder and stops at the first match in map order. When several objects
    // share the record name and the choice matters, CollectObjectIdsByName gives them lowest id
    // first.
    for (const auto& [id, candidate] : folder->second)
    {
        if (candidate->recordName == recordName)
        {
            object = candidate;
            return true;
        }
    }
    return false;
}

namespace {
// Appends, in ascending order, the ids of the folder's objects that keep accepts.
template <typename Folders, typename Keep>
void CollectFolderIds(const Folders& folders, STDvector<uint32_t>& ids, const WString& folderName,
                      Keep keep)
{
    const auto folder = folders.find(std::u16string_view(folderName));
    if (folder == folders.end())
    {
        return;
    }
    // Marks where the new ids begin, so that the sort leaves the caller's earlier ones alone: {9,
    // 4} with 7 and 2 found becomes {9, 4, 2, 7}.
    const size_t first = ids.size();
    for (const auto& [id, candidate] : folder->second)
    {
        if (keep(*candidate))
        {
            ids.push_back(candidate->id);
        }
    }
    // The folder maps are unordered; callers take the first id as "the" object.
    std::sort(ids.begin() + static_cast<std::ptrdiff_t>(first), ids.end());
}
} // namespace

void GameObjectManager::CollectObjectIdsByName(STDvector<uint32_t>& ids, const WString& folderName,
                                               const WString& recordName) const
{
    CollectFolderIds(m_folders, ids, folderName, [&recordName](const GameObject& object) {
        return object.recordName == recordName;
    });
}

void GameObjectManager::CollectObjectIdsOfFolder(STDvector<uint32_t>& ids,
                                                 const WString& folderName) const
{
    CollectFolderIds(m_folders, ids, folderName, [](const GameObject&) { return true; });
}

void GameObjectManager::CollectObjectsOfKind(STDvector<uint32_t>& ids, const WString& folderName,
                                             const String& kind) const
{
    CollectFolderIds(m_folders, ids, folderName, [&kind](const GameObject& object) {
        // An object without KIND never matches here, whereas NextObjectNumber falls back to its
        // record name.
        const String* own = object.FindVariableQuiet<String>(KIND);
        return own && *own == kind;
    });
}

bool GameObjectManager::FindObjectByMarker(GameObjectPtr& object, const WString& folderName,
                                           const WString& marker) const
{
    STDvector<uint32_t> ids;
    CollectObjectIdsByMarker(ids, folderName, marker);
    // The list starts empty and is sorted, so its front is the lowest matching id. The caller's
    // handle stays untouched when nothing matches.
    return !ids.empty() && GetObject(ids.front(), object);
}

void GameObjectManager::CollectObjectIdsByMarker(STDvector<uint32_t>& ids,
                                                 const WString& folderName,
                                                 const WString& marker) const
{
    // Points at the map to search, so one loop serves both a single folder and all objects.
    const ObjectMap* objects = &m_objects;
    if (!folderName.empty())
    {
        const auto folder = m_folders.find(std::u16string_view(folderName));
        if (folder == m_folders.end())
        {
            return;
        }
        objects = &folder->second;
    }
    const size_t first = ids.size();
    for (const auto& [id, candidate] : *objects)
    {
        const WString* value = candidate->FindVariableQuiet<WString>(OBJECTMARKER);
        if (value && *value == marker)
        {
            ids.push_back(candidate->id);
        }
    }
    std::sort(ids.begin() + static_cast<std::ptrdiff_t>(first), ids.end());
}

void GameObjectManager::AddCategoryFlag(HashKey flag)
{
    m_categoryFlags.insert(flag);
}

void GameObjectManager::ClearCategoryFlags()
{
    m_categoryFlags.clear();
}

// Gives an estimate: bucket arrays and text that strings keep on the heap are not counted. Each
// object's own size is added once, but its map node is added again for every category and folder
// map that lists it.
uint32_t GameObjectManager::GetMemoryUsage() const
{
    // Per node: the key, the handle and two pointers of the hash map's links.
    constexpr size_t kObjectNode = sizeof(uint32_t) + sizeof(GameObjectPtr) + 2 * sizeof(void*);
    constexpr size_t kMapNode = sizeof(ObjectMap) + sizeof(WString) + 2 * sizeof(void*);
    size_t bytes =
        sizeof(*this) + m_objects.size() * (sizeof(GameObject) + kObjectNode) + m_index.GetBytes();
    for (const auto& [flag, objects] : m_categories)
    {
        bytes += kMapNode + objects.size() * kObjectNode;
    }
    for (const auto& [folder, objects] : m_folders)
    {
        bytes += kMapNode + objects.size() * kObjectNode;
    }
    bytes += m_recordCounts.size() * (sizeof(WString) + sizeof(int32_t) + 2 * sizeof(void*));
    bytes += m_categoryFlags.size() * (sizeof(HashKey) + 2 * sizeof(void*));
    return static_cast<uint32_t>(bytes);
}

void GameObjectManager::SetRemovalCallback(RemovalCallback callback)
{
    m_removalCallback = callback;
}

void GameObjectManager::SetAppFlagTest(AppFlagTest test)
{
    // A null test restores the default that answers no, so the stored pointer can be called
    // without a check.
    AppFlags() = test ? test : &NoAppFlags;
}

int32_t GameObjectManager::GetRecordCount(std::u16string_view recordName) const
{
    const auto found = m_recordCounts.find(recordName);
    // Removal leaves an entry at 0, so a record name that was once used and one never seen give
    // the same answer.
    return found == m_recordCounts.end() ? 0 : found->second;
}

uint32_t GameObjectManager::GetIdCounter()
{
    return IdCounter();
}

bool GameObjectManager::SetIdCounter(uint32_t value)
{
    // Refusing the value keeps the counter below the reserved range, which the check in
    // RegisterObject relies on. An accepted value of 41 makes the next generated id 42.
    if (value >= kFirstReservedId)
    {
        ERRORLOG()
            .At(kGameObjectManagerLogSource, __LINE__)
            .Error("maxid # lies in the reserved id range, kept #", value, IdCounter());
        return false;
    }
    IdCounter() = value;
    return true;
}

void GameObjectManager::Index(uint32_t id, const GameObjectPtr& object)
{
    m_objects[id] = object;
    // This index is given a bare pointer, so the handles in the maps are what keep the object
    // alive for it.
    m_index.Insert(id, object.Get());
    for (const HashKey flag : m_categoryFlags)
    {
        // Flags are read once, at registration. An object whose flag changes later stays listed,
        // or unlisted, as it was.
        if (object->GetFlag(flag))
        {
            m_categories[flag][id] = object;
        }
    }
    m_folders[object->folderName][id] = object;
    ++m_recordCounts[object->recordName];
}

void GameObjectManager::Unindex(uint32_t id)
{
    const auto found = m_objects.find(id);
    if (found == m_objects.end())
    {
        return;
    }
    // Keeps the object alive until every index has let go of it.
    const GameObjectPtr object = found->second;
    // Goes through every category instead of asking the object, whose flags may have changed since
    // it was listed.
    for (auto& [flag, objects] : m_categories)
    {
        objects.erase(id);
    }
    // The folder and record name must still be those the object was registered with. Otherwise its
    // folder entry would stay behind and the wrong count would go down.
    const auto folder = m_folders.find(std::u16string_view(object->folderName));
    if (folder != m_folders.end())
    {
        folder->second.erase(id);
    }
    --m_recordCounts[object->recordName];
    // Its id may be given to another object later, which must not come selected.
    MultiselectionForgetObject(*object);
    m_index.Erase(id);
    m_objects.erase(found);
}
