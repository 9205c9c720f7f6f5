// The game states' icon switch works on the icon bit of the graphic settings
// alone, and the icons count as available only when the device offers them.
#include "game/links/GameScene.h"

#include "app/options/OptionTargets.h"
#include "graphics/system/GraphicSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

namespace {
TEST(GameSceneTest, TheIconSwitchChangesTheIconBitOnly)
{
    GraphicSettings& settings = GRAPHICSETTINGS();
    const GraphicSettings saved = settings;
    GameScene scene;
    for (const auto& [before, on, after] : std::vector<std::tuple<uint32_t, bool, uint32_t>>{
             {kFeatureIcons | kFeatureFur, false, kFeatureFur},
             {kFeatureFur, true, kFeatureIcons | kFeatureFur},
             {kFeatureIcons, true, kFeatureIcons},
             {0u, false, 0u}})
    {
        settings.options = before;
        scene.SetIconsEnabled(on);
        EXPECT_EQ(settings.options, after) << "from " << before << (on ? " on" : " off");
    }
    settings.capabilities = kFeatureFur;
    EXPECT_FALSE(scene.AreIconsAvailable());
    settings.capabilities = kFeatureFur | kFeatureIcons;
    EXPECT_TRUE(scene.AreIconsAvailable());
    settings = saved;
}
} // namespace
