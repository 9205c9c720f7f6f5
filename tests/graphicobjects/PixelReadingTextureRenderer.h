#pragma once
// A texture renderer for tests that reads a source texture's image when it
// is prepared, so textures of the registry know their size without a device.

#include "engine/main/render/NiTextureRenderer.h"
#include "engine/main/texture/NiSourceTexture.h"

class PixelReadingTextureRenderer : public NiTextureRenderer
{
public:
    PixelReadingTextureRenderer() { SetCurrent(this); }
    ~PixelReadingTextureRenderer() override { SetCurrent(nullptr); }

    bool CreateSourceTextureData(NiSourceTexture* texture) override
    {
        texture->LoadImageFromFile();
        return true;
    }
    bool CreateRenderedTextureData(NiRenderedTexture*) override { return true; }
    bool CreateSourceCubeMapData(NiSourceCubeMap*) override { return true; }
    void PreparePalette(NiPalette*) override {}
    bool CreateBltSourceData(NiBltSource*) override { return true; }
};
