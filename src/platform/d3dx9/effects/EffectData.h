#pragma once
// What an effect is made of once its text is parsed and its shaders are
// compiled: the parameters with their annotations and initial values, and the
// techniques with their passes, state assignments and shader code. The
// compiled form (".fxo") stores exactly this.

#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <string>
#include <vector>

enum class EffectStateKind : DWORD
{
    Render = 0,
    TextureStage = 1,
    Sampler = 2,
    Texture = 3 // the texture parameter `parameter` on stage `index`
};

// One assignment of a pass or a sampler_state block. The value is `value`, or
// the current value of the named parameter when `parameter` is not empty.
// Numbers (bool, int, float) and textures are the parameter types that hold
// values of their own.
inline bool IsNumericEffectType(uint32_t type)
{
    return type == D3DXPT_BOOL || type == D3DXPT_INT || type == D3DXPT_FLOAT;
}

inline bool IsTextureEffectType(uint32_t type)
{
    return type >= D3DXPT_TEXTURE && type <= D3DXPT_TEXTURECUBE;
}

struct EffectState
{
    EffectStateKind kind = EffectStateKind::Render;
    DWORD state = 0;
    DWORD index = 0; // texture stage or sampler; unused for render states
    DWORD value = 0;
    std::string parameter;
    bool floatBits = false; // a parameter's value is passed as the bits of a float
};

struct EffectParameterData
{
    std::string name;
    std::string semantic;
    D3DXPARAMETER_CLASS parameterClass = D3DXPC_SCALAR;
    D3DXPARAMETER_TYPE type = D3DXPT_FLOAT;
    UINT rows = 1;
    UINT columns = 1;
    UINT elements = 0; // 0 for a parameter that is no array
    // Numeric values, elements one after the other, each row by row.
    std::vector<float> values;
    std::string text; // a string's value
    std::vector<EffectParameterData> annotations;
    // Of a sampler: its sampler_state assignments (index unused) and texture.
    std::vector<EffectState> samplerStates;
};

struct EffectPassData
{
    std::string name;
    std::vector<EffectParameterData> annotations;
    std::vector<EffectState> states;
    std::vector<DWORD> vertexShader; // empty: the pass sets no vertex shader
    std::vector<DWORD> pixelShader;
};

struct EffectTechniqueData
{
    std::string name;
    std::vector<EffectParameterData> annotations;
    std::vector<EffectPassData> passes;
};

struct EffectData
{
    std::vector<EffectParameterData> parameters;
    std::vector<EffectTechniqueData> techniques;
};
