/*
 * Builds game objects from data records and manages what they own. Construction normalises the
 * names, then Initialize copies the record's parameters, runs the process-wide variable hook and
 * applies the morph state. Failed steps are logged or returned, and later steps still run.
 * Pathfinding objects are released through their own destroy call, while the objects themselves
 * take their memory from a shared pool.
 */
#include "objects/GameObject.h"

#include "core/ErrorImpl.h"
#include "core/memory/SlabPool.h"
#include "core/records/DataImpl.h"
#include "objects/HotVariables.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <algorithm>

namespace {
bool AddNoVariables(GameObject&)
{
    return true;
}

// The local static is set on first use, so an object built during static initialisation already
// finds a callable hook. It is never null.
GameObject::VariableHook& Hook()
{
    static GameObject::VariableHook hook = &AddNoVariables;
    return hook;
}

WString WithBackslashes(WString name)
{
    std::replace(name.begin(), name.end(), u'/', u'\\');
    return name;
}

// Debug entries cost formatting; skip them while debug logging is off.
template <typename... P>
void Debug(const char* file, uint32_t line, const char* message, const P&... params)
{
    ErrorImpl& log = ERRORLOG();
    if (log.GetDebugFlag())
    {
        log.At(file, line).Debug(message, params...);
    }
}

template <typename T> void Destroy(T*& object)
{
    if (object)
    {
        // The pointer is nulled before destroy runs, so the field no longer shows an object that
        // is being torn down.
        std::exchange(object, nullptr)->destroy();
    }
}
} // namespace

GameObject::GameObject(const WString& recordName_, const WString& folderName_)
    : recordName(WithBackslashes(recordName_)), folderName(WithBackslashes(folderName_))
{
    PlaceHotVariables();
    if (!Initialize(true, false))
    {
        Debug("Source\\GameObject", 259, "Could not initialize game object # of folder #",
              recordName, folderName);
    }
}

// Agent, path, obstacle shape and collider context stay null in the copy; sharing them would make
// both destructors destroy the same objects. Initialize is not run either, so neither the record
// nor the hook is consulted.
GameObject::GameObject(const GameObject& source)
    : id(source.id), boundCenter(source.boundCenter), recordName(source.recordName),
      folderName(source.folderName), boundRadius(source.boundRadius),
      showDistance(source.showDistance), nearDistance(source.nearDistance),
      farDistance(source.farDistance), hideDistance(source.hideDistance),
      shadowCullDistance(source.shadowCullDistance), showDistanceMode(source.showDistanceMode)
{
    CopyVariables(source);
}

GameObject::~GameObject()
{
    Destroy(colliderContext);
    Destroy(agent);
    Destroy(obstacleShape);
    Destroy(path);
}

void GameObject::SetVariableHook(VariableHook hook)
{
    Hook() = hook ? hook : &AddNoVariables;
}

GameObject::VariableHook GameObject::GetVariableHook()
{
    return Hook();
}

bool GameObject::Initialize(bool fromRecord, bool refresh)
{
    // The record's variables come again; their keys must not count as duplicates.
    ClearVariableKeys();
    bool result = true;
    if (fromRecord)
    {
        if (refresh)
        {
            result = DATA().ReloadRecord(recordName, folderName);
        }
        // The call stands left of && so that the copy runs even after a failed reload; swapping
        // the operands would skip it. The hook below follows the same pattern.
        result = DATA().CopyRecordToObject(recordName, *this, folderName) && result;
    }
    if (!refresh)
    {
        result = Hook()(*this) && result;
    }
    ApplyMorphState();
    return result;
}

void GameObject::ReportMissingVariable(uint32_t line, HashKey key) const
{
    HASHKEYCACHE();
    const String& name = HashKeyCache::GetName(key);
    if (line == kLineFindVariable)
    {
        Debug(kLogSource, line,
              "variable \"#\" does not exist at game object \"#\\#\"!, please check hashkey!", name,
              folderName, recordName);
        return;
    }
    Debug(kLogSource, line,
          "variable \"#\" does not exist at game object \"#\"!, please check hashkey!", name,
          recordName);
}

// A failed FindVariableByName or GetVariableByName logs twice: first by key through FindVariable,
// then here by name.
void GameObject::ReportMissingName(uint32_t line, std::string_view name) const
{
    Debug(kLogSource, line, "variable \"#\" does not exist at game object \"#\"!", name,
          recordName);
}

void GameObject::ReportExistingVariable(uint32_t line, std::string_view name) const
{
    Debug(kLogSource, line, "variable # already exists at game object #!", name, recordName);
}

void GameObject::SetPath(iPath* newPath)
{
    // Without this check, setting the current path again would destroy it and keep a dangling
    // pointer.
    if (newPath == path)
    {
        return;
    }
    Destroy(path);
    path = newPath;
}

void GameObject::SetPathInterpolator(NiRefObject* interpolator)
{
    pathInterpolator = interpolator;
}

RecordObjectPtr GameObject::MakeRecordObject(const WString& recordName, const WString& folderName)
{
    return RecordObjectPtr(NewGameObject(recordName, folderName));
}

namespace {
SlabPool& ObjectPool()
{
    // Never destroyed: objects held by statics may end after it.
    static auto* pool = new SlabPool(sizeof(GameObject));
    return *pool;
}
} // namespace

void* GameObject::operator new(size_t size)
{
    // A derived class larger than GameObject does not fit a pool slot and goes to the general
    // heap.
    return size <= sizeof(GameObject) ? ObjectPool().Allocate() : ::operator new(size);
}

void GameObject::operator delete(void* object, size_t size)
{
    // Must mirror the test in operator new, or memory returns to the wrong allocator. The virtual
    // destructor makes size that of the actual class, even when deleting through a base pointer.
    if (size <= sizeof(GameObject))
    {
        ObjectPool().Deallocate(object);
        return;
    }
    ::operator delete(object);
}

size_t GameObject::PooledBytesInUse()
{
    return ObjectPool().BytesInUse();
}

GameObject* NewGameObject(const WString& recordName, const WString& folderName)
{
    return new GameObject(recordName, folderName);
}
