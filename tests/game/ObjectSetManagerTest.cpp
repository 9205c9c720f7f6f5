/*
 * Saves groups of park objects to set files, loads them back and compares the new objects, the
 * returned ids and the log with what was saved. A test hands object ids to SaveSet and reads the
 * file with LoadSet or, by folder search, LoadObjectSet. Two tests edit the saved text in between,
 * so they depend on the exact tags that SaveSet writes. The object registry is global and saved
 * objects stay alive in it, so a test that wants to see loaded objects alone must empty it first.
 */
#include "game/level/ObjectSetManager.h"

#include "ParkFileFixture.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "platform/win32/Utf.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {
class ObjectSetManagerTest : public ParkFileFixture
{
protected:
    ObjectSetManagerTest()
    {
        // PARKSERVICES() hands out one shared object, so it is put back to its defaults here and
        // again in the destructor; links set by one test would otherwise reach the next.
        PARKSERVICES() = ParkServices();
        sets.CreateDocument();
    }
    ~ObjectSetManagerTest() override { PARKSERVICES() = ParkServices(); }

    ObjectSetManager sets;
};

TEST_F(ObjectSetManagerTest, ContainersAndMissingObjectsAreLeftOutOfTheSet)
{
    const GameObjectPtr bench = Make(u"bench", u"deco");
    const GameObjectPtr camp = Make(u"camp", u"sets");
    ASSERT_TRUE(bench && camp);
    // No object has the id 999. Skipping a member is not a failure: SaveSet has to return true
    // although just one of the three ids ends up in the file.
    ASSERT_TRUE(sets.SaveSet(PathOf("camp.set"), u"camp", {bench->id, camp->id, 999}));
    EXPECT_TRUE(log.HasError("Won't save objectset containers into the set! Skipping " +
                             std::to_string(camp->id)));
    EXPECT_TRUE(HasDebug("Object does not exist"));

    std::vector<uint32_t> ids;
    GAMEOBJECTMANAGER().RemoveAllObjects();
    ASSERT_TRUE(sets.LoadSet(ids, u"camp", PathOf("camp.set")));
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(ids[0])->recordName, u"bench");
}

TEST_F(ObjectSetManagerTest, EveryLoadMakesNewObjectsAndParentsFollowTheSet)
{
    const GameObjectPtr table = Make(u"bench", u"deco");
    const GameObjectPtr chair = Make(u"bench", u"deco");
    const GameObjectPtr outside = Make(u"bench", u"deco");
    const GameObjectPtr leaf = Make(u"flower", u"deco");
    // The chair hangs on the table, which is saved with it, while the leaf hangs on an object that
    // is not passed to SaveSet.
    chair->GetVariable<uint32_t>(PARENTID) = table->id;
    leaf->GetVariable<uint32_t>(PARENTID) = outside->id;
    for (const GameObjectPtr& member : {table, chair, leaf})
    {
        member->GetVariable<bool>(ACTIVE) = true;
    }
    ASSERT_TRUE(sets.SaveSet(PathOf("group.set"), u"group", {table->id, chair->id, leaf->id}));
    // Saving leaves the objects as they were.
    EXPECT_EQ(chair->GetVariable<uint32_t>(PARENTID), table->id);

    std::vector<uint32_t> first;
    std::vector<uint32_t> second;
    ASSERT_TRUE(sets.LoadSet(first, u"group", PathOf("group.set")));
    ASSERT_TRUE(sets.LoadSet(second, u"group", PathOf("group.set")));
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    std::set<uint32_t> all(first.begin(), first.end());
    all.insert(second.begin(), second.end());
    all.insert({table->id, chair->id, leaf->id, outside->id});
    // Three ids from each load and the four objects made above give 3 + 3 + 4 = 10; a load that
    // reused a saved id would make the count smaller.
    EXPECT_EQ(all.size(), 10u);
    for (const std::vector<uint32_t>* loaded : {&first, &second})
    {
        // A parent inside the set no longer names the saved object; one outside stays.
        EXPECT_NE(GAMEOBJECTMANAGER().FindObject((*loaded)[1])->GetVariable<uint32_t>(PARENTID),
                  table->id);
        EXPECT_EQ(GAMEOBJECTMANAGER().FindObject((*loaded)[2])->GetVariable<uint32_t>(PARENTID),
                  outside->id);
    }
}

TEST_F(ObjectSetManagerTest, AWrongSetNameLoadsNothing)
{
    const GameObjectPtr bench = Make(u"bench", u"deco");
    ASSERT_TRUE(sets.SaveSet(PathOf("a.set"), u"forest", {bench->id}));
    const size_t before = GAMEOBJECTMANAGER().GetObjectCount();
    std::vector<uint32_t> ids;
    EXPECT_FALSE(sets.LoadSet(ids, u"camp", PathOf("a.set")));
    EXPECT_TRUE(log.HasError("Object set \"" + platform::Utf16ToUtf8(PathOf("a.set")) +
                             "\" is refused: it holds the set \"forest\", not \"camp\""));
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), before);
}

// Each refused set file is one console line with the file and the reason.
TEST_F(ObjectSetManagerTest, RefusedSetsAreSaidWithTheFileAndTheReason)
{
    const GameObjectPtr bench = Make(u"bench", u"deco");
    ASSERT_TRUE(sets.SaveSet(PathOf("camp.set"), u"camp", {bench->id}));
    const std::string text = Read("camp.set");
    // Wide strings are stored as the hexadecimal bytes of their UTF-16 code units.
    const std::string game = "<game.wst>710076006f00</game.wst>";
    const std::string size = "<size.ul>1</size.ul>";
    // Both pieces must be present before they are replaced: find would give npos otherwise, and
    // replace throws std::out_of_range for such a position.
    ASSERT_NE(text.find(game), std::string::npos) << text;
    ASSERT_NE(text.find(size), std::string::npos);
    std::string otherGame = text;
    otherGame.replace(otherGame.find(game), game.size(), "<game.wst>610062006300</game.wst>");
    std::string empty = text;
    empty.replace(empty.find(size), size.size(), "<size.ul>0</size.ul>");
    struct Case
    {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"another game", otherGame, "it lacks the game \"qvo\", a version or a set name"},
        {"no objects", empty, "its objects could not be read"},
    };
    for (const Case& c : cases)
    {
        Write("changed.set", c.text);
        log.Clear();
        std::vector<uint32_t> ids;
        EXPECT_FALSE(sets.LoadSet(ids, u"camp", PathOf("changed.set"))) << c.name;
        const std::string refusal = "Object set \"" + platform::Utf16ToUtf8(PathOf("changed.set")) +
                                    "\" is refused: " + c.reason;
        EXPECT_EQ(std::count(log.console.begin(), log.console.end(), refusal), 1) << c.name;
        EXPECT_TRUE(log.errors.empty()) << c.name;
    }
}

TEST_F(ObjectSetManagerTest, SizeFieldsAreNotTrusted)
{
    const GameObjectPtr bench = Make(u"bench", u"deco");
    const GameObjectPtr flower = Make(u"flower", u"deco");
    ASSERT_TRUE(sets.SaveSet(PathOf("two.set"), u"two", {bench->id, flower->id}));
    const std::string text = Read("two.set");
    const std::string size = "<size.ul>2</size.ul>";
    ASSERT_NE(text.find(size), std::string::npos);
    struct Case
    {
        const char* size;
        size_t loaded;
    };
    // Two objects are in the file. A larger size loads the 2 that exist, 1 stops after the first,
    // and 0 or a negative number loads none. The last case also changes the tag from size.ul to
    // size.l, since it holds a signed value.
    const Case cases[] = {{"<size.ul>2147483647</size.ul>", 2},
                          {"<size.ul>4294967295</size.ul>", 2},
                          {"<size.ul>1</size.ul>", 1},
                          {"<size.ul>0</size.ul>", 0},
                          {"<size.l>-5</size.l>", 0}};
    for (const Case& c : cases)
    {
        std::string changed = text;
        changed.replace(changed.find(size), size.size(), c.size);
        Write("changed.set", changed);
        std::vector<uint32_t> ids;
        // The result differs between the cases, as a size of 0 is refused in the test above, so
        // the number of ids is what gets compared.
        sets.LoadSet(ids, u"two", PathOf("changed.set"));
        EXPECT_EQ(ids.size(), c.loaded) << c.size;
    }
}

TEST_F(ObjectSetManagerTest, AFailedWriteLeavesTheOldSetByteIdentical)
{
    const GameObjectPtr bench = Make(u"bench", u"deco");
    ASSERT_TRUE(sets.SaveSet(PathOf("camp.set"), u"camp", {bench->id}));
    const std::string old = Read("camp.set");
    const GameObjectPtr flower = Make(u"flower", u"deco");
    // A folder in the place of the temporary file makes the write fail, because a file of that
    // name cannot be opened. This works as long as SaveSet writes to the target name plus .tmp
    // first; a change of that name has to be made here too.
    std::filesystem::create_directory(temp.Path() / "camp.set.tmp");
    EXPECT_FALSE(sets.SaveSet(PathOf("camp.set"), u"camp", {bench->id, flower->id}));
    std::filesystem::remove(temp.Path() / "camp.set.tmp");
    // The next use of the document writes nothing left over either.
    std::vector<uint32_t> ids;
    EXPECT_TRUE(sets.LoadSet(ids, u"camp", PathOf("camp.set")));
    EXPECT_EQ(Read("camp.set"), old);
}

TEST_F(ObjectSetManagerTest, ContainersFindTheirSetInsideTheSetFolders)
{
    const GameObjectPtr bench = Make(u"bench", u"deco");
    std::filesystem::create_directory(temp.Path() / "camps");
    ASSERT_TRUE(sets.SaveSet(PathOf("camps/camp.set"), u"camp", {bench->id}));
    sets.SetSetFolders({PathOf("missing"), Folder()});
    std::vector<uint32_t> ids;
    EXPECT_TRUE(sets.LoadObjectSet(ids, u"Camp", u"camps"));
    EXPECT_EQ(ids.size(), 1u);
    // Joined to the folder "missing", this path would lead back to the real camps folder, so it
    // has to be refused for its step upwards and not for a lack of files.
    EXPECT_FALSE(sets.LoadObjectSet(ids, u"camp", u"..\\camps"));
    EXPECT_FALSE(sets.LoadObjectSet(ids, u"nothing", u"camps"));
    EXPECT_EQ(ids.size(), 1u);

    // Removing the container removes the objects it lists.
    const GameObjectPtr camp = Make(u"camp", u"sets");
    camp->GetVariable<STDvector<uint32_t>>(OBJECTSETIDLIST) = {ids[0]};
    sets.RemoveObjectSet(camp->id);
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(ids[0]));
}
} // namespace
