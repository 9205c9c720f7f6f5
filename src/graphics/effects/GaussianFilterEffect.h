#pragma once
// A blur along one axis: Gaussian taps of sigma 2 texels, summing to 1;
// horizontal when drawn with "BlurX".

#include "graphics/effects/FilterEffect.h"

class GaussianFilterEffect : public FilterEffect
{
public:
    using FilterEffect::FilterEffect;
    bool IsHorizontal() const override { return m_eShader == SHADER_BLURX; }

protected:
    float TapWeight(int32_t k, uint16_t taps) const override;
};
