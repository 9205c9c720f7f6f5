/*
 * Checks the default GraphicSettings and how Apply lays the start-up values over them, with
 * capabilities limiting the options.
 */
#include "graphics/system/GraphicSettings.h"

#include "app/options/StartupConfig.h"

#include <gtest/gtest.h>

TEST(GraphicSettings, DefaultsBeforeTheStartUpConfiguration)
{
    const GraphicSettings settings;
    EXPECT_EQ(settings.capabilities, 0x217u);
    EXPECT_EQ(settings.options, 0x217u);
    EXPECT_EQ(settings.windUsage, "sw");
    EXPECT_FLOAT_EQ(settings.mirrorHideDistanceFactor, 0.3f);
    EXPECT_FLOAT_EQ(settings.mirrorMinObjectSize, 75.0f);
    EXPECT_EQ(settings.shadowTextureSize, 2048);
    EXPECT_EQ(settings.mirrorTextureSize, 256);
}

TEST(GraphicSettings, StartUpValuesReplaceTheDefaultsAndOptionsNeedTheirCapability)
{
    GraphicsStartupSettings startup;
    startup.shaderFolders = {u"shaders"};
    startup.textureFilter = 2;
    startup.anisotropy = 8;
    startup.shadowDetail = 3;
    startup.advancedShaders = true;
    startup.pixelShaderVersion = 3.0f;
    // The two masks overlap only in the shadow bit. Fur is available but not enabled, and
    // post-processing is enabled but not available, so the options keep shadow alone while the
    // capabilities keep shadow and fur. A plain copy of the enabled features would let
    // post-processing through and fail the check on the options below.
    startup.availableFeatures = kFeatureShadow | kFeatureFur;
    startup.enabledFeatures = kFeatureShadow | kFeaturePostProcessing;
    startup.shadowTextureSize = 0; // not read: the default stays

    GraphicSettings settings;
    settings.Apply(startup);
    EXPECT_EQ(settings.shaderFolders, WStringList{u"shaders"});
    EXPECT_EQ(settings.textureFilter, 2);
    EXPECT_EQ(settings.anisotropy, 8);
    EXPECT_EQ(settings.shadowDetail, 3);
    EXPECT_TRUE(settings.advancedShaders);
    EXPECT_FLOAT_EQ(settings.pixelShaderVersion, 3.0f);
    EXPECT_EQ(settings.capabilities, kFeatureShadow | kFeatureFur);
    EXPECT_EQ(settings.options, kFeatureShadow);
    EXPECT_EQ(settings.shadowTextureSize, 2048);
}
