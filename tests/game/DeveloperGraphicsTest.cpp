// The developer actions' graphics over the real graphics core: each switch
// reaches the service it names, and the water height moves terrain, mirror
// and ground together.
#include "game/input/developer/DeveloperGraphics.h"

#include "ai/terrain/TerrainImpl.h"
#include "core/Singleton.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "environment/ground/GroundViewer.h"
#include "environment/terrain/AppTerrain.h"
#include "environment/water/WaterSettings.h"
#include "environment/water/WaterSurface.h"
#include "graphics/batch/BatchSwitches.h"
#include "graphics/effects/PostProcessing.h"
#include "graphics/effects/PostProcessingService.h"
#include "graphics/scene/WeatherLink.h"
#include "graphics/system/GraphicOptionTargets.h"
#include "graphics/system/GraphicSettings.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/FakeMirrorWater.h"
#include "support/InstalledGraphicSystem.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <vector>

namespace {

// Keeps every fog value in call order, so a test can look at the latest one. Its other answers are
// fixed.
class FogRecordingWeather final : public WeatherLink
{
public:
    void SetFog(bool on) override { fog.push_back(on); }
    void ClearFogLock() override {}
    float GetSunAttenuation() const override { return 1.0f; }
    void DrawParticles(NiCamera&) override {}
    std::vector<bool> fog;
};

class DeveloperGraphicsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    DeveloperGraphicsTest()
    {
        // The fakes go into the graphic system's slots, so what DeveloperGraphics sends to the
        // mirror or the weather lands where the tests can read it.
        GraphicServiceSlots slots;
        slots.mirror = &mirror;
        slots.weather = &weather;
        graphicSystem.SetServiceSlots(slots);
    }
    ~DeveloperGraphicsTest() override
    {
        // These singletons outlive a test. Destroying them keeps batch switches, water levels and
        // dirty tiles from leaking into the next one. The destructor's body runs before the
        // members go, so the terrain service is still installed here.
        Singleton<BatchSwitches>::Destroy();
        Singleton<GroundViewer>::Destroy();
        Singleton<TerrainImpl>::Destroy();
        Singleton<WaterSettings>::Destroy();
        Singleton<GraphicSettings>::Destroy();
    }

    InstalledService<AppTerrain, &ParkServices::appTerrain> terrain;
    FakeMirrorWater mirror;
    FogRecordingWeather weather;
    WaterSurface water;
    PostProcessingService post;
    InstalledGraphicSystem graphicSystem;
    // Members are built from top to bottom, so this has to stay below graphicSystem, post and
    // water, which it is given.
    DeveloperGraphics graphics{graphicSystem, &post, &water};
    CapturedLog log;
};

// Pairs each switch with a function that asks the service itself. A switch that DeveloperGraphics
// merely remembered would pass its own getter but fail there.
TEST_F(DeveloperGraphicsTest, EverySwitchReachesItsService)
{
    using Link = DeveloperGraphicsLink;
    const GraphicSystemImpl& system = graphicSystem;
    const BatchSwitches& batches = BATCHSWITCHES();
    struct Case
    {
        Link::Switch which;
        std::function<bool()> service;
    };
    const Case cases[] = {
        {Link::kSceneDrawing, [&] { return system.GetSceneDrawing(); }},
        {Link::kShadows, [&] { return system.GetShadows(); }},
        {Link::kGround, [&] { return system.GetGroundDrawing(); }},
        {Link::kWater, [&] { return system.GetWaterDrawing(); }},
        {Link::kMirrorWater,
         [&] {
             EXPECT_EQ(water.GetReflection(), mirror.enabled) << "the water follows the mirror";
             return mirror.enabled;
         }},
        {Link::kSkyDome, [&] { return system.GetSkyDome(); }},
        {Link::kFur, [&] { return system.GetFurDetail(); }},
        {Link::kFog,
         [&] {
             // Reading back() needs at least one recorded value. The loop calls SetSwitch before
             // this function, so there is one.
             EXPECT_EQ(weather.fog.back(), system.GetFog()) << "the weather takes the fog";
             return system.GetFog();
         }},
        {Link::kDebugGraphics, [&] { return system.GetDebugView(); }},
        {Link::kBatching, [&] { return batches.batching; }},
        {Link::kFullBatching, [&] { return batches.welding; }},
        {Link::kBatchSettingsChanged, [&] { return batches.rebuild; }},
    };
    for (const Case& c : cases)
    {
        // Off, then on, then on again: the repeated value must leave the switch on, which catches
        // a setter that toggles.
        for (const bool on : {false, true, true})
        {
            graphics.SetSwitch(c.which, on);
            EXPECT_EQ(graphics.GetSwitch(c.which), on) << "switch " << c.which;
            EXPECT_EQ(c.service(), on) << "switch " << c.which;
        }
    }
}

TEST_F(DeveloperGraphicsTest, TheWaterHeightMovesTerrainMirrorAndGroundAndIsKeptForSaving)
{
    graphics.SetWaterHeight(-30.0f);
    EXPECT_EQ(graphics.GetWaterHeight(), -30.0f);
    EXPECT_EQ(TERRAIN().GetWaterLevel(), -30.0f);
    EXPECT_EQ(WATERSETTINGS().current[WaterSettings::WaterHeight], -30.0f);
    EXPECT_EQ(mirror.level, -30.0f);
    // Exactly tile 0 is marked dirty by the move, and no other tile.
    EXPECT_EQ(GROUNDVIEWER().GetDirtySurfaceTiles(), std::set<int32_t>{0});

    // A NaN compares false with everything, so an ordinary range check can let it through. The
    // terrain, the settings and the mirror must all still hold the -30 from before.
    graphics.SetWaterHeight(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(TERRAIN().GetWaterLevel(), -30.0f) << "a NaN never reaches the terrain";
    EXPECT_EQ(WATERSETTINGS().current[WaterSettings::WaterHeight], -30.0f);
    EXPECT_EQ(mirror.level, -30.0f);
}

TEST_F(DeveloperGraphicsTest, TheMirrorTargetComesFromTheMirrorSlot)
{
    EXPECT_EQ(graphics.GetDebugTexture(0), nullptr);
    EXPECT_EQ(graphics.GetRenderTargetMemory(), 0u) << "no texture made yet";

    NiRefPtr<NiSourceTexture> texture = new NiSourceTexture;
    mirror.texture = texture;
    mirror.size = 256;
    EXPECT_EQ(graphics.GetDebugTexture(0), texture);
    // Four bytes for each pixel of a square target: 256 * 256 * 4 = 262144. The size counts only
    // once there is a texture, as the zero above shows.
    EXPECT_EQ(graphics.GetRenderTargetMemory(), 256u * 256u * 4u);

    // The fake still holds its texture, but the slot no longer leads to it. The null below shows
    // that the slot is looked up on each call and the earlier texture is not kept.
    graphicSystem.SetServiceSlots(GraphicServiceSlots());
    EXPECT_EQ(graphics.GetDebugTexture(0), nullptr);
    EXPECT_EQ(graphics.GetRenderTargetMemory(), 0u);
}

// Writes through one object and reads through the other, in both directions, so the two cannot be
// holding separate copies. The second write also shows that a new word replaces the old one: the
// shadows bit is gone after normals is set.
TEST_F(DeveloperGraphicsTest, FeatureWordsAreTheGraphicOptionsOwn)
{
    GraphicOptionTargets options(graphicSystem);
    graphics.SetEnabledFeatures(DeveloperGraphicsLink::kFeatureShadows);
    EXPECT_EQ(options.GetEnabledFeatures(), DeveloperGraphicsLink::kFeatureShadows);
    options.SetEnabledFeatures(DeveloperGraphicsLink::kFeatureNormals);
    EXPECT_EQ(graphics.GetEnabledFeatures(), DeveloperGraphicsLink::kFeatureNormals);
    EXPECT_EQ(graphics.GetAvailableFeatures(), options.GetAvailableFeatures());
}

TEST_F(DeveloperGraphicsTest, ValuesKeepTheirRanges)
{
    // Decay is limited to 0 through 1: 1.7 becomes 1 and -0.2 becomes 0.
    graphics.SetDecay(1.7f);
    EXPECT_EQ(graphics.GetDecay(), 1.0f);
    graphics.SetDecay(-0.2f);
    EXPECT_EQ(graphics.GetDecay(), 0.0f);

    graphics.SetLodOffset(1, -1);
    // An offset of 5 is refused and the entry stays 0, unlike the decay above, which moves to the
    // nearest limit. The -1 at index 1 is accepted.
    graphics.SetLodOffset(2, 5);
    EXPECT_EQ(graphics.GetLodOffset(0), 0);
    EXPECT_EQ(graphics.GetLodOffset(1), -1);
    EXPECT_EQ(graphics.GetLodOffset(2), 0);
    EXPECT_EQ(std::ranges::count(log.console, "Level-of-detail offsets not available"), 1)
        << "nothing draws with the offsets: said once";

    graphics.SetGlobalScale(2.5f);
    EXPECT_EQ(graphicSystem.GetSizeMultiplier(), 2.5f);
}

TEST_F(DeveloperGraphicsTest, PostFlagsNeedThePostProcessingObject)
{
    using Link = DeveloperGraphicsLink;
    EXPECT_FALSE(graphics.HasPostProcessing());
    // Without the post-processing object the flag has nowhere to go, so the set is dropped and
    // reading it gives false.
    graphics.SetPostFlag(Link::kDepthOfFieldFlag, true);
    EXPECT_FALSE(graphics.GetPostFlag(Link::kDepthOfFieldFlag));

    post.Create();
    ASSERT_TRUE(graphics.HasPostProcessing());
    graphics.SetPostFlag(Link::kDepthOfFieldFlag, false);
    // The two volume light flags stand for one setting. Clearing it by the second name also clears
    // the first and turns the god rays off; setting it by the first name below shows up under the
    // second.
    graphics.SetPostFlag(Link::kVolumeLightFlag2, false);
    EXPECT_FALSE(graphics.GetPostFlag(Link::kDepthOfFieldFlag));
    EXPECT_FALSE(graphics.GetPostFlag(Link::kVolumeLightFlag));
    EXPECT_FALSE(post.GetPostProcessing()->IsGodRays());
    graphics.SetPostFlag(Link::kVolumeLightFlag, true);
    EXPECT_TRUE(graphics.GetPostFlag(Link::kVolumeLightFlag2));
    EXPECT_FALSE(graphics.GetPostFlag(Link::kDepthOfFieldFlag)) << "the other flag stays";
    EXPECT_FALSE(graphics.IsLargePostProcessing());
}

} // namespace
