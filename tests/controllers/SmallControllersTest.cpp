/*
 * Checks the controllers for floating objects, editor markers, mounted entertainers and bending
 * spines. Each test gives one object just the variables its controller needs, calls Update a few
 * times and compares the variables with values worked out by hand. Time, wind, ground heights and
 * the editor's dialogs are shared state that a test sets before the update it matters to.
 */
#include "FacilityFixture.h"
#include "controllers/EditmodeController.h"
#include "controllers/animation/BoneModificationController.h"
#include "controllers/animation/FloatController.h"
#include "controllers/vehicles/MountedEntertainerController.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
using SmallControllersTest = FacilityFixture;
} // namespace

TEST_F(SmallControllersTest, AFloatAboveDryGroundSinksOntoItInThreeUpdates)
{
    SetAllHeights(100.0f); // dry: the water level is 0
    GameObjectPtr buoy = Make(1);
    // Set hands back a reference into the object, read again after each Update. The tests rely on
    // it staying valid while further variables are added.
    NiPoint3& at = Set(buoy, "translation", NiPoint3(800.0f, 800.0f, 120.0f));
    NiPoint3& rotation = Set(buoy, "rotation", NiPoint3(0.2f, TwoPi - 0.1f, 0.0f));
    Set(buoy, "dimension", NiPoint3(10.0f, 10.0f, 30.0f));
    FloatController floats;
    // The buoy sinks by 7 and loses 0.07 of tilt per update. The third step would reach 99 and
    // -0.01, so both stop at their limits, 100 and 0. The y tilt of TwoPi - 0.1 counts as -0.1 and
    // turns the short way, ending at 0 and not at TwoPi.
    const float heights[] = {113.0f, 106.0f, 100.0f};
    const float tiltsX[] = {0.13f, 0.06f, 0.0f};
    for (int i = 0; i < 3; ++i)
    {
        floats.Update(buoy);
        EXPECT_NEAR(at.z, heights[i], 1e-3f) << i;
        EXPECT_NEAR(rotation.x, tiltsX[i], 1e-4f) << i;
    }
    EXPECT_EQ(rotation.y, 0.0f);
    EXPECT_NEAR(buoy->boundCenter.z, 130.0f, 1e-3f);
}

TEST_F(SmallControllersTest, AFloatOnWaterLiesAtItsSwimHeightAndRocksWithTheWind)
{
    SetAllHeights(-100.0f);
    GameObjectPtr buoy = Make(1);
    NiPoint3& at = Set(buoy, "translation", NiPoint3(800.0f, 800.0f, -100.0f));
    NiPoint3& rotation = Set(buoy, "rotation", NiPoint3(0.3f, 0.3f, 0.0f));
    Set(buoy, "swimdepth", 10.0f);
    FloatController floats;
    floats.Update(buoy);
    // Afloat, the buoy takes its height in a single update, from -100 to the water level 0 less
    // the swim depth of 10, with no steps of 7.
    EXPECT_NEAR(at.z, -10.0f, 1e-3f);
    EXPECT_EQ(rotation, NiPoint3(0.0f, 0.0f, 0.0f))
        << "without MAXTILT or SWINGAMPLITUDE it lies flat";

    // With a swing but no MAXTILT, the tilt along the longer side peaks at 0.07 x (wind + 1) / 2.
    Set(buoy, "swingamplitude", 5.0f);
    Set(buoy, "standspace", NiPoint3(40.0f, 20.0f, 0.0f));
    Set(buoy, "swingfrequence", 0.01f); // the phase sweeps two turns in 200 ticks
    for (const float wind : {0.0f, 1.0f})
    {
        AIWEATHERSYSTEM().wind = wind;
        float highest = 0.0f;
        // Whole turns are sampled, so the peak is found whatever phase the count starts at. Wind 0
        // gives 0.035 and wind 1 gives 0.07.
        for (int64_t tick = 0; tick < 200; ++tick)
        {
            AITIME().IncCount();
            float ty = 0.0f;
            float tx = 0.0f;
            ComputeFloatMotion(*buoy, ty, tx);
            highest = std::max(highest, std::fabs(tx));
        }
        EXPECT_NEAR(highest, 0.07f * (wind + 1.0f) / 2.0f, 0.002f) << wind;
    }
}

TEST_F(SmallControllersTest, EditorObjectsShowOnlyWhileTheEditorIsOpen)
{
    GameObjectPtr marker = Make(1);
    bool& hidden = Set(marker, "invisible", false);
    Set(marker, "waypoint", true);
    Set(marker, "wayparentid", uint32_t{7});
    EditmodeController editmode;
    editmode.Update(marker);
    EXPECT_TRUE(hidden);
    fakes.dialogs.editorOpen = true;
    editmode.Update(marker);
    EXPECT_FALSE(hidden);
    // The marker belongs to way 7, so with the editor open it is hidden while way 8 is edited and
    // shown again for way 7.
    fakes.dialogs.editedWayId = 8;
    editmode.Update(marker);
    EXPECT_TRUE(hidden) << "a waypoint of another way";
    fakes.dialogs.editedWayId = 7;
    editmode.Update(marker);
    EXPECT_FALSE(hidden);
}

TEST_F(SmallControllersTest, AnEntertainerAlternatesWhileOpenAndStandsWhenClosed)
{
    GameObjectPtr clown = Make(1);
    bool& open = Set(clown, "open", true);
    Set(clown, "started", false);
    AnimCode& animation = Set(clown, "animation", ANIM_WALK);
    float& time = Set(clown, "animtime", 0.0f);
    // Standing lasts two updates of 0.02 and operating three. The second update therefore switches
    // to ANIM_OPERATE with its time back at 0, and the entertainer is closed while operating is
    // still under way.
    Set(clown, "timestand", 0.04f);
    Set(clown, "timeoperate", 0.06f);
    MountedEntertainerController entertainer; // 0.02 s per update
    entertainer.Update(clown);
    EXPECT_TRUE(clown->GetVariable<bool>(STARTED));
    EXPECT_EQ(animation, ANIM_STAND) << "another animation is replaced";
    entertainer.Update(clown);
    EXPECT_EQ(animation, ANIM_OPERATE);
    EXPECT_EQ(time, 0.0f);
    entertainer.Update(clown);
    open = false;
    entertainer.Update(clown);
    EXPECT_FALSE(clown->GetVariable<bool>(STARTED));
    EXPECT_EQ(animation, ANIM_STAND);
    EXPECT_EQ(time, 0.0f);
}

namespace {
class BoneModificationTest : public FacilityFixture
{
protected:
    BoneModificationTest()
    {
        walker = Make(1);
        Set(walker, "actor", true);
        // The actor flag alone has to be enough to be accepted. The walker is added again below,
        // once its spine and its values are set.
        EXPECT_TRUE(bones.AddObject(walker));
        Set(walker, "bendspine", String("spine"));
        Set(walker, "movetranslation", NiPoint3(1.0f, 0.0f, 0.0f));
        Set(walker, "dimension", NiPoint3(50.0f, 20.0f, 100.0f));
        Set(walker, "curveradius", 100.0f);
        // Fast enough to reach the full bend in one update, so tests that keep it see the target
        // angle directly.
        Set(walker, "bendspinespeed", 1000.0f);
        Set(walker, "animation", ANIM_NONE);
        bones.AddObject(walker);
    }
    float Spine() { return walker->GetVariable<NiPoint3>(BENDSPINEROTATION).z; }

    BoneModificationController bones;
    GameObjectPtr walker;
};
} // namespace

TEST_F(BoneModificationTest, TheSpineBendsIntoTheCurve)
{
    EXPECT_FALSE(bones.AddObject(Make(2))) << "not an actor";
    bones.Update(walker);
    EXPECT_NEAR(Spine(), -Pi / 6.0f, 1e-5f) << "radius 2 x length";
    EXPECT_TRUE(walker->GetVariable<bool>(BENDSPINEACTIVE));
    // The bend doubles from Pi / 6 to Pi / 3, where a factor of 3 would give Pi / 2. A negative
    // radius then only turns the sign.
    Set(walker, "bendspinemultiplier", 3.0f);
    bones.Update(walker);
    EXPECT_NEAR(Spine(), -Pi / 3.0f, 1e-5f) << "the multiplier counts as 2 at most";
    walker->GetVariable<float>(CURVERADIUS) = -100.0f;
    bones.Update(walker);
    EXPECT_NEAR(Spine(), Pi / 3.0f, 1e-5f);
}

TEST_F(BoneModificationTest, TheSpineTurnsAtItsSpeedAndRelaxesOnRemoval)
{
    walker->GetVariable<float>(BENDSPINESPEED) = 1.25f;
    EVENTSYSTEM().SetTimerInterval(0.1f);
    bones.Update(walker);
    // 1.25 x 0.1 = 0.125 per update, well short of the target of Pi / 6, about 0.52. With target
    // state 18 the spine heads for 0, and one such step is just enough to get there.
    EXPECT_NEAR(Spine(), -0.125f, 1e-6f);
    Set(walker, "aistatetarget", int32_t{18});
    bones.Update(walker);
    EXPECT_EQ(Spine(), 0.0f);
}
