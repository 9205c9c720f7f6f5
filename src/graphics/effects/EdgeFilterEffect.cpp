#include "graphics/effects/EdgeFilterEffect.h"

float EdgeFilterEffect::TapWeight(int32_t k, uint16_t taps) const
{
    // Integer division truncates toward zero: only the outermost taps count.
    return float(k / (taps / 2));
}
