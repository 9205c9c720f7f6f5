/*
 * Decodes a tiny in-memory TGA twice, first by calling the decoder directly and then through the
 * D3DX texture function. The second path depends on order: it works after StartupDirect3D and
 * fails once ReleaseDirect3D has run.
 */
#include "engine/renderer/dx9/textures/NiDX9ImageDecoder.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/images/D3DX9Tex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
// A 2x1 true-colour TGA with alpha, top row first: blue-green-red-alpha pixels.
std::vector<uint8_t> TwoPixelTga()
{
    std::vector<uint8_t> file = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32, 0x28};
    file.insert(file.end(), {0x10, 0x20, 0x30, 0x40, 0x11, 0x22, 0x33, 0xFF});
    return file;
}
} // namespace

TEST(NiDX9ImageDecoder, DecodesTgaIntoArgbPixels)
{
    const std::vector<uint8_t> file = TwoPixelTga();
    D3DXDecodedImage image;
    ASSERT_TRUE(NiDX9ImageDecoder::Get().Decode(file.data(), file.size(), image));
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.height, 1u);
    EXPECT_TRUE(image.hasAlpha);
    // Bytes 10 20 30 40 read as a little-endian DWORD give 0x40302010, so the file's pixel bytes
    // already lie in ARGB order.
    EXPECT_EQ(image.pixels, (std::vector<DWORD>{0x40302010, 0xFF332211}));

    // Four bytes cannot hold a whole bitmap header, so the decoder has to report failure.
    const uint8_t truncated[] = {'B', 'M', 0, 0};
    EXPECT_FALSE(NiDX9ImageDecoder::Get().Decode(truncated, sizeof truncated, image));
}

TEST(NiDX9ImageDecoder, DirectThreeDStartupInstallsItForD3DXTextures)
{
    const std::vector<uint8_t> file = TwoPixelTga();
    auto* device = new RecordingDevice9;
    NiDX9Renderer::StartupDirect3D();
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(D3DXCreateTextureFromFileInMemory(device, file.data(), UINT(file.size()), &texture),
              D3D_OK);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    DWORD second = 0;
    // A pixel takes four bytes, so offset 4 is the second pixel of the single row.
    std::memcpy(&second, static_cast<const uint8_t*>(locked.pBits) + 4, 4);
    EXPECT_EQ(second, 0xFF332211u);
    texture->UnlockRect(0);
    texture->Release();

    NiDX9Renderer::ReleaseDirect3D();
    // The same device and bytes worked above, so the release alone causes the failure.
    EXPECT_TRUE(
        FAILED(D3DXCreateTextureFromFileInMemory(device, file.data(), UINT(file.size()), &texture)))
        << "released with Direct3D";
    device->Release();
}
