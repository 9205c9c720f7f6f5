/*
 * Runs shader source through the compiler or the assembler and checks the resulting token stream,
 * its constant table and the GLSL translated from it. The build helpers return a ShaderBuild,
 * which owns copies of the tokens and error text, so the tests hold no COM buffers from them.
 * Those tokens then go to the constant table reader, the semantics reader or the token translator,
 * which see nothing but the bytes. Tests that set constants use a recording device and compare its
 * call log as text.
 */
#include "platform/d3dx9/shaders/D3DX9Shader.h"
#include "platform/GlslCheck.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3d9/shader/ShaderTokenTranslator.h"
#include "platform/d3dx9/shaders/HlslCompiler.h"
#include "support/ShaderPairs.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {
// The result of compiling or assembling: the tokens, or the error text.
struct ShaderBuild
{
    // Starts as a failure, so a build that was never filled in cannot pass for a success.
    HRESULT result = E_FAIL;
    std::vector<DWORD> tokens;
    std::string errors;
};

// Takes ownership of both buffers: copies their contents and releases them. Either may be null,
// which leaves the tokens or the error text empty. The code size has to be a whole number of
// DWORDs, and the error buffer has to end in a zero because it is read as a C string.
ShaderBuild TakeBuffers(HRESULT result, ID3DXBuffer* code, ID3DXBuffer* errors)
{
    ShaderBuild build;
    build.result = result;
    if (code)
    {
        build.tokens.resize(code->GetBufferSize() / sizeof(DWORD));
        std::memcpy(build.tokens.data(), code->GetBufferPointer(), code->GetBufferSize());
        code->Release();
    }
    if (errors)
    {
        build.errors = static_cast<const char*>(errors->GetBufferPointer());
        errors->Release();
    }
    return build;
}

// Compiles with entry point main, no macros, no include handler and no flags. The constant table
// output is declined with a null, so tests must read the table back out of the tokens.
ShaderBuild CompileHlsl(const std::string& source, const char* profile)
{
    ID3DXBuffer* code = nullptr;
    ID3DXBuffer* errors = nullptr;
    const HRESULT hr = D3DXCompileShader(source.c_str(), static_cast<UINT>(source.size()), nullptr,
                                         nullptr, "main", profile, 0, &code, &errors, nullptr);
    return TakeBuffers(hr, code, errors);
}

// Takes no profile, unlike CompileHlsl: the version comes from the first instruction of the
// source.
ShaderBuild AssembleAsm(const std::string& source)
{
    ID3DXBuffer* code = nullptr;
    ID3DXBuffer* errors = nullptr;
    const HRESULT hr = D3DXAssembleShader(source.c_str(), static_cast<UINT>(source.size()), nullptr,
                                          nullptr, 0, &code, &errors);
    return TakeBuffers(hr, code, errors);
}

// Uses EXPECT rather than ASSERT because a gtest ASSERT can only return from a void function.
// After a failed translation the test therefore carries on with whatever the shader holds.
TranslatedShader TranslateBuilt(const ShaderBuild& build)
{
    TranslatedShader shader;
    std::string error;
    EXPECT_TRUE(TranslateShaderTokens(build.tokens.data(), build.tokens.size(), shader, error))
        << error;
    return shader;
}

D3DXCONSTANT_DESC DescOf(ID3DXConstantTable* table, const char* name)
{
    D3DXCONSTANT_DESC desc;
    // Room for one description on the way in; the call may write back how many there are.
    UINT count = 1;
    EXPECT_EQ(table->GetConstantDesc(table->GetConstantByName(nullptr, name), &desc, &count),
              D3D_OK)
        << name;
    return desc;
}

// Reduces translated values to (usage, index) pairs so a whole interface can be compared in one
// expectation, order included.
std::vector<std::pair<BYTE, BYTE>> Usages(const std::vector<TranslatedShaderValue>& values)
{
    std::vector<std::pair<BYTE, BYTE>> usages;
    for (const TranslatedShaderValue& value : values)
    {
        usages.emplace_back(value.usage, value.usageIndex);
    }
    return usages;
}

// Gtest builds a new fixture for each test, so the call log starts without calls from other tests.
// The destructor gives up the reference that came with the new device.
struct ShaderDeviceFixture : ::testing::Test
{
    ~ShaderDeviceFixture() override { device->Release(); }
    RecordingDevice9* device = new RecordingDevice9;
};
} // namespace

TEST(D3DX9Shader, ConstantsKeepTheirRegisterAndOthersTakeTheLowestFree)
{
    const ShaderBuild quad = CompileHlsl(shader_pairs::kHlslVertex, "vs_2_0");
    ASSERT_EQ(quad.result, D3D_OK) << quad.errors;
    ID3DXConstantTable* table = nullptr;
    ASSERT_EQ(D3DXGetShaderConstantTable(quad.tokens.data(), &table), D3D_OK);
    const D3DXCONSTANT_DESC matrix = DescOf(table, "WorldViewProj");
    EXPECT_EQ(matrix.RegisterSet, D3DXRS_FLOAT4);
    EXPECT_EQ(matrix.RegisterIndex, 0u);
    // A column-major float4x4 takes one register per column, c0 to c3, which makes c4 the lowest
    // free one for Tint.
    EXPECT_EQ(matrix.RegisterCount, 4u);
    EXPECT_EQ(matrix.Class, D3DXPC_MATRIX_COLUMNS);
    const D3DXCONSTANT_DESC tint = DescOf(table, "Tint");
    EXPECT_EQ(tint.RegisterIndex, 4u);
    EXPECT_EQ(tint.RegisterCount, 1u);
    EXPECT_EQ(table->GetConstantByName(nullptr, "Missing"), nullptr);
    table->Release();

    // A later explicit register pushes earlier constants past it.
    const ShaderBuild mixed = CompileHlsl(R"(float4 A;
float4 B : register(c0);
float4x3 Bones[2];
float F;
float4 main(float4 p : POSITION) : POSITION
{
    return A + B + float4(mul(p, Bones[1]), F);
})",
                                          "vs_2_0");
    ASSERT_EQ(mixed.result, D3D_OK) << mixed.errors;
    ASSERT_EQ(D3DXGetShaderConstantTable(mixed.tokens.data(), &table), D3D_OK);
    // B holds c0, so A, though declared first, gets c1. Bones then fills c2 to c7 and F follows at
    // c8.
    EXPECT_EQ(DescOf(table, "B").RegisterIndex, 0u);
    EXPECT_EQ(DescOf(table, "A").RegisterIndex, 1u);
    const D3DXCONSTANT_DESC bones = DescOf(table, "Bones");
    EXPECT_EQ(bones.RegisterIndex, 2u);
    EXPECT_EQ(bones.RegisterCount, 6u) << "two column-major 4x3 matrices of three registers";
    EXPECT_EQ(bones.Elements, 2u);
    EXPECT_EQ(DescOf(table, "F").RegisterIndex, 8u);
    D3DXCONSTANT_DESC element;
    UINT count = 1;
    ASSERT_EQ(table->GetConstantDesc(
                  table->GetConstantElement(table->GetConstantByName(nullptr, "Bones"), 1),
                  &element, &count),
              D3D_OK);
    // Element 1 starts one matrix into the array: 2 + 3 = 5.
    EXPECT_EQ(element.RegisterIndex, 5u);
    EXPECT_EQ(element.RegisterCount, 3u);
    table->Release();
    EXPECT_EQ(glsl_check::CheckStage(TranslateBuilt(mixed)), "");
}

// The upper half of a version token tells the stage, 0xFFFE for vertex and 0xFFFF for pixel, and
// the lower half holds major and minor version. ps_2_b is written with minor version 1, hence
// 0xFFFF0201.
TEST(D3DX9Shader, CompiledAndAssembledStreamsCarryTheProfileVersionAndEnd)
{
    const struct
    {
        bool hlsl;
        // Null in the assembler rows, where the profile is not read.
        const char* source;
        const char* profile;
        DWORD version;
    } cases[] = {
        {true, shader_pairs::kHlslVertex, "vs_2_0", 0xFFFE0200},
        {true, shader_pairs::kHlslPixel, "ps_2_0", 0xFFFF0200},
        {true, shader_pairs::kHlslVertex, "vs_3_0", 0xFFFE0300},
        {true, shader_pairs::kHlslPixel, "ps_2_b", 0xFFFF0201},
        {false, shader_pairs::kAsmVertex11, nullptr, 0xFFFE0101},
        {false, shader_pairs::kAsmPixel11, nullptr, 0xFFFF0101},
        {false, shader_pairs::kAsmVertex20, nullptr, 0xFFFE0200},
        {false, shader_pairs::kAsmPixel20, nullptr, 0xFFFF0200},
    };
    for (const auto& c : cases)
    {
        const ShaderBuild build = c.hlsl ? CompileHlsl(c.source, c.profile) : AssembleAsm(c.source);
        ASSERT_EQ(build.result, D3D_OK) << build.errors;
        // The smallest stream is a version and an end token. Stopping here also keeps front() and
        // back() off an empty vector.
        ASSERT_GE(build.tokens.size(), 2u);
        EXPECT_EQ(build.tokens.front(), c.version) << c.source;
        EXPECT_EQ(build.tokens.back(), 0x0000FFFFu) << c.source;
        EXPECT_EQ(D3DXGetShaderVersion(build.tokens.data()), c.version);
    }
}

TEST(D3DX9Shader, ExplicitRegistersAreReadInEveryWrittenFormAndBadProfilesRefused)
{
    const ShaderBuild build = CompileHlsl(R"(float4 A;
float4 Pair [ 2 ]
  :register ( c12 );
float4 Near:register(c3);
float4 main(float4 p : POSITION) : POSITION
{
    return A + Pair[1] + Near + p;
})",
                                          "vs_2_0");
    ASSERT_EQ(build.result, D3D_OK) << build.errors;
    ID3DXConstantTable* table = nullptr;
    ASSERT_EQ(D3DXGetShaderConstantTable(build.tokens.data(), &table), D3D_OK);
    // Pair is written with spaces and a line break around its brackets and register, Near with no
    // spaces at all. Both must be seen before A is placed, which then gets c0.
    EXPECT_EQ(DescOf(table, "Pair").RegisterIndex, 12u);
    EXPECT_EQ(DescOf(table, "Near").RegisterIndex, 3u);
    EXPECT_EQ(DescOf(table, "A").RegisterIndex, 0u);
    table->Release();

    // These cover an unsupported major version, an unknown minor letter, an unknown stage,
    // trailing text, a missing minor part and version zero. The source is one that compiles under
    // vs_2_0, so only the profile can be the reason for refusal.
    for (const char* profile : {"vs_4_0", "ps_2_c", "xs_2_0", "vs_2_0x", "vs_2", "ps_0_0"})
    {
        EXPECT_TRUE(FAILED(CompileHlsl(shader_pairs::kHlslVertex, profile).result)) << profile;
    }
}

TEST(D3DX9Shader, ErrorsNameTheFileAndLine)
{
    const ShaderBuild memory =
        CompileHlsl("float4 Tint;\nfloat4 main() : COLOR0\n{\n  return Tint +;\n}\n", "ps_2_0");
    EXPECT_TRUE(FAILED(memory.result));
    EXPECT_TRUE(memory.tokens.empty());
    // Source given without a file name is reported as "memory". The stray plus sign is on the
    // fourth line, counting from one.
    EXPECT_NE(memory.errors.find("memory:4"), std::string::npos) << memory.errors;

    TempFolder folder;
    const std::string path = (folder.Path() / "broken.hlsl").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the compiler opens it.
    std::ofstream(path) << "float4 main() : COLOR0\n{\n  return undefinedName;\n}\n";
    ID3DXBuffer* code = nullptr;
    ID3DXBuffer* errors = nullptr;
    const HRESULT hr = D3DXCompileShaderFromFileA(path.c_str(), nullptr, nullptr, "main", "ps_2_0",
                                                  0, &code, &errors, nullptr);
    const ShaderBuild file = TakeBuffers(hr, code, errors);
    EXPECT_TRUE(FAILED(file.result));
    // For a file, the path as passed in takes the place of "memory".
    EXPECT_NE(file.errors.find(path + ":3"), std::string::npos) << file.errors;

    // glslang's HLSL front end crashes on these instead of reporting them.
    for (const char* redefinition : {"sampler p;float p", "#define T float4\nT q; float4x4 q;"})
    {
        const ShaderBuild refused = CompileHlsl(redefinition, "ps_2_0");
        EXPECT_TRUE(FAILED(refused.result));
        EXPECT_NE(refused.errors.find("memory: redefinition of"), std::string::npos)
            << refused.errors;
    }

    // A source the front end crashes on fails as a compile error.
    const ShaderBuild crashing =
        CompileHlsl("float4 main(int4 i[: BLENDINDICES) : POSITION { return 0; }", "vs_2_0");
    EXPECT_TRUE(FAILED(crashing.result));
    EXPECT_NE(crashing.errors.find("memory"), std::string::npos) << crashing.errors;

    // The pixel source itself is valid, so the message has to blame the profile.
    const ShaderBuild unknownProfile = CompileHlsl(shader_pairs::kHlslPixel, "ps_9_9");
    EXPECT_TRUE(FAILED(unknownProfile.result));
    EXPECT_NE(unknownProfile.errors.find("profile"), std::string::npos);
}

TEST(D3DX9Shader, HlslPairKeepsItsGlslSemanticsAndSamplersInItsBytes)
{
    const ShaderBuild vertex = CompileHlsl(shader_pairs::kHlslVertex, "vs_2_0");
    const ShaderBuild pixel = CompileHlsl(shader_pairs::kHlslPixel, "ps_2_0");
    ASSERT_EQ(vertex.result, D3D_OK) << vertex.errors;
    ASSERT_EQ(pixel.result, D3D_OK) << pixel.errors;
    // Only the token vector is handed over, so the semantics, sampler types and GLSL checked below
    // must all be recoverable from the compiled bytes.
    const TranslatedShader vs = TranslateBuilt(vertex);
    const TranslatedShader ps = TranslateBuilt(pixel);
    using Usage = std::pair<BYTE, BYTE>;
    EXPECT_EQ(Usages(vs.inputs),
              (std::vector<Usage>{{D3DDECLUSAGE_POSITION, 0}, {D3DDECLUSAGE_TEXCOORD, 0}}));
    // Position is not listed among the outputs, since it goes to gl_Position instead. What remains
    // must match the pixel inputs below for the two stages to link.
    EXPECT_EQ(Usages(vs.outputs),
              (std::vector<Usage>{{D3DDECLUSAGE_COLOR, 0}, {D3DDECLUSAGE_TEXCOORD, 0}}));
    EXPECT_EQ(Usages(ps.inputs),
              (std::vector<Usage>{{D3DDECLUSAGE_COLOR, 0}, {D3DDECLUSAGE_TEXCOORD, 0}}));
    ASSERT_EQ(ps.samplers.size(), 1u);
    EXPECT_EQ(ps.samplers[0].reg, 0u);
    EXPECT_EQ(ps.samplers[0].type, "sampler2D");
    EXPECT_TRUE(ps.pixelStage);
    EXPECT_NE(vs.glsl.find("gl_Position = dx_ClipFromD3D(dx_position);"), std::string::npos)
        << vs.glsl;
    EXPECT_NE(vs.glsl.find("in vec4 dx_a_TEXCOORD0;"), std::string::npos) << vs.glsl;
    EXPECT_NE(vs.glsl.find("uniform vec4 dx_vc[256];"), std::string::npos) << vs.glsl;
    EXPECT_NE(ps.glsl.find("uniform sampler2D dx_s0;"), std::string::npos) << ps.glsl;
    // The checker answers with an empty string on success, and comparing against that prints its
    // message on failure.
    EXPECT_EQ(glsl_check::CheckProgram(vs, ps), "");

    // The array has room for more than the two semantics expected; count tells how many entries
    // were filled.
    D3DXSEMANTIC semantics[4];
    UINT count = 0;
    ASSERT_EQ(D3DXGetShaderInputSemantics(vertex.tokens.data(), semantics, &count), D3D_OK);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(semantics[1].Usage, UINT(D3DDECLUSAGE_TEXCOORD));
}

TEST(D3DX9Shader, EachHlslSamplerTakesARegisterOfItsOwn)
{
    const ShaderBuild pixel =
        CompileHlsl("sampler2D a; sampler2D b; samplerCUBE c;\n"
                    "float4 main(float2 uv : TEXCOORD0) : COLOR\n"
                    "{ return tex2D(a, uv) + tex2D(b, uv) + texCUBE(c, uv.xyx); }",
                    "ps_2_0");
    ASSERT_EQ(pixel.result, D3D_OK) << pixel.errors;
    const TranslatedShader ps = TranslateBuilt(pixel);
    std::vector<UINT> registers;
    for (const auto& sampler : ps.samplers)
    {
        registers.push_back(sampler.reg);
    }
    // Sorted because the order in which the translator lists samplers does not matter here. Two
    // samplers sharing a register would show up as a repeated number, such as 0, 0, 1.
    std::sort(registers.begin(), registers.end());
    EXPECT_EQ(registers, (std::vector<UINT>{0, 1, 2})) << ps.glsl;
    // The register numbers alone would not show a mixed-up type, so the cube sampler must be the
    // one at s2.
    for (const char* declaration :
         {"uniform sampler2D dx_s0;", "uniform sampler2D dx_s1;", "uniform samplerCube dx_s2;"})
    {
        EXPECT_NE(ps.glsl.find(declaration), std::string::npos) << declaration << "\n" << ps.glsl;
    }
}

TEST_F(ShaderDeviceFixture, ConstantTableSetsRegistersByName)
{
    const ShaderBuild vertex = CompileHlsl(shader_pairs::kHlslVertex, "vs_2_0");
    ASSERT_EQ(vertex.result, D3D_OK) << vertex.errors;
    // The table comes from a copy of the bytes, as after a device reset.
    const std::vector<DWORD> kept = vertex.tokens;
    ID3DXConstantTable* table = nullptr;
    ASSERT_EQ(D3DXGetShaderConstantTable(kept.data(), &table), D3D_OK);
    D3DXMATRIX matrix;
    for (int i = 0; i < 16; ++i)
    {
        // Element (row, column) becomes 4 * row + column, so the numbers in the log show how the
        // matrix was laid out: column 0 reads 0 4 8 12.
        matrix.m[i / 4][i % 4] = float(i);
    }
    ASSERT_EQ(table->SetMatrix(device, "WorldViewProj", &matrix), D3D_OK);
    const D3DXVECTOR4 tint{1, 0.5f, 0.25f, 1};
    ASSERT_EQ(table->SetVector(device, table->GetConstantByName(nullptr, "Tint"), &tint), D3D_OK);
    // An unknown name must be refused without touching the device; the count of two calls below
    // confirms it.
    EXPECT_EQ(table->SetFloat(device, "Missing", 1), D3DERR_INVALIDCALL);
    table->Release();

    // A reference to the live log, not a copy, so calls made later in this test also appear in it.
    const std::vector<std::string>& calls = device->GetLog().GetCalls();
    ASSERT_EQ(calls.size(), 2u);
    // Column-major: each register holds a column of the matrix.
    EXPECT_EQ(calls[0], "SetVertexShaderConstantF(0, {0 4 8 12 1 5 9 13 2 6 10 14 3 7 11 15}, 4)");
    EXPECT_EQ(calls[1], "SetVertexShaderConstantF(4, {1 0.5 0.25 1}, 1)");

    const ShaderBuild pixel =
        CompileHlsl("float4 Colour;\nfloat4 main() : COLOR0 { return Colour; }\n", "ps_2_0");
    ASSERT_EQ(pixel.result, D3D_OK) << pixel.errors;
    ASSERT_EQ(D3DXGetShaderConstantTable(pixel.tokens.data(), &table), D3D_OK);
    // A bool written to a float4 constant becomes 1 in the first component and 0 in the others.
    // The table was read from pixel shader bytes, so the call goes to the pixel stage.
    EXPECT_EQ(table->SetBool(device, "Colour", TRUE), D3D_OK);
    table->Release();
    EXPECT_EQ(calls.back(), "SetPixelShaderConstantF(0, {1 0 0 0}, 1)");

    // Assembled code has no table.
    const ShaderBuild assembled = AssembleAsm(shader_pairs::kAsmVertex20);
    EXPECT_EQ(D3DXGetShaderConstantTable(assembled.tokens.data(), &table), D3DXERR_INVALIDDATA);
    // The variable still held the pointer released above, so null here proves that the failed call
    // cleared it.
    EXPECT_EQ(table, nullptr);
}

TEST(D3DX9Shader, AssemblerWritesTheTokenFormat)
{
    const ShaderBuild vs20 =
        AssembleAsm("vs_2_0\ndcl_position v0\nmov oPos, v0\nadd_sat r1.xy, -c3.w, v0_abs\n");
    ASSERT_EQ(vs20.result, D3D_OK) << vs20.errors;
    // From shader model 2 on, an instruction token carries its operand count in the top byte: 2
    // for dcl and mov, 3 for add. In the destination 0x80130001 the 3 is the .xy mask and the 1
    // before it is the saturate flag. The sources use 0xE4 for the plain xyzw swizzle and 0xFF for
    // .w repeated, and the digit before the swizzle holds the modifier, 1 for negate and B for
    // absolute value.
    const std::vector<DWORD> expected = {
        0xFFFE0200, 0x0200001F, 0x80000000, 0x900F0000, // dcl_position v0
        0x02000001, 0xC00F0000, 0x90E40000,             // mov oPos, v0
        0x03000002, 0x80130001, 0xA1FF0003, 0x9BE40000, // add_sat r1.xy, -c3.w, v0_abs
        0x0000FFFF};
    EXPECT_EQ(vs20.tokens, expected);

    // Shader model 1 gives no instruction lengths; ps_1_1 texture registers.
    const ShaderBuild ps11 = AssembleAsm(shader_pairs::kAsmPixel11);
    ASSERT_EQ(ps11.result, D3D_OK) << ps11.errors;
    // The instruction tokens 0x00000042 and 0x00000005 leave the length bits at zero, where vs_2_0
    // would hold a count.
    EXPECT_EQ(ps11.tokens, (std::vector<DWORD>{0xFFFF0101, 0x00000042, 0xB00F0000, 0x00000005,
                                               0x800F0000, 0xB0E40000, 0x90E40000, 0x0000FFFF}));
}

TEST(D3DX9Shader, AssemblerRefusesWithLineNumbers)
{
    const struct
    {
        const char* source;
        const char* message;
    } cases[] = {
        {"vs_2_0\nmov r0, v0\nfrob r0, r1\n", "memory(3): error: unknown instruction frob"},
        {"vs_2_0\nmov r0, c300\n", "memory(2): error: register c300 is out of range"},
        {"ps_2_0\nmov r12, r0\n", "memory(2): error: register r12 is out of range"},
        {"vs_1_1\nadd r0, r1\n", "memory(2): error: add takes 3 operands"},
        {"vs_2_0\nmov r0, q0\n", "memory(2): error: unknown register q0"},
        {"mov r0, r1\n", "memory(1): error: the shader must start with a version"},
        {"ps_2_0\n/* open\nmov r0, r1\n", "memory(2): error: unterminated comment"},
        {"vs_2_0\ndcl_wibble v0\n", "memory(2): error: unknown declaration usage"},
        {"ps_2_0\nmov r0.xq, r1\n", "memory(2): error: bad write mask"},
        {"vs_2_0\ndef c0, 1, 2, x, 4\n", "memory(2): error: bad value x"},
    };
    for (const auto& c : cases)
    {
        const ShaderBuild build = AssembleAsm(c.source);
        EXPECT_TRUE(FAILED(build.result)) << c.source;
        // A refused source must not hand back the instructions assembled before the error.
        EXPECT_TRUE(build.tokens.empty()) << c.source;
        EXPECT_NE(build.errors.find(c.message), std::string::npos) << build.errors;
    }
}

TEST(D3DX9Shader, AssemblyPairsTranslateToGlslThatLinks)
{
    const std::pair<const char*, const char*> pairs[] = {
        {shader_pairs::kAsmVertex11, shader_pairs::kAsmPixel11},
        {shader_pairs::kAsmVertex20, shader_pairs::kAsmPixel20}};
    for (const auto& [vertexSource, pixelSource] : pairs)
    {
        const ShaderBuild vertex = AssembleAsm(vertexSource);
        const ShaderBuild pixel = AssembleAsm(pixelSource);
        ASSERT_EQ(vertex.result, D3D_OK) << vertex.errors;
        ASSERT_EQ(pixel.result, D3D_OK) << pixel.errors;
        const TranslatedShader vs = TranslateBuilt(vertex);
        const TranslatedShader ps = TranslateBuilt(pixel);
        EXPECT_EQ(glsl_check::CheckProgram(vs, ps), "") << vertexSource;
        using Usage = std::pair<BYTE, BYTE>;
        EXPECT_EQ(Usages(vs.inputs),
                  (std::vector<Usage>{{D3DDECLUSAGE_POSITION, 0}, {D3DDECLUSAGE_TEXCOORD, 0}}));
        // The order differs from the HLSL pair, where colour comes first. For ps_1_1 nothing in
        // the stream declares these inputs, so the translator has to derive them from the
        // registers used.
        EXPECT_EQ(Usages(ps.inputs),
                  (std::vector<Usage>{{D3DDECLUSAGE_TEXCOORD, 0}, {D3DDECLUSAGE_COLOR, 0}}));
        // The ps_1_1 stream has no sampler declaration either, yet the translator must still
        // report one 2D sampler.
        ASSERT_EQ(ps.samplers.size(), 1u);
        EXPECT_EQ(ps.samplers[0].type, "sampler2D");
    }
}
