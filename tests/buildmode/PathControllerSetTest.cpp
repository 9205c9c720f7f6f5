/*
 * Tests the set that picks a path controller by the build object's tool name and forwards the
 * stroke calls to it. Select stores the object and the active index together; Start, Move and
 * Click then go to that controller until Cancel ends the stroke and makes the set idle again.
 */
#include "PathBuildFixture.h"

#include "buildmode/controllers/CPathBuildController.h"
#include "buildmode/controllers/CPathControllerSet.h"
#include "buildmode/controllers/CRailBuildController.h"
#include "buildmode/controllers/CWayBuildController.h"

namespace {

using PathControllerSetTest = PathBuildFixture;

TEST_F(PathControllerSetTest, SelectRoutesToolsWithAControllerAndIgnoresOthers)
{
    CPathControllerSet set;
    EXPECT_EQ(set.GetActiveIndex(), CPathControllerSet::kIdle);
    // The cast yields null for another controller type, so this checks the concrete class behind
    // the base pointer.
    EXPECT_NE(dynamic_cast<CWayBuildController*>(set.GetController(CPathControllerSet::kWayTool)),
              nullptr);
    EXPECT_FLOAT_EQ(set.GetController(CPathControllerSet::kWayTool)->GetMaxLength(), 3500.0f);

    struct Case
    {
        const char* tool;
        int32_t index;
        // The longest straight segment of the tool's controller.
        float maxLength;
    };
    // Tool names are matched exactly, so the upper-case name selects nothing. One set is used for
    // all cases, and the check after the loop relies on the bridge way tool being last.
    const Case cases[] = {
        {"terraformtool", CPathControllerSet::kIdle, 0.0f},
        {"WAYTOOL", CPathControllerSet::kIdle, 0.0f},
        {"waytool", CPathControllerSet::kWayTool, 3500.0f},
        {"fencetool", CPathControllerSet::kFenceTool, 7000.0f},
        {"bridgetool", CPathControllerSet::kBridgeTool, 7000.0f},
        {"catwalktool", CPathControllerSet::kCatWalkTool, 7000.0f},
        {"railtool", CPathControllerSet::kRailTool, 7000.0f},
        {"bridgewaytool", CPathControllerSet::kBridgeWayTool, 7000.0f},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr object = BuildObject(300.0f, 400.0f, c.tool);
        set.Select(object);
        EXPECT_EQ(set.GetActiveIndex(), c.index) << c.tool;
        // Both sides are booleans: the set must hold the object exactly when its tool has a
        // controller.
        EXPECT_EQ(set.GetBuildObject() == object, c.index != CPathControllerSet::kIdle) << c.tool;
        if (c.index != CPathControllerSet::kIdle)
        {
            EXPECT_FLOAT_EQ(set.GetActiveController()->GetMaxLength(), c.maxLength) << c.tool;
        }
    }
    // An object without a tool changes nothing.
    set.Select(Create(u"crate", u"fixture"));
    EXPECT_EQ(set.GetActiveIndex(), CPathControllerSet::kBridgeWayTool);
    // Rails and bridge ways keep separate strokes.
    CPathBuildController* rail = set.GetController(CPathControllerSet::kRailTool);
    CPathBuildController* bridgeWay = set.GetController(CPathControllerSet::kBridgeWayTool);
    EXPECT_NE(dynamic_cast<CRailBuildController*>(rail), nullptr);
    EXPECT_NE(dynamic_cast<CRailBuildController*>(bridgeWay), nullptr);
    EXPECT_NE(rail, bridgeWay);
}

TEST_F(PathControllerSetTest, IdleSetAnswersFalseAndCancelEndsTheRunningStroke)
{
    CPathControllerSet set;
    EXPECT_FALSE(set.Start());
    EXPECT_FALSE(set.Move());
    EXPECT_FALSE(set.Click());
    // Cancelling an idle set is allowed and leaves it idle.
    set.Cancel();
    EXPECT_EQ(set.GetActiveIndex(), CPathControllerSet::kIdle);

    const GameObjectPtr object = BuildObject(300.0f, 400.0f);
    set.Select(object);
    ASSERT_TRUE(set.Start());
    // Fetched before Cancel, because afterwards the set has no active controller through which to
    // check that the stroke ended.
    CPathBuildController* way = set.GetActiveController();
    ASSERT_TRUE(way->IsActive());
    // The target is 600 units from the start, well within the way tool's 3500, so the move is
    // valid.
    CursorAt(900.0f, 400.0f);
    EXPECT_TRUE(set.Move());
    EXPECT_TRUE(way->IsValid());

    set.Cancel();
    EXPECT_FALSE(way->IsActive());
    EXPECT_EQ(set.GetActiveIndex(), CPathControllerSet::kIdle);
    EXPECT_FALSE(set.GetBuildObject());
    EXPECT_FALSE(set.Move());
}

} // namespace
