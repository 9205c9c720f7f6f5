/*
 * Tests the stroke handling that path controllers inherit: starting, following the cursor,
 * clicking and ending. A recording subclass replaces the four overridable steps with counters and
 * preset answers, so what is checked is when the base class calls them and how it reacts. Input
 * comes from the faked ground pick, and results are read from the build object's target, path and
 * rotation, the highlight textures and the snap targets. A stroke has to be started before moves
 * or clicks have an effect.
 */
#include "PathBuildFixture.h"

#include "buildmode/controllers/CPathBuildController.h"
#include "objects/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// A controller whose own operations only record that they ran.
class RecordingPathController : public CPathBuildController
{
public:
    // These two answers are set by a test to send the base class down its success or failure
    // branch.
    bool beginResult = true;
    bool commitResult = true;
    int32_t layouts = 0;
    int32_t commits = 0;
    int32_t cancels = 0;

    bool BeginStroke(const GameObjectPtr&) override { return beginResult; }
    bool LayoutPreview(const GameObjectPtr&) override
    {
        ++layouts;
        return true;
    }
    bool CommitPreview(const GameObjectPtr&) override
    {
        ++commits;
        return commitResult;
    }
    bool CancelStroke() override
    {
        ++cancels;
        return true;
    }
    using CPathBuildController::LimitTurn;
    using CPathBuildController::SetStartPosition;
};

class PathBuildControllerTest : public PathBuildFixture
{
protected:
    RecordingPathController controller;
};

TEST_F(PathBuildControllerTest, StrokeStartsOnceAndRunsOnlyWhileActive)
{
    const GameObjectPtr object = BuildObject(300.0f, 400.0f);
    // Before StartStroke, each of these calls answers false and leaves the object alone.
    EXPECT_FALSE(controller.MoveStroke(object));
    EXPECT_FALSE(controller.ClickStroke(object));
    EXPECT_FALSE(controller.RefreshHighlight(object));

    // A failing BeginStroke still answers true but leaves the controller idle.
    controller.beginResult = false;
    EXPECT_TRUE(controller.StartStroke(object));
    EXPECT_FALSE(controller.IsActive());
    // The start position is taken from the object even when BeginStroke fails.
    EXPECT_EQ(controller.GetStartPosition(), object->GetVariable<cPosition>(POSITION));

    controller.beginResult = true;
    EXPECT_TRUE(controller.StartStroke(object));
    EXPECT_TRUE(controller.IsActive());
    // A second start during a running stroke is refused.
    EXPECT_FALSE(controller.StartStroke(object));

    controller.EndStroke();
    EXPECT_FALSE(controller.IsActive());
    EXPECT_EQ(controller.cancels, 1);
    // Ending an idle controller must not reach CancelStroke again, so the count stays at 1.
    controller.EndStroke();
    EXPECT_EQ(controller.cancels, 1);
}

TEST_F(PathBuildControllerTest, CursorTargetFacesTheBuildObjectAndLaysOutAlongThePath)
{
    struct Case
    {
        const char* name;
        float x, y;
        // Expected z rotation of the build object towards the target. Angles grow from +x towards
        // -y, which is why +y gives three halves of pi and not half of pi.
        float heading;
    };
    const Case cases[] = {
        {"east", 900.0f, 400.0f, 0.0f},
        {"north", 300.0f, 1000.0f, 3.0f * HalfPi},
        {"west", 100.0f, 400.0f, Pi},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr object = BuildObject(300.0f, 400.0f);
        RecordingPathController stroke;
        ASSERT_TRUE(stroke.StartStroke(object)) << c.name;
        // The offsets show that the target is rounded to whole units: y 399.6 has to become 400,
        // where cutting off the fraction would give 399.
        CursorAt(c.x + 0.3f, c.y - 0.4f);
        // Drops the textures set so far, leaving just the two that this move sets.
        focus.textures.clear();
        EXPECT_TRUE(stroke.MoveStroke(object)) << c.name;
        EXPECT_TRUE(stroke.IsValid()) << c.name;
        EXPECT_TRUE(stroke.HasPath()) << c.name;
        EXPECT_EQ(stroke.layouts, 1) << c.name;
        EXPECT_EQ(TargetOf(object).x, int32_t(c.x)) << c.name;
        EXPECT_EQ(TargetOf(object).y, int32_t(c.y)) << c.name;
        EXPECT_EQ(PathEnd(object).x, int32_t(c.x)) << c.name;
        EXPECT_FLOAT_EQ(object->GetVariable<float>(TARGETDIR), -1.0f) << c.name;
        EXPECT_NEAR(object->GetVariable<NiPoint3>(ROTATION).z, c.heading, 1e-5f) << c.name;
        EXPECT_EQ(focus.textures, (std::vector<std::u16string>{u"mfree", u"mfree"})) << c.name;
        stroke.EndStroke();
        // The next case builds its object on the same spot, so this one has to go first.
        GAMEOBJECTMANAGER().RemoveObject(object->id);
    }
}

// The search is bounded around the build object, wherever an earlier query left the centre of
// the query region.
TEST_F(PathBuildControllerTest, APathIsSearchedAroundTheBuildObjectNotALeftOverCentre)
{
    const GameObjectPtr elsewhere = BuildObject(1300.0f, 1300.0f);
    // Leaves a stale centre about 1345 units from the build object, far more than the maximum
    // length of 300 set below. A search bounded around it would not reach the target, which is
    // only 200 units from the start.
    COLLISIONSYSTEM().SetQueryCentre(elsewhere->GetVariable<cPosition>(POSITION));
    const GameObjectPtr object = BuildObject(300.0f, 400.0f);
    RecordingPathController stroke;
    stroke.SetMaxLength(300.0f);
    ASSERT_TRUE(stroke.StartStroke(object));
    CursorAt(500.0f, 400.0f);
    EXPECT_TRUE(stroke.MoveStroke(object));
    EXPECT_TRUE(stroke.HasPath());
    EXPECT_EQ(PathEnd(object).x, 500);
    EXPECT_EQ(COLLISIONSYSTEM().GetQueryCentre(), elsewhere->GetVariable<cPosition>(POSITION))
        << "the centre is left as it was found";
    stroke.EndStroke();
}

TEST_F(PathBuildControllerTest, TargetsBeyondTheMaximumLengthArePulledBackOntoTheLine)
{
    EXPECT_FLOAT_EQ(controller.GetMaxLength(), 7000.0f);
    const GameObjectPtr object = BuildObject(300.0f, 400.0f);
    const GameObjectPtr snapped = Create(u"crate", u"fixture");
    controller.SetMaxLength(300.0f);
    ASSERT_TRUE(controller.StartStroke(object));
    // A direction and an end snap are set beforehand, so the checks below show that moving to a
    // plain ground target clears both.
    object->GetVariable<float>(TARGETDIR) = 1.0f;
    SNAPSYSTEM().secondTarget = snapped->id;
    // The cursor is (700, 700) from the start, about 990 units. Scaled to 300 that is about 212 on
    // each axis, so the target is (512, 612).
    CursorAt(1000.0f, 1100.0f);

    EXPECT_TRUE(controller.MoveStroke(object));
    // 300 along (700, 700) from the start.
    EXPECT_EQ(TargetOf(object).x, 512);
    EXPECT_EQ(TargetOf(object).y, 612);
    EXPECT_EQ(PathEnd(object), TargetOf(object));
    EXPECT_FLOAT_EQ(object->GetVariable<float>(TARGETDIR), -1.0f);
    EXPECT_EQ(SNAPSYSTEM().secondTarget, 0u);
}

TEST_F(PathBuildControllerTest, UnplaceableTargetsShowLockedAndClicksCommitNothing)
{
    const GameObjectPtr object = BuildObject(300.0f, 300.0f);
    // The block spans 500 to 1900 on both axes, so a search near its centre finds no free place,
    // while the build object at (300, 300) stays outside it.
    Block(1200.0f, 1200.0f);
    ASSERT_TRUE(controller.StartStroke(object));

    struct Case
    {
        const char* name;
        bool hits;
        float x, y;
    };
    const Case cases[] = {
        {"pick misses the ground", false, 500.0f, 500.0f},
        {"cursor off the park", true, 1700.0f, 300.0f},
        {"no free place near the target", true, 1200.0f, 1200.0f},
    };
    for (const Case& c : cases)
    {
        picks.hitsGround = c.hits;
        CursorAt(c.x, c.y);
        focus.textures.clear();
        EXPECT_TRUE(controller.MoveStroke(object)) << c.name;
        EXPECT_EQ(focus.textures.back(), u"mlocked") << c.name;
        // A refused click keeps the stroke active, so the cursor can be moved to a better place
        // and clicked again.
        EXPECT_FALSE(controller.ClickStroke(object)) << c.name;
        EXPECT_TRUE(controller.IsActive()) << c.name;
    }
    EXPECT_EQ(controller.commits, 0);
    EXPECT_EQ(controller.layouts, 0);

    // Snapped to an object at the end, the preview is laid out all the same.
    SNAPSYSTEM().secondTarget = Create(u"crate", u"fixture")->id;
    // The cursor still lies in the middle of the block from the last case; the end snap alone
    // turns the result from locked to free.
    EXPECT_TRUE(controller.MoveStroke(object));
    EXPECT_EQ(focus.textures.back(), u"mfree");
    EXPECT_EQ(controller.layouts, 1);
}

TEST_F(PathBuildControllerTest, ClickMovesTheStartOnlyWhenTheCommitSucceeds)
{
    for (const bool commits : {true, false})
    {
        const GameObjectPtr object = BuildObject(300.0f, 400.0f);
        RecordingPathController stroke;
        stroke.commitResult = commits;
        ASSERT_TRUE(stroke.StartStroke(object));
        // Copied before the click, because a successful commit moves the start to the clicked end.
        const cPosition start = stroke.GetStartPosition();
        CursorAt(900.0f, 400.0f);
        ASSERT_TRUE(stroke.MoveStroke(object));

        EXPECT_EQ(stroke.ClickStroke(object), commits);
        EXPECT_EQ(stroke.commits, 1);
        // The path is dropped after either outcome, so the next segment needs a new move first.
        EXPECT_FALSE(stroke.HasPath());
        EXPECT_TRUE(stroke.IsActive());
        EXPECT_EQ(stroke.GetStartPosition().x, commits ? 900 : start.x) << commits;
        stroke.EndStroke();
        GAMEOBJECTMANAGER().RemoveObject(object->id);
    }
}

TEST_F(PathBuildControllerTest, SmoothedStrokesPullTargetsInsideTheTurningCircleOntoIt)
{
    const GameObjectPtr object = BuildObject(800.0f, 800.0f);
    object->AddVariable<bool>("smoothpath", true);
    object->AddVariable<float>("maxlength", 400.0f);
    object->AddVariable<float>("maxzangle", 30.0f);
    object->AddVariable<float>("maxzangle2", 20.0f);
    // LimitTurn is called here without StartStroke, so the start has to be set by hand.
    controller.SetStartPosition(object->GetVariable<cPosition>(POSITION));
    const cPosition target = COLLISIONSYSTEM().PositionForPoint(900, 600);

    // The same radius whichever variable holds which angle.
    const float a1 = (20.0f - 0.01f) * DegToRad;
    const float a2 = (30.0f - 0.01f) * DegToRad;
    // The larger angle gives the smaller circle: 400 / atan(29.99 degrees in radians) is about
    // 830, against about 1192 for 19.99 degrees. With the factor 1.1 the radius is about 912.
    const float radius = std::min(400.0f / std::atan(a1), 400.0f / std::atan(a2)) * 1.1f;
    // Heading 0 faces +x; the target lies to its right, towards -y.
    const NiPoint3 centre(800.0f, 800.0f - radius, 0.0f);
    // The target is about 720 units from the centre, inside the circle, so it is moved out to the
    // rim. The tolerance of 1.5 below allows for whole-unit coordinates.
    const cPosition moved = controller.LimitTurn(*object, target);
    const float dx = float(moved.x) - centre.x;
    const float dy = float(moved.y) - centre.y;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), radius, 1.5f);
    EXPECT_GT(moved.x, 800);

    // With the angles swapped, the smaller of the two radii is the same, so the result must not
    // change.
    object->GetVariable<float>(MAXZANGLE) = 20.0f;
    object->GetVariable<float>(MAXZANGLE2) = 30.0f;
    EXPECT_EQ(controller.LimitTurn(*object, target), moved);

    // Without a start snap target the stroke only turns the object towards the target.
    ASSERT_TRUE(controller.StartStroke(object));
    CursorAt(900.0f, 600.0f);
    EXPECT_TRUE(controller.MoveStroke(object));
    EXPECT_EQ(TargetOf(object), target);
}

} // namespace
