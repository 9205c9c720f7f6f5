#pragma once
// Finds edges along one axis: -1 on the first tap, +1 on the last and 0
// between, the taps spread by an offset scale; horizontal with "BlurX".

#include "graphics/effects/FilterEffect.h"

class EdgeFilterEffect : public FilterEffect
{
public:
    using FilterEffect::FilterEffect;
    bool IsHorizontal() const override { return m_eShader == SHADER_BLURX; }
    void SetOffsetScale(float scale) { m_fOffsetScale = scale; }
    float GetOffsetScale() const { return m_fOffsetScale; }

protected:
    float TapWeight(int32_t k, uint16_t taps) const override;
    float TapOffsetScale() const override { return m_fOffsetScale; }

private:
    float m_fOffsetScale = 1.0f;
};
