#pragma once
// The settable state of a GL device with Direct3D's defaults: render,
// texture-stage and sampler states, transforms, material, lights and the
// shader constants. It turns that state into GL: the fixed-function key,
// the uniforms of a program, the blend/depth/stencil/cull state and the
// sampler objects.

#include "platform/d3d9/D3D9States.h"
#include "platform/d3d9/gl/shaders/GLFixedFunctionKey.h"

#include <array>
#include <map>
#include <vector>

class GLProgram;

// The device keeps a slot for each pixel sampler (0..15) and then one for
// each vertex sampler (D3DVERTEXTEXTURESAMPLER0..3); a slot is also the GL
// texture unit its texture is bound to.
constexpr DWORD kGLSamplerCount = 16;
constexpr DWORD kGLSamplerSlotCount = kGLSamplerCount + 4;

// The slot of a sampler number as SetTexture and SetSamplerState take it;
// kGLSamplerSlotCount when the device has no such sampler.
constexpr DWORD GLSamplerSlot(DWORD sampler)
{
    if (sampler < kGLSamplerCount)
    {
        return sampler;
    }
    if (sampler >= D3DVERTEXTEXTURESAMPLER0 && sampler <= D3DVERTEXTEXTURESAMPLER3)
    {
        return kGLSamplerCount + sampler - D3DVERTEXTEXTURESAMPLER0;
    }
    return kGLSamplerSlotCount;
}

// The sampler number of a slot, which names the GLSL sampler dx_s<number>.
constexpr DWORD GLSamplerOfSlot(DWORD slot)
{
    return slot < kGLSamplerCount ? slot : D3DVERTEXTEXTURESAMPLER0 + slot - kGLSamplerCount;
}

class GLDeviceState
{
public:
    struct Light
    {
        D3DLIGHT9 light;
        bool enabled = false;
    };

    // Direct3D's defaults; the depth test is on when the device has a depth buffer.
    void SetDefaults(bool depthBuffer);

    std::array<DWORD, 256> renderStates{};
    std::array<std::array<DWORD, 33>, kGLStageCount> stageStates{};
    std::array<std::array<DWORD, 14>, kGLSamplerSlotCount> samplerStates{};
    std::array<D3DMATRIX, 512> transforms{};
    D3DVIEWPORT9 viewport;
    RECT scissor{};
    D3DMATERIAL9 material;
    std::map<DWORD, Light> lights;
    std::array<float, 256 * 4> vertexFloats{};
    std::array<int, 16 * 4> vertexInts{};
    std::array<int, 16> vertexBools{};
    std::array<float, 224 * 4> pixelFloats{};
    std::array<int, 16 * 4> pixelInts{};
    std::array<int, 16> pixelBools{};

    float FloatState(D3DRENDERSTATETYPE state) const;

    // The key of the fixed-function program for a vertex layout and the
    // kinds of texture on the stages.
    GLFixedFunctionKey FixedFunctionKey(const std::vector<D3DVERTEXELEMENT9>& elements,
                                        const std::array<BYTE, kGLStageCount>& samplers) const;
    // Sets every uniform the program has from the state.
    void UploadUniforms(GLProgram& program) const;
    // Blend, depth, stencil, cull, colour writes, scissor enable, depth bias.
    void ApplyPipelineState() const;
    // Sampler objects[i] take sampler i's filtering and addressing.
    void ApplySamplerState(DWORD sampler, unsigned samplerObject, bool mipmapped) const;

private:
    // The enabled lights in the order lighting uses them, at most eight.
    std::vector<const D3DLIGHT9*> ActiveLights() const;
};
