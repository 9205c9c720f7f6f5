// The plant system as the graphic system drives it: options stored before
// start-up and switching the grass renderer afterwards, and the frame steps
// without a renderer.
#include "graphics/PlantSystemService.h"

#include "app/OptionTargets.h"
#include "graphics/GraphicSettings.h"
#include "support/CapturedLog.h"
#include "support/JournalledGrass.h"

#include <gtest/gtest.h>

TEST(PlantSystemServiceTest, OptionsAreStoredBeforeStartUpAndSwitchGrassAfterIt)
{
    CapturedLog log;
    JournalledGrassFactory factory;
    PlantSystem plants;
    plants.SetGrassFactory(&factory);
    PlantSystemService service(plants);

    service.SetOptionBits(kFeatureAlphaBlendGrass, true);
    service.SetOptionBits(kFeaturePlantsA, true);
    EXPECT_EQ(factory.journal.made, 0) << "only stored";
    ASSERT_TRUE(service.Initialize());
    EXPECT_TRUE(service.HasListener());
    const auto* grass = dynamic_cast<const JournalledGrass*>(plants.GetGrassRenderer());
    ASSERT_NE(grass, nullptr);
    EXPECT_TRUE(grass->alphaBlend);

    // An unchanged option remakes nothing; turning grass off drops the renderer.
    service.SetOptionBits(kFeaturePlantsA, true);
    EXPECT_EQ(factory.journal.made, 1);
    service.SetOptionBits(kFeaturePlantsA, false);
    EXPECT_FALSE(service.HasListener());
    EXPECT_TRUE(service.ReapplyShaders());

    service.SetShadingFactor(0.5f);
    EXPECT_EQ(plants.GetValue(), 0.5f);
    service.Shutdown();
    EXPECT_FALSE(service.IsInitialized());
}
