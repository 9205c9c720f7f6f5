#pragma once
// The game-wide graphic settings: what the device can do (capabilities) and
// what the player switched on (options), as flag words, and the values the
// graphics core reads. The start-up configuration fills it; the graphic
// system reads it and clears the bits of features that fail to start.

#include "app/options/OptionTargets.h"
#include "core/Strings.h"

#include <cstdint>

struct GraphicsStartupSettings;

// Bits of the capability and option words beyond the options' own
// (app/options/OptionTargets.h): the plant options handed to the plant system, and
// the environment water, which the options call terrain.
constexpr uint32_t kFeaturePlantsA = 0x2;
constexpr uint32_t kFeaturePlantsB = 0x4;
constexpr uint32_t kFeatureEnvironmentWater = kFeatureTerrain;

struct GraphicSettings
{
    static constexpr uint32_t DefaultBits = 0x1 | 0x2 | 0x4 | 0x10 | 0x200;

    WStringList initFolders;
    WStringList castFolders;
    // Handed to the shader system.
    WStringList shaderFolders;
    WStringList extraFolders;
    String windUsage = "sw";
    uint32_t capabilities = DefaultBits;
    uint32_t options = DefaultBits;
    float vertexShaderVersion = 0.0f;
    float pixelShaderVersion = 0.0f;
    float mirrorHideDistanceFactor = 0.3f;
    float mirrorMinObjectSize = 75.0f;
    int32_t textureFilter = 1;
    int32_t anisotropy = 1;
    int32_t shadowDetail = 2;
    // "low" 0, "medium" 1, "high" 2; -1 switches the mirror off.
    int32_t waterReflection = 2;
    int32_t furQuality = 1;
    bool advancedShaders = false;
    bool batchRendering = false;
    bool cullShadowBySize = false;
    uint16_t shadowTextureSize = 2048;
    uint16_t mirrorTextureSize = 256;

    // Whether every one of the bits is set in the option word.
    bool HasOptions(uint32_t bits) const { return (options & bits) == bits; }
    // Copies the values the start-up configuration read; the defaults stay
    // for what it does not carry.
    void Apply(const GraphicsStartupSettings& settings);
};

// The one record of the process.
GraphicSettings& GRAPHICSETTINGS();
