#pragma once
// One column of bubbles: the "deepseabubbles" effect standing on a deep
// terrain cell for a while. It stops emitting when its time is up or its
// water gets too shallow; its last bubbles rise on.

#include "environment/ParticleEffectScene.h"
#include "environment/water/DeepSeaBubbleEmitter.h"

#include <cstdint>

class NiCamera;

struct BubbleSettings
{
    float birthRate = 5.0f;
    float emitterRadius = 5.0f;
    float speed = 5.0f;
    float bubbleRadius = 5.0f;
};

class BubbleSource
{
public:
    // Builds the source on the cell; false when the effect cannot be loaded.
    bool Create(int32_t cell, float lifetime, const BubbleSettings& settings, float time);
    void Update(float time, float step, float minDepth);
    bool Draw(NiCamera& camera) { return m_kEffect.Draw(camera); }
    void Release();

    // Its time is up and its last bubble has gone.
    bool IsFinished() const { return m_fAge >= m_fLifetime && !m_kEffect.HasParticles(); }
    bool IsEmitting() const { return m_spEmitter && m_spEmitter->GetActive(); }
    int32_t GetCell() const { return m_iCell; }
    float GetAge() const { return m_fAge; }

private:
    ParticleEffectScene m_kEffect;
    DeepSeaBubbleEmitterPtr m_spEmitter;
    int32_t m_iCell = -1;
    NiPoint3 m_kPosition{0.0f, 0.0f, 0.0f};
    float m_fAge = 0.0f;
    float m_fLifetime = 0.0f;
};
