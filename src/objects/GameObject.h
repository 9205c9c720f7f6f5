#pragma once
// The base object of every park item and of the data service's record objects.
// Its state lives in typed variables keyed by hash key, of the 36 value types
// of VariableTypes.h; each variable carries a changed flag. They lie in one
// block laid out by the object's shape, which objects built alike share
// (VariableStore, VariableShape). The plain fields beside them belong to the
// services that use them directly.
//
// Objects are shared through counted handles (GameObjectPtr) and deleted when
// the last handle lets go. A failed lookup never stops the caller: it writes a
// debug entry and hands back a default value.

#include "core/Prefetch.h"
#include "core/Strings.h"
#include "core/records/RecordObject.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "objects/ControllerName.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/HashKeyCache.h"
#include "objects/variables/VariableEntry.h"
#include "objects/variables/VariableGroup.h"
#include "objects/variables/VariableHandle.h"
#include "objects/variables/VariableKeySet.h"
#include "objects/variables/VariableStore.h"
#include "objects/variables/VariableTable.h"
#include "objects/variables/VariableTypes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class iAgent;
class iContext;
class iPath;
class iShape;
class XMLDocument;
class GameObjectPathStore;
class FileIndex;
class GameObjectPtr;

class GameObject : public RecordObject
{
public:
    // Constructs the object from its data record (record name in its folder);
    // slashes in both names become backslashes. Never fails: an object whose
    // record is missing is complete all the same.
    GameObject(const WString& recordName, const WString& folderName);
    // A copy shares its source's id, names, view distances and bounding sphere
    // and gets all its variables, unchanged; nothing else.
    GameObject(const GameObject& source);
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    // Game objects come from a pool of their own on huge pages, one after another in the
    // order they are made, which is the order the AI walks them in.
    static void* operator new(size_t size);
    static void operator delete(void* object, size_t size);
    // The bytes of the pooled objects, which the heap's figures leave out.
    static size_t PooledBytesInUse();

    // The hook that adds the game's variable schema to every new object.
    using VariableHook = bool (*)(GameObject& object);
    static void SetVariableHook(VariableHook hook);
    static VariableHook GetVariableHook();

    // The data service's factory of record objects: a game object built from
    // the record (DataImpl::SetObjectFactory).
    static RecordObjectPtr MakeRecordObject(const WString& recordName, const WString& folderName);

    // Fills the variables: the record's parameters (re-read from the data file
    // first on a refresh), the schema hook unless refreshing, then the graphic
    // variant. False when a step failed; the object is usable either way.
    bool Initialize(bool fromRecord, bool refresh);

    // ---- Typed variable access --------------------------------------------
    template <typename T> bool HasVariable(HashKey key) const { return Find<T>(key) != nullptr; }

    // True only when the bool variable exists and is true.
    bool GetFlag(HashKey key) const
    {
        const auto* entry = Find<bool>(key);
        return entry && entry->value;
    }

    // The variable's value, or a default (0, false, empty) after a debug entry.
    // The default is shared by failed lookups of the type and reset on each of
    // them, so a write through it is lost and never seen by the next failure.
    template <typename T> T& GetVariable(HashKey key)
    {
        if (auto* entry = Find<T>(key)) [[likely]]
        {
            return entry->value;
        }
        return MissingVariable<T>(kLineGetVariable, key);
    }

    // The variable's value, or null when the object lacks it; never reports.
    template <typename T> T* FindVariableQuiet(HashKey key)
    {
        auto* entry = Find<T>(key);
        return entry ? &entry->value : nullptr;
    }
    template <typename T> const T* FindVariableQuiet(HashKey key) const
    {
        const auto* entry = Find<T>(key);
        return entry ? &entry->value : nullptr;
    }
    // The same through a handle that resolves the variable once per shape.
    template <typename T> T* FindVariableQuiet(VariableHandle<T>& handle)
    {
        auto* entry = m_variables.Find(handle);
        return entry ? &entry->value : nullptr;
    }

    // The variable at an offset that the object's shape gives (VariableShape::Find), for a
    // reader that resolves many variables of a shape at once; null for VariableShape::kMissing.
    template <typename T> T* FindVariableAt(uint32_t offset)
    {
        auto* entry = m_variables.FindAt<T>(offset);
        return entry ? &entry->value : nullptr;
    }

    // Calls visit(key, value) for each variable of the group the object has,
    // resolved once per shape. The visit may change values but must not add or
    // remove variables.
    template <typename T, typename Visit>
    void ForEachVariableOf(VariableGroup<T>& group, Visit&& visit)
    {
        m_variables.ForEachIn(
            group, [&](HashKey key, VariableEntry<T>& entry) { visit(key, entry.value); });
    }

    template <typename T> T& FindVariable(HashKey key, bool& found)
    {
        if (auto* entry = Find<T>(key)) [[likely]]
        {
            found = true;
            return entry->value;
        }
        found = false;
        return MissingVariable<T>(kLineFindVariable, key);
    }

    // By name: the name is interned unchanged (the keys are lower case).
    template <typename T> T& FindVariableByName(std::string_view name, bool& found)
    {
        T& value = FindVariable<T>(HashKeyCache::LookupOrAdd(name), found);
        if (!found)
        {
            ReportMissingName(kLineFindVariableByName, name);
        }
        return value;
    }

    template <typename T> T& GetVariableByName(std::string_view name)
    {
        bool found = false;
        T& value = FindVariable<T>(HashKeyCache::LookupOrAdd(name), found);
        if (!found)
        {
            ReportMissingName(kLineGetVariableByName, name);
        }
        return value;
    }

    // ---- Operations of the quest vocabulary ----------------------------------
    // Applies an operator code to a scalar variable: 1 to 5 are +=, -=, *=, /= and = in
    // the arithmetic of T, integers wrapping at their width and dividing signed or unsigned
    // by the type. False, silently, when the object lacks the variable; false with a console
    // entry for any other code and for an integer division by 0 or of the lowest value by
    // -1, both of which keep the value.
    template <typename T> bool OperateVariable(HashKey key, const T& value, int32_t code);
    // Applies an operator code to the list variable of element type E: 6 appends the value,
    // 7 removes the first equal element (false when there is none), 8 empties the list and
    // frees its storage; any other code gives false with a console entry.
    template <typename E> bool OperateVectorVariable(HashKey key, const E& value, int32_t code);

    // ---- Changed flags -----------------------------------------------------
    template <typename T> bool IsChanged(HashKey key) const
    {
        const auto* entry = Find<T>(key);
        return entry && entry->changed;
    }

    template <typename T> void SetChanged(HashKey key) { MarkChanged(Find<T>(key), key); }

    // Reads and clears the flag.
    template <typename T> bool TakeChanged(HashKey key) { return ClearChanged(Find<T>(key), key); }

    // The same through a handle that resolves the variable once per shape, for
    // code that reads the flags of many objects.
    template <typename T> bool IsChanged(VariableHandle<T>& handle)
    {
        const auto* entry = m_variables.Find(handle);
        return entry && entry->changed;
    }
    template <typename T> void SetChanged(VariableHandle<T>& handle)
    {
        MarkChanged(m_variables.Find(handle), handle.Key());
    }
    template <typename T> bool TakeChanged(VariableHandle<T>& handle)
    {
        return ClearChanged(m_variables.Find(handle), handle.Key());
    }
    // The same at an offset that the object's shape gives (VariableShape::Find), for a reader
    // that resolves many variables of a shape at once; nothing for VariableShape::kMissing.
    template <typename T> void SetChangedAt(uint32_t offset)
    {
        if (auto* entry = m_variables.FindAt<T>(offset))
        {
            entry->changed = true;
        }
    }

    // ---- Adding and removing ----------------------------------------------
    // Adds the variable with the default unless the table of T holds the name;
    // the name may already stand in another table.
    template <typename T> bool AddVariable(std::string_view name, const T& defaultValue)
    {
        const HashKey key = HashKeyCache::LookupOrAdd(name);
        auto* entry = m_variables.Add<T>(key);
        m_keys.NoteAdded(key);
        if (!entry)
        {
            ReportExistingVariable(kLineAddVariable, name);
            return false;
        }
        entry->value = defaultValue;
        return true;
    }

    // Adds a zero or empty variable for the caller to fill. Refused (added
    // false, the shared default returned) when the name is used in any table.
    template <typename T> T& AddVariableRef(std::string_view name, bool& added)
    {
        const HashKey key = HashKeyCache::LookupOrAdd(name);
        added = false;
        if (HasVariableKey(key))
        {
            ReportExistingVariable(kLineAddVariableRef, name);
            return SharedDefault<T>();
        }
        auto* entry = m_variables.Add<T>(key);
        m_keys.NoteAdded(key);
        if (!entry)
        {
            return SharedDefault<T>();
        }
        added = true;
        return entry->value;
    }

    // The name's key stays in the key set, so AddVariableRef refuses it later.
    template <typename T> bool RemoveVariable(std::string_view name)
    {
        return RemoveVariable<T>(HashKeyCache::LookupOrAdd(name));
    }

    template <typename T> bool RemoveVariable(HashKey key)
    {
        if (!m_variables.Remove(kTableIndex<T>, key))
        {
            return false;
        }
        m_keys.NoteRemoved(key);
        return true;
    }

    // The data service's typed copy of a record parameter: scalars through
    // AddVariable, arrays through AddVariableRef filled in place.
    bool AddVariable(std::string_view name, const RecordValue& value) override;
    void RemoveVariable(RecordValueType type, std::string_view name) override;

    // The keys of the variables added since the keys were last forgotten, of
    // any type, removed ones included.
    bool HasVariableKey(HashKey key) const { return m_keys.Contains(GetShape(), key); }
    // Forgets the names of every variable, so a record can be copied in anew.
    void ClearVariableKeys() { m_keys.Forget(GetShape()); }
    // Every such key, sorted, each once.
    std::vector<HashKey> GetVariableKeys() const { return m_keys.Keys(GetShape()); }

    // The variables of one type, for walks over them and lookups as in a map.
    // A view: adding or removing a variable ends it.
    template <typename T> VariableTable<T> Table() { return m_variables.Table<T>(); }
    template <typename T> ConstVariableTable<T> Table() const { return m_variables.Table<T>(); }

    // The layout the object's variables share with objects built alike.
    const VariableShape& GetShape() const { return m_variables.Shape(); }
    // The bytes of the object's value block.
    size_t GetVariableBytes() const { return m_variables.Capacity(); }

    // ---- Saving, loading, copying (GameObjectStorage.cpp) -----------------
    // Writes every saved variable into the document's current tag (stream or
    // tree mode). False at the first table that could not be written.
    bool SaveVariables(XMLDocument& document) const;
    // Reads the object's own variables back from the current tag of a loaded
    // document. False when a table met a value it refused (logged); every table
    // is read whatever the others gave.
    bool LoadVariables(XMLDocument& document, int32_t version);
    // Adds every variable of the source, unchanged.
    void CopyVariables(const GameObject& source);

    // ---- Path and path interpolator ----------------------------------------
    // Destroys the current path, then keeps the new one (null allowed).
    void SetPath(iPath* newPath);
    iPath* GetPath() const { return path; }

    // A walk over thousands of objects asks for the memory of the next ones while it steps
    // this one: first the object's own lines, then, once they are in, what their pointers
    // reach: the hot variables and the first 128 bytes of the agent and of the collider
    // context, which hold what a step's collision queries read of them.
    void PrefetchSelf() const { PrefetchBytes<sizeof(GameObject)>(this); }
    void PrefetchReached() const
    {
        m_variables.PrefetchHot();
        for (const void* pathfinding :
             {static_cast<const void*>(agent), static_cast<const void*>(colliderContext)})
        {
            if (pathfinding)
            {
                PrefetchBytes<2 * kCacheLineBytes>(pathfinding);
            }
        }
    }
    void SetPathInterpolator(NiRefObject* interpolator);
    // The service that turns paths into bytes and back; installed by the
    // collision service while a ground mesh exists.
    static void SetPathStore(GameObjectPathStore* store);
    static GameObjectPathStore* GetPathStore();

    // ---- Graphic variant, view distances, bounding sphere (GameObjectMorph.cpp)
    bool ApplyMorphState();
    void UpdateBoundingSphere();
    void UpdateBoundingSphereCenter();
    // The init folders searched for "distance.ini"; not owned.
    static void SetInitSelection(const FileIndex* folders);
    // Forgets the loaded distance file, so that the next size change reads it again.
    static void ResetDistanceFile();

    // ---- Object counters (GameObjectCounters.cpp) ----------------------------
    // Running numbers for default names, one counter per KIND (else per record
    // name): the object's counter raised by one, in decimal.
    static WString NextObjectNumber(GameObjectPtr object);
    // The counters as the tag "objectcounter" of a save game.
    static bool SaveObjectCounters(XMLDocument& document);
    // Sets the counters named in the document; the others keep their values.
    static bool LoadObjectCounters(XMLDocument& document);
    static void ResetObjectCounters();

    // ---- Influence queries (GameObjectInfluence.cpp) -------------------------
    // An object whose controller the AI system knows answers through it
    // (ObjectInfluence); any other from its variables. A staff object without
    // a radius of its own answers with its first linked object's.
    static bool HasInfluenceRadius(GameObjectPtr object);
    static cPosition GetPosition(GameObjectPtr object);
    static float GetInfluenceRadius(GameObjectPtr object);
    static void SetInfluenceRadius(GameObjectPtr object, float radius);
    static float GetMaxInfluenceRadius(GameObjectPtr object);
    // In range: the position lies in the square of the radius around the object.
    static bool IsInInfluenceRange(GameObjectPtr object, const cPosition& position);
    static bool IsObjectInInfluenceRange(GameObjectPtr object, GameObjectPtr other);
    // The path position (z 0) moved by INFLUENCEOFFSET, then clamped so that
    // the influence square lies inside a terrain of that world size.
    static NiPoint3 GetInfluenceCentre(GameObjectPtr object, float terrainSize);

    // The message's source position in the log.
    static constexpr char kLogSource[] =
        "d:\\project\\base\\sourcecode\\gameobject\\source\\GameObject";

    // ---- Fields --------------------------------------------------------------
    // The fields an AI step reads first, then the variable store that it reads
    // with them, then the rest: a walker's step touches few cache lines of its
    // object.
    uint32_t id = 0;
    // Key of the object's AI controller; set by the controller that takes it.
    ControllerName controllerName;
    // Objects of the pathfinding library, owned: destroyed with the object.
    iAgent* agent = nullptr;
    iPath* path = nullptr;
    iContext* colliderContext = nullptr;
    NiPoint3 boundCenter;
    bool inCellPartition = false;
    // Changed flag of the path, taken by the online update messages.
    bool pathChanged = false;

private:
    VariableKeySet m_keys;
    VariableStore m_variables;

public:
    WString recordName;
    WString folderName;
    // Owned like the agent.
    iShape* obstacleShape = nullptr;
    float collisionExtent = 0.0f;
    float boundRadius = 0.0f;
    // A path interpolator of the graphic objects, shared through its own count.
    NiRefPtr<NiRefObject> pathInterpolator;
    int32_t indicationKind = 0;
    int32_t indicationValue = 0;
    uint16_t pickIndex = 0;
    float showDistance = 0.0f;
    float nearDistance = 0.0f;
    float farDistance = 0.0f;
    float hideDistance = 0.0f;
    float shadowCullDistance = 0.0f;
    // 0 no SHOWDISTANCE seen, 1 SHOWDISTANCE non-zero, 2 SHOWDISTANCE zero.
    int32_t showDistanceMode = 0;

private:
    template <typename T> VariableEntry<T>* Find(HashKey key) { return m_variables.Find<T>(key); }
    template <typename T> const VariableEntry<T>* Find(HashKey key) const
    {
        return m_variables.Find<T>(key);
    }

    template <typename T> static T& SharedDefault()
    {
        static T value = ZeroValue<T>();
        value = ZeroValue<T>();
        return value;
    }

    // The failed lookup out of line, so that the lookups themselves inline into the AI's loops.
    template <typename T>
    [[gnu::noinline, gnu::cold]] T& MissingVariable(uint32_t line, HashKey key) const
    {
        ReportMissingVariable(line, key);
        return SharedDefault<T>();
    }

    // A missing variable (null) is reported as the lookup by key reports it.
    template <typename T> void MarkChanged(VariableEntry<T>* entry, HashKey key)
    {
        if (entry)
        {
            entry->changed = true;
            return;
        }
        ReportMissingVariable(kLineSetChanged, key);
    }
    template <typename T> bool ClearChanged(VariableEntry<T>* entry, HashKey key)
    {
        if (entry)
        {
            return std::exchange(entry->changed, false);
        }
        ReportMissingVariable(kLineTakeChanged, key);
        return false;
    }

    // Source lines of the debug entries, by operation.
    static constexpr uint32_t kLineAddVariable = 48;
    static constexpr uint32_t kLineFindVariableByName = 193;
    static constexpr uint32_t kLineFindVariable = 231;
    static constexpr uint32_t kLineGetVariableByName = 268;
    static constexpr uint32_t kLineGetVariable = 283;
    static constexpr uint32_t kLineAddVariableRef = 316;
    static constexpr uint32_t kLineSetChanged = 373;
    static constexpr uint32_t kLineTakeChanged = 399;

    // Adds a variable that a texture step needs when the object lacks it.
    template <typename T>
    void EnsureTextureVariable(HashKey key, std::string_view name, const T& value)
    {
        if (!HasVariable<T>(key))
        {
            AddVariable<T>(name, value);
        }
    }
    // Lists DEFAULTTEXTURE in TEXTURELIST and points TEXTUREINDEX at it.
    void ListDefaultTexture();
    // The near, far, hide and shadow distances from the distance file, for
    // the distances the object does not set itself.
    void ComputeViewDistances(float volume);

    void ReportMissingVariable(uint32_t line, HashKey key) const;
    void ReportMissingName(uint32_t line, std::string_view name) const;
    void ReportExistingVariable(uint32_t line, std::string_view name) const;
};

// The free forms of the typed operations.
template <typename T> bool HasVariableByName(const GameObject& object, std::string_view name)
{
    return object.HasVariable<T>(HashKeyCache::LookupOrAdd(name));
}

template <typename T>
bool AddVariable(GameObject& object, std::string_view name, const T& defaultValue)
{
    return object.AddVariable<T>(name, defaultValue);
}

template <typename T> T& AddVariableRef(GameObject& object, std::string_view name, bool& added)
{
    return object.AddVariableRef<T>(name, added);
}

template <typename T> bool RemoveVariable(GameObject& object, std::string_view name)
{
    return object.RemoveVariable<T>(name);
}

// Allocates and constructs an object from its record; the caller puts it into
// a handle at once.
GameObject* NewGameObject(const WString& recordName, const WString& folderName);
