#pragma once
// The developer actions' view of the running graphics: the graphic system's
// switches and values, the batch switches, the feature words of the graphic
// settings, the shadow, depth, mirror and post-processing passes, the lens
// flare, the water height and what the render targets and textures occupy.

#include "game/input/developer/DeveloperGraphicsLink.h"

#include <array>

class GraphicSystemImpl;
class PostProcessingService;
class WaterSurface;

class DeveloperGraphics final : public DeveloperGraphicsLink
{
public:
    // The program's graphic system, post-processing and water surface; the last two may be null.
    DeveloperGraphics(GraphicSystemImpl& graphics, PostProcessingService* post, WaterSurface* water)
        : m_kGraphics(graphics), m_pkPost(post), m_pkWater(water)
    {
    }

    bool GetSwitch(Switch which) const override;
    void SetSwitch(Switch which, bool on) override;
    void SetBackgroundColor(float red, float green, float blue) override;

    uint32_t GetAvailableFeatures() const override;
    uint32_t GetEnabledFeatures() const override;
    void SetEnabledFeatures(uint32_t bits) override;

    bool IsShadowPassSetUp() const override;
    bool IsShadowPassActive() const override;
    void SetShadowPassActive(bool active) override;
    uint32_t GetShadowMapSize() const override;
    bool InitializeShadowMapping(uint32_t size, bool fine) override;

    bool IsDepthMapSetUp() const override;
    bool InitializeDepthMap() override;
    bool IsDepthMapActive() const override;
    void SetDepthMapActive(bool active) override;
    void ReleaseDepthMap() override;
    bool IsCameraFlying() const override;

    bool HasPostProcessing() const override;
    bool GetPostFlag(PostFlag flag) const override;
    void SetPostFlag(PostFlag flag, bool on) override;
    bool IsLargePostProcessing() const override;
    // Mode 2 is the large setting, any other the small one; the size
    // belongs to the setting.
    void SetPostProcessing(int32_t mode, uint32_t size) override;

    float GetGlobalScale() const override;
    void SetGlobalScale(float scale) override;
    // Kept for the developer steps; no draw code reads them yet, which setting one logs once.
    int32_t GetLodOffset(int32_t index) const override;
    void SetLodOffset(int32_t index, int32_t offset) override;
    float GetDecay() const override;
    void SetDecay(float decay) override;
    float GetWaterHeight() const override;
    void SetWaterHeight(float height) override;
    void SetNormals(bool on) override;
    bool AreParticlesOn(const GameObject& object) const override;
    void SetParticles(GameObject& object, bool on) override;
    // Shows or hides the lens flare.
    void SetDetailStage(bool on) override;
    void ReInitLights() override;
    // The graphics core has no debug mesh and the ways no debug display:
    // both log that once.
    void RebuildDebugMarkers(bool on) override;
    void RefreshWayDebugDisplay() override;

    NiTexture* GetDebugTexture(int32_t index) const override;
    uint64_t GetGraphicObjectTextureMemory() const override;
    uint64_t GetGuiTextureMemory() const override;
    uint64_t GetRenderTargetMemory() const override;

private:
    GraphicSystemImpl& m_kGraphics;
    PostProcessingService* m_pkPost;
    WaterSurface* m_pkWater;
    std::array<int32_t, 2> m_aiLodOffsets{};
};
