// Surface loading, mip filtering, DDS saving and stretch copies of the D3DX
// and recording-device stand-ins, on 32-bit and DXT3 pixels.
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/images/ArgbImage.h"
#include "platform/d3dx9/images/D3DX9Tex.h"
#include "platform/win32/FileSystem.h"
#include "support/DdsFileBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {
// Supplies a recording device and helpers for moving pixels in and out of textures. Tests release
// their own textures and surfaces; the device goes last, in the destructor.
struct SurfaceDeviceFixture : ::testing::Test
{
    ~SurfaceDeviceFixture() override { device->Release(); }

    // Passing 0 for levels asks for the full mip chain down to 1 x 1. The result is null if
    // creation fails, since the check here records the failure without stopping the test.
    IDirect3DTexture9* MakeTexture(UINT width, UINT height, UINT levels, D3DFORMAT format)
    {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(
            D3DXCreateTexture(device, width, height, levels, 0, format, D3DPOOL_MANAGED, &texture),
            D3D_OK);
        return texture;
    }
    // Works only on formats of four bytes per pixel, and the vector must hold at least width times
    // height of the chosen level, not of the top one. The fatal assertion leaves just this helper,
    // not the calling test.
    static void Fill(IDirect3DTexture9* texture, UINT level, const std::vector<DWORD>& pixels)
    {
        D3DSURFACE_DESC desc;
        texture->GetLevelDesc(level, &desc);
        D3DLOCKED_RECT locked;
        ASSERT_EQ(texture->LockRect(level, &locked, nullptr, 0), D3D_OK);
        for (UINT y = 0; y < desc.Height; ++y)
        {
            // The source rows are packed while the texture's rows lie Pitch bytes apart, so they
            // are copied one at a time.
            std::memcpy(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch,
                        &pixels[size_t(y) * desc.Width], desc.Width * 4);
        }
        texture->UnlockRect(level);
    }
    // The reverse of Fill, again for four-byte formats: the returned rows are packed without pitch
    // padding, so a level can be compared with a plain list of values.
    static std::vector<DWORD> Pixels(IDirect3DTexture9* texture, UINT level)
    {
        D3DSURFACE_DESC desc;
        texture->GetLevelDesc(level, &desc);
        std::vector<DWORD> pixels(size_t(desc.Width) * desc.Height);
        D3DLOCKED_RECT locked;
        EXPECT_EQ(texture->LockRect(level, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        for (UINT y = 0; y < desc.Height; ++y)
        {
            std::memcpy(&pixels[size_t(y) * desc.Width],
                        static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, desc.Width * 4);
        }
        texture->UnlockRect(level);
        return pixels;
    }
    // Loads the whole source texture's top level into the whole destination's.
    static HRESULT Load(IDirect3DTexture9* dest, IDirect3DTexture9* source, DWORD filter,
                        D3DCOLOR key)
    {
        IDirect3DSurface9* to = nullptr;
        IDirect3DSurface9* from = nullptr;
        dest->GetSurfaceLevel(0, &to);
        source->GetSurfaceLevel(0, &from);
        // Null rectangles select the entire surfaces, so differing sizes lead to scaling. The
        // result is kept in a variable so that both surface references are released on failure
        // too.
        const HRESULT hr =
            D3DXLoadSurfaceFromSurface(to, nullptr, nullptr, from, nullptr, nullptr, filter, key);
        to->Release();
        from->Release();
        return hr;
    }

    RecordingDevice9* device = new RecordingDevice9;
};

TEST_F(SurfaceDeviceFixture, ColorKeyTurnsMatchingPixelsTransparentAndX8PixelsCountAsOpaque)
{
    IDirect3DTexture9* source = MakeTexture(2, 1, 1, D3DFMT_X8R8G8B8);
    IDirect3DTexture9* dest = MakeTexture(2, 1, 1, D3DFMT_A8R8G8B8);
    // The X byte of an X8 pixel is not alpha: black with X 0 still matches an opaque key.
    Fill(source, 0, {0x00000000, 0x00123456});
    // The first texel is read as 0xFF000000, equals the key and becomes 0x00000000; the second
    // does not match and merely gains its opaque alpha.
    ASSERT_EQ(Load(dest, source, D3DX_DEFAULT, 0xFF000000), D3D_OK);
    EXPECT_EQ(Pixels(dest, 0), (std::vector<DWORD>{0x00000000, 0xFF123456}));
    // A key of 0 switches keying off, so the black texel now stays opaque.
    ASSERT_EQ(Load(dest, source, D3DX_DEFAULT, 0), D3D_OK);
    EXPECT_EQ(Pixels(dest, 0), (std::vector<DWORD>{0xFF000000, 0xFF123456}));
    source->Release();
    dest->Release();
}

// 16-bit pixels are read two bytes each at the surface's pitch, every field
// widened to eight bits; only the A1 format's top bit is alpha.
TEST_F(SurfaceDeviceFixture, SixteenBitSurfacesReadAsArgbRowByRow)
{
    struct Case
    {
        D3DFORMAT format;
        std::vector<uint16_t> pixels; // 3 x 2
        std::vector<uint32_t> argb;
    };
    // Widening repeats a field's top bits below it: in R5G6B5, 0x8410 holds 16, 32 and 16, giving
    // 0x84, 0x82 and 0x84. Four-bit fields double their digit, so 0x8421 becomes 0x88442211. The
    // A1 and X1 cases share 0x7C00 to show that the same bits are transparent red in one and
    // opaque red in the other.
    const Case cases[] = {
        {D3DFMT_R5G6B5,
         {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x8410},
         {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF848284}},
        {D3DFMT_A1R5G5B5,
         {0x7C00, 0xFC00, 0x03E0, 0x801F, 0x0000, 0xFFFF},
         {0x00FF0000, 0xFFFF0000, 0x0000FF00, 0xFF0000FF, 0x00000000, 0xFFFFFFFF}},
        {D3DFMT_X1R5G5B5,
         {0x7C00, 0x0000, 0x03E0, 0x001F, 0x4210, 0x7FFF},
         {0xFFFF0000, 0xFF000000, 0xFF00FF00, 0xFF0000FF, 0xFF848484, 0xFFFFFFFF}},
        {D3DFMT_A4R4G4B4,
         {0xF000, 0x0F00, 0x00F0, 0x000F, 0x8421, 0xFFFF},
         {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF, 0x88442211, 0xFFFFFFFF}},
    };
    for (const Case& c : cases)
    {
        IDirect3DTexture9* texture = nullptr;
        ASSERT_EQ(device->CreateTexture(3, 2, 1, 0, c.format, D3DPOOL_SYSTEMMEM, &texture, nullptr),
                  D3D_OK);
        D3DLOCKED_RECT locked;
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (UINT y = 0; y < 2; ++y)
        {
            // Three pixels of two bytes fill 6 bytes, but the next row starts at the pitch, which
            // may be larger.
            std::memcpy(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, &c.pixels[y * 3], 6);
        }
        texture->UnlockRect(0);
        IDirect3DSurface9* surface = nullptr;
        texture->GetSurfaceLevel(0, &surface);
        ArgbImage image;
        ASSERT_EQ(image.Read(surface), D3D_OK) << c.format;
        ASSERT_EQ(image.GetWidth(), 3u);
        ASSERT_EQ(image.GetHeight(), 2u);
        for (UINT index = 0; index < 6; ++index)
        {
            // Index runs row by row over a width of 3, so index 4 is x 1, y 1.
            EXPECT_EQ(image.At(index % 3, index / 3), c.argb[index])
                << "format " << c.format << " pixel " << index;
        }
        surface->Release();
        texture->Release();
    }
    // Being readable and being supported are separate questions: R5G6B5 was read successfully
    // above, yet is not reported as supported.
    EXPECT_FALSE(ArgbImage::IsReadable(D3DFMT_A16B16G16R16F));
    EXPECT_FALSE(ArgbImage::IsSupported(D3DFMT_R5G6B5)) << "16-bit formats are only read";
}

TEST_F(SurfaceDeviceFixture, FormatChangeToDxt3AndBackKeepsExactlyRepresentableColours)
{
    // DXT3 works in blocks of 4 x 4 pixels, so 8 x 4 is exactly two blocks and no colour is shared
    // between them.
    IDirect3DTexture9* source = MakeTexture(8, 4, 1, D3DFMT_A8R8G8B8);
    IDirect3DTexture9* compressed = MakeTexture(8, 4, 1, D3DFMT_DXT3);
    IDirect3DTexture9* back = MakeTexture(8, 4, 1, D3DFMT_A8R8G8B8);
    // Left block opaque red, right block blue with alpha 0x33 (exact in 4 bits).
    std::vector<DWORD> pixels(32);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        // The remainder by 8 is the x position, so the colour changes exactly at the block border.
        // Pure red and blue survive the 5:6:5 block colours, and alpha 0x33 is 3 times 17, one of
        // the sixteen levels DXT3 can store.
        pixels[i] = i % 8 < 4 ? 0xFFFF0000 : 0x330000FF;
    }
    Fill(source, 0, pixels);
    ASSERT_EQ(Load(compressed, source, D3DX_DEFAULT, 0), D3D_OK);
    ASSERT_EQ(Load(back, compressed, D3DX_DEFAULT, 0), D3D_OK);
    EXPECT_EQ(Pixels(back, 0), pixels);
    source->Release();
    compressed->Release();
    back->Release();
}

TEST_F(SurfaceDeviceFixture, ScalingAveragesWithBoxAndSamplesWithPoint)
{
    IDirect3DTexture9* source = MakeTexture(2, 1, 1, D3DFMT_A8R8G8B8);
    IDirect3DTexture9* dest = MakeTexture(1, 1, 1, D3DFMT_A8R8G8B8);
    Fill(source, 0, {0xFF000000, 0xFF0000FE});
    ASSERT_EQ(Load(dest, source, D3DX_FILTER_BOX, 0), D3D_OK);
    // The blue values 0 and 0xFE average to 0x7F, while alpha stays 0xFF because both texels have
    // it.
    EXPECT_EQ(Pixels(dest, 0)[0], 0xFF00007Fu);
    ASSERT_EQ(Load(dest, source, D3DX_FILTER_POINT, 0), D3D_OK);
    // Point sampling takes one texel unmixed. The centre of the single destination pixel maps to x
    // 1.0 in the source, which belongs to the second texel.
    EXPECT_EQ(Pixels(dest, 0)[0], 0xFF0000FEu);
    source->Release();
    dest->Release();
}

TEST_F(SurfaceDeviceFixture, RefusesMissingSurfacesPalettesAndRectanglesOutside)
{
    IDirect3DTexture9* texture = MakeTexture(4, 4, 1, D3DFMT_A8R8G8B8);
    IDirect3DSurface9* surface = nullptr;
    texture->GetSurfaceLevel(0, &surface);
    // Starts inside the 4 x 4 surface but ends at 6, so a partial overlap is refused too.
    const RECT outside{2, 2, 6, 6};
    const DWORD palette = 0;
    // Each call has exactly one bad argument: the missing source, a palette, the destination
    // rectangle, then the source rectangle. Using one surface for both sides is enough because
    // none of the calls may get as far as copying.
    EXPECT_NE(
        D3DXLoadSurfaceFromSurface(surface, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0),
        D3D_OK);
    EXPECT_NE(
        D3DXLoadSurfaceFromSurface(surface, &palette, nullptr, surface, nullptr, nullptr, 0, 0),
        D3D_OK);
    EXPECT_NE(
        D3DXLoadSurfaceFromSurface(surface, nullptr, &outside, surface, nullptr, nullptr, 0, 0),
        D3D_OK);
    EXPECT_NE(
        D3DXLoadSurfaceFromSurface(surface, nullptr, nullptr, surface, nullptr, &outside, 0, 0),
        D3D_OK);
    surface->Release();
    texture->Release();
}

TEST_F(SurfaceDeviceFixture, BoxFilterFillsEveryLowerLevelFromTheOneAbove)
{
    // Zero levels gives the full chain of 4 x 2, 2 x 1 and 1 x 1.
    IDirect3DTexture9* texture = MakeTexture(4, 2, 0, D3DFMT_A8R8G8B8);
    ASSERT_EQ(texture->GetLevelCount(), 3u);
    Fill(texture, 0,
         {0xFF000000, 0xFF000004, 0xFF000010, 0xFF000010, //
          0xFF000008, 0xFF00000C, 0xFF000010, 0xFF000010});
    ASSERT_EQ(D3DXFilterTexture(texture, nullptr, 0, D3DX_FILTER_BOX), D3D_OK);
    // The left 2 x 2 block averages 0, 4, 8 and 12 to 6; the right block is 0x10 throughout.
    EXPECT_EQ(Pixels(texture, 1), (std::vector<DWORD>{0xFF000006, 0xFF000010}));
    // Level 1 is only one row high, so two texels are averaged: 6 and 16 give 11, which is 0x0B.
    EXPECT_EQ(Pixels(texture, 2), (std::vector<DWORD>{0xFF00000B}));
    texture->Release();
}

TEST_F(SurfaceDeviceFixture, SavedDdsLoadsBackWithFormatLevelsAndBytes)
{
    // The process id keeps test programs running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tolvenar_dds_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    IDirect3DTexture9* texture = MakeTexture(8, 8, 0, D3DFMT_DXT3);
    IDirect3DTexture9* source = MakeTexture(8, 8, 1, D3DFMT_A8R8G8B8);
    Fill(source, 0, std::vector<DWORD>(64, 0x88FF0000));
    // Fills and compresses the top level only; the lower ones get their contents from the filter
    // call after it, so both must come before the save.
    ASSERT_EQ(Load(texture, source, D3DX_DEFAULT, 0), D3D_OK);
    ASSERT_EQ(D3DXFilterTexture(texture, nullptr, 0, D3DX_FILTER_BOX), D3D_OK);
    const std::u16string path = platform::FromHostPath((folder / "atlas.dds").string());
    ASSERT_EQ(D3DXSaveTextureToFileW(path.c_str(), D3DXIFF_DDS, texture, nullptr), D3D_OK);
    EXPECT_FALSE(std::filesystem::exists(folder / "atlas.dds.tmp"));
    std::ifstream in(folder / "atlas.dds", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // The bytes are already in memory, so the folder can go before the assertions that follow, any
    // of which may end the test.
    std::filesystem::remove_all(folder);
    IDirect3DTexture9* loaded = nullptr;
    ASSERT_EQ(D3DXCreateTextureFromFileInMemory(device, bytes.data(), UINT(bytes.size()), &loaded),
              D3D_OK);
    D3DSURFACE_DESC desc;
    loaded->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.Format, D3DFMT_DXT3);
    // An 8 x 8 chain has the sizes 8, 4, 2 and 1.
    ASSERT_EQ(loaded->GetLevelCount(), 4u);
    for (UINT level = 0; level < 4; ++level)
    {
        D3DLOCKED_RECT a;
        D3DLOCKED_RECT b;
        texture->LockRect(level, &a, nullptr, D3DLOCK_READONLY);
        loaded->LockRect(level, &b, nullptr, D3DLOCK_READONLY);
        // 16 bytes are one DXT3 block. Levels 1 to 3 consist of a single block and are compared
        // completely, the top level by the first of its four blocks.
        EXPECT_EQ(std::memcmp(a.pBits, b.pBits, 16), 0) << "level " << level;
        texture->UnlockRect(level);
        loaded->UnlockRect(level);
    }
    loaded->Release();
    source->Release();
    texture->Release();
}

TEST_F(SurfaceDeviceFixture, FileOfAnotherFormatLoadsAsDxt3WithAFullChainAtItsOwnSize)
{
    // Four bytes of 0xFF per pixel make an uncompressed white image whose sides are not powers of
    // two.
    const std::vector<uint8_t> file =
        dds_test::MakeDds({300, 200}, std::vector<uint8_t>(300 * 200 * 4, 0xFF));
    IDirect3DTexture9* texture = nullptr;
    // D3DX_DEFAULT_NONPOW2 keeps the file's own size, where D3DX_DEFAULT would round the sides up
    // to powers of two. The D3DX_DEFAULT behind the sizes asks for all mip levels.
    ASSERT_EQ(D3DXCreateTextureFromFileInMemoryEx(
                  device, file.data(), UINT(file.size()), D3DX_DEFAULT_NONPOW2,
                  D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT, 0, D3DFMT_DXT3, D3DPOOL_MANAGED, D3DX_DEFAULT,
                  D3DX_DEFAULT, 0, nullptr, nullptr, &texture),
              D3D_OK);
    D3DSURFACE_DESC desc;
    texture->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.Format, D3DFMT_DXT3);
    EXPECT_EQ(desc.Width, 300u);
    EXPECT_EQ(desc.Height, 200u);
    // Halving the longer side and rounding down gives 300, 150, 75, 37, 18, 9, 4, 2 and 1, which
    // are nine levels.
    EXPECT_EQ(texture->GetLevelCount(), 9u);
    texture->Release();
}

TEST_F(SurfaceDeviceFixture, StretchRectScalesTheWholeSourceOntoTheWholeDestination)
{
    IDirect3DTexture9* source = MakeTexture(2, 1, 1, D3DFMT_A8R8G8B8);
    IDirect3DTexture9* dest = MakeTexture(4, 2, 1, D3DFMT_A8R8G8B8);
    Fill(source, 0, {0xFF000001, 0xFF000002});
    IDirect3DSurface9* from = nullptr;
    IDirect3DSurface9* to = nullptr;
    source->GetSurfaceLevel(0, &from);
    dest->GetSurfaceLevel(0, &to);
    ASSERT_EQ(device->StretchRect(from, nullptr, to, nullptr, D3DTEXF_LINEAR), D3D_OK);
    // Every source texel covers a 2 x 2 area. Blending would not change this after rounding to
    // nearest, as the inner columns would be 1.25 and 1.75, which go to 1 and 2.
    EXPECT_EQ(Pixels(dest, 0),
              (std::vector<DWORD>{0xFF000001, 0xFF000001, 0xFF000002, 0xFF000002, 0xFF000001,
                                  0xFF000001, 0xFF000002, 0xFF000002}));
    // A missing destination surface must give an error.
    EXPECT_NE(device->StretchRect(from, nullptr, nullptr, nullptr, D3DTEXF_LINEAR), D3D_OK);
    from->Release();
    to->Release();
    source->Release();
    dest->Release();
}
} // namespace
