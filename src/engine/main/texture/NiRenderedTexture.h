#pragma once
// A texture the renderer draws into.

#include "engine/main/texture/NiTexture.h"

#include <cstdint>

class NiTextureRenderer;

class NiRenderedTexture : public NiTexture
{
    NI_DECLARE_CLASS;

public:
    // Null without a renderer, for a side that is 0 or not a power of two,
    // or when the renderer cannot make the render target.
    static NiRefPtr<NiRenderedTexture> Create(uint32_t width, uint32_t height,
                                              NiTextureRenderer* renderer,
                                              const FormatPreferences& prefs = ms_kDefaultPrefs);

    uint32_t GetWidth() const override { return m_uiWidth; }
    uint32_t GetHeight() const override { return m_uiHeight; }

protected:
    NiRenderedTexture(uint32_t width, uint32_t height) : m_uiWidth(width), m_uiHeight(height) {}
    static bool IsPowerOfTwo(uint32_t value) { return value && !(value & (value - 1)); }

private:
    uint32_t m_uiWidth;
    uint32_t m_uiHeight;
};

using NiRenderedTexturePtr = NiRefPtr<NiRenderedTexture>;
