#include "FenceBuildFixture.h"

#include "ai/terrain/TerrainImpl.h"
#include "buildmode/controllers/CBridgeBuildController.h"

namespace {

class BridgeBuildControllerTest : public FenceBuildFixture
{
protected:
    BridgeBuildControllerTest()
    {
        // A span 200 long (half extent 100): the walk samples the ground every 10 units.
        Record(u"span", [](GameObject& o) {
            PathToolVariables(o);
            *o.FindVariableQuiet<NiPoint3>(HashKeyCache::LookupOrAdd("size")) =
                NiPoint3(200.0f, 40.0f, 20.0f);
            o.AddVariable<float>("deepness", 5.0f);
        });
        Record(u"span_j", [](GameObject& o) {
            PieceVariables(o, NiPoint3(10.0f, 10.0f, 60.0f), kPostPrice);
            o.AddVariable<bool>("jamb", true);
        });
        Record(u"span_f", [](GameObject& o) {
            PieceVariables(o, NiPoint3(100.0f, 20.0f, 10.0f), kWallPrice);
            o.AddVariable<bool>("bridgeway", true);
        });
        start = PlaceAt(u"span_j", 300.0f, 400.0f);
        SNAPSYSTEM().firstTarget = start->id;
    }

    float StartHeight() const { return start->GetVariable<NiPoint3>(TRANSLATION).z; }

    GameObjectPtr start;
    CBridgeBuildController bridge;
};

TEST_F(BridgeBuildControllerTest, SpanIsLevelAtTheHighestGroundAndLiftsItsStartUntilCancelled)
{
    SetHeight(Cell(3, 2), 80.0f);
    const float peak = TERRAIN().GetHeight(600.0f, 400.0f, false);
    ASSERT_GT(peak, 1.0f);
    const GameObjectPtr object = StrokeTo(bridge, 1100.0f, 400.0f, "bridgetool", u"span");
    ASSERT_TRUE(bridge.IsValid());
    const std::vector<uint32_t>& posts = bridge.GetJambIds();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_NEAR(TranslationOf(posts[0]).z, peak, 0.01f);
    EXPECT_NEAR(TranslationOf(posts[1]).z, peak, 0.01f);
    EXPECT_NEAR(TranslationOf(posts[1]).x, 1100.0f, 1.0f);
    // The start post rises to the bridge, less its depth.
    EXPECT_NEAR(StartHeight(), peak - 5.0f, 0.01f);
    EXPECT_TRUE(bridge.IsStartHeightSaved());

    bridge.EndStroke();
    EXPECT_FLOAT_EQ(StartHeight(), 0.0f);
    EXPECT_FALSE(bridge.IsStartHeightSaved());

    // A start post that stands above the bridge is never lowered to it.
    start->GetVariable<NiPoint3>(TRANSLATION).z = 200.0f;
    SNAPSYSTEM().firstTarget = start->id;
    StrokeTo(bridge, 1100.0f, 400.0f, "bridgetool", u"span");
    EXPECT_FLOAT_EQ(StartHeight(), 200.0f);
}

TEST_F(BridgeBuildControllerTest, CommitKeepsTheLiftedStartAndFlattensTheGroundUnderItsPosts)
{
    // A ridge next to where the far post will stand.
    SetHeight(Cell(5, 2), 80.0f);
    const float ridge = TERRAIN().GetVertexHeight(Cell(5, 2));
    const GameObjectPtr object = StrokeTo(bridge, 1100.0f, 400.0f, "bridgetool", u"span");
    ASSERT_TRUE(bridge.IsValid());
    const float lifted = StartHeight();
    ASSERT_GT(lifted, 1.0f);

    ASSERT_TRUE(bridge.ClickStroke(object));
    EXPECT_FALSE(bridge.IsStartHeightSaved());
    EXPECT_FLOAT_EQ(StartHeight(), lifted);
    EXPECT_EQ(ledger.deposit, 100000 - kPostPrice - kWallPrice);
    // The ground under the far post was levelled to the height where it stands.
    EXPECT_LT(TERRAIN().GetVertexHeight(Cell(5, 2)), ridge);
    EXPECT_NEAR(TERRAIN().GetVertexHeight(Cell(5, 2)), TERRAIN().GetVertexHeight(Cell(6, 2)),
                0.01f);

    // Cancelling after the commit leaves the start where the bridge put it.
    bridge.EndStroke();
    EXPECT_FLOAT_EQ(StartHeight(), lifted);
}

TEST_F(BridgeBuildControllerTest, RefusesSpansWithoutAStepAndSpansRunningBackOverTheirFence)
{
    // No step: no posts, and the refusal is logged instead of a walk that never ends.
    const GameObjectPtr flat = BuildObject(300.0f, 400.0f, "bridgetool", u"span");
    flat->GetVariable<NiPoint3>(DIMENSION).x = 0.0f;
    CursorAt(300.0f, 400.0f);
    ASSERT_TRUE(bridge.StartStroke(flat));
    CursorAt(1100.0f, 400.0f);
    bridge.MoveStroke(flat);
    EXPECT_TRUE(bridge.GetJambIds().empty());
    EXPECT_TRUE(HasDebug("bridge span has no positive step length"));
    bridge.EndStroke();

    // A fence ahead of the start post, linked to it: the bridge would run back over it.
    const GameObjectPtr fence = PlaceAt(u"paling_f", 500.0f, 400.0f);
    LinkObjects(fence, start);
    const GameObjectPtr object = StrokeTo(bridge, 1100.0f, 400.0f, "bridgetool", u"span");
    EXPECT_FALSE(bridge.IsValid());
    EXPECT_FALSE(bridge.ClickStroke(object));
    EXPECT_EQ(ledger.deposit, 100000);
}

} // namespace
