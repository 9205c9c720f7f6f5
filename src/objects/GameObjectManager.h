#pragma once
// The registry of all live game objects: gives each a 32-bit id, creates
// objects from their records on request, hands them out by id, by category
// flag and by folder and record name, and removes them again. A removal
// callback lets the game detach an object from its services first.
//
// Ids: 0 means none and asks for the next id. The top 10,000 values are ids
// that callers choose themselves and never move the id counter. The counter
// never reaches that range: when it would, no new id is handed out.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "objects/ObjectIdIndex.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableTypes.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class GameObjectManager
{
public:
    static constexpr uint32_t kFirstReservedId = 0xFFFFD8F0;

    using RemovalCallback = void (*)(uint32_t id);
    // Tests a bit mask against the application's flag word.
    using AppFlagTest = bool (*)(uint32_t mask);

    struct WStringHash
    {
        using is_transparent = void;
        size_t operator()(std::u16string_view text) const
        {
            return std::hash<std::u16string_view>()(text);
        }
    };
    struct WStringEqual
    {
        using is_transparent = void;
        bool operator()(std::u16string_view a, std::u16string_view b) const { return a == b; }
    };

    using ObjectMap = std::unordered_map<uint32_t, GameObjectPtr>;

    GameObjectManager();
    virtual ~GameObjectManager();
    GameObjectManager(const GameObjectManager&) = delete;
    GameObjectManager& operator=(const GameObjectManager&) = delete;

    // Creates the object from its record and registers it under id, or under
    // the next id when id is 0. An explicit id that is already registered is
    // refused with an error entry, and so is a new id when the counter has
    // reached the reserved range: the handle is empty then.
    GameObjectPtr RegisterObject(const WString& folderName, const WString& recordName, uint32_t id);
    // Registers an object under its own id without touching the counter. An
    // object registered under that id before is removed from every index
    // first. False for an empty handle.
    bool AddObject(GameObjectPtr object);
    // Calls the removal callback with the id, then drops the manager's handles.
    void RemoveObject(uint32_t id);
    // Removes everything and sets the id counter back to 0.
    void RemoveAllObjects();

    bool GetObject(uint32_t id, GameObjectPtr& object) const
    {
        GameObject* found = m_index.Find(id);
        if (!found)
        {
            return false;
        }
        object = found;
        return true;
    }
    // The object of the id, or an empty handle.
    GameObjectPtr FindObject(uint32_t id) const { return GameObjectPtr(m_index.Find(id)); }
    bool FindFlaggedObject(HashKey flag, GameObjectPtr& object) const;
    // The objects listed under the flag; an empty map when none.
    const ObjectMap& ObjectsWithFlag(HashKey flag) const;
    // Record names compare exactly, case included.
    bool FindObjectByName(GameObjectPtr& object, const WString& folderName,
                          const WString& recordName) const;
    // Appends the ids in ascending order.
    void CollectObjectIdsByName(STDvector<uint32_t>& ids, const WString& folderName,
                                const WString& recordName) const;
    // Appends the ids of the folder's objects in ascending order.
    void CollectObjectIdsOfFolder(STDvector<uint32_t>& ids, const WString& folderName) const;
    // Appends, in ascending order, the ids of the folder's objects whose KIND
    // string equals the kind.
    void CollectObjectsOfKind(STDvector<uint32_t>& ids, const WString& folderName,
                              const String& kind) const;
    // Objects of the folder (of all objects for an empty folder name) whose
    // wide-string OBJECTMARKER equals the marker exactly; objects without the
    // variable are passed over. The lowest id is the first.
    bool FindObjectByMarker(GameObjectPtr& object, const WString& folderName,
                            const WString& marker) const;
    void CollectObjectIdsByMarker(STDvector<uint32_t>& ids, const WString& folderName,
                                  const WString& marker) const;

    // Objects registered from now on whose bool variable of the key is true
    // are listed under it.
    void AddCategoryFlag(HashKey flag);
    void ClearCategoryFlags();
    bool HasCategoryFlag(HashKey flag) const { return m_categoryFlags.contains(flag); }

    uint32_t GetMemoryUsage() const;

    void SetRemovalCallback(RemovalCallback callback);
    static void SetAppFlagTest(AppFlagTest test);

    size_t GetObjectCount() const { return m_objects.size(); }
    const ObjectMap& GetObjects() const { return m_objects; }
    int32_t GetRecordCount(std::u16string_view recordName) const;

    // The id counter, saved with a park as "maxid". A value in the reserved
    // range is refused with an error entry and the counter kept.
    static uint32_t GetIdCounter();
    static bool SetIdCounter(uint32_t value);

private:
    // Puts the object under id into the id map and the indexes.
    void Index(uint32_t id, const GameObjectPtr& object);
    // Takes the object under id out of the indexes and the id map.
    void Unindex(uint32_t id);

    RemovalCallback m_removalCallback;
    ObjectMap m_objects;
    // The same objects for the lookups by id, which the AI step makes many of.
    ObjectIdIndex m_index;
    std::unordered_map<HashKey, ObjectMap> m_categories;
    std::unordered_map<WString, ObjectMap, WStringHash, WStringEqual> m_folders;
    std::unordered_set<HashKey> m_categoryFlags;
    std::unordered_map<WString, int32_t, WStringHash, WStringEqual> m_recordCounts;
};

inline GameObjectManager& GAMEOBJECTMANAGER()
{
    return Singleton<GameObjectManager>::Instance();
}
