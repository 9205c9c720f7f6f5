#include "CollisionTestSupport.h"

#include "engine/collision/NiOrientedBox.h"
#include "engine/collision/NiSquaredDistance.h"
#include "engine/collision/contacts/NiBisectionRootFinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
float Constant(float, void* value)
{
    return *static_cast<float*>(value);
}

// (2 - 2t)^2 - 1: a sphere closing on a box face, touching at t = 0.5.
float ClosingGap(float t, void*)
{
    return (2.0f - 2.0f * t) * (2.0f - 2.0f * t) - 1.0f;
}
} // namespace

TEST(NiOrientedBox, FitsPointSets)
{
    // Points flat in z: the world axes, a 0.1 floor on the flat extent.
    const NiPoint3 flat[4] = {{0, 0, 2}, {4, 0, 2}, {0, 2, 2}, {4, 2, 2}};
    NiOrientedBox box;
    box.Fit(4, flat);
    EXPECT_EQ(box.m_kCenter, NiPoint3(2, 1, 2));
    EXPECT_EQ(box.m_akAxis[2], NiPoint3(0, 0, 1));
    EXPECT_EQ(box.m_afExtent[0], 2.0f);
    EXPECT_EQ(box.m_afExtent[1], 1.0f);
    EXPECT_EQ(box.m_afExtent[2], 0.1f);

    NiOrientedBox single;
    const NiPoint3 one(3, 4, 5);
    single.Fit(1, &one);
    EXPECT_EQ(single.m_kCenter, one);
    EXPECT_EQ(single.m_afExtent[0], 0.1f);

    // A cloud: every point inside the fitted box, the axes unit and
    // perpendicular.
    RandomShapes random(3);
    NiPoint3 cloud[50];
    for (NiPoint3& p : cloud)
    {
        p = NiPoint3(random.Uniform(-4, 4), random.Uniform(-1, 1), random.Uniform(-0.5f, 0.5f));
    }
    NiOrientedBox fitted;
    fitted.Fit(50, cloud);
    EXPECT_NEAR(fitted.m_akAxis[0] * fitted.m_akAxis[1], 0.0f, 1e-5f);
    EXPECT_NEAR(fitted.m_akAxis[2].Length(), 1.0f, 1e-5f);
    for (const NiPoint3& p : cloud)
    {
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_LE(std::fabs((p - fitted.m_kCenter) * fitted.m_akAxis[i]),
                      fitted.m_afExtent[i] + 1e-4f);
        }
    }
}

TEST(NiBisectionRootFinder, FindsWhereAFunctionFallsThroughZero)
{
    float root = -1.0f;
    float below = -1.0f;
    // Below zero at both ends: the root is 0.
    EXPECT_TRUE(NiBisectionRootFinder(&Constant, 4, 4, &below).FindRoot(0.25f, -1, 1, -1, root));
    EXPECT_EQ(root, 0.0f);
    // Above at both ends: the bracket search finds nothing.
    float above = 1.0f;
    EXPECT_FALSE(NiBisectionRootFinder(&Constant, 4, 4, &above).FindRoot(0, 1, 1, 1, root));

    const NiBisectionRootFinder finder(&ClosingGap, 4, 4, nullptr);
    ASSERT_TRUE(finder.FindRoot(0, ClosingGap(0, nullptr), 1, ClosingGap(1, nullptr), root));
    EXPECT_NEAR(root, 0.5f, 1.0f / 16.0f);
    EXPECT_GE(ClosingGap(root, nullptr), -0.001f);

    // No distance found: the largest finite float, outputs untouched.
    EXPECT_EQ(NiSquaredDistance::NO_DISTANCE, 3.4028235e38f);
    const NiParallelepiped3 box(NiPoint3::ZERO, NiPoint3(1, 0, 0), NiPoint3(0, 1, 0),
                                NiPoint3(0, 0, 1));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float r = 7.0f, s = 7.0f, t = 7.0f;
    EXPECT_EQ(NiSquaredDistance::PointToParallelepiped(NiPoint3(nan, 0, 0), box, r, s, t),
              NiSquaredDistance::NO_DISTANCE);
    EXPECT_EQ(r, 7.0f);
}
