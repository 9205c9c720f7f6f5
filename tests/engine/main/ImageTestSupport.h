#pragma once
// Shared pieces of the image and texture tests: engine start-up, fixture
// files, and a renderer that records what it is asked to prepare.

#include "engine/main/image/NiPixelData.h"
#include "engine/main/render/NiTextureRenderer.h"
#include "engine/main/texture/NiTextureDeviceData.h"

#include <cstdint>
#include <string>
#include <vector>

// Starts the engine (which registers the image and texture classes) once per
// test program.
void EnsureImageEngineStarted();

std::string ImageFixturePath(const std::string& name);
std::vector<uint8_t> ReadImageFixture(const std::string& name);

class RecordingDeviceData : public NiTextureDeviceData
{
public:
    RecordingDeviceData(uint32_t width, uint32_t height) : m_uiWidth(width), m_uiHeight(height) {}
    uint32_t GetWidth() const override { return m_uiWidth; }
    uint32_t GetHeight() const override { return m_uiHeight; }
    uint32_t GetBitsPerPixel() const override { return 32; }
    bool IsValid() const override { return true; }

private:
    uint32_t m_uiWidth;
    uint32_t m_uiHeight;
};

// Becomes the current renderer while it lives. Source textures get device
// data of their pixel data's size (read through the image handler when they
// hold none, or an error image when that fails), as the real renderer does.
class RecordingRenderer : public NiTextureRenderer
{
public:
    RecordingRenderer() { SetCurrent(this); }
    ~RecordingRenderer() override { SetCurrent(nullptr); }

    bool CreateSourceTextureData(NiSourceTexture* texture) override;
    bool CreateRenderedTextureData(NiRenderedTexture* texture) override;
    bool CreateSourceCubeMapData(NiSourceCubeMap* cubeMap) override;
    void PreparePalette(NiPalette* palette) override;
    bool CreateBltSourceData(NiBltSource*) override
    {
        m_kCalls.push_back("CreateBltSourceData");
        return true;
    }

    std::vector<std::string> m_kCalls;
    bool m_bRefuse = false;
    // The error code of the last source texture that got an error image.
    uint32_t m_uiLastErrorCode = 0;
};
