#pragma once
// The shadow-map pass.

#include <cstdint>

class NiCamera;
class NiTexture;

class ShadowMappingLink
{
public:
    virtual ~ShadowMappingLink() = default;
    // Whether the device can run the pass at all.
    virtual bool IsSupported() const = 0;
    virtual bool IsCreated() const = 0;
    virtual bool Initialize(uint32_t textureSize, bool highQuality) = 0;
    virtual void SetActive(bool on) = 0;
    virtual bool OnDeviceLost(bool before) = 0;
    virtual void Release() = 0;
    virtual NiTexture* GetTexture() const = 0;
    // The texture drawn with when shadows are off.
    virtual NiTexture* GetDefaultTexture() const = 0;
    // The light view × projection of the last shadow map, 16 floats transposed: a global
    // matrix reaches a column-major effect parameter transposed once more, so the effect
    // multiplies a row vector with it as the renderer does.
    virtual const float* GetLightViewProj() const = 0;
    virtual NiCamera* GetLightCamera() const = 0;
};
