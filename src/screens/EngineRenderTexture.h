#pragma once
// An engine texture as the texture view takes it: the device texture its
// renderer data holds, or none when it has no two-dimensional one.

#include "graphics/gui/GuiRenderTexture.h"

class NiTexture;

class EngineRenderTexture final : public GuiRenderTexture
{
public:
    explicit EngineRenderTexture(const NiTexture* texture) : m_texture(texture) {}

    IDirect3DTexture9* GetDeviceTexture() const override;

private:
    const NiTexture* m_texture;
};
