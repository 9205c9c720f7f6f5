/*
 * Weighs a tap by its distance: k = 0 gives about 0.199, k = 2 about 0.121.
 */
#include "graphics/effects/GaussianFilterEffect.h"

#include <cmath>
#include <numbers>

float GaussianFilterEffect::TapWeight(int32_t k, uint16_t) const
{
    return std::exp(-float(k * k) / 8.0f) / std::sqrt(8.0f * std::numbers::pi_v<float>);
}
