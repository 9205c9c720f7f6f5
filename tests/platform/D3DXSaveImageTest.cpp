// Image files written by the D3DX save functions, decoded again: BMP and TGA
// by their headers, PNG by libpng, JPEG by libjpeg, DDS by the D3DX reader.
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/images/D3DX9Tex.h"
#include "platform/win32/FileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <png.h>
#include <vector>

namespace {
// An odd width makes 24-bit BMP rows need padding, two rows expose a flipped image, and unequal
// sides expose swapped dimensions.
constexpr UINT kSaveWidth = 3;
constexpr UINT kSaveHeight = 2;
// Distinct channels per pixel; one pixel half transparent.
const std::vector<DWORD> kSavePixels = {0xFF336699, 0xFFFF0000, 0xFF00FF00,
                                        0x800000FF, 0xFFFFFFFF, 0xFF000000};

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty vector, which
// the decoders then report as a failure.
std::vector<uint8_t> SavedBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// Puts the lowest byte first, so the bytes 99 66 33 read with size 3 give 0x336699. Size may be at
// most 4 to fit the result. Reading past the end throws from at(), so a truncated file fails the
// test instead of yielding stray values.
uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int size)
{
    uint32_t value = 0;
    for (int i = 0; i < size; ++i)
    {
        value |= uint32_t(bytes.at(at + i)) << (8 * i);
    }
    return value;
}

// Pixels as A8R8G8B8, top row first; alpha 0xFF where the file has none.
std::vector<DWORD> DecodeBmp(const std::vector<uint8_t>& bytes)
{
    EXPECT_EQ(bytes.at(0), 'B');
    // Takes the start of the pixels from the header instead of assuming a header size, so longer
    // BMP headers decode as well.
    const uint32_t offset = Little(bytes, 10, 4);
    const uint32_t width = Little(bytes, 18, 4);
    const uint32_t height = Little(bytes, 22, 4);
    const uint32_t depth = Little(bytes, 28, 2) / 8;
    // BMP rows are padded to a multiple of four bytes: three 24-bit pixels take 9 bytes and occupy
    // 12, three 32-bit pixels take 12 and need no padding.
    const uint32_t pitch = (width * depth + 3) & ~3u;
    std::vector<DWORD> pixels;
    for (uint32_t y = 0; y < height; ++y)
    {
        for (uint32_t x = 0; x < width; ++x)
        {
            // A BMP with positive height stores its bottom row first, so y 0 reads the last stored
            // row and the result comes out top row first.
            const size_t at = offset + size_t(height - 1 - y) * pitch + x * depth;
            // The file holds blue, green, red in that order, which read as a little-endian number
            // is already 0xRRGGBB; only alpha has to be placed above it.
            pixels.push_back((depth == 4 ? Little(bytes, at + 3, 1) : 0xFF) << 24 |
                             Little(bytes, at, 3));
        }
    }
    return pixels;
}

// Reads uncompressed true-colour TGA, which is image type 2. Pixels are taken from directly behind
// the 18-byte header, so the file must carry no image ID and no colour map.
std::vector<DWORD> DecodeTga(const std::vector<uint8_t>& bytes)
{
    EXPECT_EQ(bytes.at(2), 2);
    EXPECT_EQ(bytes.at(17) & 0x20, 0x20) << "top row first";
    // TGA rows have no padding, so the product of width and height is enough to walk the pixels as
    // one run.
    const uint32_t count = Little(bytes, 12, 2) * Little(bytes, 14, 2);
    const uint32_t depth = bytes.at(16) / 8;
    std::vector<DWORD> pixels;
    for (uint32_t i = 0; i < count; ++i)
    {
        const size_t at = 18 + size_t(i) * depth;
        pixels.push_back((depth == 4 ? Little(bytes, at + 3, 1) : 0xFF) << 24 |
                         Little(bytes, at, 3));
    }
    return pixels;
}

// Uses libpng's simplified interface, which converts whatever the file stores to the requested
// layout. BGRA bytes seen as a little-endian DWORD are A8R8G8B8, so the pixels can be read
// straight into the vector.
std::vector<DWORD> DecodePng(const std::vector<uint8_t>& bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // Set after the header is read, because that step fills in the file's own format, and before
    // the pixels are read, which converts to this one.
    image.format = PNG_FORMAT_BGRA;
    std::vector<DWORD> pixels(size_t(image.width) * image.height);
    // A row stride of 0 means tightly packed rows, matching the size of the vector.
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    return pixels;
}

std::vector<DWORD> DecodeJpeg(const std::vector<uint8_t>& bytes)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    // The error handler must be in place before the decompressor is created, since creation may
    // already report through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    // Reading the header chooses a default output colour space, so the override has to come after
    // it and before decompression starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<DWORD> pixels;
    std::vector<uint8_t> row(size_t(info.output_width) * 3);
    // The library advances output_scanline with the rows it delivers, which is what ends this
    // loop.
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW pointer = row.data();
        jpeg_read_scanlines(&info, &pointer, 1);
        for (size_t x = 0; x < info.output_width; ++x)
        {
            // JPEG has no alpha, so each pixel is made opaque; the row holds red, green, blue in
            // that order.
            pixels.push_back(0xFF000000 | DWORD(row[x * 3]) << 16 | DWORD(row[x * 3 + 1]) << 8 |
                             row[x * 3 + 2]);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

// Gives each test a fresh 3 x 2 managed texture filled with kSavePixels, a device and a temporary
// folder. The member initializers run before the constructor body, so the device exists when the
// texture is created.
struct SaveImageFixture : ::testing::Test
{
    SaveImageFixture()
    {
        // GoogleTest's fatal assertions cannot be used in a constructor, so failures here are
        // recorded without stopping.
        EXPECT_EQ(D3DXCreateTexture(device, kSaveWidth, kSaveHeight, 1, 0, D3DFMT_A8R8G8B8,
                                    D3DPOOL_MANAGED, &texture),
                  D3D_OK);
        D3DLOCKED_RECT locked;
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (UINT y = 0; y < kSaveHeight; ++y)
        {
            // Copied row by row because the locked pitch may be larger than the 12 bytes of a row.
            std::memcpy(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch,
                        &kSavePixels[y * kSaveWidth], kSaveWidth * 4);
        }
        texture->UnlockRect(0);
    }
    ~SaveImageFixture() override
    {
        texture->Release();
        device->Release();
    }
    // Turns a name in the temporary folder into the UTF-16 path the save functions take.
    std::u16string Wide(const std::string& name) const
    {
        return platform::FromHostPath(folder.Host(name).string());
    }
    // A member, unlike the other decoders, because loading needs the device. It copies kSaveWidth
    // by kSaveHeight texels of four bytes whatever the file says, so it suits only files saved
    // from the fixture's texture.
    std::vector<DWORD> DecodeDds(const std::vector<uint8_t>& bytes)
    {
        IDirect3DTexture9* loaded = nullptr;
        EXPECT_EQ(
            D3DXCreateTextureFromFileInMemory(device, bytes.data(), UINT(bytes.size()), &loaded),
            D3D_OK);
        std::vector<DWORD> pixels(kSaveWidth * kSaveHeight);
        D3DLOCKED_RECT locked;
        loaded->LockRect(0, &locked, nullptr, D3DLOCK_READONLY);
        for (UINT y = 0; y < kSaveHeight; ++y)
        {
            std::memcpy(&pixels[y * kSaveWidth],
                        static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, kSaveWidth * 4);
        }
        loaded->UnlockRect(0);
        loaded->Release();
        return pixels;
    }

    TempFolder folder;
    IDirect3DDevice9* device = new RecordingDevice9();
    IDirect3DTexture9* texture = nullptr;
};

// Compares all four bytes, alpha included. The casts to int let a difference go negative: 0x30
// against 0x33 is -3 and passes a tolerance of 3, where unsigned arithmetic would wrap to a huge
// value.
bool SavedChannelsNear(DWORD a, DWORD b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
        {
            return false;
        }
    }
    return true;
}
} // namespace

TEST_F(SaveImageFixture, EveryFormatDecodesBackToTheTexelsOfTheTexture)
{
    struct Case
    {
        D3DXIMAGE_FILEFORMAT format;
        const char* name;
    };
    const Case cases[] = {{D3DXIFF_BMP, "shot.bmp"},
                          {D3DXIFF_TGA, "shot.tga"},
                          {D3DXIFF_PNG, "shot.png"},
                          {D3DXIFF_DDS, "shot.dds"}};
    for (const Case& c : cases)
    {
        ASSERT_EQ(D3DXSaveTextureToFileW(Wide(c.name).c_str(), c.format, texture, nullptr), D3D_OK)
            << c.name;
        // A successful save must not leave its temporary file beside the result.
        EXPECT_FALSE(std::filesystem::exists(folder.Host(std::string(c.name) + ".tmp"))) << c.name;
        const std::vector<uint8_t> bytes = SavedBytes(folder.Host(c.name));
        std::vector<DWORD> pixels;
        switch (c.format)
        {
        case D3DXIFF_BMP:
            pixels = DecodeBmp(bytes);
            break;
        case D3DXIFF_TGA:
            pixels = DecodeTga(bytes);
            break;
        case D3DXIFF_PNG:
            pixels = DecodePng(bytes);
            break;
        default:
            pixels = DecodeDds(bytes);
            break;
        }
        // These formats are lossless, so the comparison is exact and covers order, size and the
        // half-transparent pixel. JPEG has its own test with a tolerance.
        EXPECT_EQ(pixels, kSavePixels) << c.name;
    }
}

TEST_F(SaveImageFixture, JpegKeepsAnEvenColourWithinItsLoss)
{
    IDirect3DTexture9* even = nullptr;
    ASSERT_EQ(D3DXCreateTexture(device, 16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &even),
              D3D_OK);
    D3DLOCKED_RECT locked;
    even->LockRect(0, &locked, nullptr, 0);
    for (int i = 0; i < 16 * 16; ++i)
    {
        static_cast<DWORD*>(locked.pBits)[i] = 0x80336699; // alpha is dropped
    }
    even->UnlockRect(0);
    ASSERT_EQ(D3DXSaveTextureToFileW(Wide("even.jpg").c_str(), D3DXIFF_JPG, even, nullptr), D3D_OK);
    const std::vector<DWORD> pixels = DecodeJpeg(SavedBytes(folder.Host("even.jpg")));
    ASSERT_EQ(pixels.size(), 256u);
    for (const DWORD pixel : pixels)
    {
        // One flat colour leaves no edges for JPEG to distort, so only small rounding in colour
        // conversion and quantisation remains. The expected alpha is 0xFF although the texture
        // held 0x80.
        ASSERT_TRUE(SavedChannelsNear(pixel, 0xFF336699, 3)) << std::hex << pixel;
    }
    even->Release();
}

TEST_F(SaveImageFixture, SurfaceRectangleAndOpaqueFormatsDropAlpha)
{
    IDirect3DTexture9* opaque = nullptr;
    ASSERT_EQ(D3DXCreateTexture(device, 2, 1, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &opaque),
              D3D_OK);
    D3DLOCKED_RECT locked;
    opaque->LockRect(0, &locked, nullptr, 0);
    // The unused top byte is 0 in both texels; if it were taken for alpha, the saved pixel would
    // come out as 0x00405060.
    static_cast<DWORD*>(locked.pBits)[0] = 0x00102030;
    static_cast<DWORD*>(locked.pBits)[1] = 0x00405060;
    opaque->UnlockRect(0);
    IDirect3DSurface9* surface = nullptr;
    opaque->GetSurfaceLevel(0, &surface);
    // Right and bottom are exclusive, so this selects just the second texel; comparing whole
    // vectors also proves the image is one pixel in size.
    const RECT right{1, 0, 2, 1};
    ASSERT_EQ(
        D3DXSaveSurfaceToFileW(Wide("right.png").c_str(), D3DXIFF_PNG, surface, nullptr, &right),
        D3D_OK);
    EXPECT_EQ(DecodePng(SavedBytes(folder.Host("right.png"))), std::vector<DWORD>{0xFF405060});
    // Reaches to x 3 on a surface two texels wide. The save must refuse it, not trim it, and must
    // create no file.
    const RECT outside{1, 0, 3, 1};
    EXPECT_NE(D3DXSaveSurfaceToFileW(Wide("outside.png").c_str(), D3DXIFF_PNG, surface, nullptr,
                                     &outside),
              D3D_OK);
    EXPECT_FALSE(std::filesystem::exists(folder.Host("outside.png")));
    surface->Release();
    opaque->Release();
}

TEST_F(SaveImageFixture, FailedWritesKeepTheOldFileAndLeaveNoTemporary)
{
    // An existing file under the target name makes it visible if a refused save truncates or
    // replaces it.
    const std::filesystem::path old = folder.Write("old.png", "old contents");
    // An unknown file format and a palette are refused before anything is written.
    EXPECT_NE(
        D3DXSaveTextureToFileW(Wide("old.png").c_str(), D3DXIMAGE_FILEFORMAT(9), texture, nullptr),
        D3D_OK);
    // The contents do not matter here: passing a palette at all is what gets refused.
    const DWORD palette[1] = {};
    EXPECT_NE(D3DXSaveTextureToFileW(Wide("old.png").c_str(), D3DXIFF_PNG, texture, palette),
              D3D_OK);
    // A folder that does not exist.
    EXPECT_NE(
        D3DXSaveTextureToFileW(Wide("missing/new.png").c_str(), D3DXIFF_PNG, texture, nullptr),
        D3D_OK);
    EXPECT_EQ(std::vector<uint8_t>(SavedBytes(old)),
              std::vector<uint8_t>(std::begin("old contents"), std::end("old contents") - 1));
    // Only old.png may remain, so this catches leftover temporaries of any name as well as a newly
    // created "missing" folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}
