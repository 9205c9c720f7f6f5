/*
 * Draws small scenes through the fixed-function pipeline and compares single back buffer pixels
 * with values worked out by hand. Apart from the blending and texture transform tests, no
 * transform is set, so positions from -1 to 1 span the 64x64 target and pixel (32, 32) lies at its
 * centre. Each test sets states on a fresh device, draws, then probes; states set earlier in a
 * test stay in force for its later draws. Exact comparisons are used where one texel or a plain
 * colour is expected, and a tolerance of 2 where arithmetic rounds.
 */
#include "platform/d3d9/GLDeviceFixture.h"

#include <cstring>

namespace {

struct GLTestLitVertex
{
    float x, y, z;
    float nx, ny, nz;
};

// Must match the field order of GLTestLitVertex: position, then normal, with no colour.
constexpr DWORD kGLTestLitFvf = D3DFVF_XYZ | D3DFVF_NORMAL;

DWORD GLTestFloatBits(float value)
{
    DWORD bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

} // namespace

class GLFixedFunctionTest : public GLDeviceFixture
{
protected:
    // A quad over the whole target at view depth z, facing the viewer.
    void DrawLitQuad(float z)
    {
        const GLTestLitVertex quad[4] = {
            {-1, 1, z, 0, 0, -1}, {1, 1, z, 0, 0, -1}, {-1, -1, z, 0, 0, -1}, {1, -1, z, 0, 0, -1}};
        device->SetFVF(kGLTestLitFvf);
        // Clearing colour and depth here lets a test draw repeatedly without an earlier result
        // showing through.
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        // A failed ASSERT leaves only this helper; the calling test carries on to its pixel check.
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(GLTestLitVertex)),
                  D3D_OK);
    }
};

// Expected red is 255 times the cosine between the normal and the reversed light direction,
// clamped at zero. Head on gives 0xFF, from behind 0, and at 45 degrees 0.7071 * 255 = 180.3,
// within tolerance of 0xB5. Blue is the emissive part, 0.25 * 255 = 64 = 0x40, and does not depend
// on the light.
TEST_F(GLFixedFunctionTest, DirectionalLightLightsTheMaterialByTheAngle)
{
    D3DMATERIAL9 material;
    material.Diffuse = {1.0f, 0.0f, 0.0f, 1.0f};
    material.Emissive = {0.0f, 0.0f, 0.25f, 0.0f};
    device->SetMaterial(&material);
    D3DLIGHT9 light;
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    struct Case
    {
        D3DVECTOR direction;
        DWORD expected;
    };
    // The light shines along its direction; the quad faces -z.
    const Case cases[] = {{{0.0f, 0.0f, 1.0f}, 0xFFFF0040},
                          {{0.0f, 0.0f, -1.0f}, 0xFF000040},
                          {{0.0f, 0.70710678f, 0.70710678f}, 0xFFB50040}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "direction z " << c.direction.z);
        light.Direction = c.direction;
        // Index 3 is used while lights 0 to 2 are never set, so the enabled lights need not start
        // at 0.
        device->SetLight(3, &light);
        device->LightEnable(3, TRUE);
        DrawLitQuad(0.5f);
        EXPECT_PRED3(GLTestColoursNear, Pixel(32, 32), c.expected, 2);
    }
    // Lighting itself stays on with no light enabled, so only the emissive blue is left.
    device->LightEnable(3, FALSE);
    DrawLitQuad(0.5f);
    EXPECT_PRED3(GLTestColoursNear, Pixel(32, 32), 0xFF000040u, 2);
}

// The expected values hold for lighting computed at the vertices and interpolated. The centre is
// only 1 away from the light and would get about 127 if lit per pixel, but it takes the value
// shared by the four corners, 42 = 0x2A.
TEST_F(GLFixedFunctionTest, PointLightFallsOffWithAttenuationAndRange)
{
    D3DMATERIAL9 material;
    material.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    device->SetMaterial(&material);
    D3DLIGHT9 light;
    light.Type = D3DLIGHT_POINT;
    light.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    light.Position = {0.0f, 0.0f, -0.5f};
    light.Attenuation1 = 2.0f;
    light.Range = 10.0f;
    device->SetLight(0, &light);
    device->LightEnable(0, TRUE);
    // Lit at the corners, sqrt(3) away at cos 1/sqrt(3): 255 / (2 sqrt(3)) / sqrt(3) = 42.5.
    DrawLitQuad(0.5f);
    EXPECT_PRED3(GLTestColoursNear, Pixel(32, 32), 0xFF2A2A2Au, 2);
    // The corners are sqrt(3) = 1.73 away and now out of range, so the whole quad turns black,
    // although its centre at distance 1 is still within 1.5.
    light.Range = 1.5f;
    device->SetLight(0, &light);
    DrawLitQuad(0.5f);
    EXPECT_EQ(Pixel(32, 32), 0xFF000000u);
}

TEST_F(GLFixedFunctionTest, LinearVertexFogMixesTowardsTheFogColour)
{
    // These vertices carry a colour and no normal; with lighting off that colour is used as it is.
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_FOGENABLE, TRUE);
    device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    device->SetRenderState(D3DRS_FOGCOLOR, 0xFF0000FF);
    device->SetRenderState(D3DRS_FOGSTART, GLTestFloatBits(0.0f));
    device->SetRenderState(D3DRS_FOGEND, GLTestFloatBits(1.0f));
    const GLTestVertex quad[4] = {{-1, 1, 0.25f, 0xFFFFFFFF},
                                  {1, 1, 0.25f, 0xFFFFFFFF},
                                  {-1, -1, 0.25f, 0xFFFFFFFF},
                                  {1, -1, 0.25f, 0xFFFFFFFF}};
    device->SetFVF(kGLTestFvf);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    // The fog factor is (end - z) / (end - start) = (1 - 0.25) / 1 = 0.75. Red and green become
    // 0.75 * 255 = 191 = 0xBF, while blue is full in both colours and stays 0xFF.
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(GLTestVertex)), D3D_OK);
    // Three quarters of the way from the end: 0.75 white, 0.25 blue.
    EXPECT_PRED3(GLTestColoursNear, Pixel(32, 32), 0xFFBFBFFFu, 2);
}

TEST_F(GLFixedFunctionTest, TextureTransformMovesCoordinatesWithTheThirdRowForTwoValues)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(
        device->CreateTexture(2, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
        D3D_OK);
    D3DLOCKED_RECT locked;
    texture->LockRect(0, &locked, nullptr, 0);
    const DWORD texels[2] = {0xFFFF0000, 0xFF00FF00};
    // The texture is a single row of two texels, so the pitch plays no part.
    std::memcpy(locked.pBits, texels, sizeof(texels));
    texture->UnlockRect(0);
    device->SetTexture(0, texture);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    DrawRectT(0, 0, 16, 16, 0xFFFFFFFF); // u 0..1 over 16 pixels
    // At pixel 2 of 16, u is about 0.13, in the left half of the texture, which is the red texel.
    EXPECT_EQ(Pixel(2, 8), 0xFFFF0000u);

    D3DMATRIX shift;
    for (int i = 0; i < 4; ++i)
    {
        shift.m[i][i] = 1.0f;
    }
    // A two-value coordinate enters the matrix as (u, v, 1), so the third row holds the
    // translation, not the fourth. u of about 0.13 becomes 0.63 and lands on the green texel.
    shift.m[2][0] = 0.5f;
    device->SetTransform(D3DTS_TEXTURE0, &shift);
    // The matrix has no effect until this flag turns the transform on for the stage.
    device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    // Drawn over the first rectangle at the same depth without a clear; this relies on the default
    // depth test, which accepts equal values.
    DrawRectT(0, 0, 16, 16, 0xFFFFFFFF);
    EXPECT_EQ(Pixel(2, 8), 0xFF00FF00u);

    // Camera-space position as coordinates: x of the view position picks the texel.
    device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    // The vertices below have no texture coordinates, so the stage generates them from the
    // position. Pixel 8 has x of about -0.75, which clamping takes to the first texel; pixel 60
    // has about 0.88, in the second.
    device->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION);
    device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetFVF(kGLTestFvf);
    const GLTestVertex quad[4] = {{-1, 1, 0.5f, 0xFFFFFFFF},
                                  {1, 1, 0.5f, 0xFFFFFFFF},
                                  {-1, -1, 0.5f, 0xFFFFFFFF},
                                  {1, -1, 0.5f, 0xFFFFFFFF}};
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(GLTestVertex));
    EXPECT_EQ(Pixel(8, 32), 0xFFFF0000u);  // x below 0.5
    EXPECT_EQ(Pixel(60, 32), 0xFF00FF00u); // x above 0.5
    // Unbinding comes before Release so that the device no longer refers to the texture when the
    // test gives up its own reference.
    device->SetTexture(0, nullptr);
    texture->Release();
}

// No texture is bound, so the cases use only the texture factor and the diffuse colour. The factor
// 0x80402010 has alpha 0x80, red 0x40, green 0x20 and blue 0x10. In red, ADD gives 0x40 + 0x80 =
// 0xC0, MODULATE2X gives 2 * 64 * 128 / 255 = 64 = 0x40, and BLENDFACTORALPHA weighs both by about
// one half: 32 + 64 = 96 = 0x60.
TEST_F(GLFixedFunctionTest, StageOperationsCombineTheirArguments)
{
    device->SetRenderState(D3DRS_TEXTUREFACTOR, 0x80402010);
    struct Case
    {
        DWORD op;
        DWORD arg1;
        DWORD arg2;
        DWORD expected;
    };
    // Diffuse is 0xFF808080 throughout.
    const Case cases[] = {
        {D3DTOP_SELECTARG1, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0xFF402010},
        {D3DTOP_ADD, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0xFFC0A090},
        {D3DTOP_MODULATE2X, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0xFF402010},
        {D3DTOP_SUBTRACT, D3DTA_DIFFUSE, D3DTA_TFACTOR, 0xFF406070},
        {D3DTOP_SELECTARG1, D3DTA_TFACTOR | D3DTA_COMPLEMENT, D3DTA_DIFFUSE, 0xFFBFDFEF},
        {D3DTOP_SELECTARG1, D3DTA_TFACTOR | D3DTA_ALPHAREPLICATE, D3DTA_DIFFUSE, 0xFF808080},
        {D3DTOP_BLENDFACTORALPHA, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0xFF605048},
    };
    // Alpha is compared too. Taking it from the diffuse colour keeps it at 0xFF in each case,
    // whatever the colour operation does with the factor's alpha of 0x80.
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "operation " << c.op << " arg1 " << c.arg1);
        device->SetTextureStageState(0, D3DTSS_COLOROP, c.op);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, c.arg1);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, c.arg2);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        DrawRectT(0, 0, 8, 8, 0xFF808080);
        EXPECT_PRED3(GLTestColoursNear, Pixel(4, 4), c.expected, 2);
    }
}

// Faces are numbered +x, -x, +y, -y, +z, -z, and each holds a single texel of its own colour. A
// normal of (0, -1, 0) must therefore pick face 3, 0xFF400000, and (0, 0, -1) face 5, 0xFF600000.
TEST_F(GLFixedFunctionTest, CameraSpaceNormalsPickTheCubeFaceTheyPointAt)
{
    IDirect3DCubeTexture9* cube = nullptr;
    ASSERT_EQ(device->CreateCubeTexture(1, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &cube, nullptr),
              D3D_OK);
    const DWORD faceColours[6] = {0xFF100000, 0xFF200000, 0xFF300000,
                                  0xFF400000, 0xFF500000, 0xFF600000};
    for (DWORD face = 0; face < 6; ++face)
    {
        D3DLOCKED_RECT locked;
        ASSERT_EQ(cube->LockRect(D3DCUBEMAP_FACES(face), 0, &locked, nullptr, 0), D3D_OK);
        *static_cast<DWORD*>(locked.pBits) = faceColours[face];
        cube->UnlockRect(D3DCUBEMAP_FACES(face), 0);
    }
    device->SetTexture(0, cube);
    // With lighting off and no vertex colour, diffuse counts as white, so the stage's default
    // modulation passes the texel through unchanged.
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACENORMAL);
    struct Case
    {
        float nx, ny, nz;
        DWORD expected;
    };
    const Case cases[] = {{1, 0, 0, 0xFF100000}, {0, -1, 0, 0xFF400000}, {0, 0, -1, 0xFF600000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "normal " << c.nx << " " << c.ny << " " << c.nz);
        // The same normal at each corner makes the lookup direction constant over the quad.
        const GLTestLitVertex quad[4] = {{-1, 1, 0.5f, c.nx, c.ny, c.nz},
                                         {1, 1, 0.5f, c.nx, c.ny, c.nz},
                                         {-1, -1, 0.5f, c.nx, c.ny, c.nz},
                                         {1, -1, 0.5f, c.nx, c.ny, c.nz}};
        device->SetFVF(kGLTestLitFvf);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(GLTestLitVertex)),
                  D3D_OK);
        EXPECT_EQ(Pixel(32, 32), c.expected);
    }
    device->SetTexture(0, nullptr);
    cube->Release();
}

TEST_F(GLFixedFunctionTest, VertexBlendingWeighsTheWorldMatrices)
{
    // The weight must directly follow the position, as D3DFVF_XYZB1 lays it out.
    struct BlendVertex
    {
        float x, y, z, weight;
        D3DCOLOR colour;
    };
    const BlendVertex triangle[3] = {{-0.05f, 0.05f, 0.5f, 0.5f, 0xFFFFFFFF},
                                     {0.05f, 0.05f, 0.5f, 0.5f, 0xFFFFFFFF},
                                     {0.0f, -0.05f, 0.5f, 0.5f, 0xFFFFFFFF}};
    D3DMATRIX shifted;
    for (int i = 0; i < 4; ++i)
    {
        shifted.m[i][i] = 1.0f;
    }
    // Positions are row vectors (x, y, z, 1), so the translation sits in the fourth row.
    shifted.m[3][0] = 0.5f;
    device->SetTransform(D3DTS_WORLDMATRIX(0), &shifted);
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetFVF(D3DFVF_XYZB1 | D3DFVF_DIFFUSE);
    struct Case
    {
        DWORD blend;
        UINT pixelX;
    };
    // Without blending only the first matrix counts; with one weight the
    // second matrix (identity) takes the rest: half the shift.
    const Case cases[] = {{D3DVBF_DISABLE, 48}, {D3DVBF_1WEIGHTS, 40}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "vertex blend " << c.blend);
        device->SetRenderState(D3DRS_VERTEXBLEND, c.blend);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, triangle, sizeof(BlendVertex)),
                  D3D_OK);
        EXPECT_EQ(Pixel(c.pixelX, 32), 0xFFFFFFFFu);
    }
}

// Stage 0 reads an offset from the bump texture, scales it by the bump matrix and adds it to the
// coordinates of stage 1. 64 / 127 is about 0.5, so with scale 1 u goes from about 0.13 to 0.63,
// from the red texel to the green one; with scale 0 it stays on red.
TEST_F(GLFixedFunctionTest, BumpMapOffsetsTheNextStageCoordinates)
{
    IDirect3DTexture9* bump = nullptr;
    IDirect3DTexture9* colours = nullptr;
    ASSERT_EQ(device->CreateTexture(1, 1, 1, 0, D3DFMT_V8U8, D3DPOOL_MANAGED, &bump, nullptr),
              D3D_OK);
    ASSERT_EQ(
        device->CreateTexture(2, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &colours, nullptr),
        D3D_OK);
    D3DLOCKED_RECT locked;
    bump->LockRect(0, &locked, nullptr, 0);
    static_cast<BYTE*>(locked.pBits)[0] = 64; // du of about one half
    // With dv at zero, only matrix entry 00 can move u, and the colour texture is one texel high,
    // so a change in v does not alter the result.
    static_cast<BYTE*>(locked.pBits)[1] = 0;
    bump->UnlockRect(0);
    colours->LockRect(0, &locked, nullptr, 0);
    const DWORD texels[2] = {0xFFFF0000, 0xFF00FF00};
    std::memcpy(locked.pBits, texels, sizeof(texels));
    colours->UnlockRect(0);

    device->SetTexture(0, bump);
    device->SetTexture(1, colours);
    // Stage 1 outputs its texel alone, so the pixel shows directly which texel was read.
    device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    // Stage 1 uses coordinate set 1 by default, but the vertices of DrawRectT carry only set 0.
    device->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 0);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_BUMPENVMAP);
    const float one = 1.0f;
    DWORD oneBits;
    std::memcpy(&oneBits, &one, sizeof(oneBits));
    struct Case
    {
        DWORD scale; // bump matrix 00
        DWORD expected;
    };
    const Case cases[] = {{0, 0xFFFF0000}, {oneBits, 0xFF00FF00}};
    for (const Case& c : cases)
    {
        // The state takes float bits, as GLTestFloatBits produces; the DWORD 0 is also the pattern
        // of 0.0f.
        device->SetTextureStageState(0, D3DTSS_BUMPENVMAT00, c.scale);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        DrawRectT(0, 0, 16, 16, 0xFFFFFFFF);
        EXPECT_EQ(Pixel(2, 8), c.expected);
    }
    device->SetTexture(0, nullptr);
    device->SetTexture(1, nullptr);
    bump->Release();
    colours->Release();
}
