#pragma once
// Shafts of light over deep water while the camera is under water:
// camera-facing sprites of the light-ray picture on random deep cells that
// drift, widen, fade in and out over their lives and fade with distance.

#include "core/Singleton.h"
#include "environment/water/LightRayVolume.h"
#include "environment/water/RandomSpan.h"
#include "graphics/scene/DeepSeaEffectLink.h"

#include <cstdint>
#include <optional>
#include <vector>

class DeepSeaVolumes : public DeepSeaEffectLink
{
public:
    // The most rays alive at once, whatever the settings ask.
    static constexpr int32_t kMostVolumes = 1000;

    bool LoadSettings();
    void Clear() { m_kVolumes.clear(); }
    void SetEnabled(bool on);
    int32_t PickSpawnCell(float& depth) const;
    // The fade over a ray's life (0 to 1 of it) and over its distance from
    // the camera; a ray whose distance fade is 0 is not drawn.
    float LifeFade(float lifeShare) const;
    float DistanceFade(float distance) const;
    const std::vector<LightRayVolume>& GetVolumes() const { return m_kVolumes; }

    bool Initialize() override { return LoadSettings(); }
    void ClearList() override { Clear(); }
    void ResetTimer() override { m_oLastTime.reset(); }
    bool IsEnabled() const override { return enabled; }
    void Update(BillboardSystem* sprites, NiCamera* camera, float time) override;
    // The rays go to the billboard renderer in Update; it draws them.
    void Draw(NiCamera&) override {}

    bool enabled = false;
    float alphaFactor = 0.1f;
    float fadeInOutFactor = 0.5f;
    float hideDistance = 15000.0f;
    int32_t maxVolumes = 10;
    float maxGrowFactor = 2.0f;
    RandomSpan lifetime{10.0f, 100.0f};
    float maxVelocity = 2.0f;
    RandomSpan width{10.0f, 100.0f};
    float minSpawnDepth = 1.0f;
    float variation = 5.0f;

private:
    void Spawn(float time);

    std::vector<LightRayVolume> m_kVolumes;
    std::optional<uint16_t> m_oSprite;
    std::optional<float> m_oLastTime;
};

inline DeepSeaVolumes& DEEP_SEA_VOLUMES()
{
    return Singleton<DeepSeaVolumes>::Instance();
}
