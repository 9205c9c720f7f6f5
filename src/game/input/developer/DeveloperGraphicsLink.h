#pragma once
// What the developer actions need of the graphics core and the environment:
// the drawing switches, the graphic feature words, the shadow, depth and
// post-processing passes, the global scale, level-of-detail offsets, decay
// display and water height, and the textures and memory of the render targets.

#include <cstdint>

class GameObject;
class NiTexture;

class DeveloperGraphicsLink
{
public:
    // Switches of the graphic system.
    enum Switch : int32_t
    {
        kSceneDrawing,
        kShadows,
        kGround,
        kWater,
        kMirrorWater, // setting it tells the water object
        kSkyDome,
        kFur,
        kFog, // setting it copies it to the weather system
        kWireframe,
        kDebugGraphics,
        kBatching,
        kFullBatching,
        kBatchSettingsChanged, // read and cleared by the draw code
        kSwitchCount
    };
    // Flags of the post-processing object.
    enum PostFlag : int32_t
    {
        kDepthOfFieldFlag,
        kVolumeLightFlag,
        kVolumeLightFlag2,
    };
    // Bits of the graphic feature words.
    static constexpr uint32_t kFeatureNormals = 0x20;
    static constexpr uint32_t kFeaturePostProcessing = 0x40;
    static constexpr uint32_t kFeatureShadows = 0x400;
    static constexpr uint32_t kFeatureDepthOfField = 0x1000;
    static constexpr uint32_t kFeatureVolumeLight = 0x2000;
    static constexpr uint32_t kFeatureFineShadows = 0x8000;

    virtual ~DeveloperGraphicsLink() = default;

    virtual bool GetSwitch(Switch which) const = 0;
    virtual void SetSwitch(Switch which, bool on) = 0;
    // The renderer's background colour; the renderer clears once with it.
    virtual void SetBackgroundColor(float red, float green, float blue) = 0;

    virtual uint32_t GetAvailableFeatures() const = 0;
    virtual uint32_t GetEnabledFeatures() const = 0;
    virtual void SetEnabledFeatures(uint32_t bits) = 0;

    // The shadow pass.
    virtual bool IsShadowPassSetUp() const = 0;
    virtual bool IsShadowPassActive() const = 0;
    virtual void SetShadowPassActive(bool active) = 0;
    virtual uint32_t GetShadowMapSize() const = 0;
    virtual bool InitializeShadowMapping(uint32_t size, bool fine) = 0;

    // The depth map, set up for the renderer's screen size; false without a
    // renderer or when the set-up fails.
    virtual bool IsDepthMapSetUp() const = 0;
    virtual bool InitializeDepthMap() = 0;
    virtual bool IsDepthMapActive() const = 0;
    virtual void SetDepthMapActive(bool active) = 0;
    virtual void ReleaseDepthMap() = 0;
    virtual bool IsCameraFlying() const = 0;

    // The post-processing object and its target size (mode 2 size 512 large,
    // mode 0 size 128 small); setting the size rebuilds the target.
    virtual bool HasPostProcessing() const = 0;
    virtual bool GetPostFlag(PostFlag flag) const = 0;
    virtual void SetPostFlag(PostFlag flag, bool on) = 0;
    virtual bool IsLargePostProcessing() const = 0;
    virtual void SetPostProcessing(int32_t mode, uint32_t size) = 0;

    virtual float GetGlobalScale() const = 0;
    virtual void SetGlobalScale(float scale) = 0;
    // The two level-of-detail offsets, index 0 and 1.
    virtual int32_t GetLodOffset(int32_t index) const = 0;
    virtual void SetLodOffset(int32_t index, int32_t offset) = 0;
    // The decay display value, written into every drawn object's decay shader value.
    virtual float GetDecay() const = 0;
    virtual void SetDecay(float decay) = 0;
    // The global water height: moves the mirror-water plane, sets the
    // terrain's water level and redraws every ground tile.
    virtual float GetWaterHeight() const = 0;
    virtual void SetWaterHeight(float height) = 0;
    // The normals display.
    virtual void SetNormals(bool on) = 0;
    // The particle effect of an object.
    virtual bool AreParticlesOn(const GameObject& object) const = 0;
    virtual void SetParticles(GameObject& object, bool on) = 0;
    // The lens flare and the weather system's detail flag.
    virtual void SetDetailStage(bool on) = 0;
    // Re-applies the light effects of every drawn object.
    virtual void ReInitLights() = 0;
    // The debug markers of the ground cells from the collision grid, and the
    // way manager's debug display.
    virtual void RebuildDebugMarkers(bool on) = 0;
    virtual void RefreshWayDebugDisplay() = 0;

    // The textures of the texture view: 0 mirror water, 1 post-processing,
    // 2 depth map, 3 shadow map, 4 the auxiliary render target; null for none.
    virtual NiTexture* GetDebugTexture(int32_t index) const = 0;
    // Texture memory of the loaded graphic data and of the GUI, in bytes.
    virtual uint64_t GetGraphicObjectTextureMemory() const = 0;
    virtual uint64_t GetGuiTextureMemory() const = 0;
    // Memory of the mirror water, the shadow map (twice for a pass of two
    // maps) and the depth map, in bytes; a target that is off counts nothing.
    virtual uint64_t GetRenderTargetMemory() const = 0;
};
