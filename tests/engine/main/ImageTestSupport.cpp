/*
 * Reads image fixtures from disk and implements a renderer that logs the name of each call before
 * it does any work. Each create call then answers according to one refusal switch, so a test can
 * see both what was asked and how the caller copes with a refusal. Source and rendered textures
 * receive device data that holds just a width and a height.
 */
#include "ImageTestSupport.h"

#include "TestObjects.h"
#include "engine/main/image/NiImageHandler.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/main/texture/NiSourceTexture.h"

#include <fstream>
#include <iterator>
#include <memory>

void EnsureImageEngineStarted()
{
    EnsureEngineStarted();
}

std::string ImageFixturePath(const std::string& name)
{
    return std::string(TOLVENAR_TEST_DATA) + "/images/" + name;
}

std::vector<uint8_t> ReadImageFixture(const std::string& name)
{
    // A file that can't be opened gives an empty vector rather than an error.
    std::ifstream in(ImageFixturePath(name), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

namespace {
// Zero is excluded first, as the bit test alone would accept it: 8 & 7 is 0, while 6 & 5 is 4.
bool IsPowerOfTwo(uint32_t value)
{
    return value && !(value & (value - 1));
}
} // namespace

bool RecordingRenderer::CreateSourceTextureData(NiSourceTexture* texture)
{
    m_kCalls.push_back("CreateSourceTextureData");
    if (m_bRefuse)
    {
        return false;
    }
    // Existing device data is kept, so a repeated call adds to the log but changes nothing else.
    if (texture->GetRendererData())
    {
        return true;
    }
    NiPixelDataPtr pixels = texture->GetSourcePixelData();
    if (!pixels && NiImageHandler::GetImageHandler())
    {
        pixels =
            NiImageHandler::GetImageHandler()->ReadImage(texture->GetPlatformFileName(), nullptr);
    }
    if (!pixels)
    {
        m_uiLastErrorCode = 0x80000005;
        pixels = NiTexture::GetErrorImage(texture, m_uiLastErrorCode);
    }
    else if (!IsPowerOfTwo(pixels->GetWidth()) || !IsPowerOfTwo(pixels->GetHeight()))
    {
        m_uiLastErrorCode = 0x80000006;
        pixels = NiTexture::GetErrorImage(texture, m_uiLastErrorCode);
    }
    // After an error the size is that of the error image, not of the refused pixels.
    texture->SetRendererData(
        std::make_unique<RecordingDeviceData>(pixels->GetWidth(), pixels->GetHeight()));
    return true;
}

bool RecordingRenderer::CreateRenderedTextureData(NiRenderedTexture* texture)
{
    m_kCalls.push_back("CreateRenderedTextureData");
    if (m_bRefuse)
    {
        return false;
    }
    texture->SetRendererData(
        std::make_unique<RecordingDeviceData>(texture->GetWidth(), texture->GetHeight()));
    return true;
}

bool RecordingRenderer::CreateSourceCubeMapData(NiSourceCubeMap*)
{
    m_kCalls.push_back("CreateSourceCubeMapData");
    return !m_bRefuse;
}

void RecordingRenderer::PreparePalette(NiPalette*)
{
    m_kCalls.push_back("PreparePalette");
}
