// The plant system as the graphic system drives it: options stored before
// start-up and switching the grass renderer afterwards, the frame steps
// without a renderer, and the sway the AI weather gives it.
#include "graphics/scene/PlantSystemService.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/options/OptionTargets.h"
#include "graphics/system/GraphicSettings.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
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

TEST(PlantSystemServiceTest, TheWeatherSwaysThePlantsWithItsWindAndItsResetStillsThem)
{
    CapturedLog log;
    FakeParkServices services;
    PlantSystem plants;
    PlantSystemService service(plants);
    PARKSERVICES().plants = &service;
    ASSERT_TRUE(GLOBALDATE().SetTicksPerDay(500));
    CAIWeatherSystemImpl weather;
    weather.bounds[CAIWeatherSystemImpl::kMinWind] = 0.4f;
    weather.bounds[CAIWeatherSystemImpl::kMaxWind] = 0.4f;

    weather.UpdateWeather();
    EXPECT_FLOAT_EQ(plants.GetValue(), 0.4f);
    weather.Reset();
    EXPECT_FLOAT_EQ(plants.GetValue(), 0.0f);

    // Without the weather's particles the plants keep their sway.
    services.weather.particlesOn = false;
    plants.SetValue(0.5f);
    weather.UpdateWeather();
    weather.Reset();
    EXPECT_FLOAT_EQ(plants.GetValue(), 0.5f);
    Singleton<AITime>::Destroy();
    Singleton<CDateImpl>::Destroy();
}
