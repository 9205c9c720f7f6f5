// The shipped post-processing and shadow-filter effects on a real GL device
// (Mesa through SDL's offscreen driver when headless): the bright pass keeps
// only what lies above its threshold, the bloom adds its glow to the picture,
// depth of field blends the blurred picture in only outside the focus, and
// the shadow filter spreads a line by its kernel.
#include "platform/d3d9/GLDeviceFixture.h"
#include "platform/d3dx9/D3DX9Effect.h"
#include "platform/d3dx9/D3DX9Math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace {

// Goes to the device as raw memory, so the order and types must match kPostGLFvf: position first,
// then one pair of texture coordinates, 20 bytes in all.
struct PostGLVertex
{
    float x, y, z;
    float u, v;
};

// The texture count sits in a bit field of the format, so 1 shifted into place means one
// coordinate set, which is two floats by default.
constexpr DWORD kPostGLFvf = D3DFVF_XYZ | (1 << D3DFVF_TEXCOUNT_SHIFT);
constexpr int kPostGLTolerance = 4;

// An opaque grey as A8R8G8B8, rounded to the nearest level: 0.5 gives 127.5, which rounds to 128,
// so 0xFF808080; 0.25 gives 63.75, so 0xFF404040.
DWORD PostGLGrey(float value)
{
    const DWORD level = DWORD(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    return 0xFF000000u | level << 16 | level << 8 | level;
}

class PostProcessEffectGLTest : public GLDeviceFixture
{
protected:
    void TearDown() override
    {
        // Released before the base class tears down its part. Entries are null when a test has no
        // second texture or stopped before making one.
        for (IUnknown* object : {static_cast<IUnknown*>(effect), static_cast<IUnknown*>(source),
                                 static_cast<IUnknown*>(extra)})
        {
            if (object)
            {
                object->Release();
            }
        }
        GLDeviceFixture::TearDown();
    }

    void Load(const char* file)
    {
        const std::string path = std::string(TOLVENAR_SOURCE_DIR) + "/data/shader/" + file;
        ID3DXBuffer* errors = nullptr;
        ASSERT_TRUE(SUCCEEDED(D3DXCreateEffectFromFileA(device, path.c_str(), nullptr, nullptr, 0,
                                                        nullptr, &effect, &errors)))
            << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : path.c_str());
        // A successful compile can still hand back a buffer, holding warnings, so it is released
        // here too.
        if (errors)
        {
            errors->Release();
        }
    }

    // Calls texel with column and row for a 0xAARRGGBB value. The caller owns the texture; the
    // tests store it in source or extra, which TearDown releases.
    IDirect3DTexture9* MakeTexture(const std::function<DWORD(UINT, UINT)>& texel)
    {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(device->CreateTexture(kSize, kSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                        &texture, nullptr),
                  D3D_OK);
        D3DLOCKED_RECT locked;
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (UINT y = 0; y < kSize; ++y)
        {
            // Pitch counts bytes and may exceed the width of a row, so the row start is found on a
            // byte pointer before the cast.
            auto* row =
                reinterpret_cast<DWORD*>(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch);
            for (UINT x = 0; x < kSize; ++x)
            {
                row[x] = texel(x, y);
            }
        }
        texture->UnlockRect(0);
        return texture;
    }

    void SetFloat(const char* name, float value) { effect->SetFloat(name, value); }

    // The whole back buffer drawn once with the technique; pixel centres meet texel centres.
    void Run(const char* technique)
    {
        ASSERT_TRUE(SUCCEEDED(effect->SetTechnique(technique))) << technique;
        // Direct3D 9 puts pixel centres on whole coordinates. Clip space is 2 wide, so half a
        // pixel is 1 / kSize; the quad moves left and up by that much. Without it each sample
        // would fall on the border between texels.
        const float dx = 1.0f / float(kSize);
        const PostGLVertex quad[4] = {{-1 - dx, 1 + dx, 0.5f, 0, 0},
                                      {1 - dx, 1 + dx, 0.5f, 1, 0},
                                      {-1 - dx, -1 + dx, 0.5f, 0, 1},
                                      {1 - dx, -1 + dx, 0.5f, 1, 1}};
        device->SetFVF(kPostGLFvf);
        UINT passes = 0;
        // With flags 0 the effect saves the device state here and restores it in End. Just the
        // first pass is drawn, and parameters have to be set before BeginPass to reach it.
        ASSERT_TRUE(SUCCEEDED(effect->Begin(&passes, 0)));
        effect->BeginPass(0);
        EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(PostGLVertex)),
                  D3D_OK);
        effect->EndPass();
        effect->End();
    }

    void ExpectPixel(const std::vector<DWORD>& pixels, UINT x, UINT y, DWORD expected)
    {
        EXPECT_TRUE(GLTestColoursNear(pixels[y * kSize + x], expected, kPostGLTolerance))
            << std::hex << pixels[y * kSize + x] << " at " << std::dec << x << ", " << y;
    }

    ID3DXEffect* effect = nullptr;
    IDirect3DTexture9* source = nullptr;
    IDirect3DTexture9* extra = nullptr;
};
} // namespace

TEST_F(PostProcessEffectGLTest, BrightPassKeepsOnlyWhatLiesAboveTheThreshold)
{
    Load("PostProcess.fx");
    // The left half is white, the right half grey at 64 / 255, about 0.25 and so below the
    // threshold of 0.5.
    source = MakeTexture([](UINT x, UINT) { return x < 32 ? 0xFFFFFFFFu : 0xFF404040u; });
    effect->SetTexture("Frame", source);
    SetFloat("g_fLuminance", 1.0f);
    SetFloat("g_fThreshold", 0.5f);
    SetFloat("g_fOffset", 0.5f);
    // Blue appears in neither expected colour, so a pixel the pass failed to write cannot be
    // mistaken for a result.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    Run("BrightPassFilter");
    const std::vector<DWORD> pixels = ReadBackBuffer();
    // White: 1 - 0.5 above the threshold, 0.5 / (0.5 + 0.5).
    ExpectPixel(pixels, 10, 10, PostGLGrey(0.5f));
    ExpectPixel(pixels, 50, 10, 0xFF000000);
}

TEST_F(PostProcessEffectGLTest, BloomAddsItsGlowToThePicture)
{
    Load("PostProcess.fx");
    source = MakeTexture([](UINT x, UINT) { return x < 32 ? 0xFFFFFFFFu : 0xFF000000u; });
    effect->SetTexture("Frame", source);
    SetFloat("g_fContrast", 1.0f);
    SetFloat("g_fBrightness", 0.0f);
    // A grey target shows that the pass adds: white glow saturates to white, while black glow
    // leaves 0x404040 as it was.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF404040, 1.0f, 0);
    Run("Bloom");
    const std::vector<DWORD> pixels = ReadBackBuffer();
    ExpectPixel(pixels, 10, 30, 0xFFFFFFFF);
    ExpectPixel(pixels, 50, 30, 0xFF404040);
}

TEST_F(PostProcessEffectGLTest, DepthOfFieldBlendsTheBlurOnlyOutsideTheFocus)
{
    Load("PostProcess.fx");
    // The blurred picture is red; every depth is 0, so the inverse
    // view-projection of identity puts each point within 2 of the camera.
    source = MakeTexture([](UINT, UINT) { return 0xFFFF0000u; });
    // This texture supplies the zero depths; the blue picture in focus is not a texture but the
    // cleared back buffer that the pass blends over.
    extra = MakeTexture([](UINT, UINT) { return 0xFF000000u; });
    effect->SetTexture("Frame", source);
    effect->SetTexture("Extra", extra);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    effect->SetMatrix("matBaseView_WVPInv", &identity);
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    effect->SetFloatArray("g_SceneCameraPosition", origin, 3);
    SetFloat("g_fDOFnearFading", 1.0f);
    SetFloat("g_fDOFfarFading", 1.0f);
    SetFloat("g_fDOFmaxBlur", 1.0f);
    // Distances run from 0 to below 2. A focus at 1000 with no area around it leaves each of them
    // far outside. A focus at 1 with half-width 10 covers -9 to 11, which takes in the whole
    // picture.
    const struct
    {
        float focus;
        float areaHalf;
        DWORD expected;
    } cases[] = {
        {1000.0f, 0.0f, 0xFFFF0000}, // everything lies far in front of the focus
        {1.0f, 10.0f, 0xFF0000FF},   // everything lies inside the focus area
    };
    for (const auto& c : cases)
    {
        SetFloat("g_fDOFfocusDistance", c.focus);
        SetFloat("g_fDOFfocusAreaHalf", c.areaHalf);
        // Cleared for each case because the pass blends with what is already there; the red of the
        // first case would otherwise spoil the blue expected in the second.
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
        Run("DepthOfField");
        const std::vector<DWORD> pixels = ReadBackBuffer();
        ExpectPixel(pixels, 32, 32, c.expected);
        ExpectPixel(pixels, 5, 60, c.expected);
    }
}

TEST_F(PostProcessEffectGLTest, ShadowFiltersSpreadALineByTheirKernel)
{
    Load("ShadowFilter.fx");
    // A cross of one column and one row: the column tests the horizontal filter, the row the
    // vertical one.
    source =
        MakeTexture([](UINT x, UINT y) { return x == 32 || y == 10 ? 0xFFFFFFFFu : 0xFF000000u; });
    effect->SetTexture("ShadowSource", source);
    // Both arrays are passed at their full length of 13. Entries 0 to 2 hold the texel before, the
    // centre and the texel after; the rest have weight 0 and add nothing.
    std::array<float, 13> offsets{};
    std::array<float, 13> weights{};
    offsets[0] = -1.0f / float(kSize);
    offsets[2] = 1.0f / float(kSize);
    weights = {0.25f, 0.5f, 0.25f};
    effect->SetFloatArray("g_afPixelOffset", offsets.data(), 13);
    effect->SetFloatArray("g_afPixelWeight", weights.data(), 13);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    Run("ShadowMapGeneration_FilterH");
    std::vector<DWORD> pixels = ReadBackBuffer();
    // Row 40 lies clear of the lit row. Column 31 reaches the lit column with one side sample
    // (0.25), column 32 with its centre (0.5), and column 34 is two texels away and gets nothing.
    ExpectPixel(pixels, 31, 40, PostGLGrey(0.25f));
    ExpectPixel(pixels, 32, 40, PostGLGrey(0.5f));
    ExpectPixel(pixels, 34, 40, 0xFF000000);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    Run("ShadowMapGeneration_FilterV");
    pixels = ReadBackBuffer();
    ExpectPixel(pixels, 50, 9, PostGLGrey(0.25f));
    ExpectPixel(pixels, 50, 10, PostGLGrey(0.5f));
    ExpectPixel(pixels, 50, 12, 0xFF000000);
    // Along the lit column all three vertical samples are white, so 0.25 + 0.5 + 0.25 gives full
    // white: the weights sum to 1.
    ExpectPixel(pixels, 32, 40, 0xFFFFFFFF);
}
