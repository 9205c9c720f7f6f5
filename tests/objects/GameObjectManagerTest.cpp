/*
 * Tests how the manager hands out ids, indexes objects by id, name and category, and lets go of
 * them again. The manager is a fixture member and therefore new for each test, but the id counter
 * and the application flag test are static, so the fixture resets them around each test. Removals
 * are recorded in a global list through the callback. Register returns 0 for a refused object,
 * which lets the id tests compare plain numbers.
 */
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableShape.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// The callback is a plain function that receives just the id, so the list has to live outside the
// fixture.
std::vector<uint32_t> g_removed;

void RecordRemoval(uint32_t id)
{
    g_removed.push_back(id);
}

bool g_client = false;
bool ClientFlag(uint32_t mask)
{
    // The answer is true for masks that contain bit 2 and false for others, so a caller that asks
    // about another flag does not see a client.
    return g_client && (mask & 2u) != 0;
}

// A fresh manager per test; the process-wide id counter starts at 0.
class GameObjectManagerTest : public ::testing::Test
{
protected:
    GameObjectManagerTest()
    {
        // The counter belongs to the class and not to the manager, so a new manager alone would
        // continue from the previous test's ids.
        GameObjectManager::SetIdCounter(0);
        g_removed.clear();
        manager.SetRemovalCallback(&RecordRemoval);
    }
    ~GameObjectManagerTest() override
    {
        // The function pointer is static as well and would make later tests run as a client if it
        // stayed set.
        GameObjectManager::SetAppFlagTest(nullptr);
        g_client = false;
        GameObjectManager::SetIdCounter(0);
    }

    // The record comes before the folder here, the reverse of RegisterObject, so that tests can
    // vary the record and leave the folder out.
    uint32_t Register(uint32_t id, const char16_t* record = u"lion",
                      const char16_t* folder = u"animal")
    {
        GameObjectPtr object = manager.RegisterObject(folder, record, id);
        return object ? object->id : 0;
    }

    GameObjectManager manager;
};
} // namespace

TEST_F(GameObjectManagerTest, IdsFollowTheCounterRules)
{
    // An id of 0 asks for the next one, so 5 gives 6. The explicit 100 raises the counter, the
    // next automatic id is 101, and the lower 50 leaves the counter at 101.
    GameObjectManager::SetIdCounter(5);
    EXPECT_EQ(Register(0), 6u);
    EXPECT_EQ(Register(100), 100u);
    EXPECT_EQ(GameObjectManager::GetIdCounter(), 100u);
    EXPECT_EQ(Register(0), 101u);
    EXPECT_EQ(Register(50), 50u);
    EXPECT_EQ(GameObjectManager::GetIdCounter(), 101u);

    // Ids from 0xFFFFD8F0 upwards can be registered explicitly but do not move the counter;
    // otherwise the next automatic id would fall into that range or wrap to 0.
    for (const uint32_t reserved : {0xFFFFD8F0u, 0xFFFFFFFFu})
    {
        EXPECT_EQ(Register(reserved), reserved);
        EXPECT_EQ(GameObjectManager::GetIdCounter(), 101u);
    }
    // This is the highest id below the reserved range, and it still raises the counter.
    EXPECT_EQ(Register(0xFFFFD8EFu), 0xFFFFD8EFu);
    EXPECT_EQ(GameObjectManager::GetIdCounter(), 0xFFFFD8EFu);
}

TEST_F(GameObjectManagerTest, CounterNeverReachesTheReservedRangeOrWraps)
{
    CapturedLog log;
    EXPECT_EQ(Register(0xFFFFD8EFu), 0xFFFFD8EFu);
    // The next id would be 0xFFFFD8F0, the first reserved one, so registration fails and the
    // counter stays where it was.
    EXPECT_EQ(Register(0), 0u);
    EXPECT_EQ(GameObjectManager::GetIdCounter(), 0xFFFFD8EFu);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "no gameobject id left for lion of folder animal");
    EXPECT_EQ(manager.GetObjectCount(), 1u);
}

TEST_F(GameObjectManagerTest, SavedMaxIdIsChecked)
{
    CapturedLog log;
    EXPECT_TRUE(GameObjectManager::SetIdCounter(1234));
    EXPECT_FALSE(GameObjectManager::SetIdCounter(0xFFFFD8F0u));
    EXPECT_FALSE(GameObjectManager::SetIdCounter(0xFFFFFFFFu));
    // A rejected value leaves the earlier counter of 1234 in place.
    EXPECT_EQ(GameObjectManager::GetIdCounter(), 1234u);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(GameObjectManagerTest, RegisteredIdIsRefusedAndTheFirstObjectStays)
{
    CapturedLog log;
    GameObjectPtr first = manager.RegisterObject(u"animal", u"lion", 7);
    GameObjectPtr second = manager.RegisterObject(u"animal", u"tiger", 7);
    EXPECT_FALSE(second);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "gameobject id 7 is already registered, tiger of folder animal refused");
    GameObjectPtr found;
    ASSERT_TRUE(manager.GetObject(7, found));
    EXPECT_EQ(found, first);
    // The refused object must not be counted either, or the record count would disagree with the
    // objects that can be found.
    EXPECT_EQ(manager.GetRecordCount(u"tiger"), 0);
    EXPECT_EQ(manager.GetRecordCount(u"lion"), 1);
}

TEST_F(GameObjectManagerTest, AddObjectKeepsTheCounterAndReplacesCompletely)
{
    manager.AddCategoryFlag(ANIMAL);
    GameObjectPtr original = manager.RegisterObject(u"animal", u"lion", 0);
    original->AddVariable<bool>("animal", true);
    ASSERT_EQ(manager.ObjectsWithFlag(ANIMAL).size(), 0u); // flag set after registration

    // The copy carries the original's id of 1, so adding it replaces the registered object instead
    // of adding a second one.
    GameObjectPtr copy = new GameObject(*original);
    copy->folderName = u"zoo";
    EXPECT_TRUE(manager.AddObject(copy));
    EXPECT_EQ(GameObjectManager::GetIdCounter(), 1u);
    GameObjectPtr found;
    ASSERT_TRUE(manager.GetObject(1, found));
    EXPECT_EQ(found, copy);
    // The flag is set by the time the copy is added, so the copy enters the category that the
    // original missed.
    EXPECT_EQ(manager.ObjectsWithFlag(ANIMAL).size(), 1u);
    // Replacing must also remove the original from the index of its old folder, or a search there
    // would still return it.
    EXPECT_FALSE(manager.FindObjectByName(found, u"animal", u"lion"));
    EXPECT_TRUE(manager.FindObjectByName(found, u"zoo", u"lion"));
    EXPECT_EQ(manager.GetRecordCount(u"lion"), 1);
    EXPECT_FALSE(manager.AddObject(GameObjectPtr()));
}

TEST_F(GameObjectManagerTest, CategoriesListObjectsFlaggedAtRegistration)
{
    manager.AddCategoryFlag(ANIMAL);
    // The flag is added twice on purpose: the object must still be listed once, as the size check
    // below shows.
    manager.AddCategoryFlag(ANIMAL);
    GameObjectPtr lion = manager.RegisterObject(u"animal", u"lion", 0);
    EXPECT_TRUE(manager.ObjectsWithFlag(ANIMAL).empty());
    GameObjectPtr found;
    EXPECT_FALSE(manager.FindFlaggedObject(ANIMAL, found));

    // Objects made from a record that sets the flag: here set before re-registering.
    lion->AddVariable<bool>("animal", true);
    manager.RemoveObject(lion->id);
    ASSERT_TRUE(manager.AddObject(lion));
    ASSERT_EQ(manager.ObjectsWithFlag(ANIMAL).size(), 1u);
    ASSERT_TRUE(manager.FindFlaggedObject(ANIMAL, found));
    EXPECT_EQ(found, lion);

    // Clearing the variable later does not take the object off the list, since membership is
    // decided when the object is added.
    lion->GetVariable<bool>(ANIMAL) = false;
    EXPECT_EQ(manager.ObjectsWithFlag(ANIMAL).size(), 1u);
    // Removal has to work although the flag is now false. Deciding by the current value would
    // leave the object in the category list.
    manager.RemoveObject(lion->id);
    EXPECT_TRUE(manager.ObjectsWithFlag(ANIMAL).empty());
    EXPECT_TRUE(manager.ObjectsWithFlag(PLANT).empty());
}

TEST_F(GameObjectManagerTest, FindByNameIsExactAndPerFolder)
{
    const uint32_t a = Register(0, u"lion");
    const uint32_t b = Register(0, u"lion");
    Register(0, u"lion", u"zoo");
    Register(0, u"tiger");
    GameObjectPtr found;
    EXPECT_TRUE(manager.FindObjectByName(found, u"animal", u"lion"));
    EXPECT_EQ(found->recordName, u"lion");
    EXPECT_FALSE(manager.FindObjectByName(found, u"animal", u"Lion"));
    EXPECT_FALSE(manager.FindObjectByName(found, u"plant", u"lion"));
    // The 999 shows that ids are appended to what the vector already holds. Sorting starts behind
    // it because the order of the matches is not part of the check.
    STDvector<uint32_t> ids{999};
    manager.CollectObjectIdsByName(ids, u"animal", u"lion");
    std::sort(ids.begin() + 1, ids.end());
    EXPECT_EQ(ids, (STDvector<uint32_t>{999, a, b}));
    // The record count spans folders: two lions in "animal" and one in "zoo" make 3.
    EXPECT_EQ(manager.GetRecordCount(u"lion"), 3);
}

TEST_F(GameObjectManagerTest, RemoveCallsTheCallbackAndDropsTheManagersHandles)
{
    GameObjectPtr held = manager.RegisterObject(u"animal", u"lion", 0);
    const uint32_t id = held->id;
    EXPECT_EQ(held->GetRefCount(), 3); // id map, folder index, this handle
    manager.RemoveObject(id);
    EXPECT_EQ(g_removed, (std::vector<uint32_t>{id}));
    EXPECT_EQ(held->GetRefCount(), 1);
    GameObjectPtr found;
    EXPECT_FALSE(manager.GetObject(id, found));
    EXPECT_EQ(manager.GetRecordCount(u"lion"), 0);

    // The callback runs for an id that was not registered too, so a callback cannot assume that
    // the object exists.
    manager.RemoveObject(12345);
    EXPECT_EQ(g_removed, (std::vector<uint32_t>{id, 12345}));
}

TEST_F(GameObjectManagerTest, RemoveAllResetsTheCounterAndReleasesTheVariableLayouts)
{
    // Unused layouts left by earlier tests are released first. They would raise the baseline and
    // make the equality check after RemoveAllObjects fail.
    VariableShape::ReleaseUnused();
    const size_t shapes = VariableShape::Count();
    manager.AddCategoryFlag(ANIMAL);
    Register(0);
    GameObjectPtr lion;
    ASSERT_TRUE(manager.GetObject(Register(40), lion));
    lion->AddVariable<float>("roarvolume", 1.0f);
    lion->AddVariable<int32_t>("roarcount", 2);
    // The handle is dropped so that the manager holds the last references; a surviving object
    // would keep its variable layouts in use.
    lion = nullptr;
    EXPECT_GE(VariableShape::Count(), shapes + 2);
    manager.RemoveAllObjects();
    EXPECT_EQ(VariableShape::Count(), shapes);
    // The order in which objects are removed is not part of the check, so the ids are sorted
    // before comparing.
    std::sort(g_removed.begin(), g_removed.end());
    EXPECT_EQ(g_removed, (std::vector<uint32_t>{1, 40}));
    EXPECT_EQ(manager.GetObjectCount(), 0u);
    EXPECT_EQ(GameObjectManager::GetIdCounter(), 0u);
    EXPECT_EQ(manager.GetRecordCount(u"lion"), 0);
    // Category flags are settings of the manager and survive the removal of the objects, unlike
    // the counter.
    EXPECT_TRUE(manager.HasCategoryFlag(ANIMAL));
    EXPECT_EQ(Register(0), 1u);
}

TEST_F(GameObjectManagerTest, ClientsAreToldButGetTheirId)
{
    CapturedLog log;
    GameObjectManager::SetAppFlagTest(&ClientFlag);
    g_client = true;
    // A client that asks for an automatic id is reported on the console, but the object is still
    // registered with id 1.
    EXPECT_EQ(Register(0, u"lion", u"animal"), 1u);
    ASSERT_EQ(log.console.size(), 1u);
    EXPECT_EQ(log.console[0],
              "clients are not permitted to generate their own gameobject with own id "
              "(lion/animal)");
    EXPECT_EQ(log.consoleLines[0], 108u);
    // An explicit id brings no further message, so the console count stays at 1.
    EXPECT_EQ(Register(5), 5u);
    EXPECT_EQ(log.console.size(), 1u);
}

TEST_F(GameObjectManagerTest, MemoryUsageGrowsWithObjects)
{
    const uint32_t empty = manager.GetMemoryUsage();
    Register(0);
    EXPECT_GT(manager.GetMemoryUsage(), empty + sizeof(GameObject));
}
