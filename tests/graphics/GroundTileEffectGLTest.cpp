// The ground tiles' effect on a real GL device (Mesa through SDL's offscreen
// driver when headless): a tile of many texture sets shows each surface by
// its blend weight, whichever pass of the technique draws its set.
#include "GLEffectFixture.h"

#include <string>

namespace {

struct TileVertex
{
    float x, y, z;
    float nx, ny, nz;
    D3DCOLOR blendUv;
    float u, v;
};

constexpr DWORD kTileFvf =
    D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | (1 << D3DFVF_TEXCOUNT_SHIFT);

class GroundTileEffectGLTest : public GLEffectFixture
{
protected:
    void SetUp() override
    {
        GLEffectFixture::SetUp();
        if (device)
        {
            LoadEffect("GroundTile.fx");
        }
    }

    // Every pass of the technique over the whole target, lit by a white ambient light alone.
    void DrawTile(const char* technique)
    {
        const D3DXVECTOR4 white(1, 1, 1, 1);
        const D3DXVECTOR4 none(0, 0, 0, 0);
        effect->SetVector("SUN_LIGHT_AMBIENT", &white);
        effect->SetVector("SUN_LIGHT_DIFFUSE", &none);
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        effect->SetMatrix("WorldViewProj", &identity);
        const D3DCOLOR middle = 0xFF808080;
        const TileVertex quad[4] = {{-1, 1, 0.5f, 0, 0, 1, middle, 0, 0},
                                    {1, 1, 0.5f, 0, 0, 1, middle, 1, 0},
                                    {-1, -1, 0.5f, 0, 0, 1, middle, 0, 1},
                                    {1, -1, 0.5f, 0, 0, 1, middle, 1, 1}};
        device->SetFVF(kTileFvf);
        DrawStripPasses(technique, quad, sizeof(TileVertex));
    }
};
} // namespace

TEST_F(GroundTileEffectGLTest, EachSetShowsItsSurfacesByItsBlendWeights)
{
    struct Case
    {
        const char* technique;
        int sets;
        // The set whose blend map weighs its second surface fully; the others weigh nothing.
        int weighted;
    };
    const Case cases[] = {
        {"GroundTileSingleSet", 1, 0},
        {"GroundTileQuadSet", 4, 3},
        {"GroundTileQuintSet", 5, 4},
        {"GroundTileQuintSet", 5, 0},
        {"GroundTileDecSet", 10, 9},
        {"GroundTileDecSetDeepSea", 10, 6},
        {"GroundTileNonSetDeepSeaNormal", 9, 8},
    };
    IDirect3DTexture9* nothing = Plain(kBlack);
    IDirect3DTexture9* second = Plain(0xFF00FF00);
    IDirect3DTexture9* wrongSurface = Plain(0xFFFF0000);
    IDirect3DTexture9* surface = Plain(0xFF3060C0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.technique) + " set " + std::to_string(c.weighted));
        for (int set = 0; set < 10; ++set)
        {
            effect->SetTexture(("Blend" + std::to_string(set)).c_str(),
                               set == c.weighted ? second : nothing);
            for (int k = 0; k < 3; ++k)
            {
                const bool wanted = set == c.weighted && k == 1;
                effect->SetTexture(("Surface" + std::to_string(set * 3 + k)).c_str(),
                                   wanted ? surface : wrongSurface);
            }
        }
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBlack, 1.0f, 0);
        DrawTile(c.technique);
        const DWORD pixel = Pixel(32, 32);
        EXPECT_TRUE(GLTestColoursNear(pixel, 0xFF3060C0, 4)) << std::hex << pixel;
    }
}
