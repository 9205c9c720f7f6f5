#include "platform/d3d9/GLDeviceFixture.h"
#include "platform/d3d9/shader/ShaderOpcodeTable.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"
#include "support/ShaderPairs.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

// Shader pairs made by the D3DX stand-in and drawn by the GL device: the same
// textured quad as the fixed-function pipeline, constants that move it as
// `mul(pos, M)` does, shaders remade from their kept bytes after a reset, and
// token streams the device must refuse.

namespace {

struct GLDrawVertex
{
    float x, y, z;
    float u, v;
};

constexpr DWORD kGLDrawFvf = D3DFVF_XYZ | (1 << D3DFVF_TEXCOUNT_SHIFT);

// The tint in c4 and the same colour as the fixed-function diffuse colour.
constexpr D3DCOLOR kGLDrawTint = 0xFF80FF40;
constexpr float kGLDrawTintValues[4] = {0x80 / 255.0f, 1.0f, 0x40 / 255.0f, 1.0f};

// Texels of the 2x2 texture, row by row from the top.
constexpr DWORD kGLDrawTexels[4] = {0xFFC86432, 0xFF20E0A0, 0x80FF0000, 0xFF0000FF};

enum class GLDrawSource
{
    Hlsl,
    Assembly,
};

struct GLDrawPair
{
    const char* name;
    GLDrawSource source;
    const char* vertex;
    const char* pixel;
    const char* vertexProfile = "vs_2_0";
    const char* pixelProfile = "ps_2_0";
};

const GLDrawPair kGLDrawPairs[] = {
    {"HLSL vs_2_0/ps_2_0", GLDrawSource::Hlsl, shader_pairs::kHlslVertex, shader_pairs::kHlslPixel},
    {"assembly vs_1_1/ps_1_1", GLDrawSource::Assembly, shader_pairs::kAsmVertex11,
     shader_pairs::kAsmPixel11},
    {"assembly vs_2_0/ps_2_0", GLDrawSource::Assembly, shader_pairs::kAsmVertex20,
     shader_pairs::kAsmPixel20},
};

// The token stream of one stage; empty with a test failure when it does not build.
std::vector<DWORD> GLDrawBuildStage(GLDrawSource source, const char* text, const char* profile)
{
    ID3DXBuffer* code = nullptr;
    ID3DXBuffer* errors = nullptr;
    const UINT length = UINT(std::strlen(text));
    const HRESULT hr = source == GLDrawSource::Hlsl
                           ? D3DXCompileShader(text, length, nullptr, nullptr, "main", profile, 0,
                                               &code, &errors, nullptr)
                           : D3DXAssembleShader(text, length, nullptr, nullptr, 0, &code, &errors);
    std::vector<DWORD> tokens;
    if (code)
    {
        tokens.resize(code->GetBufferSize() / sizeof(DWORD));
        std::memcpy(tokens.data(), code->GetBufferPointer(), code->GetBufferSize());
        code->Release();
    }
    EXPECT_EQ(hr, D3D_OK) << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : "");
    if (errors)
    {
        errors->Release();
    }
    return tokens;
}

// The 16 floats of a row-vector matrix transposed: c0..c3 then hold its
// columns, as `mul(pos, M)` of a column-major HLSL matrix and the dp4/m4x4
// assembly read them.
std::array<float, 16> GLDrawTransposed(const D3DMATRIX& m)
{
    std::array<float, 16> out{};
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            out[column * 4 + row] = m.m[row][column];
        }
    }
    return out;
}

D3DMATRIX GLDrawTranslation(float x, float y)
{
    D3DMATRIX m;
    for (int i = 0; i < 4; ++i)
    {
        m.m[i][i] = 1.0f;
    }
    m.m[3][0] = x;
    m.m[3][1] = y;
    return m;
}

// The token stream a shader object keeps (GetFunction); empty on failure.
template <class Shader> std::vector<DWORD> GLDrawKeptBytes(Shader* shader)
{
    UINT size = 0;
    EXPECT_EQ(shader->GetFunction(nullptr, &size), D3D_OK);
    EXPECT_EQ(size % sizeof(DWORD), 0u);
    std::vector<DWORD> tokens(size / sizeof(DWORD));
    EXPECT_EQ(shader->GetFunction(tokens.data(), &size), D3D_OK);
    return tokens;
}

struct GLDrawBounds
{
    UINT left = ~0u, top = ~0u, right = 0, bottom = 0;
};

// The smallest rectangle holding every pixel other than the background.
GLDrawBounds GLDrawBoundsOf(const std::vector<DWORD>& pixels, UINT size, DWORD background)
{
    GLDrawBounds bounds;
    for (UINT i = 0; i < pixels.size(); ++i)
    {
        if (pixels[i] != background)
        {
            bounds.left = std::min(bounds.left, i % size);
            bounds.right = std::max(bounds.right, i % size);
            bounds.top = std::min(bounds.top, i / size);
            bounds.bottom = std::max(bounds.bottom, i / size);
        }
    }
    return bounds;
}

class GLShaderDrawTest : public GLDeviceFixture
{
protected:
    void SetUp() override
    {
        GLDeviceFixture::SetUp();
        ASSERT_EQ(
            device->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
            D3D_OK);
        D3DLOCKED_RECT locked;
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (int y = 0; y < 2; ++y)
        {
            std::memcpy(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, &kGLDrawTexels[y * 2],
                        2 * sizeof(DWORD));
        }
        ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
        ASSERT_EQ(device->SetTexture(0, texture), D3D_OK);
    }

    void TearDown() override
    {
        ReleaseShaders();
        if (device)
        {
            device->SetTexture(0, nullptr);
        }
        if (texture)
        {
            texture->Release();
        }
        GLDeviceFixture::TearDown();
    }

    // Makes the pair's shaders from its token streams.
    void CreateShaders(const std::vector<DWORD>& vertexTokens,
                       const std::vector<DWORD>& pixelTokens)
    {
        ReleaseShaders();
        ASSERT_FALSE(vertexTokens.empty());
        ASSERT_FALSE(pixelTokens.empty());
        ASSERT_EQ(device->CreateVertexShader(vertexTokens.data(), &vertexShader), D3D_OK);
        ASSERT_EQ(device->CreatePixelShader(pixelTokens.data(), &pixelShader), D3D_OK);
    }

    void CreateShaders(const GLDrawPair& pair)
    {
        CreateShaders(GLDrawBuildStage(pair.source, pair.vertex, pair.vertexProfile),
                      GLDrawBuildStage(pair.source, pair.pixel, pair.pixelProfile));
    }

    void ReleaseShaders()
    {
        if (device)
        {
            device->SetVertexShader(nullptr);
            device->SetPixelShader(nullptr);
        }
        for (IUnknown** shader : {reinterpret_cast<IUnknown**>(&vertexShader),
                                  reinterpret_cast<IUnknown**>(&pixelShader)})
        {
            if (*shader)
            {
                (*shader)->Release();
                *shader = nullptr;
            }
        }
    }

    // The textured quad from clip-space corners (-extent..extent) through the
    // shaders, moved by the row-vector matrix.
    std::vector<DWORD> DrawWithShaders(const D3DMATRIX& worldViewProj, float extent = 1.0f)
    {
        const std::array<float, 16> constants = GLDrawTransposed(worldViewProj);
        EXPECT_EQ(device->SetVertexShaderConstantF(0, constants.data(), 4), D3D_OK);
        EXPECT_EQ(device->SetVertexShaderConstantF(4, kGLDrawTintValues, 1), D3D_OK);
        EXPECT_EQ(device->SetVertexShader(vertexShader), D3D_OK);
        EXPECT_EQ(device->SetPixelShader(pixelShader), D3D_OK);
        device->SetFVF(kGLDrawFvf);
        device->SetRenderState(D3DRS_ZENABLE, FALSE);
        const GLDrawVertex quad[4] = {{-extent, extent, 0.5f, 0, 0},
                                      {extent, extent, 0.5f, 1, 0},
                                      {-extent, -extent, 0.5f, 0, 1},
                                      {extent, -extent, 0.5f, 1, 1}};
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(GLDrawVertex)),
                  D3D_OK);
        return ReadBackBuffer();
    }

    // The full quad moved left and up by half a pixel, so that it covers the
    // screen from edge to edge (clip space -1..1 runs from pixel centre 0 to
    // 64) and no pixel centre samples on the border between two texels.
    std::vector<DWORD> DrawWithShaders()
    {
        return DrawWithShaders(GLDrawTranslation(-1.0f / kSize, 1.0f / kSize));
    }

    // The same quad by the fixed-function MODULATE stage.
    std::vector<DWORD> DrawFixedFunction()
    {
        device->SetVertexShader(nullptr);
        device->SetPixelShader(nullptr);
        device->SetRenderState(D3DRS_ZENABLE, FALSE);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        DrawRectT(-0.5f, -0.5f, kSize - 0.5f, kSize - 0.5f, kGLDrawTint);
        return ReadBackBuffer();
    }

    // Every pixel of the two pictures within the tolerance.
    static void ExpectSamePicture(const std::vector<DWORD>& picture,
                                  const std::vector<DWORD>& expected)
    {
        ASSERT_EQ(picture.size(), expected.size());
        int different = 0;
        for (size_t i = 0; i < picture.size() && different < 4; ++i)
        {
            if (!GLTestColoursNear(picture[i], expected[i], 2))
            {
                ADD_FAILURE() << "pixel (" << i % kSize << ", " << i / kSize << ") is " << std::hex
                              << picture[i] << ", expected " << expected[i];
                ++different;
            }
        }
    }

    IDirect3DTexture9* texture = nullptr;
    IDirect3DVertexShader9* vertexShader = nullptr;
    IDirect3DPixelShader9* pixelShader = nullptr;
};

} // namespace

TEST_F(GLShaderDrawTest, EachPairDrawsTheFixedFunctionModulatedQuad)
{
    const std::vector<DWORD> reference = DrawFixedFunction();
    // The top-left texel times the tint: 0xC8 * 0x80 / 255, 0x64, 0x32 * 0x40 / 255.
    EXPECT_PRED3(GLTestColoursNear, reference[16 * kSize + 16], 0xFF64640Cu, 2);
    // The bottom-left texel's alpha is 0x80.
    EXPECT_PRED3(GLTestColoursNear, reference[48 * kSize + 16], 0x80800000u, 2);
    for (const GLDrawPair& pair : kGLDrawPairs)
    {
        SCOPED_TRACE(pair.name);
        CreateShaders(pair);
        ExpectSamePicture(DrawWithShaders(), reference);
    }
}

TEST_F(GLShaderDrawTest, VertexConstantsMoveVerticesAsRowVectorTimesMatrix)
{
    for (const GLDrawPair& pair : kGLDrawPairs)
    {
        SCOPED_TRACE(pair.name);
        CreateShaders(pair);
        // A quad of clip-space corners -0.25..0.25 moved right by 0.5 and up
        // by 0.25: x 0.25..0.75 covers columns 40..55, y 0..0.5 rows 16..31.
        const GLDrawBounds bounds = GLDrawBoundsOf(
            DrawWithShaders(GLDrawTranslation(0.5f, 0.25f), 0.25f), kSize, 0xFF000000);
        EXPECT_EQ(bounds.left, 40u);
        EXPECT_EQ(bounds.right, 55u);
        EXPECT_EQ(bounds.top, 16u);
        EXPECT_EQ(bounds.bottom, 31u);
    }
}

TEST_F(GLShaderDrawTest, ShadersRemadeFromTheirKeptBytesDrawTheSameAfterReset)
{
    for (const GLDrawPair& pair : kGLDrawPairs)
    {
        SCOPED_TRACE(pair.name);
        CreateShaders(pair);
        const std::vector<DWORD> before = DrawWithShaders();
        EXPECT_PRED3(GLTestColoursNear, before[16 * kSize + 16], 0xFF64640Cu, 2);

        // The device-loss hook: keep the shaders' bytes, release them, reset,
        // and make them again from the bytes alone.
        const std::vector<DWORD> keptVertex = GLDrawKeptBytes(vertexShader);
        const std::vector<DWORD> keptPixel = GLDrawKeptBytes(pixelShader);
        ReleaseShaders();
        Gl().LoseDevice();
        Gl().RegainDevice();
        D3DPRESENT_PARAMETERS p = Parameters();
        ASSERT_EQ(device->Reset(&p), D3D_OK);
        device->SetTexture(0, texture);

        CreateShaders(keptVertex, keptPixel);
        ExpectSamePicture(DrawWithShaders(), before);
    }
}

TEST_F(GLShaderDrawTest, DamagedOrMisplacedStreamsAreRefused)
{
    const std::vector<DWORD> vertex =
        GLDrawBuildStage(GLDrawSource::Assembly, shader_pairs::kAsmVertex20, nullptr);
    const std::vector<DWORD> pixel =
        GLDrawBuildStage(GLDrawSource::Assembly, shader_pairs::kAsmPixel20, nullptr);
    ASSERT_GT(vertex.size(), 4u);
    struct Case
    {
        const char* name;
        std::vector<DWORD> tokens;
    };
    std::vector<DWORD> unknownVersion = vertex;
    unknownVersion[0] = 0xFFFE0900;
    std::vector<DWORD> unknownOpcode = vertex;
    unknownOpcode[1] = (unknownOpcode[1] & ~D3DSI_OPCODE_MASK) | 0x00FF;
    std::vector<DWORD> damagedEnd = vertex;
    damagedEnd.back() = 0x0001FFFF;
    // mov r40, c0: vs_2_0 has 12 temporary registers.
    const std::vector<DWORD> registerPastRange = {0xFFFE0200, 0x02000001, 0x800F0028, 0xA0E40000,
                                                  0x0000FFFF};
    const Case cases[] = {
        {"a pixel stream", pixel},
        {"an unknown version", unknownVersion},
        {"an unknown opcode", unknownOpcode},
        {"a damaged end token", damagedEnd},
        {"a register past the model's range", registerPastRange},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        IDirect3DVertexShader9* shader = nullptr;
        EXPECT_EQ(device->CreateVertexShader(c.tokens.data(), &shader), D3DERR_INVALIDCALL);
        EXPECT_EQ(shader, nullptr);
    }
    IDirect3DPixelShader9* shader = nullptr;
    EXPECT_EQ(device->CreatePixelShader(vertex.data(), &shader), D3DERR_INVALIDCALL);
    EXPECT_EQ(shader, nullptr);
}

// Pairs whose vertex stage colours each corner by the texel at its
// coordinates, read from vertex sampler 0.
const GLDrawPair kGLDrawVertexTexturePairs[] = {
    {"assembly vs_3_0/ps_3_0", GLDrawSource::Assembly, R"(vs_3_0
dcl_position v0
dcl_texcoord0 v1
dcl_2d s0
dcl_position o0
dcl_color o1
def c5, 0, 0, 0, 0
mov r1, c5
mov r1.xy, v1
texldl r0, r1, s0
m4x4 o0, v0, c0
mov o1, r0
)",
     R"(ps_3_0
dcl_color v0
mov oC0, v0
)"},
    {"HLSL vs_3_0/ps_3_0", GLDrawSource::Hlsl, R"(float4x4 WorldViewProj : register(c0);
sampler2D VertexMap : register(s0);
struct VOut { float4 pos : POSITION; float4 col : COLOR0; };
VOut main(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    VOut o;
    o.pos = mul(pos, WorldViewProj);
    o.col = tex2Dlod(VertexMap, float4(uv, 0, 0));
    return o;
}
)",
     "float4 main(float4 col : COLOR0) : COLOR0 { return col; }\n", "vs_3_0", "ps_3_0"},
};

TEST_F(GLShaderDrawTest, VertexShaderSamplesTheVertexTextureSampler)
{
    // The pixel stage has no texture: the colours come from the vertex sampler.
    device->SetTexture(0, nullptr);
    EXPECT_EQ(device->SetTexture(D3DDMAPSAMPLER, texture), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->SetTexture(D3DVERTEXTEXTURESAMPLER3 + 1, texture), D3DERR_INVALIDCALL);
    ASSERT_EQ(device->SetTexture(D3DVERTEXTEXTURESAMPLER0, texture), D3D_OK);
    IDirect3DBaseTexture9* bound = nullptr;
    ASSERT_EQ(device->GetTexture(D3DVERTEXTEXTURESAMPLER0, &bound), D3D_OK);
    EXPECT_EQ(bound, texture);
    bound->Release();
    // Clamped, coordinate 1 stays on the last texel; wrapped it would
    // return to the first.
    for (D3DSAMPLERSTATETYPE address : {D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV})
    {
        ASSERT_EQ(device->SetSamplerState(D3DVERTEXTEXTURESAMPLER0, address, D3DTADDRESS_CLAMP),
                  D3D_OK);
    }
    DWORD address = 0;
    ASSERT_EQ(device->GetSamplerState(D3DVERTEXTEXTURESAMPLER0, D3DSAMP_ADDRESSU, &address),
              D3D_OK);
    EXPECT_EQ(address, DWORD(D3DTADDRESS_CLAMP));

    for (const GLDrawPair& pair : kGLDrawVertexTexturePairs)
    {
        SCOPED_TRACE(pair.name);
        CreateShaders(pair);
        const std::vector<DWORD> picture = DrawWithShaders();
        const UINT corners[4][2] = {{0, 0}, {kSize - 1, 0}, {0, kSize - 1}, {kSize - 1, kSize - 1}};
        for (int i = 0; i < 4; ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_PRED3(GLTestColoursNear, picture[corners[i][1] * kSize + corners[i][0]],
                         kGLDrawTexels[i], 8);
        }
    }
    device->SetTexture(D3DVERTEXTEXTURESAMPLER0, nullptr);
}

// A sampler whose texture was taken away reads black, whatever an earlier
// draw or a later upload left on its texture unit.
TEST_F(GLShaderDrawTest, AnEmptySamplerReadsBlackAfterDrawsAndUploads)
{
    CreateShaders(kGLDrawPairs[0]);
    const std::vector<DWORD> textured = DrawWithShaders();
    ASSERT_NE(textured[16 * kSize + 16] & 0x00FFFFFFu, 0u);

    ASSERT_EQ(device->SetTexture(0, nullptr), D3D_OK);
    IDirect3DTexture9* white = nullptr;
    ASSERT_EQ(device->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &white, nullptr),
              D3D_OK);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(white->LockRect(0, &locked, nullptr, 0), D3D_OK);
    for (int y = 0; y < 2; ++y)
    {
        std::memset(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, 0xFF, 2 * sizeof(DWORD));
    }
    ASSERT_EQ(white->UnlockRect(0), D3D_OK);

    const std::vector<DWORD> empty = DrawWithShaders();
    white->Release();
    for (const size_t pixel : {size_t(16 * kSize + 16), size_t(48 * kSize + 48)})
    {
        EXPECT_EQ(empty[pixel] & 0x00FFFFFFu, 0u) << std::hex << empty[pixel];
    }
}
