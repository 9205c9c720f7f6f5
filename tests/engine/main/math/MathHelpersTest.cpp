#include "engine/main/math/MathHelpers.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/math/NiQuatTransform.h"
#include "engine/main/math/TORctMat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

TEST(MathHelpers, SafeAtan2)
{
    EXPECT_FLOAT_EQ(SafeAtan2(5e-5f, -1.0f), NI_HALF_PI);
    EXPECT_FLOAT_EQ(SafeAtan2(-5e-5f, 1.0f), -NI_HALF_PI);
    EXPECT_EQ(SafeAtan2(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(SafeAtan2(1.0f, 1.0f), -NiQuickAtan2(1.0f, 1.0f));
}

TEST(MathHelpers, AngleBetweenPoints2D)
{
    EXPECT_FLOAT_EQ(AngleBetweenPoints2D(NiPoint3(1, 1, 0), NiPoint3(1, 1, 5)), 3.0f * NI_HALF_PI);
    // From b to a along +y: atan2(0, 1) - pi/2, wrapped.
    EXPECT_NEAR(AngleBetweenPoints2D(NiPoint3(0, 2, 0), NiPoint3(0, 0, 0)), 3.0f * NI_HALF_PI,
                1e-6f);
    EXPECT_NEAR(AngleBetweenPoints2D(NiPoint3(2, 0, 0), NiPoint3(0, 0, 0)), 0.0f, 1e-6f);
}

TEST(MathHelpers, MidAngleTakesTheShortArc)
{
    EXPECT_NEAR(MidAngle(0.1f, 6.2f), 0.0084f, 1e-4f);
    // A difference of exactly pi counts as the short arc.
    EXPECT_FLOAT_EQ(MidAngle(0.0f, NI_PI), NI_HALF_PI);
    EXPECT_NEAR(MidAngle(1.0f, 2.0f), 1.5f, 1e-6f);
}

TEST(MathHelpers, PitchAfterRoll)
{
    // Level along x: the world up stays the view's up without roll, and a
    // quarter roll turns it to the side.
    EXPECT_NEAR(PitchAfterRoll(NiPoint3(1, 0, 0), 0.0f), NI_HALF_PI, 1e-5f);
    EXPECT_NEAR(PitchAfterRoll(NiPoint3(1, 0, 0), NI_HALF_PI), 0.0f, 1e-3f);
    // A zero direction gives the zero vector and the right angle's complement.
    EXPECT_NEAR(PitchAfterRoll(NiPoint3(0, 0, 0), 0.0f), 0.0f, 1e-6f);
}

TEST(MathHelpers, RotateOffsetAboutZ)
{
    NiPoint3 out;
    RotateOffsetAboutZ(NiPoint3(10, 0, 1), out, NI_HALF_PI, NiPoint3(1, 0, 2));
    // base + (o.x cos a + o.y sin a, -o.x sin a + o.y cos a, o.z)
    EXPECT_NEAR(out.x, 10.0f, 1e-5f);
    EXPECT_NEAR(out.y, -1.0f, 1e-5f);
    EXPECT_NEAR(out.z, 3.0f, 1e-5f);
}

TEST(MathHelpers, RayPlaneIntersection)
{
    const NiPlaneEq ground(NiPoint3(0, 0, 1), 2.0f);
    NiPoint3 out(7, 7, 7);
    EXPECT_FALSE(RayPlaneIntersection(NiPoint3(1, 0, 0), ground, out, NiPoint3(0, 0, 5)));
    EXPECT_EQ(out, NiPoint3(7, 7, 7));
    ASSERT_TRUE(RayPlaneIntersection(NiPoint3(0, 1, -1), ground, out, NiPoint3(0, 0, 5)));
    EXPECT_EQ(out, NiPoint3(0, 3, 2));
    // Behind the origin counts too.
    ASSERT_TRUE(RayPlaneIntersection(NiPoint3(0, 0, 1), ground, out, NiPoint3(0, 0, 5)));
    EXPECT_EQ(out, NiPoint3(0, 0, 2));
}

TEST(MathHelpers, RotatedRectangleContainsItsEdges)
{
    TORctMat rectangle;
    rectangle.m_fCenterX = 10.0f;
    rectangle.m_fCenterY = 20.0f;
    rectangle.m_fHalfWidth = 2.0f;
    rectangle.m_fHalfHeight = 1.0f;
    EXPECT_TRUE(rectangle.ContainsRotated(NiPoint3(12, 21, 0), NiRotMatrix::IDENTITY));
    EXPECT_FALSE(rectangle.ContainsRotated(NiPoint3(12.01f, 20, 0), NiRotMatrix::IDENTITY));
    NiRotMatrix quarter;
    quarter.SetRotationZ(NI_HALF_PI);
    // Turned a quarter, the long side runs along y.
    EXPECT_TRUE(rectangle.ContainsRotated(NiPoint3(10, 21.9f, 0), quarter));
    EXPECT_FALSE(rectangle.ContainsRotated(NiPoint3(11.5f, 20, 0), quarter));
}

TEST(MathHelpers, HeadingRectangleHasItsHalfWidthAlongTheHeading)
{
    const TAARct axis(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_TRUE(axis.IsInside(2.0f, -1.0f));
    EXPECT_FALSE(axis.IsInside(NiPoint3(0.0f, 1.01f, 0.0f)));
    // Heading pi/2 faces (0, -1): the long side runs along y.
    const TORctMat turned(10.0f, 20.0f, 2.0f, 1.0f, NI_HALF_PI);
    EXPECT_TRUE(turned.IsInside(NiPoint3(10.0f, 18.05f, 0.0f)));
    EXPECT_TRUE(turned.IsInside(NiPoint3(10.95f, 20.0f, 0.0f)));
    EXPECT_FALSE(turned.IsInside(NiPoint3(11.5f, 20.0f, 0.0f)));
    // The inherited two-float form stays axis-aligned; the matrix form uses the caller's.
    EXPECT_TRUE(turned.IsInside(11.5f, 20.0f));
    EXPECT_TRUE(turned.IsInside(NiPoint3(11.5f, 20.0f, 0.0f), NiRotMatrix::IDENTITY));
    const TAARct& base = turned;
    EXPECT_FALSE(base.IsInside(NiPoint3(11.5f, 20.0f, 0.0f)));
}

TEST(MathHelpers, QuaternionToRotationMatrix)
{
    const float half = std::sqrt(0.5f);
    const float quarterTurnAboutZ[4] = {half, 0.0f, 0.0f, half};
    NiRotMatrix out;
    QuaternionToRotationMatrix(quarterTurnAboutZ, out);
    const NiPoint3 turned = out * NiPoint3(1, 0, 0);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    const float identity[4] = {1.0f, 0.0f, 0.0f, 0.0f};
    QuaternionToRotationMatrix(identity, out);
    EXPECT_EQ(out, NiRotMatrix::IDENTITY);
}

TEST(MathHelpers, QuatTransformStartsUnset)
{
    const NiQuatTransform transform;
    EXPECT_EQ(transform.m_kTranslate, NiPoint3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
    EXPECT_EQ(transform.m_fScale, -FLT_MAX);
    EXPECT_EQ(transform.m_kRotate.m_fW, -FLT_MAX);
    EXPECT_EQ(transform.m_kRotate.m_fZ, -FLT_MAX);
}

TEST(MathHelpers, ScaleToIndexRoundsAndKeepsOneInside)
{
    struct Case
    {
        int count;
        float x;
        int expected;
    };
    for (const Case& c : {Case{10, 1.0f, 9}, Case{10, 0.04f, 0}, Case{10, 0.05f, 1},
                          Case{10, 0.0f, 0}, Case{8, 0.94f, 7}, Case{8, 0.5f, 4}})
    {
        EXPECT_EQ(ScaleToIndex(c.count, c.x), c.expected) << c.count << " " << c.x;
    }
}

// The stored headings of saved parks and replays depend on every bit of the
// wrap: the short ways for angles near the range must give exactly what the
// remainder gives, signed zeros and roundings up to a whole turn included.
TEST(MathHelpers, WrapAngleTwoPiGivesTheRemaindersBitsNearTheRange)
{
    const auto byRemainder = [](float angle) {
        float wrapped = std::fmod(angle, NI_TWO_PI);
        if (wrapped < 0.0f)
        {
            wrapped += NI_TWO_PI;
        }
        return wrapped >= NI_TWO_PI ? 0.0f : wrapped;
    };
    std::vector<float> angles = {0.0f, -0.0f, -1e-9f, 1e-9f};
    for (const float edge : {-NI_TWO_PI, 0.0f, NI_TWO_PI, 2.0f * NI_TWO_PI})
    {
        float below = edge;
        float above = edge;
        for (int step = 0; step < 4; ++step)
        {
            angles.push_back(below);
            angles.push_back(above);
            below = std::nextafter(below, -INFINITY);
            above = std::nextafter(above, INFINITY);
        }
    }
    for (int i = -30000; i <= 30000; ++i)
    {
        angles.push_back(static_cast<float>(i) * 0.000731f);
    }
    for (const float angle : angles)
    {
        const float wrapped = WrapAngleTwoPi(angle);
        const float expected = byRemainder(angle);
        EXPECT_EQ(std::memcmp(&wrapped, &expected, sizeof(float)), 0)
            << angle << " gave " << wrapped << ", the remainder " << expected;
    }
}

TEST(MathHelpers, WrapAngleTwoPiEndsInOneTurnForAnyAngle)
{
    struct Case
    {
        float angle;
        float expected;
    };
    for (const Case& c :
         {Case{-NI_HALF_PI, 3.0f * NI_HALF_PI}, Case{NI_TWO_PI, 0.0f}, Case{5.0f * NI_PI, NI_PI},
          Case{NAN, 0.0f}, Case{INFINITY, 0.0f}, Case{-INFINITY, 0.0f}})
    {
        EXPECT_NEAR(WrapAngleTwoPi(c.angle), c.expected, 1e-5f) << c.angle;
    }
    for (const float huge : {1e30f, -1e30f, FLT_MAX})
    {
        const float wrapped = WrapAngleTwoPi(huge);
        EXPECT_GE(wrapped, 0.0f) << huge;
        EXPECT_LT(wrapped, NI_TWO_PI) << huge;
    }
}
