// The shipped post-processing and shadow-filter effects on a real GL device
// (Mesa through SDL's offscreen driver when headless): the bright pass keeps
// only what lies above its threshold, the bloom adds its glow to the picture,
// depth of field blends the blurred picture in only outside the focus, and
// the shadow filter spreads a line by its kernel.
#include "graphics/GLEffectFixture.h"

#include "platform/d3dx9/D3DX9Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kPostGLTolerance = 4;

DWORD PostGLGrey(float value)
{
    const DWORD level = DWORD(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    return 0xFF000000u | level << 16 | level << 8 | level;
}

class PostProcessEffectGLTest : public GLEffectFixture
{
protected:
    void SetFloat(const char* name, float value) { effect->SetFloat(name, value); }

    void ExpectPixel(const std::vector<DWORD>& pixels, UINT x, UINT y, DWORD expected)
    {
        EXPECT_TRUE(GLTestColoursNear(pixels[y * kSize + x], expected, kPostGLTolerance))
            << std::hex << pixels[y * kSize + x] << " at " << std::dec << x << ", " << y;
    }
};
} // namespace

TEST_F(PostProcessEffectGLTest, BrightPassKeepsOnlyWhatLiesAboveTheThreshold)
{
    LoadEffect("PostProcess.fx");
    IDirect3DTexture9* source =
        MakeTexture([](UINT x, UINT) { return x < 32 ? 0xFFFFFFFFu : 0xFF404040u; });
    effect->SetTexture("Frame", source);
    SetFloat("g_fLuminance", 1.0f);
    SetFloat("g_fThreshold", 0.5f);
    SetFloat("g_fOffset", 0.5f);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    DrawTechnique("BrightPassFilter");
    const std::vector<DWORD> pixels = ReadBackBuffer();
    // White: 1 - 0.5 above the threshold, 0.5 / (0.5 + 0.5).
    ExpectPixel(pixels, 10, 10, PostGLGrey(0.5f));
    ExpectPixel(pixels, 50, 10, 0xFF000000);
}

TEST_F(PostProcessEffectGLTest, BloomAddsItsGlowToThePicture)
{
    LoadEffect("PostProcess.fx");
    IDirect3DTexture9* source =
        MakeTexture([](UINT x, UINT) { return x < 32 ? 0xFFFFFFFFu : 0xFF000000u; });
    effect->SetTexture("Frame", source);
    SetFloat("g_fContrast", 1.0f);
    SetFloat("g_fBrightness", 0.0f);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF404040, 1.0f, 0);
    DrawTechnique("Bloom");
    const std::vector<DWORD> pixels = ReadBackBuffer();
    ExpectPixel(pixels, 10, 30, 0xFFFFFFFF);
    ExpectPixel(pixels, 50, 30, 0xFF404040);
}

TEST_F(PostProcessEffectGLTest, DepthOfFieldBlendsTheBlurOnlyOutsideTheFocus)
{
    LoadEffect("PostProcess.fx");
    // The blurred picture is red; every depth is 0, so the inverse
    // view-projection of identity puts each point within 2 of the camera.
    IDirect3DTexture9* source = MakeTexture([](UINT, UINT) { return 0xFFFF0000u; });
    IDirect3DTexture9* extra = MakeTexture([](UINT, UINT) { return 0xFF000000u; });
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
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
        DrawTechnique("DepthOfField");
        const std::vector<DWORD> pixels = ReadBackBuffer();
        ExpectPixel(pixels, 32, 32, c.expected);
        ExpectPixel(pixels, 5, 60, c.expected);
    }
}

TEST_F(PostProcessEffectGLTest, ShadowFiltersSpreadALineByTheirKernel)
{
    LoadEffect("ShadowFilter.fx");
    IDirect3DTexture9* source =
        MakeTexture([](UINT x, UINT y) { return x == 32 || y == 10 ? 0xFFFFFFFFu : 0xFF000000u; });
    effect->SetTexture("ShadowSource", source);
    std::array<float, 13> offsets{};
    std::array<float, 13> weights{};
    offsets[0] = -1.0f / float(kSize);
    offsets[2] = 1.0f / float(kSize);
    weights = {0.25f, 0.5f, 0.25f};
    effect->SetFloatArray("g_afPixelOffset", offsets.data(), 13);
    effect->SetFloatArray("g_afPixelWeight", weights.data(), 13);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    DrawTechnique("ShadowMapGeneration_FilterH");
    std::vector<DWORD> pixels = ReadBackBuffer();
    ExpectPixel(pixels, 31, 40, PostGLGrey(0.25f));
    ExpectPixel(pixels, 32, 40, PostGLGrey(0.5f));
    ExpectPixel(pixels, 34, 40, 0xFF000000);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    DrawTechnique("ShadowMapGeneration_FilterV");
    pixels = ReadBackBuffer();
    ExpectPixel(pixels, 50, 9, PostGLGrey(0.25f));
    ExpectPixel(pixels, 50, 10, PostGLGrey(0.5f));
    ExpectPixel(pixels, 50, 12, 0xFF000000);
    ExpectPixel(pixels, 32, 40, 0xFFFFFFFF);
}
