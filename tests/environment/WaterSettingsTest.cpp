#include "environment/water/WaterSettings.h"

#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

// The fixture's "water" record holds "alpha" 0.4, "reflect_zero" 0.2,
// "reflect_one" 0.5 with "reflect_sum_one" on, and "norm1_movement".
TEST(WaterSettings, RecordOverridesDefaultsAndDerivesTheMissingValues)
{
    UseFixtureRecords();
    WaterSettings settings;
    settings.SetDefaults();
    settings.LoadBase();

    EXPECT_FLOAT_EQ(settings.base[WaterSettings::Alpha], 0.4f);
    // No "underwateralpha": the above-water alpha + 0.6.
    EXPECT_FLOAT_EQ(settings.base[WaterSettings::UnderwaterAlpha], 1.0f);
    // "reflect_sum_one" wins over the record's own "reflect_one".
    EXPECT_FLOAT_EQ(settings.base[WaterSettings::ReflectOne], 0.8f);
    EXPECT_FLOAT_EQ(settings.base[WaterSettings::Power], 256.0f);
    EXPECT_FLOAT_EQ(settings.baseMotion1.x, 0.5f);
    EXPECT_FLOAT_EQ(settings.baseMotion1.y, 0.6f);
    EXPECT_FLOAT_EQ(settings.baseMotion2.x, 0.021f);
    EXPECT_FLOAT_EQ(settings.baseMotion2.y, 0.09f);

    // Current values start at zero until a park starts from scratch.
    EXPECT_EQ(settings.current[WaterSettings::Alpha], 0.0f);
    settings.ResetCurrent();
    EXPECT_EQ(settings.current, settings.base);
    EXPECT_FLOAT_EQ(settings.currentMotion1.x, 0.5f);
}

TEST(WaterSettings, DefaultsMatchTheTable)
{
    WaterSettings settings;
    settings.SetDefaults();
    EXPECT_FLOAT_EQ(settings.base[WaterSettings::UnderwaterAlpha], 0.75f);
    EXPECT_FLOAT_EQ(settings.base[WaterSettings::WaterHeight], -100.0f);
    EXPECT_FLOAT_EQ(
        settings.base[WaterSettings::ReflectZero] + settings.base[WaterSettings::ReflectOne], 1.0f);
    EXPECT_STREQ(WaterSettings::kKeys[WaterSettings::UnderwaterAlpha], "underwateralpha");
    settings.SetColor(0.1f, 0.2f, 0.3f);
    EXPECT_EQ(settings.color, NiColorA(0.1f, 0.2f, 0.3f, 1.0f));
}
