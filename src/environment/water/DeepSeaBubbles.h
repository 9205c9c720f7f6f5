#pragma once
// Columns of bubbles rising from the bottom of deep water: a small, changing
// set of bubble sources, each on a random deep cell for a random time, at most
// one new source a frame.

#include "core/Singleton.h"
#include "environment/water/BubbleSource.h"
#include "environment/water/RandomSpan.h"
#include "graphics/scene/DeepSeaEffectLink.h"

#include <cstdint>
#include <memory>
#include <vector>

class DeepSeaBubbles : public DeepSeaEffectLink
{
public:
    bool LoadSettings();
    void Update(float time);
    void Clear();
    void SetEnabled(bool on);
    int32_t PickSpawnCell() const;
    const std::vector<std::unique_ptr<BubbleSource>>& GetSources() const { return m_kSources; }

    bool Initialize() override { return LoadSettings(); }
    void ClearList() override { Clear(); }
    void ResetTimer() override { m_fLastUpdate = 0.0f; }
    bool IsEnabled() const override { return enabled; }
    void Update(BillboardSystem*, NiCamera*, float time) override { Update(time); }
    void Draw(NiCamera& camera) override;

    bool enabled = false;
    int32_t maxSources = 10;
    RandomSpan lifetime{10.0f, 100.0f};
    float minWaterDepth = 0.0f;
    float minSpawnDepth = 1.0f;
    BubbleSettings bubbles;
    float hideDistance = 5000.0f;

private:
    std::vector<std::unique_ptr<BubbleSource>> m_kSources;
    float m_fLastUpdate = 0.0f;
};

inline DeepSeaBubbles& DEEP_SEA_BUBBLES()
{
    return Singleton<DeepSeaBubbles>::Instance();
}
