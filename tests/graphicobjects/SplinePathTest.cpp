/*
 * Checks that a spline path is evaluated within its ends, scaled and then moved, and that the
 * manager finds paths by ID.
 */
#include "graphicobjects/paths/SplinePathManager.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SplinePathTest, ParameterIsHeldInsideTheCurveAndPlaced)
{
    SplinePath path({NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(2, 2, 0)});
    path.m_kTranslation = NiPoint3(10, 0, 0);
    path.m_fScale = 2.0f;
    struct Case
    {
        float u;
        NiPoint3 placed;
    };
    // At 0.25 the curve is at (1, 0, 0): times 2 plus 10 gives x = 12. 1.5 is held at the end,
    // while -0.2 and NaN give the start.
    for (const Case& c : {Case{0.25f, NiPoint3(12, 0, 0)}, Case{1.5f, NiPoint3(14, 4, 0)},
                          Case{-0.2f, NiPoint3(10, 0, 0)}, Case{std::nanf(""), NiPoint3(10, 0, 0)}})
    {
        EXPECT_EQ(EvaluateSplinePath(path, c.u), c.placed) << c.u;
    }
}

TEST(SplinePathTest, ManagerFindsPathsByID)
{
    SplinePathManager manager;
    EXPECT_EQ(manager.FindPath(3), nullptr);
    manager.AddPath(3, std::make_unique<SplinePath>());
    ASSERT_NE(manager.FindPath(3), nullptr);
    EXPECT_EQ(EvaluateSplinePath(*manager.FindPath(3), 0.5f), NiPoint3(0, 0, 0));
}
