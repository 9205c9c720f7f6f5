/*
 * Checks the squared-distance routines in two ways. A table of entries feeds random shapes to each
 * listed routine, and one test loop compares every answer with the smallest distance found on a
 * grid of parameters and with the points rebuilt from the routine's own outputs. Two further tests
 * use fixed shapes whose answers can be worked out by hand, for ties, points inside a box and
 * shapes without length or area. Distances are squared throughout, so a gap of 2 is expected as 4.
 */
#include "CollisionTestSupport.h"

#include "engine/collision/NiSquaredDistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
using SD = NiSquaredDistance;

// One routine under test: it measures a random case, rebuilds the two
// closest points from the parameters it wrote (checking they lie on the
// shapes), and gives the brute-force minimum over a parameter grid.
struct OracleCase
{
    // The squared distance as the routine returned it, to be compared with the two points below
    // and with the grid.
    float m_fDistance = 0.0f;
    NiPoint3 m_kFirst;
    NiPoint3 m_kSecond;
    bool m_bParametersInRange = true;
    // Starts at the largest finite float, so the first grid pair replaces it.
    float m_fGridMinimum = SD::NO_DISTANCE;
};

// Allows no tolerance: a parameter just past 1 counts as out of range. NaN fails both comparisons
// and so is out of range too.
bool InUnit(float x)
{
    return x >= 0.0f && x <= 1.0f;
}

// The sum gets a small allowance because s and t are rounded separately and can add up to slightly
// more than 1 on the slanted edge. The lower bounds stay exact.
bool InTriangle(float s, float t)
{
    return s >= 0.0f && t >= 0.0f && s + t <= 1.0f + 1e-5f;
}

// Calls visit(a, b, ...) over an n-step grid of each parameter in [0, 1].
template <class Visit> void Grid1(int n, Visit visit)
{
    // Both ends are included, so n steps give n + 1 samples and the end points of a shape are
    // tried exactly.
    for (int i = 0; i <= n; ++i)
    {
        visit(float(i) / float(n));
    }
}
template <class Visit> void Grid2(int n, Visit visit)
{
    // Visits (n + 1) squared pairs: 60 steps give 61 * 61 = 3721.
    Grid1(n, [&](float a) { Grid1(n, [&](float b) { visit(a, b); }); });
}
template <class Visit> void GridTriangle(int n, Visit visit)
{
    // Walks the unit square and drops the half outside the triangle. A pair on the slanted edge
    // whose sum rounds above 1 is dropped as well, which can only raise the grid minimum and make
    // the check milder.
    Grid2(n, [&](float s, float t) {
        if (s + t <= 1.0f)
        {
            visit(s, t);
        }
    });
}

// Each grid pair lies on the two shapes, up to rounding, so its distance cannot be below the true
// minimum. A coarse grid therefore never fails a correct routine; it just catches fewer wrong
// ones.
void Track(OracleCase& c, const NiPoint3& a, const NiPoint3& b)
{
    c.m_fGridMinimum = std::min(c.m_fGridMinimum, (a - b).SqrLength());
}

NiTriangle3 RandomTriangle(RandomShapes& r)
{
    // C++ leaves the order of these three calls open, so one seed may give different triangles
    // under different compilers. The checks hold for whatever shape is drawn.
    return NiTriangle3(r.Point(), r.Point(1.5f), r.Point(1.5f));
}
NiParallelogram3 RandomFace(RandomShapes& r)
{
    return NiParallelogram3(r.Point(), r.Point(1.5f), r.Point(1.5f));
}
NiLineSegment RandomSegment(RandomShapes& r)
{
    // The second value is a direction, not an end point: the segment runs from the first point to
    // their sum.
    return NiLineSegment(r.Point(), r.Point(1.5f));
}
NiParallelepiped3 RandomBox(RandomShapes& r)
{
    // The three edges are drawn independently, so the box is generally slanted and its edges
    // differ in length. Code that assumes right angles would fail on it.
    return NiParallelepiped3(r.Point(), r.Point(1.5f), r.Point(1.5f), r.Point(1.5f));
}

struct Routine
{
    const char* m_pcName;
    // A plain function pointer, so the lambdas in the table may not capture anything; the random
    // source is their only input.
    OracleCase (*m_pfnRun)(RandomShapes& r);
};

// The entries share one pattern: draw the shapes, call the routine, rebuild both closest points
// from its outputs, test the parameter ranges, then run the grid. Grids get coarser as parameters
// are added, since the number of pairs grows with the power of their count.
const Routine kRoutines[] = {
    {"PointToSegment",
     [](RandomShapes& r) {
         OracleCase c;
         const NiPoint3 p = r.Point();
         const NiLineSegment seg = RandomSegment(r);
         float t = 0.0f;
         c.m_fDistance = SD::PointToSegment(p, seg, t);
         c.m_kFirst = p;
         c.m_kSecond = seg.PointAt(t);
         c.m_bParametersInRange = InUnit(t);
         // A single parameter leaves room for a fine grid of 401 samples.
         Grid1(400, [&](float a) { Track(c, p, seg.PointAt(a)); });
         return c;
     }},
    {"SegmentToSegment",
     [](RandomShapes& r) {
         OracleCase c;
         const NiLineSegment s0 = RandomSegment(r);
         const NiLineSegment s1 = RandomSegment(r);
         float s = 0.0f, t = 0.0f;
         c.m_fDistance = SD::SegmentToSegment(s0, s1, s, t);
         c.m_kFirst = s0.PointAt(s);
         c.m_kSecond = s1.PointAt(t);
         c.m_bParametersInRange = InUnit(s) && InUnit(t);
         Grid2(60, [&](float a, float b) { Track(c, s0.PointAt(a), s1.PointAt(b)); });
         return c;
     }},
    {"PointToTriangle",
     [](RandomShapes& r) {
         OracleCase c;
         const NiPoint3 p = r.Point();
         const NiTriangle3 tri = RandomTriangle(r);
         float s = 0.0f, t = 0.0f;
         c.m_fDistance = SD::PointToTriangle(p, tri, s, t);
         c.m_kFirst = p;
         c.m_kSecond = tri.PointAt(s, t);
         // The triangle needs the sum test as well; s = t = 0.8 would pass InUnit twice and still
         // lie outside it.
         c.m_bParametersInRange = InTriangle(s, t);
         GridTriangle(60, [&](float a, float b) { Track(c, p, tri.PointAt(a, b)); });
         return c;
     }},
    {"PointToParallelogram",
     [](RandomShapes& r) {
         OracleCase c;
         const NiPoint3 p = r.Point();
         const NiParallelogram3 face = RandomFace(r);
         float s = 0.0f, t = 0.0f;
         c.m_fDistance = SD::PointToParallelogram(p, face, s, t);
         c.m_kFirst = p;
         c.m_kSecond = face.PointAt(s, t);
         c.m_bParametersInRange = InUnit(s) && InUnit(t);
         Grid2(60, [&](float a, float b) { Track(c, p, face.PointAt(a, b)); });
         return c;
     }},
    {"PointToParallelepiped",
     [](RandomShapes& r) {
         OracleCase c;
         const NiPoint3 p = r.Point(3.0f);
         const NiParallelepiped3 box = RandomBox(r);
         float a = 0.0f, b = 0.0f, d = 0.0f;
         c.m_fDistance = SD::PointToParallelepiped(p, box, a, b, d);
         c.m_kFirst = p;
         c.m_kSecond = box.PointAt(a, b, d);
         c.m_bParametersInRange = InUnit(a) && InUnit(b) && InUnit(d);
         // Three parameters at 16 steps make 17 * 17 * 17 = 4913 points, taken through the inside
         // of the box and not just over its faces.
         Grid1(16, [&](float x) {
             Grid2(16, [&](float y, float z) { Track(c, p, box.PointAt(x, y, z)); });
         });
         return c;
     }},
    {"SegmentToTriangle",
     [](RandomShapes& r) {
         OracleCase c;
         const NiLineSegment seg = RandomSegment(r);
         const NiTriangle3 tri = RandomTriangle(r);
         float q = 0.0f, s = 0.0f, t = 0.0f;
         c.m_fDistance = SD::SegmentToTriangle(seg, tri, q, s, t);
         c.m_kFirst = seg.PointAt(q);
         c.m_kSecond = tri.PointAt(s, t);
         c.m_bParametersInRange = InUnit(q) && InTriangle(s, t);
         Grid1(20, [&](float x) {
             GridTriangle(20,
                          [&](float y, float z) { Track(c, seg.PointAt(x), tri.PointAt(y, z)); });
         });
         return c;
     }},
    {"SegmentToParallelogram",
     [](RandomShapes& r) {
         OracleCase c;
         const NiLineSegment seg = RandomSegment(r);
         const NiParallelogram3 face = RandomFace(r);
         float q = 0.0f, s = 0.0f, t = 0.0f;
         c.m_fDistance = SD::SegmentToParallelogram(seg, face, q, s, t);
         c.m_kFirst = seg.PointAt(q);
         c.m_kSecond = face.PointAt(s, t);
         c.m_bParametersInRange = InUnit(q) && InUnit(s) && InUnit(t);
         // All three parameters run freely here, giving 21 * 21 * 21 = 9261 pairs.
         Grid1(20, [&](float x) {
             Grid2(20, [&](float y, float z) { Track(c, seg.PointAt(x), face.PointAt(y, z)); });
         });
         return c;
     }},
    {"TriangleToParallelogram",
     [](RandomShapes& r) {
         OracleCase c;
         const NiTriangle3 tri = RandomTriangle(r);
         const NiParallelogram3 face = RandomFace(r);
         float s0 = 0.0f, t0 = 0.0f, s1 = 0.0f, t1 = 0.0f;
         c.m_fDistance = SD::TriangleToParallelogram(tri, face, s0, t0, s1, t1);
         c.m_kFirst = tri.PointAt(s0, t0);
         c.m_kSecond = face.PointAt(s1, t1);
         c.m_bParametersInRange = InTriangle(s0, t0) && InUnit(s1) && InUnit(t1);
         // At most 66 triangle points meet 121 face points, 7986 pairs in all.
         GridTriangle(10, [&](float a, float b) {
             Grid2(10, [&](float x, float y) { Track(c, tri.PointAt(a, b), face.PointAt(x, y)); });
         });
         return c;
     }},
    {"SegmentToParallelepiped",
     [](RandomShapes& r) {
         OracleCase c;
         const NiLineSegment seg = NiLineSegment(r.Point(3.0f), r.Point(2.0f));
         const NiParallelepiped3 box = RandomBox(r);
         float q = 0.0f, a = 0.0f, b = 0.0f, d = 0.0f;
         c.m_fDistance = SD::SegmentToParallelepiped(seg, box, q, a, b, d);
         c.m_kFirst = seg.PointAt(q);
         c.m_kSecond = box.PointAt(a, b, d);
         c.m_bParametersInRange = InUnit(q) && InUnit(a) && InUnit(b) && InUnit(d);
         // Four parameters at 8 steps already make 9 to the fourth power, 6561 pairs, for each
         // random case.
         Grid2(8, [&](float w, float x) {
             Grid2(8, [&](float y, float z) { Track(c, seg.PointAt(w), box.PointAt(x, y, z)); });
         });
         return c;
     }},
};
} // namespace

TEST(NiSquaredDistance, EveryRoutineAgreesWithAGridOracle)
{
    for (const Routine& routine : kRoutines)
    {
        // Seeded afresh for each routine, so the cases of one entry do not change when another is
        // added, removed or moved.
        RandomShapes random(20240613);
        for (int i = 0; i < 1000; ++i)
        {
            const OracleCase c = routine.m_pfnRun(random);
            const std::string where = std::string(routine.m_pcName) + " case " + std::to_string(i);
            // Stops the whole test at the first infinite or NaN distance, while the checks after
            // it report a failure and go on.
            ASSERT_TRUE(std::isfinite(c.m_fDistance)) << where;
            EXPECT_TRUE(c.m_bParametersInRange) << where;
            // Never worse than the grid: the routine found the minimum.
            EXPECT_LE(c.m_fDistance, c.m_fGridMinimum * 1.0001f + 1e-4f) << where;
            // The parameters name the pair the distance belongs to; inside
            // a box or through a face the distance is 0 with any pair on
            // both shapes.
            const float rebuilt = (c.m_kFirst - c.m_kSecond).SqrLength();
            if (c.m_fDistance > 0.0f)
            {
                // The tolerance grows with the distance: near 0 it is about 0.001, and at a
                // squared distance of 9 it is 0.01.
                EXPECT_NEAR(rebuilt, c.m_fDistance, 1e-3f * (1.0f + c.m_fDistance)) << where;
            }
        }
    }
}

TEST(NiSquaredDistance, BoxInsideFacesAndTies)
{
    // A cube of side 2 with a corner at the origin, so each parameter is the coordinate divided by
    // 2.
    const NiParallelepiped3 unit(NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(0, 2, 0),
                                 NiPoint3(0, 0, 2));
    // Starts outside the valid range, so an output that the routine never wrote cannot pass for a
    // correct one.
    float r = -1.0f, s = -1.0f, t = -1.0f, q = -1.0f;
    // Inside and on a face: exactly 0 with the normalised coordinates.
    EXPECT_EQ(SD::PointToParallelepiped(NiPoint3(0.5f, 1.0f, 1.5f), unit, r, s, t), 0.0f);
    // 0.5 / 2 = 0.25, and for t below 1.5 / 2 = 0.75.
    EXPECT_FLOAT_EQ(r, 0.25f);
    EXPECT_FLOAT_EQ(t, 0.75f);
    EXPECT_EQ(SD::PointToParallelepiped(NiPoint3(2.0f, 1.0f, 1.0f), unit, r, s, t), 0.0f);
    // Beyond a corner: the corner itself.
    EXPECT_FLOAT_EQ(SD::PointToParallelepiped(NiPoint3(3, 3, 3), unit, r, s, t), 3.0f);
    // The nearest corner is (2, 2, 2), one unit away along each axis, which gives 1 + 1 + 1 = 3.
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(t, 1.0f);
    // A segment above the top face that also crosses the plane of the face
    // r = 0 is equally far from both; the face r = 0 comes first and keeps
    // its pair (the crossing point), not any point along the top.
    EXPECT_FLOAT_EQ(SD::SegmentToParallelepiped(
                        NiLineSegment(NiPoint3(-1, 1, 3), NiPoint3(4, 0, 0)), unit, q, r, s, t),
                    1.0f);
    // The segment reaches x = 0 where -1 + 4q = 0, so q = 0.25. The point there, (0, 1, 3), is one
    // unit above the top edge of that face. A change in the order of the faces or in how ties are
    // broken would show up here.
    EXPECT_EQ(r, 0.0f);
    EXPECT_FLOAT_EQ(q, 0.25f);
    // A segment wholly inside touches no face and still measures 0.
    EXPECT_EQ(SD::SegmentToParallelepiped(
                  NiLineSegment(NiPoint3(0.5f, 0.5f, 0.5f), NiPoint3(0.5f, 0.5f, 0.5f)), unit, q, r,
                  s, t),
              0.0f);
}

TEST(NiSquaredDistance, DegenerateShapesGiveFiniteAnswers)
{
    float s = 0.0f, t = 0.0f, r = 0.0f;
    // A triangle without area is measured along its longest edge.
    const NiTriangle3 flat(NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(4, 0, 0));
    // The three corners lie on the x axis between 0 and 4, so (3, 1, 0) is one unit from (3, 0,
    // 0).
    EXPECT_FLOAT_EQ(SD::PointToTriangle(NiPoint3(3, 1, 0), flat, s, t), 1.0f);
    // Only finiteness is asked of the parameters, since many pairs of s and t name the same point
    // of a flat triangle.
    EXPECT_TRUE(std::isfinite(s) && std::isfinite(t));
    // The segment runs from z = -1 to z = 1 at x = 3 and y = 1, and passes one unit from the flat
    // triangle at its middle.
    EXPECT_FLOAT_EQ(
        SD::SegmentToTriangle(NiLineSegment(NiPoint3(3, 1, -1), NiPoint3(0, 0, 2)), flat, r, s, t),
        1.0f);
    // A zero-length segment is its origin.
    EXPECT_FLOAT_EQ(
        SD::PointToSegment(NiPoint3(0, 3, 0), NiLineSegment(NiPoint3(0, 1, 0), NiPoint3::ZERO), t),
        4.0f);
    // The distance is 3 - 1 = 2, squared 4. With no length to divide by, the parameter must come
    // out as 0 and not NaN.
    EXPECT_EQ(t, 0.0f);
    // Parallel overlapping segments: the start of the second projected on
    // the first.
    EXPECT_FLOAT_EQ(SD::SegmentToSegment(NiLineSegment(NiPoint3(0, 0, 0), NiPoint3(4, 0, 0)),
                                         NiLineSegment(NiPoint3(1, 1, 0), NiPoint3(2, 0, 0)), s, t),
                    1.0f);
    // The pairs facing each other from x = 1 to x = 3 are all one unit apart. The expected pair
    // starts at x = 1, which is 1 / 4 of the way along the first segment.
    EXPECT_FLOAT_EQ(s, 0.25f);
    EXPECT_EQ(t, 0.0f);
}
