// The ground tiles' effect on a real GL device (Mesa through SDL's offscreen
// driver when headless): a tile of many texture sets shows each surface by
// its blend weight, whichever pass of the technique draws its set, and the
// shadow map takes the sun's light away where something stands in it.
#include "graphics/GLEffectFixture.h"

#include <array>
#include <string>
#include <vector>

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
        const D3DXVECTOR4 white{1, 1, 1, 1};
        const D3DXVECTOR4 none{0, 0, 0, 0};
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

namespace {

// Ground tiles below a slab in the sun's light, seen from straight above.
// The world spans x, y in -100…100 on the 64 x 64 window; the sun shines
// along (1, 0, −1), so a slab at height 30 over -10…10 throws its shadow onto
// x 20…40 of the ground. The light's view covers only |y| and |x| up to
// about 60 and 85.
class GroundShadowGLTest : public GroundTileEffectGLTest
{
protected:
    static constexpr float kDiagonal = 0.70710678f;

    // The light's view × projection as the renderer keeps it (row vectors):
    // across = y / 60, up = (x + z)·√½ / 60, depth = (x − z)·√½ / 200 + 0.5.
    static D3DXMATRIX LightViewProj()
    {
        D3DXMATRIX light;
        D3DXMatrixIdentity(&light);
        const float across[4] = {0, 1.0f / 60, 0, 0};
        const float up[4] = {kDiagonal / 60, 0, kDiagonal / 60, 0};
        const float depth[4] = {kDiagonal / 200, 0, -kDiagonal / 200, 0.5f};
        for (int row = 0; row < 4; ++row)
        {
            light.m[row][0] = across[row];
            light.m[row][1] = up[row];
            light.m[row][2] = depth[row];
            light.m[row][3] = row == 3 ? 1.0f : 0.0f;
        }
        return light;
    }

    // A level square of the half side at the height.
    static std::array<TileVertex, 4> Square(float half, float height)
    {
        const D3DCOLOR weights = 0xFFFF0000;
        return {TileVertex{-half, half, height, 0, 0, 1, weights, 0, 0},
                TileVertex{half, half, height, 0, 0, 1, weights, 1, 0},
                TileVertex{-half, -half, height, 0, 0, 1, weights, 0, 1},
                TileVertex{half, -half, height, 0, 0, 1, weights, 1, 1}};
    }

    // The shadow map as the shadow pass leaves it: cleared to 0, the slab's
    // depth, and the ground's where it is drawn into the map too.
    IDirect3DTexture9* RenderShadowMap(bool withGround)
    {
        IDirect3DTexture9* map = nullptr;
        EXPECT_EQ(device->CreateTexture(kSize, kSize, 1, D3DUSAGE_RENDERTARGET, D3DFMT_R16F,
                                        D3DPOOL_DEFAULT, &map, nullptr),
                  D3D_OK);
        IDirect3DSurface9* surface = nullptr;
        IDirect3DSurface9* backBuffer = nullptr;
        map->GetSurfaceLevel(0, &surface);
        device->GetRenderTarget(0, &backBuffer);
        device->SetRenderTarget(0, surface);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
        const D3DXMATRIX light = LightViewProj();
        effect->SetMatrix("WorldViewProj", &light);
        device->SetFVF(kTileFvf);
        const auto slab = Square(10.0f, 30.0f);
        DrawStripPasses("ShadowMapGeneration_GroundTile", slab.data(), sizeof(TileVertex));
        if (withGround)
        {
            const auto ground = Square(100.0f, 0.0f);
            DrawStripPasses("ShadowMapGeneration_GroundTile", ground.data(), sizeof(TileVertex));
        }
        device->SetRenderTarget(0, backBuffer);
        surface->Release();
        backBuffer->Release();
        return Own(map);
    }

    // The ground in white, ambient 0.4 and sun 0.6, with the shadow map.
    void DrawGround(const char* technique, IDirect3DTexture9* shadowMap)
    {
        effect->SetTexture("Blend0", Plain(0xFFFF0000));
        effect->SetTexture("Surface0", Plain(0xFFFFFFFF));
        effect->SetTexture("ShadowMap", shadowMap);
        const D3DXVECTOR4 ambient{0.4f, 0.4f, 0.4f, 1};
        const D3DXVECTOR4 diffuse{0.6f, 0.6f, 0.6f, 1};
        const D3DXVECTOR4 sun{kDiagonal, 0, -kDiagonal, 0};
        effect->SetVector("SUN_LIGHT_AMBIENT", &ambient);
        effect->SetVector("SUN_LIGHT_DIFFUSE", &diffuse);
        effect->SetVector("SUN_LIGHT_DIRECTION_WS", &sun);
        effect->SetFloat("ShadowMapSize", float(kSize));
        D3DXMATRIX view;
        D3DXMatrixScaling(&view, 0.01f, 0.01f, 0.0f);
        view.m[3][2] = 0.5f;
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        effect->SetMatrix("WorldViewProj", &view);
        effect->SetMatrix("World", &identity);
        // The shadow mapping hands the matrix transposed, and the global
        // constant reaches the column-major parameter transposed once more.
        const D3DXMATRIX light = LightViewProj();
        D3DXMATRIX handed;
        D3DXMatrixTranspose(&handed, &light);
        effect->SetMatrixTranspose("matLightViewProj", &handed);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBlack, 1.0f, 0);
        const auto ground = Square(100.0f, 0.0f);
        DrawStripPasses(technique, ground.data(), sizeof(TileVertex));
    }

    // The window pixel over the world point of the ground.
    DWORD GroundPixel(float x, float y)
    {
        return Pixel(UINT((x / 100 + 1) * kSize / 2), UINT((1 - y / 100) * kSize / 2));
    }
};

} // namespace

TEST_F(GroundShadowGLTest, TheSlabDarkensTheGroundOnTheSunsFarSideOnly)
{
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Sunlit: 0.4 + 0.6·√½ of white; in the shadow half the ambient 0.4.
    const DWORD lit = 0xFFD2D2D2;
    const DWORD shadowed = 0xFF333333;
    struct Point
    {
        const char* where;
        float x, y;
        DWORD colour;
    };
    const Point points[] = {
        {"in the shadow", 30, 0, shadowed},        {"under the slab", 0, 0, lit},
        {"on the sun's side", -30, 0, lit},        {"beside the shadow", 30, 40, lit},
        {"outside the light's view", -95, 0, lit}, {"outside the light's view across", 30, 90, lit},
    };
    for (const char* technique : {"GroundTileSingleSet", "GroundTileQuintSetDeepSea"})
    {
        for (const bool withGround : {false, true})
        {
            IDirect3DTexture9* map = RenderShadowMap(withGround);
            DrawGround(technique, map);
            for (const Point& point : points)
            {
                const DWORD pixel = GroundPixel(point.x, point.y);
                EXPECT_TRUE(GLTestColoursNear(pixel, point.colour, 4))
                    << technique << (withGround ? " with" : " without")
                    << " the ground in the map, " << point.where << ": " << std::hex << pixel;
            }
        }
    }
}

// Across the shadow's sunlit edge the ground steps from sunlit to shadowed
// through shares of the sun, never brighter or darker than either, rather
// than jumping from one to the other between two pixels.
TEST_F(GroundShadowGLTest, TheShadowsEdgeFadesOverTheFilteredTexels)
{
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    IDirect3DTexture9* map = RenderShadowMap(true);
    DrawGround("GroundTileSingleSet", map);
    const auto grey = [](DWORD pixel) { return int(pixel & 0xFF); };
    const int lit = 0xD2;
    const int shadowed = 0x33;
    std::vector<int> row;
    for (UINT x = UINT(kSize * 0.52f); x <= UINT(kSize * 0.66f); ++x)
    {
        row.push_back(grey(Pixel(x, kSize / 2)));
    }
    ASSERT_NEAR(row.front(), lit, 4);
    ASSERT_NEAR(row.back(), shadowed, 4);
    int between = 0;
    for (size_t i = 0; i < row.size(); ++i)
    {
        EXPECT_LE(row[i], lit + 4) << i;
        EXPECT_GE(row[i], shadowed - 4) << i;
        if (i > 0)
        {
            EXPECT_LE(row[i], row[i - 1] + 4) << "the edge darkens steadily, pixel " << i;
        }
        between += row[i] > shadowed + 8 && row[i] < lit - 8;
    }
    EXPECT_GE(between, 1);
}
