/*
 * Checks where the lens flare puts its elements on the screen, how bright they are and when they
 * are hidden. Place takes the camera, the direction of the sunlight and the screen size, and the
 * tests read the result back from the elements and their shared material. The fixture's camera has
 * a simple frustum, so a sun position can be given as fractions of the view. The last tests switch
 * the flare off and on and start it without its textures.
 */
#include "environment/CLensFlareImpl.h"

#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr float kWidth = 800.0f;
constexpr float kHeight = 600.0f;

class CLensFlareImplTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    void SetUp() override
    {
        UseFixtureRecords();
        camera = new NiCamera;
        // The half width and half height are 1 at distance 1, so a sun offset of 0.4 to the right
        // lies 40 percent of the way from the centre to the screen's edge.
        camera->SetViewFrustum(NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 1000.0f, false));
        // The world vectors that SunDirection reads are brought up to date here.
        camera->Update(0.0f, true);
        ASSERT_TRUE(flare.Initialize());
    }
    // The direction the sun shines in when it stands where the camera looks,
    // turned by the given fractions of the view's right and up.
    NiPoint3 SunDirection(float right, float up) const
    {
        NiPoint3 towards = camera->GetWorldDirection() + camera->GetWorldRightVector() * right +
                           camera->GetWorldUpVector() * up;
        // The vector towards the sun is negated because Place expects the direction in which the
        // light travels.
        return -towards;
    }
    NiPoint3 Position(uint32_t element) const { return flare.GetElement(element)->GetTranslate(); }
    bool AllHidden() const
    {
        for (uint32_t i = 0; i < LensFlareLink::ElementCount; ++i)
        {
            if (!flare.GetElement(i)->GetAppCulled())
            {
                return false;
            }
        }
        return true;
    }

    NiRefPtr<NiCamera> camera;
    CLensFlareImpl flare;
};

TEST_F(CLensFlareImplTest, SunNearTheCentreShowsABrightFlareAroundIt)
{
    flare.Place(camera, SunDirection(0.0f, 0.0f), kWidth, kHeight);
    EXPECT_FALSE(AllHidden());
    EXPECT_GT(flare.GetMaterial()->GetEmittance().r, 0.99f);
    for (uint32_t i = 0; i < LensFlareLink::ElementCount; ++i)
    {
        EXPECT_NEAR(Position(i).x, kWidth / 2.0f, 1.0f) << i;
        EXPECT_NEAR(Position(i).y, kHeight / 2.0f, 1.0f) << i;
        EXPECT_FLOAT_EQ(flare.GetElement(i)->GetScale(), 2.0f * CLensFlareImpl::kLayout[i].size);
    }
}

TEST_F(CLensFlareImplTest, ElementsLieOnTheLineFromTheSunThroughTheCentre)
{
    flare.Place(camera, SunDirection(0.4f, 0.3f), kWidth, kHeight);
    ASSERT_FALSE(AllHidden());
    // Element 0 sits at the sun's mirror point M = 2C - Q.
    const NiPoint3 mirror = Position(0);
    // Mirroring M through the centre again gives the sun: Q = 2C - M. An element with position 1
    // then lies on M and one with position 0 on the sun.
    const NiPoint3 sun(kWidth - mirror.x, kHeight - mirror.y, mirror.z);
    for (uint32_t i = 1; i < LensFlareLink::ElementCount; ++i)
    {
        const float t = CLensFlareImpl::kLayout[i].position;
        EXPECT_NEAR(Position(i).x, t * mirror.x + (1.0f - t) * sun.x, 1e-3f) << i;
        EXPECT_NEAR(Position(i).y, t * mirror.y + (1.0f - t) * sun.y, 1e-3f) << i;
    }
    // Brightness falls in a straight line from the centre to the corner. Here the sun is 160 and
    // 90 pixels off the centre, a distance of about 184 out of 500, which gives roughly 0.63.
    const float reach = std::hypot(kWidth / 2.0f, kHeight / 2.0f);
    const float distance = std::hypot(sun.x - kWidth / 2.0f, sun.y - kHeight / 2.0f);
    EXPECT_NEAR(flare.GetMaterial()->GetEmittance().r, (reach - distance) / reach, 1e-4f);
}

TEST_F(CLensFlareImplTest, HiddenWhenNotPermittedBehindTheCameraOrWithoutOne)
{
    flare.Place(camera, SunDirection(0.0f, 0.0f), kWidth, kHeight);
    ASSERT_FALSE(AllHidden());
    flare.Place(camera, -SunDirection(0.0f, 0.0f), kWidth, kHeight);
    EXPECT_TRUE(AllHidden());
    flare.Place(nullptr, SunDirection(0.0f, 0.0f), kWidth, kHeight);
    EXPECT_TRUE(AllHidden());
    flare.permitted = false;
    flare.Place(camera, SunDirection(0.0f, 0.0f), kWidth, kHeight);
    EXPECT_TRUE(AllHidden());
}

TEST_F(CLensFlareImplTest, SwitchingOffReleasesTheElementsAndOnBuildsNewOnes)
{
    // Holding a reference keeps the old element alive, so a new one cannot get the same address
    // and make the last comparison fail by chance.
    const NiRefPtr<NiAVObject> first = flare.GetElement(0);
    flare.SetEnabled(false);
    EXPECT_FALSE(flare.enabled);
    EXPECT_EQ(flare.GetElement(0), nullptr);
    flare.SetEnabled(false);
    EXPECT_FALSE(flare.enabled);
    flare.SetEnabled(true);
    EXPECT_TRUE(flare.enabled);
    ASSERT_NE(flare.GetElement(0), nullptr);
    EXPECT_NE(flare.GetElement(0), first);
}

TEST_F(CLensFlareImplTest, MissingFlareTexturesAreLoggedAndLeaveTheFlareWorking)
{
    CapturedLog log;
    CLensFlareImpl other;
    EXPECT_TRUE(other.Initialize());
    EXPECT_EQ(log.console.size(), 3u) << testing::PrintToString(log.console);
    EXPECT_NE(other.GetElement(6), nullptr);
}
} // namespace
