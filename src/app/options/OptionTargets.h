#pragma once
// What an applied option changes in the running graphics, terrain, GUI and
// audio services, which lie above the application frame. Those services
// install one implementation; without it options are still read, kept and
// saved, and applying them changes only the frame's own settings.

#include <cstdint>

enum class OptionTarget
{
    MusicVolume,      // whole percent, applied at once
    SoundVolume,      // fraction 0 to 1
    SpeechVolume,     // fraction 0 to 1
    TextureFilter,    // 0 none, 1 bilinear, 2 trilinear; samplers are set again
    Anisotropy,       // samplers are set again
    TextureReduction, // 0 high, 1 medium, 2 low
    ShadowDetail,     // 0 to 3; the render set-up is refreshed
    Shadow,           // on or off; read for the current switch
    ShadowTextureSize,
    MirrorTextureSize,
    WaterReflection, // on or off, for the mirror pass and the water object
    WaterQuality,    // 0 to 2
    Blooming,
    DepthOfField, // the post-process switch
    VolumeLight,  // the post-process's two switches
    DepthMap,     // the shared depth map of depth of field and volume light
    NormalMapping,
    Fur,
    FurQuality, // 1, 5 or 10
    LODShader,
    LODFarFactor,
    HideDistanceFactor,
    HighlightType,
    SelectionOutline,
    BatchRendering,
    AdvancedShaders,
    BinaryShaders,
    GroundWireframe,
    TerrainResolution, // refused when the ground cannot be rebuilt
    RenderSetup,       // refresh after a change of shadow detail or terrain resolution
    WeatherParticle,
    Grass,
    AlphaBlendGrass,
    GrassAnimation,
    Clouds,
    Panorama,
    Skydome,
    ExtAreaGround,
    LensFlare,
    DeepSeaBubbles,
    DeepSeaVolumes,
    DeepSeaEffect,
    Tooltip,
    TooltipDelay, // timer ticks
    PreloadAnimations,
};

// Graphic feature bits of the available and enabled words.
constexpr uint32_t kFeatureIcons = 0x1;
constexpr uint32_t kFeatureAlphaBlendGrass = 0x8;
constexpr uint32_t kFeatureBillboardTextures = 0x10;
constexpr uint32_t kFeatureNormalMapping = 0x20;
constexpr uint32_t kFeaturePostProcessing = 0x40;
constexpr uint32_t kFeatureFur = 0x80;
constexpr uint32_t kFeatureTerrain = 0x100;
constexpr uint32_t kFeatureShadow = 0x400;
constexpr uint32_t kFeatureBlooming = 0x800;
constexpr uint32_t kFeatureDepthOfField = 0x1000;
constexpr uint32_t kFeatureVolumeLight = 0x2000;
constexpr uint32_t kFeatureParallaxMapping = 0x4000;
constexpr uint32_t kFeatureHighQualityShadow = 0x8000;

class OptionTargets
{
public:
    virtual ~OptionTargets() = default;
    // False when the service refused the value (for example a terrain resolution
    // the ground cannot be rebuilt with).
    virtual bool Set(OptionTarget target, double value) = 0;
    virtual double Get(OptionTarget target) const = 0;
    virtual uint32_t GetAvailableFeatures() const = 0;
    virtual uint32_t GetEnabledFeatures() const = 0;
    virtual void SetEnabledFeatures(uint32_t bits) = 0;
};
