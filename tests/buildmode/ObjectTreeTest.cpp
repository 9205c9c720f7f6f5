/*
 * Checks how build mode creates object trees from records, deletes objects, and moves inventory
 * items between hand and park. Each test registers its records first, because creation looks them
 * up by name, and then drives `build`. Results are read back through state that the tests share
 * with the code under test: the global object manager, the undo stack, the ledger and the fakes.
 */
#include "BuildModeFixture.h"

#include "objects/Keywords.h"

namespace {

class ObjectTreeTest : public BuildModeFixture
{
protected:
    static size_t CountRecord(const std::u16string& record)
    {
        // Scans all objects in the manager rather than following links from a root, so a surplus
        // copy is counted even when no parent or attachment list names it.
        size_t count = 0;
        for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
        {
            count += std::u16string_view(object->recordName) == record ? 1 : 0;
        }
        return count;
    }
    // Returns the id of the tree's root, where the tests read 0 as failure; parts such as children
    // must be looked up from the root.
    uint32_t Tree(const std::u16string& record)
    {
        return build.CreateObjectTree(WString(record), u"fixture", NiPoint3(400.0f, 400.0f, 0.0f),
                                      0.0f, 0);
    }
};

TEST_F(ObjectTreeTest, DefaultChildIsCreatedAndACycleStops)
{
    Record(u"tower",
           [](GameObject& o) { o.AddVariable<String>("defaultchild", String("fixture\\flag")); });
    Record(u"flag", [](GameObject&) {});
    // The egg names the hen as its child and the hen names the egg. Creation has to notice the
    // repeat, or it would recurse without end; the expected result is one of each.
    Record(u"egg",
           [](GameObject& o) { o.AddVariable<String>("defaultchild", String("fixture\\hen")); });
    Record(u"hen",
           [](GameObject& o) { o.AddVariable<String>("defaultchild", String("fixture\\egg")); });

    const GameObjectPtr tower = Find(Tree(u"tower"));
    ASSERT_TRUE(tower);
    const auto& children = tower->GetVariable<STDvector<uint32_t>>(CHILDIDLIST);
    ASSERT_EQ(children.size(), 1u);
    // The link must hold both ways: the tower lists the flag's id, and the flag stores the
    // tower's.
    EXPECT_EQ(Find(children[0])->GetVariable<uint32_t>(PARENTID), tower->id);

    EXPECT_NE(Tree(u"egg"), 0u);
    EXPECT_EQ(CountRecord(u"egg"), 1u);
    EXPECT_EQ(CountRecord(u"hen"), 1u);
}

TEST_F(ObjectTreeTest, AttachmentsWithEitherSlashAreCreatedOnce)
{
    Record(u"stall", [](GameObject& o) {
        // The two entries differ only in letter case and slash, so they name one record. After
        // normalising, the base list holds the single entry fixture\sign and one sign exists.
        o.AddVariable<STDvector<String>>("defaultattachmentlist",
                                         {String("Fixture/Sign"), String("fixture\\sign")});
        o.AddVariable<STDvector<WString>>("defaultbaseattachmentlist", {});
    });
    Record(u"sign", [](GameObject&) {});
    const GameObjectPtr stall = Find(Tree(u"stall"));
    ASSERT_TRUE(stall);
    EXPECT_EQ(CountRecord(u"sign"), 1u);
    EXPECT_EQ(stall->GetVariable<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST),
              STDvector<WString>{u"fixture\\sign"});
    // A repeated call succeeds without creating anything, so it can be run again on a stall that
    // already has its sign.
    EXPECT_TRUE(build.CreateDefaultAttachments(stall));
    EXPECT_EQ(CountRecord(u"sign"), 1u) << "everything listed is made already";
}

TEST_F(ObjectTreeTest, AnAttachmentCycleStops)
{
    Record(u"knot", [](GameObject& o) {
        o.AddVariable<STDvector<String>>("defaultattachmentlist", {String("fixture\\loop")});
    });
    Record(u"loop", [](GameObject& o) {
        o.AddVariable<STDvector<String>>("defaultattachmentlist", {String("fixture\\knot")});
    });
    ASSERT_NE(Tree(u"knot"), 0u);
    EXPECT_EQ(CountRecord(u"knot"), 1u);
    EXPECT_EQ(CountRecord(u"loop"), 1u);
}

TEST_F(ObjectTreeTest, AnAttachmentTheInventoryRefusesIsRemoved)
{
    Record(u"cart", [](GameObject& o) {
        o.AddVariable<bool>("inventory", true);
        o.AddVariable<STDvector<uint32_t>>("inventorylist", {});
        o.AddVariable<STDvector<String>>("defaultattachmentlist", {String("fixture\\wheel")});
    });
    Record(u"wheel", [](GameObject&) {});
    // The cart itself is still created. Only the wheel, which has nowhere to go once the inventory
    // refuses it, must not stay behind in the object manager.
    m_fakes.inventory.canAdd = false;
    ASSERT_NE(Tree(u"cart"), 0u);
    EXPECT_EQ(CountRecord(u"wheel"), 0u);
}

TEST_F(ObjectTreeTest, RemovalNeedsFreeGroundUnlessTheEditorIsOpen)
{
    Record(u"car", [](GameObject& o) { o.AddVariable<bool>("vehicle", true); });
    const GameObjectPtr crate = PlaceAt(u"crate", 400.0f, 400.0f);
    const GameObjectPtr car = PlaceAt(u"car", 800.0f, 800.0f);
    EXPECT_TRUE(build.CanRemove(*crate));
    // The car is refused on free ground because it is a vehicle, whereas the crate is refused only
    // after its cell is locked.
    EXPECT_FALSE(build.CanRemove(*car));
    Lock(crate->GetVariable<GameInt>(CELL));
    EXPECT_FALSE(build.CanRemove(*crate));
}

TEST_F(ObjectTreeTest, DeletingFocusedObjectsGivesOneUndoStepEach)
{
    const GameObjectPtr a = PlaceAt(u"crate", 400.0f, 400.0f);
    const GameObjectPtr b = PlaceAt(u"crate", 800.0f, 400.0f);
    const GameObjectPtr c = PlaceAt(u"crate", 1200.0f, 400.0f);
    m_fakes.focus.focused = {a->id, b->id, c->id};
    build.DeleteFocused();
    EXPECT_EQ(undo.GetUndoStack().size(), 3u);
    // Each deleted crate refunds 200, so three of them raise the deposit from 100000 to 100600.
    EXPECT_EQ(ledger.deposit, 100000 + 3 * 200);
}

TEST_F(ObjectTreeTest, TakeIntoHandOnAMissedPickKeepsTheItem)
{
    const GameObjectPtr crate = PlaceAt(u"crate", 400.0f, 400.0f);
    picks.hitsGround = false;
    EXPECT_FALSE(build.TakeIntoHand(crate->id));
    // Discarding after the failed take must find nothing in hand; otherwise it would act on the
    // crate.
    build.DiscardInHand(0);
    EXPECT_TRUE(Find(crate->id)) << "the item is not deleted";
    // The pick still misses here, so the following Place has no item to copy or charge for.
    build.TakeIntoHand(crate->id);
    build.Place(nullptr);
    EXPECT_EQ(ledger.deposit, 100000) << "nor copied and charged";
}

// A build menu that counts how often it lists its items again.
class CountingBuildMenu final : public BuildStampMenuLink
{
public:
    int refreshes = 0;
    bool SelectBuildItem(const WString&, const WString&) override { return false; }
    void RefreshItems() override { ++refreshes; }
};

TEST_F(ObjectTreeTest, APlacedInventoryItemLeavesTheHandAndTheMenusList)
{
    CountingBuildMenu menu;
    BUILDMODESERVICES().buildMenu = &menu;
    const GameObjectPtr crate = PlaceAt(u"crate", 400.0f, 400.0f);
    ASSERT_TRUE(build.TakeIntoHand(crate->id));
    // Any value other than -1 works here; it makes the reset of the highlight visible after
    // placing.
    focus.highlightedCell = 5;
    ASSERT_TRUE(build.Place(nullptr));
    EXPECT_EQ(build.GetCurrentObjectId(), 0u);
    EXPECT_TRUE(Find(crate->id)) << "the item itself is placed";
    EXPECT_EQ(focus.highlightedCell, -1);
    EXPECT_EQ(menu.refreshes, 1) << "the menu lists its items without the placed one";
}

TEST_F(ObjectTreeTest, AnItemPutBackFromHandLeavesNoPartDrawn)
{
    Record(u"tower",
           [](GameObject& o) { o.AddVariable<String>("defaultchild", String("fixture\\flag")); });
    Record(u"flag", [](GameObject&) {});
    const GameObjectPtr tower = Find(Tree(u"tower"));
    ASSERT_TRUE(tower);
    const uint32_t flag = tower->GetVariable<STDvector<uint32_t>>(CHILDIDLIST).at(0);
    ASSERT_TRUE(build.TakeIntoHand(tower->id));
    // The flag must be drawn while the tower is in hand, or the check after the discard would pass
    // without proving anything.
    ASSERT_TRUE(m_fakes.graphics.drawn.contains(flag));
    build.DiscardInHand(0);
    EXPECT_TRUE(Find(tower->id)) << "the item stays in the inventory";
    EXPECT_FALSE(m_fakes.graphics.drawn.contains(tower->id));
    EXPECT_FALSE(m_fakes.graphics.drawn.contains(flag)) << "nor is its child drawn";
}

} // namespace
