// The skinned actors' effect on a real GL device (Mesa through SDL's
// offscreen driver when headless): a quad bound to bones by its blend
// weights and indices lands where the bones move it.
#include "graphics/GLEffectFixture.h"

#include <array>
#include <string>

namespace {

struct SkinnedVertex
{
    float x, y, z;
    float nx, ny, nz;
    float u, v;
    float weights[3];
    D3DCOLOR indices;
};

// Position, normal, texture coordinate, three weights, four bone indices.
const D3DVERTEXELEMENT9 kSkinnedElements[] = {
    {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
    {0, 12, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_NORMAL, 0},
    {0, 24, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
    {0, 32, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_BLENDWEIGHT, 0},
    {0, 44, D3DDECLTYPE_D3DCOLOR, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_BLENDINDICES, 0},
    D3DDECL_END};

constexpr DWORD kBackground = 0xFF000000;

class SkinningEffectGLTest : public GLEffectFixture
{
protected:
    void SetUp() override
    {
        GLEffectFixture::SetUp();
        if (device)
        {
            LoadEffect("Skinning.fx");
        }
    }

    // Bone b shifted by shifts[b] along x on screen; the view is the identity.
    void SetBones(const std::array<float, 3>& shifts)
    {
        std::array<D3DXMATRIX, 3> bones;
        for (size_t b = 0; b < bones.size(); ++b)
        {
            D3DXMatrixTranslation(&bones[b], shifts[b], 0.0f, 0.0f);
        }
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        ASSERT_TRUE(SUCCEEDED(effect->SetMatrixArray("Bones", bones.data(), UINT(bones.size()))));
        ASSERT_TRUE(SUCCEEDED(effect->SetMatrix("ViewProj", &identity)));
    }

    // A quad over the screen from the left edge to x = right whose vertices
    // all have the weights for bones 1 and 2 (bone 0 takes the rest), drawn
    // with every pass of the technique.
    void DrawSkinnedQuad(float weight1, float weight2, const char* technique, float right)
    {
        // As a D3DCOLOR's bytes: first index 1 in blue, second 2 in green,
        // the others 0, so indices read in the wrong order pick the wrong bone.
        const D3DCOLOR indices = (2u << 8) | 1u;
        const auto vertex = [&](float x, float y) {
            const float u = (x + 1) / 2, v = (1 - y) / 2;
            return SkinnedVertex{x, y, 0.5f, 0, 0, 1, u, v, {weight1, weight2, 0.0f}, indices};
        };
        const SkinnedVertex quad[4] = {vertex(-1, 1), vertex(right, 1), vertex(-1, -1),
                                       vertex(right, -1)};
        IDirect3DVertexDeclaration9* declaration = nullptr;
        ASSERT_EQ(device->CreateVertexDeclaration(kSkinnedElements, &declaration), D3D_OK);
        Own(declaration);
        device->SetVertexDeclaration(declaration);
        DrawStripPasses(technique, quad, sizeof(SkinnedVertex));
    }
};
} // namespace

TEST_F(SkinningEffectGLTest, BonesMoveTheVerticesByTheirWeights)
{
    struct Case
    {
        const char* what;
        float weight1, weight2;
        std::array<float, 3> shifts;
        UINT coveredX, emptyX;
    };
    // The quad spans x 0..31 unmoved; a shift of 1 is half the screen.
    const Case cases[] = {
        {"bones at rest", 1.0f, 0.0f, {0.0f, 0.0f, 0.0f}, 16, 48},
        {"its bone moved", 1.0f, 0.0f, {0.0f, 1.0f, 0.0f}, 48, 16},
        {"another bone moved", 1.0f, 0.0f, {0.0f, 0.0f, 1.0f}, 16, 48},
        {"second index", 0.0f, 1.0f, {0.0f, 0.0f, 1.0f}, 48, 16},
        {"rest weight on bone 0", 0.0f, 0.0f, {1.0f, 0.0f, 0.0f}, 48, 16},
        {"half and half", 0.5f, 0.0f, {0.0f, 1.0f, 0.0f}, 40, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBackground, 1.0f, 0);
        SetBones(c.shifts);
        effect->SetBool("ColorSolid", TRUE);
        const float white[3] = {1.0f, 1.0f, 1.0f};
        effect->SetFloatArray("SelectionColor", white, 3);
        DrawSkinnedQuad(c.weight1, c.weight2, "Highlight_Skinning", 0.0f);
        const std::vector<DWORD> pixels = ReadBackBuffer();
        EXPECT_TRUE(GLTestColoursNear(pixels[32 * kSize + c.coveredX], 0xFFFFFFFF, 4))
            << std::hex << pixels[32 * kSize + c.coveredX];
        EXPECT_TRUE(GLTestColoursNear(pixels[32 * kSize + c.emptyX], kBackground, 4))
            << std::hex << pixels[32 * kSize + c.emptyX];
    }
}

TEST_F(SkinningEffectGLTest, SurfaceFormsOfTheSkinnedModels)
{
    // The sun stands in +x; the model faces the camera and catches none of it
    // but through its normal map. The water line lies at the given height
    // above or below the model (z 0.5).
    const float sun[3] = {-1.0f, 0.0f, 0.0f};
    effect->SetFloatArray("SUN_LIGHT_DIRECTION_WS", sun, 3);
    const D3DXVECTOR4 ambient{0.2f, 0.2f, 0.2f, 1}, diffuse{0.6f, 0.6f, 0.6f, 1};
    effect->SetVector("SUN_LIGHT_AMBIENT", &ambient);
    effect->SetVector("SUN_LIGHT_DIFFUSE", &diffuse);
    effect->SetTexture("BaseMap", Plain(0xFFFFFFFF));
    effect->SetTexture("NormalMap", Plain(0xFFFF8080));
    effect->SetTexture("DynamicMap", Plain(0xFF0000FF));
    effect->SetTexture("CausticsMap", Plain(0xFF606060));
    effect->SetFloat("g_fSecondColorDecay", 1.0f);
    struct Case
    {
        const char* technique;
        float waterHeight;
        DWORD expected;
    };
    const Case cases[] = {
        {"LitSkinningNBT", 0.0f, 0xFFCCCCCC},        {"LitSkinningNBT_Special", 0.0f, 0xFF0000CC},
        {"LitSkinning_Special", 0.0f, 0xFF000033},   {"LitSkinningCaustics", 1.0f, 0xFF939393},
        {"LitSkinningCaustics", 0.625f, 0xFF636363}, {"LitSkinningCaustics", 0.0f, 0xFF333333},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.technique) + " water at " + std::to_string(c.waterHeight));
        effect->SetFloat("WaterHeight", c.waterHeight);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBackground, 1.0f, 0);
        SetBones({0.0f, 0.0f, 0.0f});
        DrawSkinnedQuad(1.0f, 0.0f, c.technique, 1.0f);
        const DWORD pixel = Pixel(32, 32);
        EXPECT_TRUE(GLTestColoursNear(pixel, c.expected, 3)) << std::hex << pixel;
    }
}
