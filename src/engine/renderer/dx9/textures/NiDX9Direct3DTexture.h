#pragma once
// An engine texture over a Direct3D texture made elsewhere (by a shader
// library or an effect); its size comes from the wrapped texture.

#include "engine/main/texture/NiTexture.h"

class NiDX9Renderer;

class NiDX9Direct3DTexture : public NiTexture
{
    NI_DECLARE_CLASS;

public:
    // Null without a renderer.
    static NiRefPtr<NiDX9Direct3DTexture> Create(NiDX9Renderer* renderer);

    uint32_t GetWidth() const override { return m_uiWidth; }
    uint32_t GetHeight() const override { return m_uiHeight; }
    void SetSize(uint32_t width, uint32_t height)
    {
        m_uiWidth = width;
        m_uiHeight = height;
    }

private:
    NiDX9Direct3DTexture();

    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
};

using NiDX9Direct3DTexturePtr = NiRefPtr<NiDX9Direct3DTexture>;
