#pragma once
// The shadow map's blur: horizontal when drawn with
// "ShadowMapGeneration_FilterH".

#include "graphics/effects/GaussianFilterEffect.h"

class ShadowGaussianFilterEffect : public GaussianFilterEffect
{
public:
    using GaussianFilterEffect::GaussianFilterEffect;
    bool IsHorizontal() const override { return m_eShader == SHADER_SHADOWMAPGENERATION_FILTERH; }
};
