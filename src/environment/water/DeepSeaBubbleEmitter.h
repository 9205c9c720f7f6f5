#pragma once
// The emitter of a bubble source: a fixed number of bubbles a second rising
// straight up from a disc around a terrain cell, each living as long as it
// takes to reach the water surface. Fractions of a bubble add up over frames.
// Reports the base emitter's class.

#include "engine/particle/emitters/NiPSysEmitter.h"

class DeepSeaBubbleEmitter : public NiPSysEmitter
{
public:
    static constexpr uint32_t kOrder = 1000;

    DeepSeaBubbleEmitter(int32_t cell, float birthRate, float emitterRadius, float speed,
                         const NiColorA& color, float bubbleRadius, float startTime);

    void Update(float time, NiPSysData* data) override;
    const NiPoint3& GetEmitterPosition() const { return m_kPosition; }

protected:
    void PlaceNewParticle(NiPoint3& position, NiPoint3& velocity) override;

private:
    int32_t m_iCell;
    NiPoint3 m_kPosition{0.0f, 0.0f, 0.0f};
    float m_fEmitterRadius;
    float m_fLastEmission;
    float m_fBirthRate;
};

using DeepSeaBubbleEmitterPtr = NiRefPtr<DeepSeaBubbleEmitter>;
