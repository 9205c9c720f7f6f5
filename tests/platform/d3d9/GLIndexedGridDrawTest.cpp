#include "platform/d3d9/GLDeviceFixture.h"
#include "platform/d3dx9/effects/D3DX9Effect.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"

#include <cstring>
#include <string>
#include <vector>

// A grid drawn as one indexed strip out of shared vertex and index buffers, as
// pooled geometry is drawn: the grid's vertices start past another object's
// (a non-zero base vertex) and its indices past another strip (a non-zero
// start index). Each vertex carries its row in every attribute the vertex
// shader reads, so a fetch that repeats the first row shows in the picture.

namespace {

struct GLGridVertex
{
    float x, y, z;
    float nx, ny, nz;
    D3DCOLOR colour;
    float u, v;
};

constexpr int kGLGridSide = 5;
constexpr int kGLGridVertices = kGLGridSide * kGLGridSide;
// The object before the grid in the shared buffers.
constexpr int kGLGridBaseVertex = 7;
constexpr int kGLGridStartIndex = 6;
constexpr float kGLGridIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

constexpr D3DCOLOR GLGridArgb(int red, int green, int blue)
{
    return 0xFF000000u | DWORD(red) << 16 | DWORD(green) << 8 | DWORD(blue);
}

const D3DVERTEXELEMENT9 kGLGridDeclaration[] = {
    {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
    {0, 12, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_NORMAL, 0},
    {0, 24, D3DDECLTYPE_D3DCOLOR, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_COLOR, 0},
    {0, 28, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
    D3DDECL_END};

// Red from the vertex colour's red (the column), green from its green (the
// row), blue from the texture coordinate v (the row again), alpha from the
// normal's z; the stages pass two-component values between them, as the
// ground's effect does. The vertex stage needs a WorldViewProj matrix.
const char* const kGLGridVertexShader = R"(
struct VOut
{
    float4 pos : POSITION;
    float2 blendUv : TEXCOORD0;
    float2 surfaceUv : TEXCOORD1;
    float4 light : COLOR0;
};
VOut GridVS(float4 pos : POSITION, float3 normal : NORMAL, float4 blend : COLOR0,
          float2 uv : TEXCOORD0)
{
    VOut o;
    o.pos = mul(pos, WorldViewProj);
    o.blendUv = blend.rg;
    o.surfaceUv = uv;
    o.light = float4(normal, 1.0);
    return o;
}
)";
const char* const kGLGridPixelShader = R"(
float4 GridPS(float2 blendUv : TEXCOORD0, float2 surfaceUv : TEXCOORD1, float4 light : COLOR0)
    : COLOR0
{
    return float4(blendUv.x, blendUv.y, surfaceUv.y, light.b);
}
)";

// The 0..1 fraction of a grid line.
float GLGridFraction(int line)
{
    return float(line) / float(kGLGridSide - 1);
}

std::vector<GLGridVertex> GLGridVertices()
{
    // The other object's vertices lie off the screen in black.
    std::vector<GLGridVertex> vertices(kGLGridBaseVertex,
                                       GLGridVertex{5, 5, 0.5f, 0, 0, 1, 0, 0, 0});
    for (int row = 0; row < kGLGridSide; ++row)
    {
        for (int column = 0; column < kGLGridSide; ++column)
        {
            const float fx = GLGridFraction(column);
            const float fy = GLGridFraction(row);
            // Row 0 at the top of the screen.
            vertices.push_back({-1.0f + 2.0f * fx, 1.0f - 2.0f * fy, 0.5f, 0.0f, 0.0f, 1.0f,
                                GLGridArgb(int(fx * 255.0f + 0.5f), int(fy * 255.0f + 0.5f), 0), fx,
                                fy});
        }
    }
    return vertices;
}

// The other object's two triangles, then the grid's rows joined by
// degenerate triangles.
std::vector<WORD> GLGridIndices()
{
    std::vector<WORD> indices = {0, 1, 2, 2, 1, 3};
    for (int row = 0; row + 1 < kGLGridSide; ++row)
    {
        for (int column = 0; column < kGLGridSide; ++column)
        {
            indices.push_back(WORD((row + 1) * kGLGridSide + column));
            indices.push_back(WORD(row * kGLGridSide + column));
        }
        if (row + 2 < kGLGridSide)
        {
            indices.push_back(WORD(row * kGLGridSide + kGLGridSide - 1));
            indices.push_back(WORD((row + 2) * kGLGridSide));
        }
    }
    return indices;
}

std::vector<DWORD> GLGridStage(bool vertex, const char* text)
{
    ID3DXBuffer* code = nullptr;
    ID3DXBuffer* errors = nullptr;
    const std::string source = vertex ? std::string("float4x4 WorldViewProj;\n") + text : text;
    const HRESULT hr = D3DXCompileShader(source.data(), UINT(source.size()), nullptr, nullptr,
                                         vertex ? "GridVS" : "GridPS", vertex ? "vs_2_0" : "ps_2_0",
                                         0, &code, &errors, nullptr);
    EXPECT_EQ(hr, D3D_OK) << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : "");
    std::vector<DWORD> tokens;
    if (code)
    {
        tokens.resize(code->GetBufferSize() / sizeof(DWORD));
        std::memcpy(tokens.data(), code->GetBufferPointer(), code->GetBufferSize());
        code->Release();
    }
    if (errors)
    {
        errors->Release();
    }
    return tokens;
}

template <class Buffer, class Item> void GLGridFill(Buffer* buffer, const std::vector<Item>& items)
{
    void* data = nullptr;
    ASSERT_EQ(buffer->Lock(0, 0, &data, 0), D3D_OK);
    std::memcpy(data, items.data(), items.size() * sizeof(Item));
    ASSERT_EQ(buffer->Unlock(), D3D_OK);
}

class GLIndexedGridDrawTest : public GLDeviceFixture
{
protected:
    void TearDown() override
    {
        if (device)
        {
            device->SetVertexShader(nullptr);
            device->SetPixelShader(nullptr);
            device->SetVertexDeclaration(nullptr);
            device->SetStreamSource(0, nullptr, 0, 0);
            device->SetIndices(nullptr);
        }
        for (IUnknown* object :
             {static_cast<IUnknown*>(vertexShader), static_cast<IUnknown*>(pixelShader),
              static_cast<IUnknown*>(declaration), static_cast<IUnknown*>(vertexBuffer),
              static_cast<IUnknown*>(indexBuffer), static_cast<IUnknown*>(effect)})
        {
            if (object)
            {
                object->Release();
            }
        }
        GLDeviceFixture::TearDown();
    }

    // Fills the shared buffers and draws the grid with whatever shaders are
    // set; the picture read back.
    std::vector<DWORD> DrawGrid()
    {
        EXPECT_EQ(device->CreateVertexDeclaration(kGLGridDeclaration, &declaration), D3D_OK);
        const std::vector<GLGridVertex> vertices = GLGridVertices();
        const std::vector<WORD> indices = GLGridIndices();
        EXPECT_EQ(device->CreateVertexBuffer(UINT(vertices.size() * sizeof(GLGridVertex)),
                                             D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &vertexBuffer,
                                             nullptr),
                  D3D_OK);
        EXPECT_EQ(device->CreateIndexBuffer(UINT(indices.size() * sizeof(WORD)), D3DUSAGE_WRITEONLY,
                                            D3DFMT_INDEX16, D3DPOOL_MANAGED, &indexBuffer, nullptr),
                  D3D_OK);
        if (!vertexBuffer || !indexBuffer)
        {
            return {};
        }
        GLGridFill(vertexBuffer, vertices);
        GLGridFill(indexBuffer, indices);
        device->SetRenderState(D3DRS_ZENABLE, FALSE);
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetVertexDeclaration(declaration);
        device->SetStreamSource(0, vertexBuffer, 0, sizeof(GLGridVertex));
        device->SetIndices(indexBuffer);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        const UINT stripIndices = UINT(indices.size()) - kGLGridStartIndex;
        EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLESTRIP, kGLGridBaseVertex, 0,
                                               kGLGridVertices, kGLGridStartIndex,
                                               stripIndices - 2),
                  D3D_OK);
        return ReadBackBuffer();
    }

    // The grid covers the screen (clip space -1..1 runs from pixel centre 0
    // to 64); the colour at a pixel follows its place: red with x, green and
    // blue with y, alpha the normal's z.
    static void ExpectGridColours(const std::vector<DWORD>& picture)
    {
        ASSERT_EQ(picture.size(), size_t{kSize} * kSize);
        for (const UINT y : {4u, 20u, 36u, 60u})
        {
            for (const UINT x : {4u, 28u, 60u})
            {
                SCOPED_TRACE(testing::Message() << "pixel (" << x << ", " << y << ")");
                const int along = int(float(x) / kSize * 255.0f + 0.5f);
                const int down = int(float(y) / kSize * 255.0f + 0.5f);
                const DWORD expected = GLGridArgb(along, down, down);
                EXPECT_PRED3(GLTestColoursNear, picture[y * kSize + x], expected, 3)
                    << std::hex << picture[y * kSize + x] << " != " << expected;
            }
        }
    }

    IDirect3DVertexShader9* vertexShader = nullptr;
    IDirect3DPixelShader9* pixelShader = nullptr;
    IDirect3DVertexDeclaration9* declaration = nullptr;
    IDirect3DVertexBuffer9* vertexBuffer = nullptr;
    IDirect3DIndexBuffer9* indexBuffer = nullptr;
    ID3DXEffect* effect = nullptr;
};

} // namespace

TEST_F(GLIndexedGridDrawTest, EveryRowOfAPooledStripReadsItsOwnAttributes)
{
    const std::vector<DWORD> vertexTokens = GLGridStage(true, kGLGridVertexShader);
    const std::vector<DWORD> pixelTokens = GLGridStage(false, kGLGridPixelShader);
    ASSERT_FALSE(vertexTokens.empty());
    ASSERT_FALSE(pixelTokens.empty());
    ASSERT_EQ(device->CreateVertexShader(vertexTokens.data(), &vertexShader), D3D_OK);
    ASSERT_EQ(device->CreatePixelShader(pixelTokens.data(), &pixelShader), D3D_OK);
    device->SetVertexShaderConstantF(0, kGLGridIdentity, 4);
    device->SetVertexShader(vertexShader);
    device->SetPixelShader(pixelShader);
    ExpectGridColours(DrawGrid());
}

// The same stages as one pass of an effect, as the game draws its models.
TEST_F(GLIndexedGridDrawTest, AnEffectPassReadsEveryRowsAttributes)
{
    const std::string text = std::string("float4x4 WorldViewProj : WorldViewProjection;\n") +
                             kGLGridVertexShader + "\n" + kGLGridPixelShader + R"(
technique Grid
{
    pass
    {
        VertexShader = compile vs_2_0 GridVS();
        PixelShader = compile ps_2_0 GridPS();
    }
}
)";
    ID3DXBuffer* errors = nullptr;
    ASSERT_EQ(D3DXCreateEffect(device, text.data(), UINT(text.size()), nullptr, nullptr, 0, nullptr,
                               &effect, &errors),
              D3D_OK)
        << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : "");
    ASSERT_EQ(
        effect->SetMatrix("WorldViewProj", reinterpret_cast<const D3DXMATRIX*>(kGLGridIdentity)),
        D3D_OK);
    UINT passes = 0;
    ASSERT_EQ(effect->Begin(&passes, 0), D3D_OK);
    ASSERT_EQ(effect->BeginPass(0), D3D_OK);
    ExpectGridColours(DrawGrid());
    effect->EndPass();
    effect->End();
}
