#pragma once
// A screen effect that draws one quad the size of its target, textured with
// its input and drawn with its shader.

#include "engine/main/geometry/screen/NiScreenGeometry.h"
#include "engine/main/render/NiShader.h"
#include "graphics/effects/ScreenEffect.h"

class NiTexture;

class ScreenQuadEffect : public ScreenEffect
{
public:
    void Release() override;
    // Sizes the camera to the target and updates its scene.
    void Prepare(NiCamera& camera) override;
    void Render(NiCamera& camera) override;
    // Rebuilds the quad at the target's size.
    void Resize() override;
    bool IsReady() override;
    // The input as a shader map at index (with its extra id), or as the base map.
    virtual void SetInputTexture(NiTexture* texture, bool asShaderMap, uint32_t index,
                                 uint32_t extra);
    virtual void SetShader(NiShader* shader);

    NiScreenGeometry* GetQuad() const { return m_spQuad; }

protected:
    NiRefPtr<NiScreenGeometry> m_spQuad;
    NiShaderPtr m_pkShader;
};
