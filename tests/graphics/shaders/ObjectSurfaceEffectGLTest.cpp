// The standing objects' surface forms on a real GL device (Mesa through
// SDL's offscreen driver when headless): normal maps and parallax change the
// lit picture, a decaying object turns to its dynamic texture, fur grows
// shells beyond the body.
#include "graphics/GLEffectFixture.h"

#include <string>

namespace {

struct ObjectVertex
{
    float x, y, z;
    float nx, ny, nz;
    D3DCOLOR color;
    float u, v;
};

constexpr DWORD kObjectFvf =
    D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | (1 << D3DFVF_TEXCOUNT_SHIFT);
constexpr DWORD kRed = 0xFFFF0000;
constexpr DWORD kBlue = 0xFF0000FF;
// A normal map's texel for a normal in the tangent frame.
constexpr DWORD kFlatNormal = 0xFF8080FF;
constexpr DWORD kNormalTowardsU = 0xFFFF8080;
constexpr DWORD kNormalAgainstU = 0xFF008080;

class ObjectSurfaceEffectGLTest : public GLEffectFixture
{
protected:
    void SetUp() override
    {
        GLEffectFixture::SetUp();
        if (device)
        {
            LoadEffect("Standard.fx");
            D3DXMATRIX identity;
            D3DXMatrixIdentity(&identity);
            effect->SetMatrix("WorldViewProj", &identity);
            effect->SetMatrix("World", &identity);
            // Every map flat until a case says otherwise.
            effect->SetTexture("BaseMap", Plain(0xFFFFFFFF));
            effect->SetTexture("NormalMap", Plain(kFlatNormal));
            effect->SetTexture("HeightMap", Plain(0xFF808080));
            effect->SetTexture("DynamicMap", Plain(kBlue));
        }
    }

    // The sun in the world's direction, with the given ambient and diffuse grey.
    void SetSun(float dx, float dy, float dz, float ambient, float diffuse)
    {
        const float direction[3] = {dx, dy, dz};
        effect->SetFloatArray("SUN_LIGHT_DIRECTION_WS", direction, 3);
        const D3DXVECTOR4 a{ambient, ambient, ambient, 1};
        const D3DXVECTOR4 d{diffuse, diffuse, diffuse, 1};
        effect->SetVector("SUN_LIGHT_AMBIENT", &a);
        effect->SetVector("SUN_LIGHT_DIFFUSE", &d);
    }

    // A quad from x0 to x1 over the target's full height, facing the camera
    // (normal -z) unless a normal is given; every pass of the technique in
    // order. The quad sits half a pixel up and left so that pixel centres
    // meet texel centres.
    void DrawQuad(const char* technique, float x0 = -1, float x1 = 1, float nx = 0, float nz = -1)
    {
        const float dx = 1.0f / float(kSize);
        const float u1 = (x1 - x0) / 2.0f;
        const auto vertex = [&](float x, float y, float u, float v) {
            return ObjectVertex{x - dx, y + dx, 0.5f, nx, 0, nz, 0xFFFFFFFF, u, v};
        };
        const ObjectVertex quad[4] = {vertex(x0, 1, 0, 0), vertex(x1, 1, u1, 0),
                                      vertex(x0, -1, 0, 1), vertex(x1, -1, u1, 1)};
        device->SetFVF(kObjectFvf);
        DrawStripPasses(technique, quad, sizeof(ObjectVertex));
    }

    DWORD DrawnPixel(const char* technique, UINT x)
    {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBlack, 1.0f, 0);
        DrawQuad(technique);
        return Pixel(x, 32);
    }
};
} // namespace

TEST_F(ObjectSurfaceEffectGLTest, NormalMapsTurnTheSurfaceTowardsOrAwayFromTheSun)
{
    // The sun stands in +x: a surface facing the camera catches none of it
    // unless its normal map turns it that way.
    SetSun(-1, 0, 0, 0.2f, 0.6f);
    struct Case
    {
        const char* technique;
        DWORD normal;
        DWORD expected;
    };
    const Case cases[] = {
        {"StandardNBT", kFlatNormal, 0xFF333333},
        {"StandardNBT", kNormalTowardsU, 0xFFCCCCCC},
        {"StandardNBT", kNormalAgainstU, 0xFF333333},
        {"StandardNBTShadow", kNormalTowardsU, 0xFFCCCCCC},
        {"StandardNBTParallax", kNormalTowardsU, 0xFFCCCCCC},
        {"StandardNBT_Special", kNormalTowardsU, 0xFFCCCCCC},
        {"StandardNBTParallax_Special", kNormalTowardsU, 0xFFCCCCCC},
        // The distant form leaves the normal map out.
        {"StandardNBTLoD", kNormalTowardsU, 0xFF333333},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.technique) + " normal " + std::to_string(c.normal));
        effect->SetTexture("NormalMap", Plain(c.normal));
        const DWORD pixel = DrawnPixel(c.technique, 32);
        EXPECT_TRUE(GLTestColoursNear(pixel, c.expected, 3)) << std::hex << pixel;
    }
}

TEST_F(ObjectSurfaceEffectGLTest, HeightMapsMoveTheTextureAlongTheView)
{
    SetSun(0, 0, 1, 1.0f, 0.0f);
    // Red left of the middle, blue right of it.
    effect->SetTexture("BaseMap", MakeTexture([](UINT x, UINT) { return x < 32 ? kRed : kBlue; }));
    effect->SetFloat("ParallaxScale", 0.5f);
    struct Case
    {
        const char* what;
        DWORD height;
        float cameraX;
        DWORD expected;
    };
    // The pixel a few texels left of the edge; seen from 45 degrees to the
    // right, a full height moves the texture a sixth of its width.
    const Case cases[] = {
        {"raised, seen from the right", 0xFFFFFFFF, 10.0f, kBlue},
        {"sunk, seen from the right", 0xFF000000, 10.0f, kRed},
        {"middle height", 0xFF808080, 10.0f, kRed},
        {"raised, seen straight on", 0xFFFFFFFF, 0.0f, kRed},
    };
    for (const char* technique : {"StandardNBTParallax", "StandardNBTParallax_Special"})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(technique) + ": " + c.what);
            effect->SetTexture("HeightMap", Plain(c.height));
            const D3DXVECTOR4 camera{c.cameraX, 0, -10, 1};
            effect->SetVector("CamPos", &camera);
            const DWORD pixel = DrawnPixel(technique, 27);
            EXPECT_TRUE(GLTestColoursNear(pixel, c.expected, 8)) << std::hex << pixel;
        }
    }
}

TEST_F(ObjectSurfaceEffectGLTest, DecayAndDryingTurnTheObjectToItsDynamicTexture)
{
    SetSun(0, 0, 1, 1.0f, 0.0f);
    effect->SetTexture("BaseMap", Plain(kRed));
    struct Case
    {
        const char* what;
        float decay, blend;
        DWORD dynamic;
        DWORD expected;
    };
    const Case cases[] = {
        {"fresh", 0.0f, 0.0f, kBlue, kRed},
        {"decayed", 1.0f, 0.0f, kBlue, kBlue},
        {"half decayed", 0.5f, 0.0f, kBlue, 0xFF800080},
        {"dry where marked", 0.0f, 1.0f, kBlue, kBlue},
        {"dry where unmarked", 0.0f, 1.0f, 0x000000FF, kRed},
    };
    for (const char* technique :
         {"Standard_Special", "StandardNBT_Special", "StandardNBTParallax_Special"})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(technique) + ": " + c.what);
            effect->SetFloat("g_fSecondColorDecay", c.decay);
            effect->SetFloat("g_fSecondColorBlend", c.blend);
            effect->SetTexture("DynamicMap", Plain(c.dynamic));
            const DWORD pixel = DrawnPixel(technique, 32);
            EXPECT_TRUE(GLTestColoursNear(pixel, c.expected, 3)) << std::hex << pixel;
        }
    }
}

TEST_F(ObjectSurfaceEffectGLTest, FurGrowsShellsWhereItsStrandsReach)
{
    SetSun(0, 0, 1, 1.0f, 0.0f);
    const D3DXVECTOR4 green{0, 1, 0, 1};
    effect->SetVector("ColorFur", &green);
    effect->SetTexture("BaseMap", Plain(0xFFFFFFFF));
    // Full brightness: the shells deep in the fur are as light as the tips.
    effect->SetFloat("g_fBrightness", 1.0f);
    struct Case
    {
        const char* technique;
        float shellDistance;
        DWORD strands;
        float alpha;
        DWORD body, beyond;
    };
    // The body covers the left half; its normal points right, so shells lie
    // further right. Pixel 44 lies beyond every shell but the outermost,
    // at the full shell distance of 0.5.
    const Case cases[] = {
        {"Fur", 0.5f, 0xFFFFFFFF, 1.0f, 0xFF00FF00, 0xFF00FF00},
        {"Fur", 0.0f, 0xFFFFFFFF, 1.0f, 0xFF00FF00, kBlack},
        {"Fur", 0.5f, 0xFF000000, 1.0f, 0xFF00FF00, kBlack},
        {"Fur", 0.5f, 0xFFFFFFFF, 0.5f, 0xFF00FF00, 0xFF008000},
        {"NaturalFur", 0.5f, 0xFFFFFFFF, 1.0f, 0xFFFFFFFF, 0xFFFFFFFF},
        {"FurLoD", 0.5f, 0xFFFFFFFF, 1.0f, 0xFF00FF00, kBlack},
        {"NaturalFurLoD", 0.5f, 0xFFFFFFFF, 1.0f, 0xFFFFFFFF, kBlack},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.technique) + " shells " + std::to_string(c.shellDistance) +
                     " alpha " + std::to_string(c.alpha));
        effect->SetFloat("g_fShellDist", c.shellDistance);
        effect->SetFloat("g_fFurAlpha", c.alpha);
        effect->SetTexture("HeightMap", Plain(c.strands));
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBlack, 1.0f, 0);
        DrawQuad(c.technique, -1, 0, 1, 0);
        // The colour alone: the target keeps the blended alpha.
        const std::vector<DWORD> pixels = ReadBackBuffer();
        const DWORD body = pixels[32 * kSize + 16] | kBlack;
        const DWORD beyond = pixels[32 * kSize + 44] | kBlack;
        EXPECT_TRUE(GLTestColoursNear(body, c.body, 3)) << std::hex << body;
        EXPECT_TRUE(GLTestColoursNear(beyond, c.beyond, 3)) << std::hex << beyond;
    }
}
