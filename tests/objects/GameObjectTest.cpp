/*
 * Tests the lifetime of game objects and what they own, and what a copy takes over. An object
 * starts with a reference count of 0 and is deleted when its last handle lets go. Helper objects
 * report their own destruction through a flag or a shared list, which makes deletion and its order
 * visible from outside. The copy test builds one variable for each table type by expanding
 * templates over the table indices.
 */
#include "objects/GameObject.h"
#include "PathFakes.h"
#include "TestValues.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {
// An object whose deletion sets the flag.
GameObject* Tracked(bool& deleted)
{
    GameObject* object = NewGameObject(u"bench", u"decoration");
    // The object holds the interpolator by reference count, so with no other holder the
    // interpolator is destroyed together with the object and sets the flag.
    object->SetPathInterpolator(new TrackedInterpolator(deleted));
    return object;
}
} // namespace

TEST(GameObjectPtr, LastHandleDeletesTheObject)
{
    bool deleted = false;
    GameObject* object = Tracked(deleted);
    // A new object belongs to nobody yet; the first handle brings the count to 1. Without a handle
    // it would not be deleted.
    EXPECT_EQ(object->GetRefCount(), 0);
    GameObjectPtr handle(object);
    EXPECT_EQ(object->GetRefCount(), 1);
    {
        GameObjectPtr copy = handle;
        EXPECT_EQ(object->GetRefCount(), 2);
    }
    EXPECT_EQ(object->GetRefCount(), 1);
    handle = object; // the object it already holds
    // Dropping the old reference before taking the new one would bring the count to 0 here and
    // delete the object in use.
    EXPECT_EQ(object->GetRefCount(), 1);
    handle.Release();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(handle);
    handle.Release(); // an empty handle releases nothing
}

TEST(GameObjectPtr, AssigningTakesTheNewReferenceBeforeDroppingTheOld)
{
    bool xDeleted = false;
    bool yDeleted = false;
    GameObjectPtr a(Tracked(xDeleted));
    // The object has no handle until the assignment below, which therefore has to bring its count
    // from 0 to exactly 1.
    GameObject* y = Tracked(yDeleted);
    a = y;
    EXPECT_TRUE(xDeleted);
    EXPECT_FALSE(yDeleted);
    EXPECT_EQ(a.Get(), y);
    EXPECT_EQ(y->GetRefCount(), 1);

    // An object that lives only through the handle being assigned to: the
    // assignment of a handle to itself keeps it.
    GameObjectPtr& same = a;
    a = same;
    EXPECT_FALSE(yDeleted);
}

TEST(GameObject, ConstructionStoresNamesWithBackslashes)
{
    // Slashes become backslashes in both names, while the case is kept as given.
    GameObjectPtr object = NewGameObject(u"Lion/Cub", u"animal/big");
    EXPECT_EQ(object->recordName, u"Lion\\Cub");
    EXPECT_EQ(object->folderName, u"animal\\big");
    GameObjectPtr plain = NewGameObject(u"BenchA", u"decoration");
    EXPECT_EQ(plain->recordName, u"BenchA");
    EXPECT_EQ(plain->id, 0u);
    EXPECT_EQ(plain->GetRefCount(), 1);
}

TEST(GameObject, DestructionDestroysPathfindingObjectsInOrder)
{
    std::vector<std::string> destroyed;
    {
        GameObjectPtr object = NewGameObject(u"bench", u"decoration");
        // The shape and the path are stored as raw pointers but owned by the object, so nothing
        // else may delete them.
        object->obstacleShape = new FakeShape(destroyed);
        object->path = new FakePath(destroyed, "p");
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"shape", "path p"}));
}

TEST(GameObject, SetPathDestroysTheOldPath)
{
    std::vector<std::string> destroyed;
    GameObjectPtr object = NewGameObject(u"bench", u"decoration");
    // SetPath takes ownership of the path. Each call destroys the one held before, and passing
    // null destroys it without a successor.
    object->SetPath(new FakePath(destroyed, "first"));
    object->SetPath(new FakePath(destroyed, "second"));
    EXPECT_EQ(destroyed, (std::vector<std::string>{"path first"}));
    object->SetPath(nullptr);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"path first", "path second"}));
    EXPECT_EQ(object->GetPath(), nullptr);
}

TEST(GameObject, PathInterpolatorIsShared)
{
    bool deleted = false;
    auto* interpolator = new TrackedInterpolator(deleted);
    GameObjectPtr a = NewGameObject(u"bench", u"decoration");
    GameObjectPtr b = NewGameObject(u"bench", u"decoration");
    a->SetPathInterpolator(interpolator);
    b->SetPathInterpolator(interpolator);
    EXPECT_EQ(interpolator->GetRefCount(), 2u);
    // Setting the interpolator that is already held must leave the count at 2. An extra reference
    // would keep it alive after both objects let go.
    a->SetPathInterpolator(interpolator);
    EXPECT_EQ(interpolator->GetRefCount(), 2u);
    // This releases one of the two references, so the interpolator must outlive the first object
    // and go with the reference of the second.
    a.Release();
    EXPECT_FALSE(deleted);
    b->SetPathInterpolator(nullptr);
    EXPECT_TRUE(deleted);
}

// The fold adds one variable per table, named by index: "v0" holds a sample of TableType<0>, "v1"
// one of TableType<1>. The other helpers build the same names to find them again.
template <size_t... I> void AddOneOfEach(GameObject& object, std::index_sequence<I...>)
{
    (object.AddVariable<TableType<I>>("v" + std::to_string(I), Sample<TableType<I>>()), ...);
}

template <size_t... I> void ExpectOneOfEach(GameObject& object, std::index_sequence<I...>)
{
    // The index arrives as an integral_constant because a lambda parameter cannot serve as a
    // template argument by value, whereas its type can.
    auto expect = [&object](auto tag) {
        using T = TableType<decltype(tag)::value>;
        const HashKey key = HashKeyCache::LookupOrAdd("v" + std::to_string(decltype(tag)::value));
        EXPECT_TRUE(object.HasVariable<T>(key)) << decltype(tag)::value;
        EXPECT_TRUE(object.GetVariable<T>(key) == Sample<T>()) << decltype(tag)::value;
        EXPECT_FALSE(object.IsChanged<T>(key)) << decltype(tag)::value;
    };
    (expect(std::integral_constant<size_t, I>()), ...);
}

template <size_t... I> void MarkEachChanged(GameObject& object, std::index_sequence<I...>)
{
    (object.SetChanged<TableType<I>>(HashKeyCache::LookupOrAdd("v" + std::to_string(I))), ...);
}

TEST(GameObject, CopyTakesVariablesUnchangedAndTheSourcesIdentity)
{
    const auto all = std::make_index_sequence<kVariableTableCount>();
    std::vector<std::string> destroyed;
    GameObjectPtr source = NewGameObject(u"bench", u"decoration");
    AddOneOfEach(*source, all);
    // The source's variables are marked as changed first. Without that, finding them unchanged in
    // the copy would prove nothing.
    MarkEachChanged(*source, all);
    source->id = 77;
    source->nearDistance = 12.0f;
    source->showDistanceMode = 2;
    source->controllerName = "walker";
    source->boundRadius = 3.0f;
    source->indicationKind = 11;
    source->path = new FakePath(destroyed, "own");

    GameObjectPtr copy = new GameObject(*source);
    // The count starts afresh for the copy. Taking over the source's count would keep the copy
    // from being deleted with its last handle.
    EXPECT_EQ(copy->GetRefCount(), 1);
    EXPECT_EQ(copy->id, 77u);
    EXPECT_EQ(copy->recordName, u"bench");
    EXPECT_EQ(copy->folderName, u"decoration");
    EXPECT_EQ(copy->nearDistance, 12.0f);
    EXPECT_EQ(copy->showDistanceMode, 2);
    EXPECT_EQ(copy->boundRadius, 3.0f);
    // The controller name, the indication kind and the path are not copied. A shared path would be
    // destroyed twice, since each object destroys its own.
    EXPECT_TRUE(copy->controllerName.empty());
    EXPECT_EQ(copy->indicationKind, 0);
    EXPECT_EQ(copy->path, nullptr);
    ExpectOneOfEach(*copy, all);
    for (size_t i = 0; i < kVariableTableCount; ++i)
    {
        // This lookup takes no type, so it checks that a key is known whichever table holds its
        // value.
        EXPECT_TRUE(copy->HasVariableKey(HashKeyCache::LookupOrAdd("v" + std::to_string(i))));
    }
}
