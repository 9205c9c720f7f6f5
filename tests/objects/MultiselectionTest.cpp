/*
 * Adds and removes object ids in the process-wide multiselection and checks that a text variable
 * on each object follows along. Adding sets the variable to "multiselection", and removing or
 * clearing empties it. The object manager takes part as well: an id leaves the selection when its
 * object is removed or replaced.
 */
#include "objects/links/Multiselection.h"
#include "ManagedObjects.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

#include <set>

namespace {
class MultiselectionTest : public ManagedObjectsTest
{
protected:
    // The tag variable has to be given here, because selecting an object does not create it.
    static GameObjectPtr MakeTaggable()
    {
        GameObjectPtr object = Make();
        object->AddVariable<WString>("indicationlayergeomvisualisation", u"");
        return object;
    }

    // Returns a reference into the object, so tests can also write the tag through it.
    static WString& Tag(const GameObjectPtr& object)
    {
        return object->GetVariable<WString>(INDICATIONLAYERGEOMVISUALISATION);
    }
};
} // namespace

TEST_F(MultiselectionTest, TagFollowsTheSet)
{
    const GameObjectPtr a = MakeTaggable();
    const GameObjectPtr b = MakeTaggable();
    EXPECT_TRUE(MultiselectionAdd(a->id));
    EXPECT_TRUE(MultiselectionAdd(b->id));
    EXPECT_EQ(Tag(a), u"multiselection");
    EXPECT_EQ(GetMultiselection(), (std::set<uint32_t>{a->id, b->id}));

    // A different text makes it visible if the second add were to write the tag again.
    Tag(a) = u"other";
    EXPECT_FALSE(MultiselectionAdd(a->id)); // twice: the tag is left alone
    EXPECT_EQ(Tag(a), u"other");
    // No object is registered under 999, so there is nothing to select.
    EXPECT_FALSE(MultiselectionAdd(999));
    EXPECT_FALSE(IsMultiselected(999));

    MultiselectionRemove(b->id);
    EXPECT_FALSE(IsMultiselected(b->id));
    EXPECT_EQ(Tag(b), u"");

    const GameObjectPtr c = MakeTaggable();
    // A foreign text shows that removal empties the tag only for an object that was in the
    // selection.
    Tag(c) = u"arrow";
    MultiselectionRemove(c->id); // not selected: untouched
    EXPECT_EQ(Tag(c), u"arrow");

    MultiselectionClear();
    EXPECT_TRUE(GetMultiselection().empty());
    EXPECT_EQ(Tag(a), u"");
    MultiselectionClear();
    EXPECT_TRUE(GetMultiselection().empty());
}

TEST_F(MultiselectionTest, ObjectWithoutTagIsSelectedAllTheSame)
{
    const GameObjectPtr bare = Make();
    EXPECT_TRUE(MultiselectionAdd(bare->id));
    EXPECT_TRUE(IsMultiselected(bare->id));
    EXPECT_FALSE(bare->HasVariable<WString>(INDICATIONLAYERGEOMVISUALISATION));
}

TEST_F(MultiselectionTest, RemovedObjectLeavesTheSelection)
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    const GameObjectPtr a = MakeTaggable();
    const uint32_t id = a->id;
    ASSERT_TRUE(MultiselectionAdd(id));
    manager.RemoveObject(id);
    EXPECT_FALSE(IsMultiselected(id));
    // The test's own pointer keeps the object alive after the manager has let it go, so its tag
    // can still be read.
    EXPECT_EQ(Tag(a), u""); // a copy kept elsewhere does not come back tagged

    // A new object under the same id is not selected.
    const GameObjectPtr reused = manager.RegisterObject(u"test", u"piece", id);
    ASSERT_TRUE(reused);
    EXPECT_FALSE(IsMultiselected(id));

    // Replacing an object under its id, and removing everything, do the same.
    ASSERT_TRUE(MultiselectionAdd(id));
    GameObjectPtr replacement = MakeTaggable();
    replacement->id = id;
    // The id stays in use throughout, yet the selection belonged to the former object and must not
    // pass to the new one.
    ASSERT_TRUE(manager.AddObject(replacement));
    EXPECT_FALSE(IsMultiselected(id));
    ASSERT_TRUE(MultiselectionAdd(id));
    manager.RemoveAllObjects();
    EXPECT_TRUE(GetMultiselection().empty());
}
