/*
 * Copies the start-up values into the one settings record of the process, held by a Singleton, and
 * limits the options to the available features.
 */
#include "graphics/system/GraphicSettings.h"

#include "app/options/StartupConfig.h"
#include "core/Singleton.h"

void GraphicSettings::Apply(const GraphicsStartupSettings& settings)
{
    initFolders = settings.initFolders;
    castFolders = settings.castFolders;
    shaderFolders = settings.shaderFolders;
    windUsage = settings.windUsage;
    textureFilter = settings.textureFilter;
    anisotropy = settings.anisotropy;
    shadowDetail = settings.shadowDetail;
    advancedShaders = settings.advancedShaders;
    mirrorHideDistanceFactor = settings.mirrorHideDistanceFactor;
    mirrorMinObjectSize = settings.mirrorMinObjectSize;
    cullShadowBySize = settings.cullShadowBySize;
    // A size of 0 or less counts as not given, so the size already in the record stays, at first
    // 256 for the mirror.
    if (settings.mirrorTextureSize > 0)
    {
        mirrorTextureSize = static_cast<uint16_t>(settings.mirrorTextureSize);
    }
    if (settings.shadowTextureSize > 0)
    {
        shadowTextureSize = static_cast<uint16_t>(settings.shadowTextureSize);
    }
    vertexShaderVersion = settings.vertexShaderVersion;
    pixelShaderVersion = settings.pixelShaderVersion;
    capabilities = settings.availableFeatures;
    // An option needs both words: enabled 0x6 with available 0x3 leaves 0x2.
    options = settings.enabledFeatures & settings.availableFeatures;
}

GraphicSettings& GRAPHICSETTINGS()
{
    return Singleton<GraphicSettings>::Instance();
}
