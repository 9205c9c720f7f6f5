#pragma once
// Translation of engine state values into Direct3D 9 values: render-state
// values, texture-stage states and values, and sampler values. Each answers
// false for a value without a Direct3D equivalent; the caller skips it.

#include <cstdint>

class NSBStateConversion
{
public:
    static bool ConvertRenderStateValue(uint32_t state, uint32_t value, uint32_t& d3dValue);
    static bool GetD3DTextureStageState(uint32_t state, uint32_t& d3dState);
    static bool ConvertTextureStageValue(uint32_t state, uint32_t value, uint32_t& d3dValue);
    static bool ConvertSamplerValue(uint32_t state, uint32_t value, uint32_t& d3dValue);

    static bool ConvertTextureArgument(uint32_t value, uint32_t& d3dValue);
    static uint32_t ConvertTexCoordIndex(uint32_t value);
    static bool ConvertTextureTransformFlags(uint32_t value, uint32_t& d3dValue);
};
