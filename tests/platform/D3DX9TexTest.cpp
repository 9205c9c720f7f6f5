#include "platform/d3dx9/images/D3DX9Tex.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/images/D3DXImageDecoderLink.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"
#include "support/DdsFileBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
using namespace dds_test;

// Bytes counting up from a start, one run per level or face.
std::vector<uint8_t> CountingBytes(size_t count, uint8_t start)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
    {
        // The cast wraps at 256, so a run starting at 200 continues with 0 at its 57th byte.
        bytes[i] = static_cast<uint8_t>(start + i);
    }
    return bytes;
}

std::vector<uint8_t> Joined(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const std::vector<uint8_t>& part : parts)
    {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The decoder setting is global and a test may point it at a local object, so it is reset here
// before another test can call through a dead pointer.
struct TextureDeviceFixture : ::testing::Test
{
    ~TextureDeviceFixture() override
    {
        device->Release();
        D3DXSetImageDecoder(nullptr);
    }
    RecordingDevice9* device = new RecordingDevice9;
};

// A decoder that answers one fixed 2x2 image for any bytes but empty ones.
class FixedImageDecoder : public D3DXImageDecoderLink
{
public:
    // Refuses input shorter than four bytes, which lets a test see how a decoder failure reaches
    // the caller.
    bool Decode(const void*, size_t size, D3DXDecodedImage& image) override
    {
        if (size < 4)
        {
            return false;
        }
        image.width = 2;
        image.height = 2;
        image.hasAlpha = false;
        // Pixels run row by row. Blue, green and red are each 252 in one pixel and 0 in the other
        // three, so their average is exactly 63 and does not depend on rounding.
        image.pixels = {0xFF000000, 0xFF0000FC, 0xFF00FC00, 0xFFFC0000};
        return true;
    }
};
} // namespace

TEST_F(TextureDeviceFixture, Dxt1TextureWithMipmapsReadsBackItsBlocks)
{
    // 8x8: 2x2 blocks; then 4x4, 2x2 and 1x1 of one block each.
    const std::vector<uint8_t> level0 = CountingBytes(32, 0);
    const std::vector<uint8_t> level1 = CountingBytes(8, 100);
    // A DXT1 block takes 8 bytes and covers 4x4 texels. The 2x2 and 1x1 levels still need a whole
    // block each, which makes 16 bytes here.
    const std::vector<uint8_t> small = CountingBytes(16, 200);
    const std::vector<uint8_t> file =
        MakeDds({8, 8, 1, 4, 0, kDxt1}, Joined({level0, level1, small}));
    D3DXIMAGE_INFO info;
    ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), UINT(file.size()), &info), D3D_OK);
    EXPECT_EQ(info.Format, D3DFMT_DXT1);
    EXPECT_EQ(info.ResourceType, D3DRTYPE_TEXTURE);
    EXPECT_EQ(info.MipLevels, 4u);
    EXPECT_EQ(info.ImageFileFormat, D3DXIFF_DDS);

    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(D3DXCreateTextureFromFileInMemory(device, file.data(), UINT(file.size()), &texture),
              D3D_OK);
    ASSERT_EQ(texture->GetLevelCount(), 4u);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    const auto* bits = static_cast<const uint8_t*>(locked.pBits);
    EXPECT_EQ(std::memcmp(bits, level0.data(), 16), 0);
    // For block formats the pitch steps over a row of blocks, not a row of texels. The two rows
    // are compared separately because the pitch may be more than the 16 bytes used.
    EXPECT_EQ(std::memcmp(bits + locked.Pitch, level0.data() + 16, 16), 0) << "second block row";
    texture->UnlockRect(0);
    ASSERT_EQ(texture->LockRect(1, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    EXPECT_EQ(std::memcmp(locked.pBits, level1.data(), 8), 0);
    texture->UnlockRect(1);
    ASSERT_EQ(texture->LockRect(3, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // The 1x1 level is the second block of the small run, hence the offset of 8.
    EXPECT_EQ(std::memcmp(locked.pBits, small.data() + 8, 8), 0);
    texture->UnlockRect(3);
    texture->Release();
}

TEST_F(TextureDeviceFixture, CubeMapReadsBackEachFace)
{
    std::vector<uint8_t> faces;
    for (uint8_t face = 0; face < 6; ++face)
    {
        // A 4x4 face takes 64 bytes. The starts 0, 40, 80 up to 200 differ by face, so a swapped
        // face shows in any byte at a fixed offset.
        const std::vector<uint8_t> pixels = CountingBytes(4 * 4 * 4, uint8_t(face * 40));
        faces.insert(faces.end(), pixels.begin(), pixels.end());
    }
    const std::vector<uint8_t> file = MakeDds({4, 4, 1, 1, kCaps2Cube, kArgb}, faces);
    IDirect3DTexture9* plain = nullptr;
    EXPECT_EQ(D3DXCreateTextureFromFileInMemory(device, file.data(), UINT(file.size()), &plain),
              D3DXERR_INVALIDDATA)
        << "a cube map is no plain texture";
    EXPECT_EQ(plain, nullptr);

    IDirect3DCubeTexture9* cube = nullptr;
    ASSERT_EQ(D3DXCreateCubeTextureFromFileInMemory(device, file.data(), UINT(file.size()), &cube),
              D3D_OK);
    for (UINT face = 0; face < 6; ++face)
    {
        D3DLOCKED_RECT locked;
        ASSERT_EQ(cube->LockRect(D3DCUBEMAP_FACES(face), 0, &locked, nullptr, D3DLOCK_READONLY),
                  D3D_OK);
        const auto* row2 = static_cast<const uint8_t*>(locked.pBits) + 2 * locked.Pitch;
        // Byte 4 of row 2 lies 2 * 16 + 4 = 36 bytes into the face, so face 5 gives 200 + 36 =
        // 236, still below the wrap at 256.
        EXPECT_EQ(row2[4], uint8_t(face * 40 + 2 * 16 + 4)) << "face " << face;
        cube->UnlockRect(D3DCUBEMAP_FACES(face), 0);
    }
    cube->Release();
}

TEST_F(TextureDeviceFixture, VolumeReadsBackItsSlicesAndLevels)
{
    // 4x4x2 then 2x2x1, A8R8G8B8: one DWORD per texel.
    std::vector<uint8_t> pixels;
    for (DWORD i = 0; i < 4 * 4 * 2 + 2 * 2; ++i)
    {
        // The low bits hold the texel's running number through both levels. It is stored low byte
        // first, as A8R8G8B8 lies in memory.
        const DWORD texel = 0xFF000000 | i;
        pixels.insert(pixels.end(), {uint8_t(texel), uint8_t(texel >> 8), uint8_t(texel >> 16),
                                     uint8_t(texel >> 24)});
    }
    const std::vector<uint8_t> file = MakeDds({4, 4, 2, 2, kCaps2Volume, kArgb}, pixels);
    IDirect3DVolumeTexture9* volume = nullptr;
    ASSERT_EQ(
        D3DXCreateVolumeTextureFromFileInMemory(device, file.data(), UINT(file.size()), &volume),
        D3D_OK);
    ASSERT_EQ(volume->GetLevelCount(), 2u);
    D3DLOCKED_BOX box;
    ASSERT_EQ(volume->LockBox(0, &box, nullptr, D3DLOCK_READONLY), D3D_OK);
    DWORD texel = 0;
    // x 1, y 2, slice 1.
    std::memcpy(&texel,
                static_cast<const uint8_t*>(box.pBits) + box.SlicePitch + 2 * box.RowPitch + 4, 4);
    // A slice has 16 texels and a row 4, so this is texel 16 + 8 + 1 = 25.
    EXPECT_EQ(texel, 0xFF000000u | (16 + 2 * 4 + 1));
    volume->UnlockBox(0);
    ASSERT_EQ(volume->LockBox(1, &box, nullptr, D3DLOCK_READONLY), D3D_OK);
    std::memcpy(&texel, static_cast<const uint8_t*>(box.pBits) + box.RowPitch + 4, 4);
    // Level 0 holds 32 texels, so the last of the four in level 1 is number 35.
    EXPECT_EQ(texel, 0xFF000000u | (32 + 3));
    volume->UnlockBox(1);
    volume->Release();
}

// Most rows break one rule and leave the rest in order. Four mip levels of 8x8 need 256 + 64 + 16
// + 4 = 340 bytes, not 256. A 4x4 image has only three levels, and its 4096 bytes ensure that the
// count alone is at fault. A width of 0x40000000 at 4 bytes per texel is 2^32, which would wrap to
// 0 in 32-bit arithmetic. The cube of five faces has data for six, so its flags must decide.
TEST_F(TextureDeviceFixture, FilesWhoseStatedSizesExceedTheirBytesAreRefused)
{
    const struct
    {
        const char* name;
        DdsDescription description;
        size_t pixelBytes;
    } cases[] = {
        {"one byte short", {8, 8, 1, 1, 0, kArgb}, 8 * 8 * 4 - 1},
        {"mipmaps past the data", {8, 8, 1, 4, 0, kArgb}, 8 * 8 * 4},
        {"more levels than the size has", {4, 4, 1, 5, 0, kArgb}, 4096},
        {"huge width", {0x40000000, 4, 1, 1, 0, kArgb}, 64},
        {"zero height", {4, 0, 1, 1, 0, kArgb}, 64},
        {"cube missing a face", {4, 4, 1, 1, kCaps2Cube, kArgb}, 5 * 64},
        {"cube of five faces", {4, 4, 1, 1, 0x200 | 0x7C00, kArgb}, 6 * 64},
        {"deep volume", {4, 4, 4000, 1, kCaps2Volume, kArgb}, 64},
        {"unknown pixel format", {4, 4, 1, 1, 0, {kPfRgb, 0, 32, {1, 2, 4, 8}}}, 64},
    };
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> file =
            MakeDds(c.description, std::vector<uint8_t>(c.pixelBytes, 7));
        D3DXIMAGE_INFO info;
        EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), UINT(file.size()), &info),
                  D3DXERR_INVALIDDATA)
            << c.name;
        IDirect3DTexture9* texture = nullptr;
        EXPECT_TRUE(FAILED(
            D3DXCreateTextureFromFileInMemory(device, file.data(), UINT(file.size()), &texture)))
            << c.name;
        EXPECT_EQ(texture, nullptr);
    }
    const std::vector<uint8_t> header = MakeDds({}, {});
    D3DXIMAGE_INFO info;
    // A DDS header with its magic number takes 128 bytes, so a stated size of 100 ends inside it.
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(header.data(), 100, &info), D3DXERR_INVALIDDATA)
        << "a cut-off header";
    EXPECT_TRUE(device->GetLog().GetCalls().empty()) << "nothing was created";
}

// The first two rows share all four masks, including 0x8000 for alpha, and only the alpha flag
// separates X1R5G5B5 from A1R5G5B5. The last row stores a D3DFORMAT number in the FourCC field
// instead of four letters. No device is needed, since only the header information is read.
TEST(D3DX9Tex, MaskBumpAndNumberedFormatsAreRecognised)
{
    const struct
    {
        DdsPixelFormat format;
        D3DFORMAT expected;
    } cases[] = {
        {{kPfRgb, 0, 16, {0x7C00, 0x3E0, 0x1F, 0x8000}}, D3DFMT_X1R5G5B5},
        {{kPfRgb | kPfAlphaPixels, 0, 16, {0x7C00, 0x3E0, 0x1F, 0x8000}}, D3DFMT_A1R5G5B5},
        {{kPfRgb, 0, 16, {0xF800, 0x7E0, 0x1F, 0}}, D3DFMT_R5G6B5},
        {{kPfRgb, 0, 24, {0xFF0000, 0xFF00, 0xFF, 0}}, D3DFMT_R8G8B8},
        {{kPfLuminance, 0, 8, {0xFF, 0, 0, 0}}, D3DFMT_L8},
        {{kPfLuminance | kPfAlphaPixels, 0, 16, {0xFF, 0, 0, 0xFF00}}, D3DFMT_A8L8},
        {{kPfAlpha, 0, 8, {0, 0, 0, 0xFF}}, D3DFMT_A8},
        {{kPfBumpDuDv, 0, 16, {0xFF, 0xFF00, 0, 0}}, D3DFMT_V8U8},
        {{kPfBumpDuDv, 0, 32, {0xFFFF, 0xFFFF0000, 0, 0}}, D3DFMT_V16U16},
        {{kPfBumpDuDv | kPfAlphaPixels, 0, 32, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}},
         D3DFMT_Q8W8V8U8},
        {{kPfBumpLuminance, 0, 16, {0x1F, 0x3E0, 0xFC00, 0}}, D3DFMT_L6V5U5},
        {{kPfBumpLuminance, 0, 32, {0xFF, 0xFF00, 0xFF0000, 0}}, D3DFMT_X8L8V8U8},
        {{kPfFourCC, MakeFourCC('D', 'X', 'T', '5')}, D3DFMT_DXT5},
        {{kPfFourCC, D3DFMT_A16B16G16R16F}, D3DFMT_A16B16G16R16F},
    };
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> file =
            MakeDds({4, 4, 1, 1, 0, c.format}, std::vector<uint8_t>(256));
        D3DXIMAGE_INFO info;
        ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), UINT(file.size()), &info), D3D_OK)
            << c.expected;
        EXPECT_EQ(info.Format, c.expected);
    }
}

TEST_F(TextureDeviceFixture, OtherFilesGoThroughTheInstalledDecoderWithMadeMipmaps)
{
    // Matches neither the DDS nor the PNG signature, so the load depends on the decoder. The fixed
    // decoder ignores the contents and checks only the size.
    const uint8_t tga[] = {0, 0, 2, 0, 0, 0};
    IDirect3DTexture9* texture = nullptr;
    EXPECT_EQ(D3DXCreateTextureFromFileInMemory(device, tga, sizeof tga, &texture),
              D3DXERR_INVALIDDATA)
        << "no decoder installed";

    FixedImageDecoder decoder;
    D3DXSetImageDecoder(&decoder);
    D3DXIMAGE_INFO info;
    ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(tga, sizeof tga, &info), D3D_OK);
    EXPECT_EQ(info.Format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(info.ImageFileFormat, D3DXIFF_TGA);
    // The decoder supplies one 2x2 image, so the second level, 1x1, has to be made by the loader.
    EXPECT_EQ(info.MipLevels, 2u);
    // Two bytes are below the decoder's minimum of four, and its false must come out as invalid
    // data.
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(tga, 2, &info), D3DXERR_INVALIDDATA);

    ASSERT_EQ(D3DXCreateTextureFromFileInMemory(device, tga, sizeof tga, &texture), D3D_OK);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    DWORD texel = 0;
    std::memcpy(&texel, static_cast<const uint8_t*>(locked.pBits) + locked.Pitch + 4, 4);
    // One row down and one texel across is the last of the four decoded pixels.
    EXPECT_EQ(texel, 0xFFFC0000u);
    texture->UnlockRect(0);
    ASSERT_EQ(texture->LockRect(1, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    std::memcpy(&texel, locked.pBits, 4);
    // Each colour channel averages (252 + 0 + 0 + 0) / 4 = 63 = 0x3F, while alpha stays at 0xFF.
    EXPECT_EQ(texel, 0xFF3F3F3Fu) << "the average of the four pixels";
    texture->UnlockRect(1);
    texture->Release();
}

TEST_F(TextureDeviceFixture, PngFilesAreReadWithoutADecoder)
{
    // 2 x 2 RGBA: red, half-transparent green / blue, transparent white.
    const uint8_t png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                           0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02,
                           0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xB6, 0x0D, 0x24, 0x00, 0x00, 0x00,
                           0x15, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0,
                           0x1F, 0x08, 0x1B, 0x18, 0x80, 0x34, 0x08, 0x30, 0x00, 0x00, 0x43, 0xD3,
                           0x08, 0x79, 0xC9, 0x15, 0x1C, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
                           0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // Makes the premise explicit: with no decoder set, success can only come from the loader's own
    // PNG reading.
    D3DXSetImageDecoder(nullptr);
    D3DXIMAGE_INFO info;
    ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(png, sizeof png, &info), D3D_OK);
    EXPECT_EQ(info.ImageFileFormat, D3DXIFF_PNG);
    EXPECT_EQ(info.Format, D3DFMT_A8R8G8B8);
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(D3DXCreateTextureFromFileInMemory(device, png, sizeof png, &texture), D3D_OK);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    DWORD texels[4] = {};
    for (int y = 0; y < 2; ++y)
    {
        // Copies 8 bytes, two texels, per row, because the pitch may be larger than that.
        std::memcpy(&texels[y * 2], static_cast<const uint8_t*>(locked.pBits) + y * locked.Pitch,
                    8);
    }
    texture->UnlockRect(0);
    texture->Release();
    EXPECT_EQ(texels[0], 0xFFFF0000u);
    // PNG stores red, green, blue, alpha in byte order, and the texture wants alpha in the top
    // byte, so half-transparent green reads 0x80, 00, FF, 00.
    EXPECT_EQ(texels[1], 0x8000FF00u);
    EXPECT_EQ(texels[2], 0xFF0000FFu);
    // Only alpha is checked for the transparent pixel; its colour is left open.
    EXPECT_EQ(texels[3] >> 24, 0u);
    // Eight bytes leave just the signature. Forty end inside the header of the chunk that follows
    // the 25-byte IHDR. Thirteen off the end removes the 12-byte closing chunk and the last byte
    // of the chunk before it.
    for (const UINT cut : {8u, 40u, UINT(sizeof png) - 13})
    {
        EXPECT_EQ(D3DXCreateTextureFromFileInMemory(device, png, cut, &texture),
                  D3DXERR_INVALIDDATA)
            << "a file cut after " << cut << " bytes";
    }
}
