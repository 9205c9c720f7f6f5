#include "graphics/shadow/ShadowLightFit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

bool FitIsFinite(const ShadowLightFit& fit)
{
    const NiViewFrustum& f = fit.frustum;
    for (const float v : {fit.position.x, fit.position.y, fit.position.z, fit.up.x, fit.up.y,
                          fit.up.z, fit.right.x, fit.right.y, fit.right.z, f.m_fLeft, f.m_fRight,
                          f.m_fTop, f.m_fBottom, f.m_fNear, f.m_fFar})
    {
        if (!std::isfinite(v))
        {
            return false;
        }
    }
    return true;
}

ShadowLightFit::View LevelView(const NiPoint3& direction, const NiPoint3& up)
{
    return {NiPoint3(0.0f, 0.0f, 50.0f), direction, direction.Cross(up), up,
            NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 2000.0f, false)};
}

TEST(ShadowLightFitTest, TheFitIsFiniteWhenAFarCornerIsLevelWithTheEyeOrTheViewRunsAlongTheSun)
{
    struct Case
    {
        const char* name;
        ShadowLightFit::View view;
        NiPoint3 sun;
        float lowestTerrain;
    };
    // Looking straight along x with a frustum symmetric in height: the far
    // corners lie 0.5 × 2000 above and below the eye; a frustum with top 0
    // puts two of them level with it.
    ShadowLightFit::View level = LevelView(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1));
    level.frustum.m_fTop = 0.0f;
    const Case cases[] = {
        {"corner level with the eye", level, NiPoint3(0.3f, 0.2f, -1.0f), 10.0f},
        {"view along the sun", LevelView(NiPoint3(0, 0, -1), NiPoint3(1, 0, 0)), NiPoint3(0, 0, -1),
         -100.0f},
        {"view against the sun", LevelView(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1)),
         NiPoint3(-1, 0, 0), -100.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ShadowLightFit fit =
            ShadowLightFit::Fit(c.view, c.sun, 3000.0f, c.lowestTerrain, 1.0f, 100000.0f);
        EXPECT_TRUE(FitIsFinite(fit));
        EXPECT_NEAR(fit.up.Length(), 1.0f, 1e-5f);
        EXPECT_GE(fit.up.z, 0.0f);
        EXPECT_GE(fit.frustum.m_fNear, 1.0f);
        EXPECT_GT(fit.frustum.m_fFar, fit.frustum.m_fNear);
    }
}

TEST(ShadowLightFitTest, TheLightLooksAlongTheSunFromFarEnoughBackToCoverCastersBeforeTheView)
{
    const ShadowLightFit::View view = LevelView(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1));
    const NiPoint3 sun(0.0f, 0.0f, -1.0f);
    const ShadowLightFit fit = ShadowLightFit::Fit(view, sun, 500.0f, -1000.0f, 1.0f, 100000.0f);
    EXPECT_EQ(fit.direction, sun);
    // The view reaches from 1 to 501 along x and ±250.5 to the sides.
    EXPECT_NEAR(fit.frustum.m_fRight - fit.frustum.m_fLeft, 500.0f, 1e-2f);
    EXPECT_NEAR(fit.frustum.m_fTop - fit.frustum.m_fBottom, 501.0f, 1e-2f);
    // The box is 501 high (±250.5 around the middle); 3000 more lie above
    // it, and the camera steps back one further unit for its near plane.
    EXPECT_NEAR(fit.frustum.m_fNear, 1.0f, 1e-3f);
    EXPECT_NEAR(fit.frustum.m_fFar, 1.0f + 3000.0f + 501.0f, 1e-1f);
    EXPECT_NEAR(fit.position.z, 50.0f + 250.5f + 3000.0f + 1.0f, 1e-1f);
}

} // namespace
