// The shipped filter and outline effects on a real GL device (Mesa through
// SDL's offscreen driver when headless): a Gaussian blur spreads a line by
// its kernel, and the edge filters with the composite put the selection
// colour around a masked square while its inside and the rest keep the
// picture.
#include "graphics/GLEffectFixture.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int kOutlineTolerance = 4;

class OutlineEffectGLTest : public GLEffectFixture
{
protected:
    void SetUp() override
    {
        GLEffectFixture::SetUp();
        if (device)
        {
            LoadEffect("Outline.fx");
        }
    }

    // Taps at whole texels from -n/2 to n/2 along the filter's axis.
    void SetKernel(const std::vector<float>& weights)
    {
        std::array<float, 13> offsets{};
        std::array<float, 13> padded{};
        const int half = int(weights.size()) / 2;
        for (size_t i = 0; i < weights.size(); ++i)
        {
            offsets[i] = float(int(i) - half) / float(kSize);
            padded[i] = weights[i];
        }
        effect->SetFloatArray("g_afPixelOffset", offsets.data(), 13);
        effect->SetFloatArray("g_afPixelWeight", padded.data(), 13);
    }

    // The whole target drawn once with the technique, the input as its source.
    void Run(const char* technique, IDirect3DBaseTexture9* input)
    {
        effect->SetTexture("Source", input);
        DrawTechnique(technique);
    }

    IDirect3DTexture9* source = nullptr;
    IDirect3DTexture9* work = nullptr;
};
} // namespace

TEST_F(OutlineEffectGLTest, GaussianBlurSpreadsALineByItsKernel)
{
    source = MakeTexture([](UINT x, UINT) { return x == 32 ? 0xFFFFFFFFu : 0xFF000000u; });
    const float side = std::exp(-1.0f / 8.0f);
    const float sum = 1.0f + 2.0f * side;
    SetKernel({side / sum, 1.0f / sum, side / sum});
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    Run("BlurX", source);
    const std::vector<DWORD> pixels = ReadBackBuffer();
    const auto grey = [](float value) {
        const DWORD level = DWORD(std::lround(value * 255.0f));
        return 0xFF000000u | level << 16 | level << 8 | level;
    };
    for (const UINT x : {31u, 33u})
    {
        EXPECT_TRUE(GLTestColoursNear(pixels[20 * kSize + x], grey(side / sum), kOutlineTolerance))
            << std::hex << pixels[20 * kSize + x] << " at " << std::dec << x;
    }
    EXPECT_TRUE(GLTestColoursNear(pixels[20 * kSize + 32], grey(1.0f / sum), kOutlineTolerance))
        << std::hex << pixels[20 * kSize + 32];
    EXPECT_TRUE(GLTestColoursNear(pixels[20 * kSize + 30], 0xFF000000, kOutlineTolerance));
    EXPECT_TRUE(GLTestColoursNear(pixels[20 * kSize + 34], 0xFF000000, kOutlineTolerance));
}

TEST_F(OutlineEffectGLTest, OutlineOfAMaskedSquareTakesTheSelectionColourOnly)
{
    // The mask: a red square from 16 to 47, as the focused object is drawn.
    source = MakeTexture([](UINT x, UINT y) {
        return x >= 16 && x < 48 && y >= 16 && y < 48 ? 0xFFFF0000u : 0xFF000000u;
    });
    ASSERT_EQ(device->CreateTexture(kSize, kSize, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8,
                                    D3DPOOL_DEFAULT, &work, nullptr),
              D3D_OK);
    Own(work);
    IDirect3DSurface9* back = nullptr;
    IDirect3DSurface9* target = nullptr;
    ASSERT_EQ(device->GetRenderTarget(0, &back), D3D_OK);
    ASSERT_EQ(work->GetSurfaceLevel(0, &target), D3D_OK);
    device->SetRenderTarget(0, target);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0x00000000, 1.0f, 0);
    SetKernel({-1.0f, 0.0f, 1.0f});
    Run("BlurX", source);
    Run("BlurYAdd", source);
    device->SetRenderTarget(0, back);
    target->Release();
    back->Release();

    const float yellow[3] = {1.0f, 1.0f, 0.0f};
    effect->SetFloatArray("HighLightColor0", yellow, 3);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    Run("Highlight_PostFX", work);
    const std::vector<DWORD> pixels = ReadBackBuffer();
    const auto at = [&pixels](UINT x, UINT y) { return pixels[y * kSize + x]; };
    for (const auto& [x, y] :
         {std::pair{16u, 32u}, std::pair{47u, 32u}, std::pair{32u, 16u}, std::pair{32u, 47u}})
    {
        EXPECT_TRUE(GLTestColoursNear(at(x, y), 0xFFFFFF00, kOutlineTolerance))
            << std::hex << at(x, y) << " at " << std::dec << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{32u, 32u}, std::pair{24u, 40u}, std::pair{4u, 4u}})
    {
        EXPECT_TRUE(GLTestColoursNear(at(x, y), 0xFF0000FF, kOutlineTolerance))
            << std::hex << at(x, y) << " at " << std::dec << x << ", " << y;
    }
}
