/*
 * Checks the post-processing settings in three states: newly constructed, loaded from a fixture
 * record, and filled by hand and read back through the preset interface. Construction and Load use
 * different defaults, for example contrast 1.47 against 1.02 and focus distance 1500 against 1502,
 * so the expected numbers tell which set was applied. Most values are arrays with one entry per
 * level, while autofocus is a single switch for the whole object.
 */
#include "environment/PostProcessSettings.h"

#include "objects/Config.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

TEST(PostProcessSettings, StaticDefaultsHoldBeforeTheFirstLoad)
{
    const PostProcessSettings settings;
    for (size_t level = 0; level < PostProcessSettings::kLevels; ++level)
    {
        EXPECT_FLOAT_EQ(settings.contrast[level], 1.47f);
        EXPECT_FLOAT_EQ(settings.focusDistance[level], 1500.0f);
        EXPECT_TRUE(settings.doubleBlur[level]);
    }
    EXPECT_FALSE(settings.autofocus);
}

// The fixture's "postprocess" record holds only "gr_weight" 0.5.
TEST(PostProcessSettings, LoadFillsEveryLevelAndAddsMissingKeysWithLoadDefaults)
{
    UseFixtureRecords();
    PostProcessSettings settings;
    PostProcessSettings::Load(settings);
    for (size_t level = 0; level < PostProcessSettings::kLevels; ++level)
    {
        SCOPED_TRACE(level);
        EXPECT_FLOAT_EQ(settings.contrast[level], 1.02f);
        EXPECT_FLOAT_EQ(settings.brightness[level], 0.38f);
        EXPECT_FLOAT_EQ(settings.luminance[level], 11.41f);
        EXPECT_FLOAT_EQ(settings.threshold[level], 0.3f);
        EXPECT_FLOAT_EQ(settings.colorOffset[level], 0.41f);
        EXPECT_FLOAT_EQ(settings.focusDistance[level], 1502.0f);
        EXPECT_FLOAT_EQ(settings.rayWeight[level], 0.5f);
        EXPECT_FLOAT_EQ(settings.rayExposure[level], 0.05f);
    }
    EXPECT_TRUE(settings.autofocus);
    // The record is opened afresh by name after Load. The fixture holds neither key, so they are
    // found only if Load wrote its defaults back to the record and not just to the settings
    // object.
    const Config record(u"postprocess", u".");
    EXPECT_TRUE(record.HasVariable<float>("dof_focusdistance"));
    EXPECT_TRUE(record.HasVariable<bool>("dof_autofocus"));
}

TEST(PostProcessSettings, APresetCarriesItsLevelsValuesAndLevelsPastTheLastReadTheLast)
{
    PostProcessSettings settings;
    settings.contrast = {1.0f, 2.0f, 3.0f};
    settings.farFade = {10.0f, 20.0f, 30.0f};
    settings.rayExposure = {0.1f, 0.2f, 0.3f};
    settings.doubleBlur = {false, true, false};
    settings.autofocus = true;
    const PostProcessPresetLink& presets = settings;
    const PostProcessPreset middle = presets.GetPreset(1);
    EXPECT_EQ(middle.contrast, 2.0f);
    EXPECT_EQ(middle.farFading, 20.0f);
    EXPECT_EQ(middle.rayExposure, 0.2f);
    EXPECT_TRUE(middle.doubleBlur);
    // Level 9 is past the three filled levels and reads index 2: contrast 3.0 and no double blur,
    // where level 1 has it on.
    EXPECT_EQ(presets.GetPreset(9).contrast, 3.0f);
    EXPECT_FALSE(presets.GetPreset(9).doubleBlur);
    EXPECT_TRUE(presets.IsAutoFocus());
}
