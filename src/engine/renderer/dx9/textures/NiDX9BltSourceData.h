#pragma once
// The renderer data of a blit source: its pixels in the back buffer's format
// in a system-memory surface, ready to be copied to the screen.

#include "engine/main/texture/NiTextureDeviceData.h"

#include <cstdint>

class IDirect3DSurface9;
class NiBltSource;
class NiDX9Renderer;

class NiDX9BltSourceData : public NiTextureDeviceData
{
public:
    // New data stored in the blit source; null without pixels, without a
    // conversion to the back buffer's format or when the surface fails.
    static NiDX9BltSourceData* Create(NiBltSource* source, NiDX9Renderer* renderer);
    ~NiDX9BltSourceData() override;

    uint32_t GetWidth() const override { return m_uiWidth; }
    uint32_t GetHeight() const override { return m_uiHeight; }
    uint32_t GetBitsPerPixel() const override { return m_uiBitsPerPixel; }
    bool IsValid() const override { return m_pkSurface != nullptr; }
    IDirect3DSurface9* GetSurface() const { return m_pkSurface; }

private:
    NiDX9BltSourceData(NiBltSource* source, NiDX9Renderer* renderer)
        : m_pkBltSource(source), m_pkRenderer(renderer)
    {
    }

    NiBltSource* m_pkBltSource;
    NiDX9Renderer* m_pkRenderer;
    IDirect3DSurface9* m_pkSurface = nullptr;
    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    uint32_t m_uiBitsPerPixel = 0;
};
