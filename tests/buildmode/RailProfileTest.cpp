/*
 * Checks the height profile of a rail track and the limits on its steepness. BuildRailProfile
 * turns a list of ground points in place into the finished track, using the heights and tangents
 * in its settings and a function for the ground height; the sampling, spline and tangent functions
 * are also tested alone. Profile vectors hold a horizontal distance s and a height h. No game
 * objects are needed, so the tests run without a fixture.
 */
#include "buildmode/rails/RailProfile.h"
#include "buildmode/rails/RailLayoutChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const RailGroundHeight kFlatGround = [](float, float) { return 0.0f; };

// NaN has to be looked for explicitly, since an ordered comparison with it, such as p.z < 0, is
// false and would let it pass unnoticed.
bool AllFinite(const std::vector<NiPoint3>& points)
{
    for (const NiPoint3& p : points)
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        {
            return false;
        }
    }
    return true;
}

TEST(RailProfileTest, SamplingInterpolatesAndReportsGroundAboveTheProfile)
{
    // s is measured in the plane, without the climb: the first segment counts 100, not about 102,
    // so s = 150 lies 50 into the second one, at y 50.
    const std::vector<NiPoint3> path{{0, 0, 0}, {100, 0, 20}, {100, 100, 20}};
    struct Case
    {
        float s;
        float h;
        NiPoint3 expected;
        bool fits;
    };
    // z is the higher of the path and the wanted height h. At s = 50 the path is 10 high: 4 above
    // h = 6 still fits, 10 above h = 0 does not.
    const Case cases[] = {
        {-5.0f, 50.0f, {0, 0, 50}, true},      // before the start: the first point, raised
        {50.0f, 0.0f, {50, 0, 10}, false},     // ground 10 above the wanted 0
        {50.0f, 6.0f, {50, 0, 10}, true},      // within 5 of the wanted height
        {150.0f, 30.0f, {100, 50, 30}, true},  // second segment, raised to the profile
        {900.0f, 0.0f, {100, 100, 20}, false}, // beyond the end: the last point
    };
    for (const Case& c : cases)
    {
        // Starts as false, so the rows that expect true pass only if the call writes it.
        bool fits = false;
        const NiPoint3 p = SampleRailPathAtLength(path, c.s, c.h, fits);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.s;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.s;
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f) << c.s;
        EXPECT_EQ(fits, c.fits) << c.s;
    }
}

TEST(RailProfileTest, CatmullRomRunsThroughItsInnerControlPoints)
{
    // p0 and p3 only shape the direction at p1 and p2. The curve runs from p1 at 0 to p2 at 1, so
    // pieces chained this way meet without a gap.
    const RailProfileVector p0{-100, 0}, p1{0, 10}, p2{100, 50}, p3{200, 50};
    const RailProfileVector a = CatmullRom2D(p0, p1, p2, p3, 0.0f);
    const RailProfileVector b = CatmullRom2D(p0, p1, p2, p3, 1.0f);
    EXPECT_FLOAT_EQ(a.s, 0.0f);
    EXPECT_FLOAT_EQ(a.h, 10.0f);
    EXPECT_FLOAT_EQ(b.s, 100.0f);
    EXPECT_FLOAT_EQ(b.h, 50.0f);
}

TEST(RailProfileTest, AStraightClimbMergesIntoFewSegmentsFromStartToEndHeight)
{
    std::vector<NiPoint3> points{{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}};
    RailProfileSettings settings;
    settings.startHeight = 0.0f;
    settings.endHeight = 200.0f;
    BuildRailProfile(points, settings, kFlatGround);

    ASSERT_GE(points.size(), 3u);
    EXPECT_LT(points.size(), 21u) << "nearly straight steps merge";
    EXPECT_FLOAT_EQ(points.front().z, 0.0f);
    EXPECT_FLOAT_EQ(points.back().x, 2000.0f);
    EXPECT_FLOAT_EQ(points.back().z, 200.0f);
    for (size_t i = 1; i < points.size(); ++i)
    {
        // Strictly growing x rules out doubled points, which would leave a segment without
        // horizontal length.
        EXPECT_GT(points[i].x, points[i - 1].x) << i;
        EXPECT_GE(points[i].z, 0.0f) << i;
    }
}

TEST(RailProfileTest, TheProfileNeverRunsBelowTheGround)
{
    std::vector<NiPoint3> points{{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}};
    // 80 high at x 500 and falling by 0.2 per unit, so the hill meets the level ground at x 100
    // and x 900.
    const RailGroundHeight hill = [](float x, float) {
        return std::max(0.0f, 80.0f - std::fabs(x - 500.0f) * 0.2f);
    };
    RailProfileSettings settings;
    BuildRailProfile(points, settings, hill);
    for (const NiPoint3& p : points)
    {
        // The small allowance is for float rounding.
        EXPECT_GE(p.z, hill(p.x, p.y) - 1e-3f) << p.x;
    }
}

TEST(RailProfileTest, APathWithoutPlanarLengthGivesNoNaN)
{
    // The ground path goes straight up: no horizontal span at all.
    std::vector<NiPoint3> points{{300, 300, 0}, {300, 300, 0}, {300, 300, 40}};
    RailProfileSettings settings;
    settings.endHeight = 100.0f;
    // Neither the path nor this tangent offers a horizontal direction, and dividing by a length of
    // 0 would spread NaN or infinity into the points. The end height must still be reached.
    settings.endTangent = RailProfileVector{0.0f, 0.0f};
    BuildRailProfile(points, settings, kFlatGround);
    ASSERT_FALSE(points.empty());
    EXPECT_TRUE(AllFinite(points));
    EXPECT_FLOAT_EQ(points.back().z, 100.0f);
}

TEST(RailProfileTest, AStepLengthOfZeroIsRefused)
{
    const std::vector<NiPoint3> path{{0, 0, 0}, {1000, 0, 0}};
    std::vector<NiPoint3> points = path;
    RailProfileSettings settings;
    // Steps of 0 would never get along the track, so the call has to give up before it replaces
    // the points.
    settings.minStepLength = 0.0f;
    BuildRailProfile(points, settings, kFlatGround);
    EXPECT_EQ(points.size(), path.size()) << "the ground path stays";
}

TEST(RailProfileTest, TangentsFollowJoinedSegmentsAndBlendNearTheLimits)
{
    // The distance between the two ends is 10 - (-200) = 210, negative here, and the height is far
    // minus near: 20 - 40 = -20.
    const RailProfileVector start = RailStartTangent({0, 0, 0}, {-200, 0, 20}, {10, 0, 40});
    EXPECT_FLOAT_EQ(start.s, -210.0f) << "from the near end (front) to the far end (back)";
    EXPECT_FLOAT_EQ(start.h, -20.0f);
    float endHeight = 0.0f;
    // The near end is the one at x 490, so s is 700 - 490 = 210 and h is 90 - 30 = 60. The near
    // end's height of 30 comes back through endHeight.
    const RailProfileVector joined =
        RailJoinedEndTangent({500, 0, 0}, {490, 0, 30}, {700, 0, 90}, endHeight);
    EXPECT_FLOAT_EQ(joined.s, 210.0f);
    EXPECT_FLOAT_EQ(joined.h, 60.0f);
    EXPECT_FLOAT_EQ(endHeight, 30.0f);

    RailFreeEnd end;
    end.startHeight = 0.0f;
    end.previousLength = 1000.0f;
    end.beforeLast = NiPoint3(900, 0, 0);
    end.last = NiPoint3(1000, 0, 0);
    end.endHeight = 480.0f; // 20 under the height limit: mostly level
    const auto high = RailFreeEndTangent(end, kFlatGround);
    ASSERT_TRUE(high);
    // Rise over the sloped length: 480 / 1109 is about 0.433. A fifth of it, about 0.087, is left
    // this close to the height limit.
    const float slope = 480.0f / std::sqrt(1000.0f * 1000.0f + 480.0f * 480.0f);
    EXPECT_NEAR(high->h, 0.2f * slope, 1e-4f);
    end.endHeight = 250.0f; // between the bands
    // An empty result means that no tangent is given for this height, so callers must test the
    // result before reading it.
    EXPECT_FALSE(RailFreeEndTangent(end, kFlatGround));
    end.startHeight = 300.0f;
    // The track falls by 250 over 1000. Blending with the level ground weakens that slope but
    // keeps h below 0.
    end.endHeight = 50.0f; // coming down to flat ground: half ground slope, half track slope
    const auto low = RailFreeEndTangent(end, kFlatGround);
    ASSERT_TRUE(low);
    EXPECT_GT(low->s, 0.5f);
    EXPECT_LT(low->h, 0.0f);
}

TEST(RailLayoutChecksTest, PitchLimitsTheHeightChangeAndEachSegment)
{
    EXPECT_FALSE(IsRailHeightChangeTooSteep(0.0f, 0.0f, 0.0f, kDefaultMaxRailPitch))
        << "the first layout compares equal heights";
    // A rise of 75 over 100 still passes, 76 is refused.
    EXPECT_FALSE(IsRailHeightChangeTooSteep(0.0f, 75.0f, 100.0f, kDefaultMaxRailPitch));
    EXPECT_TRUE(IsRailHeightChangeTooSteep(0.0f, 76.0f, 100.0f, kDefaultMaxRailPitch));
    EXPECT_TRUE(IsRailHeightChangeTooSteep(10.0f, 10.5f, 5000.0f, 0.0f)) << "MAXRAILPITCH 0";

    const std::vector<NiPoint3> gentle{{0, 0, 0}, {100, 0, 80}, {200, 0, 0}};
    // Both segments have a slope of 80 / 100 = 0.8. That is under 1.2 x 0.75 = 0.9 but over 1.2 x
    // 0.6 = 0.72, where the first segment is reported. Its index 0 is a hit and differs from the
    // empty result.
    EXPECT_FALSE(FindTooSteepRailSegment(gentle, 0.75f)) << "1.2 x pitch per segment";
    EXPECT_EQ(FindTooSteepRailSegment(gentle, 0.6f), 0u);
    // A rise without horizontal length is too steep even at a limit of 100, while points at one
    // height pass even at a limit of 0.
    const std::vector<NiPoint3> vertical{{0, 0, 0}, {100, 0, 0}, {100, 0, 1}};
    EXPECT_EQ(FindTooSteepRailSegment(vertical, 100.0f), 1u) << "a rise in place";
    const std::vector<NiPoint3> level{{0, 0, 5}, {0, 0, 5}, {100, 0, 5}};
    EXPECT_FALSE(FindTooSteepRailSegment(level, 0.0f));

    // The presence of the second value blocks the drag, not its size: 0 blocks as well.
    EXPECT_FALSE(CanStartRailDrag(false, 0.0f));
    EXPECT_FALSE(CanStartRailDrag(true, std::nullopt));
    EXPECT_TRUE(CanStartRailDrag(false, std::nullopt));
}

} // namespace
