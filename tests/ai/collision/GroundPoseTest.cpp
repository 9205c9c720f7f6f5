/*
 * Checks how objects are posed on terrain and water, and how paths are turned into lines that lie
 * on the ground. Each test first shapes the terrain column by column, so that height depends on x
 * alone and expected values can be worked out by hand, then sets the faked water and gives a body
 * the variables its case needs. The pose tests compare height, pitch and roll; the standing test
 * builds on the same swim rule. The line tests pass a path or a list of points to the drape and
 * fit calls and compare the result point by point.
 */
#include "CollisionFixture.h"
#include "ai/codes/AnimCodes.h"
#include "engine/main/math/NiMath.h"
#include "objects/Keywords.h"
#include "platform/pathfinding/search/Path.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {
// A path is given back through its own destroy(), so the default deleter of unique_ptr would be
// the wrong one.
struct GroundPosePathDeleter
{
    void operator()(iPath* path) const { path->destroy(); }
};
using GroundPosePathPtr = std::unique_ptr<iPath, GroundPosePathDeleter>;

GroundPosePathPtr MakePath(std::vector<cPosition> positions)
{
    return GroundPosePathPtr(new pathfinding::Path(std::move(positions)));
}

// The parentheses of this call also keep the commas of a braced list together inside the test
// macros; the preprocessor would split a bare braced list into several arguments.
std::vector<NiPoint3> Line(std::initializer_list<NiPoint3> points)
{
    return std::vector<NiPoint3>(points);
}

std::string Describe(const std::vector<NiPoint3>& points)
{
    std::string text;
    for (const NiPoint3& p : points)
    {
        text += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                std::to_string(p.z) + ") ";
    }
    return text;
}

// Same count and order; x and y exactly (the steps add whole units), heights within
// the rounding of the stored heights.
::testing::AssertionResult SameLine(const std::vector<NiPoint3>& actual,
                                    const std::vector<NiPoint3>& expected)
{
    // The count is compared first and the loop stops at the first difference, so expected is not
    // indexed past its end.
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i)
    {
        same = actual[i].x == expected[i].x && actual[i].y == expected[i].y &&
               std::fabs(actual[i].z - expected[i].z) < 1e-3f;
    }
    if (same)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got " << Describe(actual) << "\nwanted " << Describe(expected);
}
} // namespace

// The collision test terrain (9 x 9 vertices, 200 units a cell, heights given per column)
// with the water service faked.
class GroundPoseTest : public CollisionFixture
{
protected:
    // Every vertex of column c gets height(c).
    static void ShapeColumns(const std::function<float(int32_t)>& height)
    {
        for (int32_t row = 0; row < kSide; ++row)
        {
            for (int32_t column = 0; column < kSide; ++column)
            {
                SetHeight(Cell(column, row), height(column));
            }
        }
        // Heights are written for all vertices before a single update of the whole grid, so the
        // update works on the finished shape.
        TERRAIN().UpdateCells(AllCells());
    }
    // The slope of 10 units a cell along x: height = x / 20.
    static void Slope()
    {
        ShapeColumns([](int32_t c) { return 10.0f * float(c); });
    }

    // The body starts at (700, 700), halfway between the vertices at 600 and 800, with heading 0.
    // The calls ending in At take place and heading as arguments; the others read the translation
    // and rotation set here.
    static GameObjectPtr MakeBody(const NiPoint3& standSpace)
    {
        GameObjectPtr object = NewGameObject(u"plain", u"actor");
        object->AddVariable<NiPoint3>("standspace", standSpace);
        object->AddVariable<NiPoint3>("translation", NiPoint3(700.0f, 700.0f, 0.0f));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        return object;
    }

    FakeParkServices services;
};

TEST_F(GroundPoseTest, PoseOnASlopeFollowsTheHeading)
{
    Slope();
    // Square footprints have their corners exactly at the half sizes.
    GameObjectPtr body = MakeBody(NiPoint3(100.0f, 100.0f, 0.0f));
    // The terrain's tilt uses the engine's quick arc tangent.
    const float slope = NiQuickAtan2(5.0f, 100.0f);
    struct Case
    {
        const char* name;
        float heading, pitch, roll;
    };
    // Heading 0 looks along x. The front corners stand at x = 750, height 37.5, and the rear ones
    // at 650, height 32.5, which is a rise of 5 over 100 and a mean of 35. After a quarter turn
    // the same rise lies across the body and shows up as roll, with negative sign.
    const Case cases[] = {
        {"facing up the slope", 0.0f, slope, 0.0f},
        {"facing across it", std::numbers::pi_v<float> / 2.0f, 0.0f, -slope},
    };
    for (const Case& c : cases)
    {
        // 9 is no possible result, so an output that the call leaves unwritten fails the
        // comparison.
        float pitch = 9.0f;
        float roll = 9.0f;
        EXPECT_NEAR(
            System().GetGroundPoseAt(body, NiPoint3(700.0f, 700.0f, 0.0f), c.heading, pitch, roll),
            35.0f, 1e-3f)
            << c.name;
        EXPECT_NEAR(pitch, c.pitch, 1e-3f) << c.name;
        EXPECT_NEAR(roll, c.roll, 1e-3f) << c.name;
    }
    // At the object's own place and heading.
    body->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(300.0f, 500.0f, 0.0f);
    float pitch = 0.0f;
    float roll = 0.0f;
    // This version takes the place from the translation: 300 / 20 = 15. The slope is the same
    // everywhere, and so is the pitch.
    EXPECT_NEAR(System().GetGroundPose(body, pitch, roll), 15.0f, 1e-3f);
    EXPECT_NEAR(pitch, slope, 1e-3f);
}

TEST_F(GroundPoseTest, RootedObjectStandsLevelOnItsLowestCorner)
{
    Slope();
    GameObjectPtr body = MakeBody(NiPoint3(100.0f, 100.0f, 0.0f));
    body->AddVariable<bool>("enrooted", true);
    float pitch = 9.0f;
    float roll = 9.0f;
    // A rooted object is not tilted to the slope. Its rear corners at x = 650 are the lowest, and
    // 650 / 20 = 32.5 becomes its height.
    EXPECT_NEAR(System().GetGroundPoseAt(body, NiPoint3(700.0f, 700.0f, 0.0f), 0.0f, pitch, roll),
                32.5f, 1e-3f);
    EXPECT_EQ(pitch, 0.0f);
    EXPECT_EQ(roll, 0.0f);
}

TEST_F(GroundPoseTest, SmallFootprintIsWidenedForStandingOnly)
{
    // A ridge along x = 600: the footprint's rear corners cross it only when the
    // footprint is one unit wide.
    ShapeColumns([](int32_t c) { return 10.0f * std::fabs(float(c) - 3.0f); });
    // Water far below the ground keeps the swim pose on the terrain, so the two poses differ by
    // their footprints alone.
    services.water.level = -1000.0f;
    GameObjectPtr body = MakeBody(NiPoint3(0.5f, 0.5f, 1.0f));
    body->AddVariable<float>("swimdepth", 5.0f);
    const NiPoint3 point(600.25f, 700.0f, 0.0f);
    float pitch = 0.0f;
    float roll = 0.0f;
    System().GetGroundPoseAt(body, point, 0.0f, pitch, roll);
    // Standing uses a footprint of 1 unit. The corners lie at x = 600.75 and 599.75, where the
    // height |x - 600| / 20 is 0.0375 and 0.0125: a rise of 0.025 over a length of 1.
    EXPECT_NEAR(pitch, NiQuickAtan2(0.025f, 1.0f), 1e-4f);
    System().GetSwimPoseAt(body, point, 0.0f, pitch, roll);
    // Swimming keeps the 0.5 units. The corners lie at 600.5 and 600.0 with heights 0.025 and 0:
    // the same rise over half the length, and so about twice the pitch.
    EXPECT_NEAR(pitch, NiQuickAtan2(0.025f, 0.5f), 1e-4f);
}

TEST_F(GroundPoseTest, MorphScaleScalesFootprintAndSwimDepth)
{
    ShapeColumns([](int32_t c) { return 10.0f * std::fabs(float(c) - 3.0f); });
    GameObjectPtr body = MakeBody(NiPoint3(0.5f, 0.5f, 1.0f));
    body->AddVariable<float>("morphscale", 2.0f);
    float pitch = 0.0f;
    float roll = 0.0f;
    // One unit wide after scaling: the same as the widened footprint above.
    System().GetGroundPoseAt(body, NiPoint3(600.25f, 700.0f, 0.0f), 0.0f, pitch, roll);
    EXPECT_NEAR(pitch, NiQuickAtan2(0.025f, 1.0f), 1e-4f);

    ShapeColumns([](int32_t) { return -100.0f; });
    services.water.level = 0.0f;
    // The scale of 2 applies to the depth too: 20 * 2 = 40 below a level of 0 gives -40, well
    // above the ground at -100.
    body->AddVariable<float>("swimdepth", 20.0f);
    EXPECT_NEAR(System().GetSwimPoseAt(body, NiPoint3(700.0f, 700.0f, 0.0f), 0.0f, pitch, roll),
                -40.0f, 1e-3f);
}

TEST_F(GroundPoseTest, SwimmersFloatAtTheirDepthBelowTheWater)
{
    struct Case
    {
        const char* name;
        float ground;
        bool waterService;
        float level;
        float height;
        bool swimming;
    };
    // The body floats at level - swim depth, here 10 - 20 = -10, as long as the ground lies deeper
    // than that. Ground at -15 leaves it floating at -10, while ground at -5 carries it. Without
    // the service the level of 10 is not seen and 0 is used, which gives 0 - 20 = -20.
    const Case cases[] = {
        {"deep water", -100.0f, true, 10.0f, -10.0f, true},
        {"just deeper than the swim depth", -15.0f, true, 10.0f, -10.0f, true},
        {"ground above the float line", -5.0f, true, 10.0f, -5.0f, false},
        {"no water service: level 0", -100.0f, false, 10.0f, -20.0f, true},
    };
    for (const Case& c : cases)
    {
        ShapeColumns([&c](int32_t) { return c.ground; });
        services.water.level = c.level;
        // The fake is installed again for each case that wants it, so the order of the cases does
        // not matter.
        PARKSERVICES().water = c.waterService ? &services.water : nullptr;
        GameObjectPtr body = MakeBody(NiPoint3(40.0f, 20.0f, 10.0f));
        body->AddVariable<float>("swimdepth", 20.0f);
        float pitch = 9.0f;
        float roll = 9.0f;
        EXPECT_NEAR(System().GetSwimPose(body, pitch, roll), c.height, 1e-3f) << c.name;
        EXPECT_NEAR(pitch, 0.0f, 1e-6f) << c.name;
        EXPECT_NEAR(roll, 0.0f, 1e-6f) << c.name;
        EXPECT_EQ(System().IsSwimming(body), c.swimming) << c.name;
        // The heading of 1 differs from the body's own, but on flat ground turning the footprint
        // changes nothing.
        EXPECT_EQ(System().IsSwimmingAt(body, NiPoint3(700.0f, 700.0f, 0.0f), 1.0f), c.swimming)
            << c.name;
    }
    // Without a swim depth the swim pose is the ground pose: never swimming.
    GameObjectPtr walker = MakeBody(NiPoint3(40.0f, 20.0f, 10.0f));
    float pitch = 0.0f;
    float roll = 0.0f;
    // The terrain is still that of the last case, -100 everywhere. With no depth to float at, the
    // walker stands on the bottom.
    EXPECT_NEAR(System().GetSwimPose(walker, pitch, roll), -100.0f, 1e-3f);
    EXPECT_FALSE(System().IsSwimming(walker));
}

TEST_F(GroundPoseTest, BothPosesAtOnceEqualEachAlone)
{
    // A ridge across a valley half under water: corners differ in height and some are lifted
    // by the water, so a corner sampled with the wrong footprint changes the result.
    ShapeColumns([](int32_t c) { return 10.0f * std::fabs(float(c) - 3.0f) - 12.0f; });
    services.water.level = 0.0f;
    PARKSERVICES().water = &services.water;
    struct Case
    {
        const char* name;
        NiPoint3 standSpace;
        float swimDepth;  // 0: no swim depth
        float morphScale; // 0: no morph scale
        bool enrooted;
    };
    // The cases cover what can make the two footprints differ or agree: the scale acts on both,
    // the widening on the standing one alone, and rooting replaces the tilted ground pose by a
    // level one.
    const Case cases[] = {
        {"a walker", NiPoint3(120.0f, 80.0f, 0.0f), 0.0f, 0.0f, false},
        {"a swimmer, one footprint for both", NiPoint3(120.0f, 80.0f, 0.0f), 5.0f, 0.0f, false},
        {"a scaled swimmer", NiPoint3(120.0f, 80.0f, 0.0f), 5.0f, 1.5f, false},
        {"a small swimmer, widened to stand", NiPoint3(0.5f, 0.5f, 0.0f), 5.0f, 0.0f, false},
        {"a rooted swimmer", NiPoint3(120.0f, 80.0f, 0.0f), 5.0f, 0.0f, true},
        {"no footprint", NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        GameObjectPtr body = MakeBody(c.standSpace);
        // Off the vertex columns and turned by 0.6, the corners get x values that all differ, so
        // mixing up two of them would change the pose.
        body->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(590.0f, 640.0f, 0.0f);
        body->GetVariable<NiPoint3>(ROTATION) = NiPoint3(0.0f, 0.0f, 0.6f);
        if (c.swimDepth > 0.0f)
        {
            body->AddVariable<float>("swimdepth", c.swimDepth);
        }
        if (c.morphScale > 0.0f)
        {
            body->AddVariable<float>("morphscale", c.morphScale);
        }
        body->AddVariable<bool>("enrooted", c.enrooted);
        float groundPitch = 9.0f;
        float groundRoll = 9.0f;
        float swimPitch = 9.0f;
        float swimRoll = 9.0f;
        const float ground = System().GetGroundPose(body, groundPitch, groundRoll);
        const float swim = System().GetSwimPose(body, swimPitch, swimRoll);
        const GroundAndSwimPose pose = System().GetGroundAndSwimPose(body);
        // The comparison is exact, with no tolerance: the combined call has to reach the same
        // floats as the single ones, so a change in the order of its arithmetic can fail here.
        EXPECT_EQ(pose.ground, ground) << c.name;
        EXPECT_EQ(pose.groundPitch, groundPitch) << c.name;
        EXPECT_EQ(pose.groundRoll, groundRoll) << c.name;
        EXPECT_EQ(pose.swim, swim) << c.name;
        EXPECT_EQ(pose.swimPitch, swimPitch) << c.name;
        EXPECT_EQ(pose.swimRoll, swimRoll) << c.name;
        // The stand space as the object holds it, neither scaled nor widened.
        EXPECT_EQ(pose.standSpace, c.standSpace) << c.name;
    }
    // A missing object gives a pose of zeros, its stand space included.
    const GroundAndSwimPose none = System().GetGroundAndSwimPose(GameObjectPtr());
    EXPECT_EQ(none.ground, 0.0f);
    EXPECT_EQ(none.swim, 0.0f);
    EXPECT_EQ(none.standSpace, NiPoint3(0.0f, 0.0f, 0.0f));
}

// Three inputs decide: the kind of the animation code, the object's indoor and waternavigator
// flags, and the water. The water counts in two ways, as the depth at the point and as whether the
// object would float there, and the fakes let the cases set these two apart from each other.
TEST_F(GroundPoseTest, StandingRuleByAnimationAndWater)
{
    const int32_t swim = AnimCodes::FindCode("swim");
    ASSERT_EQ(AnimCodes::Kind[swim], AnimCodes::kindSwimming);
    // These numbers are checked against the table by name below, so a renumbered table fails here
    // and not as a puzzling case further down.
    const int32_t walk = 114;
    const int32_t rest = 202;
    ASSERT_EQ(AnimCodes::FindCode("walk"), walk);
    ASSERT_EQ(AnimCodes::FindCode("rest"), rest);
    struct Case
    {
        const char* name;
        int32_t code;
        bool indoor, navigator, floats;
        float depth;
        bool canStand;
    };
    // Indoors overrides everything. A navigator asks for some depth, whatever the animation.
    // Otherwise swimming needs a place where the body floats and other codes a place where it does
    // not, and resting also refuses depth 0.5, which walking accepts. A code outside the table,
    // whether too large or negative, is treated like a land code and is refused where the body
    // floats.
    const Case cases[] = {
        {"indoors anything goes", swim, true, false, false, 0.0f, true},
        {"swimming where it floats", swim, false, false, true, 1.0f, true},
        {"swimming where it stands", swim, false, false, false, 1.0f, false},
        {"a vessel needs water", walk, false, true, false, 0.5f, true},
        {"a vessel on land", walk, false, true, false, 0.0f, false},
        {"no rest in shallow water", rest, false, false, false, 0.5f, false},
        {"rest on dry land", rest, false, false, false, 0.0f, true},
        {"walking in shallow water", walk, false, false, false, 0.5f, true},
        {"walking where it floats", walk, false, false, true, 1.0f, false},
        {"codes outside the table are land codes", 100000, false, false, false, 0.0f, true},
        {"negative codes too", -5, false, false, true, 0.0f, false},
    };
    services.water.level = 0.0f;
    for (const Case& c : cases)
    {
        // With level 0 and swim depth 20 the body floats at -20. Ground at -100 is below that, so
        // it floats; ground at -5 is above it, so it stands.
        ShapeColumns([&c](int32_t) { return c.floats ? -100.0f : -5.0f; });
        services.water.depth = c.depth;
        GameObjectPtr body = MakeBody(NiPoint3(40.0f, 20.0f, 10.0f));
        body->AddVariable<float>("swimdepth", 20.0f);
        body->AddVariable<bool>("indoor", c.indoor);
        body->AddVariable<bool>("waternavigator", c.navigator);
        EXPECT_EQ(System().CanStandAt(c.code, body, NiPoint3(700.0f, 700.0f, 0.0f), 0.0f),
                  c.canStand)
            << c.name;
    }
}

TEST_F(GroundPoseTest, DrapeOnFlatGroundKeepsThePathAndTheFixedPoints)
{
    ShapeColumns([](int32_t) { return 3.0f; });
    auto path = MakePath({{100, 100, 0}, {500, 100, 0}, {500, 500, 0}});
    struct Case
    {
        float spacing;
        std::vector<NiPoint3> expected;
    };
    // Spacing 0 adds no fixed points, and on flat ground just the path's own positions remain.
    // With 150, points fall 150 and 300 units into each leg of 400, and the count starts again at
    // the corner, which is kept although it lies only 100 after the last point.
    const Case cases[] = {
        {0.0f, Line({{100, 100, 3}, {500, 100, 3}, {500, 500, 3}})},
        {150.0f, Line({{100, 100, 3},
                       {250, 100, 3},
                       {400, 100, 3},
                       {500, 100, 3},
                       {500, 250, 3},
                       {500, 400, 3},
                       {500, 500, 3}})},
    };
    for (const Case& c : cases)
    {
        std::vector<NiPoint3> points;
        ASSERT_TRUE(System().DrapePathOnGround(path.get(), points, 1.0f, 10.0f, c.spacing));
        EXPECT_TRUE(SameLine(points, c.expected));
    }
}

TEST_F(GroundPoseTest, DrapeKeepsThePointsWhereTheGroundBends)
{
    // Flat up to x = 400, rising to x = 800, flat again.
    ShapeColumns([](int32_t c) { return 10.0f * float(std::clamp(c, 2, 4) - 2); });
    auto path = MakePath({{100, 300, 0}, {1100, 300, 0}});
    std::vector<NiPoint3> points;
    // The ramp rises 20 over 400 units, about 2.9 degrees, which is more than the limit of 1
    // degree. Steps of 50 from x = 100 land exactly on 400 and 800, so the kept points are the
    // true bends.
    ASSERT_TRUE(System().DrapePathOnGround(path.get(), points, 1.0f, 50.0f, 0.0f));
    EXPECT_TRUE(
        SameLine(points, Line({{100, 300, 0}, {400, 300, 0}, {800, 300, 20}, {1100, 300, 20}})));

    // A bend of less than the angle is smoothed over.
    points.clear();
    // The limit of 5 degrees is above the 2.9 of the ramp, so neither bend is kept and the line
    // runs straight between the ends.
    ASSERT_TRUE(System().DrapePathOnGround(path.get(), points, 5.0f, 50.0f, 0.0f));
    EXPECT_TRUE(SameLine(points, Line({{100, 300, 0}, {1100, 300, 20}})));
}

TEST_F(GroundPoseTest, DrapeOfASegmentUnderAQuarterStepKeepsItsStart)
{
    // The segment is 2 units long and a quarter of the step of 10 is 2.5. Even so, both ends have
    // to appear in the line.
    auto path = MakePath({{100, 100, 0}, {102, 100, 0}});
    std::vector<NiPoint3> points;
    ASSERT_TRUE(System().DrapePathOnGround(path.get(), points, 1.0f, 10.0f, 0.0f));
    EXPECT_TRUE(SameLine(points, Line({{100, 100, 0}, {102, 100, 0}})));
}

TEST_F(GroundPoseTest, DrapeRefusesMissingPathsAndUnusableSteps)
{
    auto path = MakePath({{100, 100, 0}, {500, 100, 0}});
    auto single = MakePath({{100, 100, 0}});
    struct Case
    {
        const char* name;
        // Borrowed from the owners above, which have to outlive the cases.
        iPath* path;
        float step, spacing;
    };
    // NaN and infinity are listed separately because they pass simple sign checks: NaN compares
    // false with everything, and infinity is greater than 0.
    const Case cases[] = {
        {"no path", nullptr, 10.0f, 0.0f},
        {"one position", single.get(), 10.0f, 0.0f},
        {"zero step", path.get(), 0.0f, 0.0f},
        {"negative step", path.get(), -10.0f, 0.0f},
        {"step NaN", path.get(), std::nanf(""), 0.0f},
        {"negative spacing", path.get(), 10.0f, -100.0f},
        {"infinite spacing", path.get(), 10.0f, INFINITY},
    };
    for (const Case& c : cases)
    {
        std::vector<NiPoint3> points;
        EXPECT_FALSE(System().DrapePathOnGround(c.path, points, 1.0f, c.step, c.spacing)) << c.name;
    }
}

// Steps far too short for the path would lay a point at each of millions of steps: the
// line is refused whole, said in the log, and leaves no points behind.
TEST_F(GroundPoseTest, LinesOfTooManyStepsAreRefusedAndLeaveNoPoints)
{
    ShapeColumns([](int32_t) { return 2.0f; });
    // Two legs of 1400 units. A step of 1 needs 1400 steps a leg, 2800 in all, and is refused; a
    // step of 2 needs half as many and is accepted below. A step of 1e-30 asks for more than 1e33
    // steps, a number no built-in integer type can hold.
    auto path = MakePath({{100, 100, 0}, {1500, 100, 0}, {1500, 1500, 0}});
    struct Case
    {
        const char* name;
        std::function<bool(std::vector<NiPoint3>&)> lay;
    };
    const Case cases[] = {
        {"drape, tiny step",
         [&](auto& points) {
             return System().DrapePathOnGround(path.get(), points, 1.0f, 1e-30f, 0.0f);
         }},
        {"drape, tiny fixed spacing",
         [&](auto& points) {
             return System().DrapePathOnGround(path.get(), points, 1.0f, 10.0f, 1e-30f);
         }},
        {"drape, just too many steps",
         [&](auto& points) {
             return System().DrapePathOnGround(path.get(), points, 1.0f, 1.0f, 0.0f);
         }},
        {"fit, tiny piece",
         [&](auto& points) {
             return System().FitSegmentsAlongPath(path.get(), points, 1.0f, {1e-3f}, false);
         }},
    };
    for (const Case& c : cases)
    {
        CapturedLog log;
        std::vector<NiPoint3> points;
        EXPECT_FALSE(c.lay(points)) << c.name;
        EXPECT_TRUE(points.empty()) << c.name;
        // One line per refused call, not one per leg or step.
        ASSERT_EQ(log.debugs.size(), 1u) << c.name;
        EXPECT_NE(log.debugs[0].find("refused"), std::string::npos) << log.debugs[0];
    }
    // The same path in steps the budget holds is laid.
    std::vector<NiPoint3> points;
    // Only the return values are checked here, since both calls write to the same vector.
    EXPECT_TRUE(System().DrapePathOnGround(path.get(), points, 1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(System().FitSegmentsAlongPath(path.get(), points, 1.0f, {2.0f}, false));
}

TEST_F(GroundPoseTest, FitSegmentsLaysTheLongestPiecesThatFit)
{
    ShapeColumns([](int32_t) { return 2.0f; });
    std::vector<NiPoint3> points = Line({{0, 0, 0}, {10, 0, 0}});
    std::vector<NiPoint3> out;
    // The longest length that still fits is taken each time: 4 and 4 reach x = 8, then 4
    // overshoots the end at 10 and 2 fits exactly. The heights of the input are ignored and
    // replaced by the ground's 2.
    ASSERT_TRUE(System().FitSegments(points, out, 1.0f, {1.0f, 2.0f, 4.0f}, false));
    EXPECT_TRUE(SameLine(out, Line({{0, 0, 2}, {4, 0, 2}, {8, 0, 2}, {10, 0, 2}})));

    auto path = MakePath({{0, 0, 0}, {10, 0, 0}});
    out.clear();
    ASSERT_TRUE(System().FitSegmentsAlongPath(path.get(), out, 1.0f, {1.0f, 2.0f, 4.0f}, false));
    EXPECT_TRUE(SameLine(out, Line({{0, 0, 2}, {4, 0, 2}, {8, 0, 2}, {10, 0, 2}})));
}

TEST_F(GroundPoseTest, FitSegmentsKeepsEachPieceWithinTheHeightStep)
{
    Slope();
    std::vector<NiPoint3> points = Line({{100, 300, 0}, {1100, 300, 0}});
    std::vector<NiPoint3> out;
    // The ground rises 5 per 100 units. A piece of 400 would climb 20, over the limit of 12, while
    // one of 200 climbs 10. So the middle length is used five times, 5 * 200 = 1000, and the end
    // is met exactly.
    ASSERT_TRUE(System().FitSegments(points, out, 12.0f, {100.0f, 200.0f, 400.0f}, false));
    EXPECT_TRUE(SameLine(out, Line({{100, 300, 5},
                                    {300, 300, 15},
                                    {500, 300, 25},
                                    {700, 300, 35},
                                    {900, 300, 45},
                                    {1100, 300, 55}})));
}

TEST_F(GroundPoseTest, FitSegmentsForcesTheFirstLengthOnSteepGround)
{
    Slope();
    for (const bool noEndPoint : {false, true})
    {
        std::vector<NiPoint3> points = Line({{100, 300, 0}, {1100, 300, 0}});
        std::vector<NiPoint3> out;
        // Even the shortest piece climbs 5 over its 100 units, more than the limit of 1, so no
        // length qualifies. The first of the list is then laid regardless, or the line could not
        // go on.
        ASSERT_TRUE(System().FitSegments(points, out, 1.0f, {100.0f, 200.0f}, noEndPoint));
        // Each forced piece keeps the height of its start; the next start is then
        // sampled where it lies.
        std::vector<NiPoint3> expected{{100, 300, 5}};
        // Every joint appears twice at the same x, first with the height carried over from the
        // piece's start and then with the ground's own. At x = 200 that is 5 and 10, at x = 1000
        // it is 45 and 50.
        for (float x = 200.0f; x <= 1000.0f; x += 100.0f)
        {
            expected.push_back({x, 300, x / 20.0f - 5.0f});
            expected.push_back({x, 300, x / 20.0f});
        }
        // The flag drops the end point alone; the joints before it are the same in both runs.
        if (!noEndPoint)
        {
            expected.push_back({1100, 300, 55});
        }
        EXPECT_TRUE(SameLine(out, expected));
    }
}

TEST_F(GroundPoseTest, FitSegmentsRefusesUnusableInput)
{
    auto path = MakePath({{0, 0, 0}, {10, 0, 0}});
    struct Case
    {
        const char* name;
        std::vector<NiPoint3> points;
        std::vector<float> distances;
    };
    // One unusable length spoils the whole list, even next to a good one and wherever it stands.
    // NaN needs a case of its own because a test such as length <= 0 is false for it.
    const Case cases[] = {
        {"one point", Line({{0, 0, 0}}), {1.0f}},
        {"no lengths", Line({{0, 0, 0}, {10, 0, 0}}), {}},
        {"a zero length", Line({{0, 0, 0}, {10, 0, 0}}), {0.0f, 2.0f}},
        {"a negative length", Line({{0, 0, 0}, {10, 0, 0}}), {1.0f, -2.0f}},
        {"a NaN length", Line({{0, 0, 0}, {10, 0, 0}}), {std::nanf("")}},
    };
    for (const Case& c : cases)
    {
        std::vector<NiPoint3> points = c.points;
        std::vector<NiPoint3> out;
        EXPECT_FALSE(System().FitSegments(points, out, 1.0f, c.distances, false)) << c.name;
        // A refused call leaves the output without points, so a caller cannot pick up half a line.
        EXPECT_TRUE(out.empty()) << c.name;
    }
    // The variant for paths has to refuse the same lengths, and a null path as well.
    std::vector<NiPoint3> out;
    EXPECT_FALSE(System().FitSegmentsAlongPath(nullptr, out, 1.0f, {1.0f}, false));
    EXPECT_FALSE(System().FitSegmentsAlongPath(path.get(), out, 1.0f, {}, false));
    EXPECT_FALSE(System().FitSegmentsAlongPath(path.get(), out, 1.0f, {0.0f}, false));
}

TEST_F(GroundPoseTest, MissingObjectHasNoFootprintAndNoPlace)
{
    Slope();
    float pitch = 9.0f;
    float roll = 9.0f;
    // A point-sized footprint: the ground height, level.
    EXPECT_NEAR(System().GetGroundPoseAt(GameObjectPtr(), NiPoint3(700.0f, 700.0f, 0.0f), 0.0f,
                                         pitch, roll),
                35.0f, 1e-3f);
    // With no width or length there is no rise to measure, so both angles are 0 even though the
    // ground slopes.
    EXPECT_EQ(pitch, 0.0f);
    EXPECT_EQ(roll, 0.0f);
    // Here no point is passed in and there is no object to take one from, so the result is 0 and
    // not the height of some place on the slope.
    EXPECT_EQ(System().GetGroundPose(GameObjectPtr(), pitch, roll), 0.0f);
    EXPECT_EQ(System().GetSwimPose(GameObjectPtr(), pitch, roll), 0.0f);
    EXPECT_FALSE(System().IsSwimming(GameObjectPtr()));
}
