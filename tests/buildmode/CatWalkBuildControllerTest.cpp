/*
 * Tests the catwalk controller by dragging one span of deck pieces and ending the stroke with a
 * click. The constructor supplies the post, floor and rail records, CatWalkTo900 starts, drags and
 * validates a stroke, and the tests click and look at the first post. The fakes for the inventory,
 * the water and the fence tools decide what the click finds, so they are set after the stroke and
 * before the click.
 */
#include "FenceBuildFixture.h"

#include "buildmode/controllers/CCatWalkBuildController.h"

namespace {

class CatWalkBuildControllerTest : public FenceBuildFixture
{
protected:
    CatWalkBuildControllerTest()
    {
        Record(u"deck", &PathToolVariables);
        // Three upgrades with only two open flags.
        Record(u"deck_j", [](GameObject& o) {
            PieceVariables(o, NiPoint3(10.0f, 10.0f, 60.0f), kPostPrice);
            o.AddVariable<bool>("jamb", true);
            o.AddVariable<STDvector<String>>("upgradelist",
                                             {String("a"), String("b"), String("c")});
            o.AddVariable<STDvector<bool>>("upgradeopenlist", {true, true});
            // One provided item reopens one flag. The fee of 5 gives way to the default of 12 when
            // the post is equipped.
            o.AddVariable<STDvector<String>>("provideitemlist", {String("tea")});
            o.AddVariable<int32_t>("fee", 5);
            o.AddVariable<int32_t>("defaultfee", 12);
            o.AddVariable<WString>("defaultfence", WString(u"rail"));
        });
        Record(u"deck_f", [](GameObject& o) {
            PieceVariables(o, NiPoint3(100.0f, 20.0f, 10.0f), kWallPrice);
            o.AddVariable<bool>("catwalk", true);
        });
        Record(u"rail", [](GameObject& o) {
            PieceVariables(o, NiPoint3(50.0f, 5.0f, 10.0f), 0);
            o.AddVariable<bool>("fence", true);
        });
    }

    // A catwalk stroke from (300, 400) at the height 30 to (900, 400).
    GameObjectPtr CatWalkTo900()
    {
        const GameObjectPtr object = BuildObject(300.0f, 400.0f, "catwalktool", u"deck");
        // The stroke takes its height from the build object, so this is set before StartStroke;
        // the cursor itself is given only x and y.
        object->GetVariable<NiPoint3>(TRANSLATION).z = 30.0f;
        CursorAt(300.0f, 400.0f);
        EXPECT_TRUE(catwalk.StartStroke(object));
        CursorAt(900.0f, 400.0f);
        EXPECT_TRUE(catwalk.MoveStroke(object));
        EXPECT_TRUE(catwalk.IsValid());
        return object;
    }

    CCatWalkBuildController catwalk;
};

TEST_F(CatWalkBuildControllerTest, OneSpanAtTheStartHeightEndsTheStrokeAndEquipsItsFirstPost)
{
    const GameObjectPtr object = CatWalkTo900();
    // The ids are copied, since the click empties the controller's list.
    const std::vector<uint32_t> posts = catwalk.GetJambIds();
    ASSERT_EQ(posts.size(), 2u);
    for (const uint32_t id : posts)
    {
        EXPECT_FLOAT_EQ(TranslationOf(id).z, 30.0f);
    }
    const GameObjectPtr piece = PlaceAt(u"rail", 0.0f, 0.0f);
    // The fake hands out this piece as the default fence, which lets the test follow where the
    // controller puts it.
    fenceTools.madePiece = piece->id;
    m_fakes.water.depth = 4.0f;

    ASSERT_TRUE(catwalk.ClickStroke(object));
    EXPECT_FALSE(catwalk.IsActive());
    EXPECT_TRUE(catwalk.GetJambIds().empty());
    const GameObjectPtr first = Find(posts[0]);
    ASSERT_TRUE(first);
    // The open flags are cleared for the upgrades they have, the first reopened for the
    // provided item; the list keeps its length.
    EXPECT_EQ(first->GetVariable<STDvector<bool>>(UPGRADEOPENLIST), (STDvector<bool>{true, false}));
    EXPECT_EQ(first->GetVariable<int32_t>(FEE), 12);
    // The default fence goes to the first jamb of the catwalk, at ground and water height.
    ASSERT_EQ(fenceTools.defaultFences.size(), 1u);
    EXPECT_EQ(fenceTools.defaultFences[0].first, WString(u"rail"));
    EXPECT_EQ(fenceTools.defaultFences[0].second, posts[0]);
    // The rail lies at the water's 4, not at the deck's 30.
    EXPECT_FLOAT_EQ(piece->GetVariable<NiPoint3>(TRANSLATION).z, 4.0f);
    EXPECT_FLOAT_EQ(piece->GetVariable<NiPoint3>(FRONTTRANSLATION).z, 4.0f);
    EXPECT_EQ(pieMenu.addRailFrom, (std::vector<uint32_t>{piece->id}));
}

// Items already in the post's inventory keep it from being equipped again: the flags stay {true,
// true} and the fee stays 5, but the default fence is still requested once.
TEST_F(CatWalkBuildControllerTest, APostThatHasAnInventoryKeepsItsFlagsAndFee)
{
    const GameObjectPtr object = CatWalkTo900();
    const uint32_t firstPost = catwalk.GetJambIds().front();
    m_fakes.inventory.items[firstPost] = {77u};

    ASSERT_TRUE(catwalk.ClickStroke(object));
    const GameObjectPtr first = Find(firstPost);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetVariable<STDvector<bool>>(UPGRADEOPENLIST), (STDvector<bool>{true, true}));
    EXPECT_EQ(first->GetVariable<int32_t>(FEE), 5);
    EXPECT_EQ(fenceTools.defaultFences.size(), 1u);
}

} // namespace
