/*
 * Runs handwritten GLSL translations through the device's shader objects and checks the drawn
 * pixels together with the counters of the program cache. The first test follows one shader pair
 * from creation through drawing to release, so its cache counts depend on the order of the draws
 * and releases before them. The second leaves shaders out and varies one render state to see when
 * a fixed-function program is reused.
 */
#include "platform/d3d9/GLDeviceFixture.h"

#include <cstring>

namespace {

// Hand-written translations in the shape the token translator produces.
TranslatedShader GLTestVertexTranslation()
{
    TranslatedShader shader;
    // dx_ClipFromD3D is called but not defined in this text, so it has to be supplied before the
    // GLSL can compile.
    shader.glsl = R"(#version 330 core
in vec4 dx_a_POSITION0;
in vec4 dx_a_COLOR0;
uniform vec4 dx_vc[256];
out vec4 dx_v_COLOR0;
void main()
{
    dx_v_COLOR0 = dx_a_COLOR0 * dx_vc[2];
    vec4 p = dx_a_POSITION0;
    gl_Position = dx_ClipFromD3D(vec4(dot(p, dx_vc[4]), dot(p, dx_vc[5]), dot(p, dx_vc[6]),
                                      dot(p, dx_vc[7])));
}
)";
    // Usage and index here match the names in the GLSL: POSITION 0 is dx_a_POSITION0.
    shader.inputs = {{D3DDECLUSAGE_POSITION, 0}, {D3DDECLUSAGE_COLOR, 0}};
    shader.outputs = {{D3DDECLUSAGE_COLOR, 0}};
    return shader;
}

// Reads a value the vertex stage does not write: the device declares it.
TranslatedShader GLTestPixelTranslation()
{
    TranslatedShader shader;
    shader.pixelStage = true;
    shader.glsl = R"(#version 330 core
in vec4 dx_v_COLOR0;
in vec4 dx_v_TEXCOORD3;
uniform vec4 dx_pc[224];
out vec4 dx_colour;
void main()
{
    dx_colour = dx_v_COLOR0 + dx_pc[1] + dx_v_TEXCOORD3 * 0.0;
}
)";
    // TEXCOORD 3 has no counterpart in the vertex outputs; its factor of 0.0 keeps it from
    // changing the colour.
    shader.inputs = {{D3DDECLUSAGE_COLOR, 0}, {D3DDECLUSAGE_TEXCOORD, 3}};
    return shader;
}

// Both stages are created with this stream, though their GLSL differs: the picture comes from the
// translation, and the tokens are only handed back by GetFunction.
constexpr DWORD kGLTestTokens[] = {0xFFFE0300, 0x0000FFFF};

} // namespace

using GLShaderProgramTest = GLDeviceFixture;

TEST_F(GLShaderProgramTest, TranslatedStagesDrawWithTheirConstantsAndKeepTheirTokens)
{
    IDirect3DVertexShader9* vertex = nullptr;
    IDirect3DPixelShader9* pixel = nullptr;
    ASSERT_EQ(Gl().CreateVertexShaderFromTranslation(kGLTestTokens, 2, GLTestVertexTranslation(),
                                                     &vertex),
              D3D_OK);
    ASSERT_EQ(
        Gl().CreatePixelShaderFromTranslation(kGLTestTokens, 2, GLTestPixelTranslation(), &pixel),
        D3D_OK);
    // Refused because only the pixel translation sets pixelStage.
    EXPECT_EQ(
        Gl().CreatePixelShaderFromTranslation(kGLTestTokens, 2, GLTestVertexTranslation(), &pixel),
        D3DERR_INVALIDCALL);
    UINT size = 0;
    ASSERT_EQ(vertex->GetFunction(nullptr, &size), D3D_OK);
    ASSERT_EQ(size, sizeof(kGLTestTokens));
    DWORD tokens[2] = {};
    ASSERT_EQ(vertex->GetFunction(tokens, &size), D3D_OK);
    EXPECT_EQ(std::memcmp(tokens, kGLTestTokens, sizeof(tokens)), 0);

    // A shifted, shrunk quad: c4..c7 are the rows of a row-vector transform
    // given transposed, as the translator reads them.
    const float transform[16] = {0.5f, 0, 0, 0.25f, 0, 0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // White times the tint plus the bias gives (1, 0.5, 0.25, 1), read back as 0xFFFF8040.
    const float tint[4] = {1.0f, 0.5f, 0.0f, 1.0f};
    const float bias[4] = {0.0f, 0.0f, 0.25f, 0.0f};
    device->SetVertexShaderConstantF(4, transform, 4);
    device->SetVertexShaderConstantF(2, tint, 1);
    device->SetPixelShaderConstantF(1, bias, 1);
    // The start register is valid, but two registers from 223 reach 224, one past the last.
    EXPECT_EQ(device->SetPixelShaderConstantF(223, bias, 2), D3DERR_INVALIDCALL);
    device->SetVertexShader(vertex);
    device->SetPixelShader(pixel);
    device->SetRenderState(D3DRS_ZENABLE, FALSE);
    device->SetFVF(kGLTestFvf);
    const GLTestVertex quad[4] = {{-1, 1, 0.5f, 0xFFFFFFFF},
                                  {1, 1, 0.5f, 0xFFFFFFFF},
                                  {-1, -1, 0.5f, 0xFFFFFFFF},
                                  {1, -1, 0.5f, 0xFFFFFFFF}};
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    for (int draw = 0; draw < 3; ++draw)
    {
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(GLTestVertex)),
                  D3D_OK);
    }
    // x spans -0.25..0.75 of clip space: pixels 24..55; y spans -0.5..0.5: rows 16..47.
    EXPECT_PRED3(GLTestColoursNear, Pixel(40, 32), 0xFFFF8040u, 2);
    // Column 20 lies left of the quad and row 12 above it, so both keep the clear colour.
    EXPECT_EQ(Pixel(20, 32), 0xFF000000u);
    EXPECT_EQ(Pixel(40, 12), 0xFF000000u);
    // Three identical draws build one program: the first misses, the others find it.
    EXPECT_EQ(Gl().GetProgramCache().GetMisses(), 1u);

    // The fixed-function pixel stage takes over when the pixel shader goes.
    device->SetPixelShader(nullptr);
    // Nothing is cleared in between; losing the bias turns blue from 0x40 to 0, which shows that
    // the other pixel stage drew.
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(GLTestVertex)), D3D_OK);
    EXPECT_PRED3(GLTestColoursNear, Pixel(40, 32), 0xFFFF8000u, 2);
    EXPECT_EQ(Gl().GetProgramCache().GetSize(), 2u);

    // A bound shader is still referenced by the device, so it is unbound before its release; the
    // pixel shader already was.
    device->SetVertexShader(nullptr);
    vertex->Release();
    pixel->Release();
    // Releasing a shader drops its programs.
    EXPECT_EQ(Gl().GetProgramCache().GetSize(), 0u);
}

TEST_F(GLShaderProgramTest, FixedFunctionProgramsAreCachedByState)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    for (int i = 0; i < 4; ++i)
    {
        device->SetRenderState(D3DRS_ALPHATESTENABLE, i % 2);
        DrawRectT(0, 0, 8, 8, 0xFFFFFFFF);
    }
    // Alpha test runs 0, 1, 0, 1: the first two draws each add a program and the last two hit
    // them.
    EXPECT_EQ(Gl().GetProgramCache().GetSize(), 2u);
    EXPECT_EQ(Gl().GetProgramCache().GetHits(), 2u);
}
