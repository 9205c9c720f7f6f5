/*
 * Follows shader constants from an entry through a program to the device and compares the calls
 * that arrive there. Plain programs write to numbered registers in the state cache, so their calls
 * appear after a commit. HLSL programs look variables up by name in a compiled constant table and
 * call the device at once, so those tests read the log directly. Both paths must refuse data that
 * is too short or matrix positions outside it, without any device call. The log is emptied after
 * each setup step, so a test sees just the calls it caused.
 */
#include "engine/renderer/FakeDX9Renderer.h"
#include "engine/renderer/ProgramTestSupport.h"
#include "engine/renderer/ShaderFactoryMessages.h"
#include "engine/renderer/programs/NiD3DHLSLVertexShader.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {
// Two matrices are the least that can show a changed element order. main uses every variable,
// because the compiler leaves unused ones out of the constant table.
const char kConstantsTestHlsl[] =
    "float4x4 bones[2];\n"
    "float4 tint;\n"
    "struct ConstantsOut { float4 p : POSITION; float4 c : COLOR0; };\n"
    "ConstantsOut main(float4 p : POSITION)\n"
    "{ ConstantsOut o; o.p = mul(mul(p, bones[0]), bones[1]); o.c = tint; return o; }\n";

// Programs of a shader-model-2 device whose constants land in a real state
// cache; what reaches the device is read from its call log.
class NiD3DProgramConstantsTest : public testing::Test
{
protected:
    NiD3DProgramConstantsTest() : m_kRenderer(ShaderModel2Caps())
    {
        // The cache must be attached before a program is made, since programs take the renderer's
        // render state at construction. Clearing the log afterwards drops the calls made while the
        // cache was set up.
        m_spStateCache = new NiDX9StateCache(m_kRenderer.GetD3DDevice(), ShaderModel2Caps(), {});
        m_kRenderer.m_pkRenderState = m_spStateCache;
        Log().ClearCalls();
    }

    D3D9CallLog& Log()
    {
        return static_cast<RecordingDevice9*>(m_kRenderer.GetD3DDevice())->GetLog();
    }
    // The device calls the cached constants make.
    std::vector<std::string> Committed()
    {
        // The commit sends what is pending, then the log is copied and emptied. Each call thus
        // returns what happened since the previous one, and an empty result means that nothing was
        // written.
        m_spStateCache->GetShaderConstantCache()->Commit(false);
        std::vector<std::string> calls = Log().GetCalls();
        Log().ClearCalls();
        return calls;
    }
    // Gives a named program with a constant table but no device shader, which is all that setting
    // variables by name needs here.
    NiRefPtr<NiD3DHLSLVertexShader> CompiledProgram()
    {
        NiRefPtr<NiD3DHLSLVertexShader> program = new NiD3DHLSLVertexShader(&m_kRenderer);
        program->SetName("skin");
        ID3DXBuffer* code = nullptr;
        ID3DXConstantTable* table = nullptr;
        // One is subtracted from the size to leave out the text's terminating zero.
        EXPECT_EQ(D3DXCompileShader(kConstantsTestHlsl, sizeof(kConstantsTestHlsl) - 1, nullptr,
                                    nullptr, "main", "vs_2_0", 0, &code, nullptr, &table),
                  D3D_OK);
        code->Release();
        // The table's reference passes to the program, so unlike the code buffer it is not
        // released here.
        program->SetConstantTable(table);
        Log().ClearCalls();
        return program;
    }

    // Declared before the cache, so the device exists when the cache is built and is still there
    // when the cache is destroyed.
    FakeDX9Renderer m_kRenderer;
    NiDX9StateCachePtr m_spStateCache;
    ShaderFactoryMessages m_kMessages;
};

// The entry stores the data pointer as given, so the caller's array must outlive it. The size is
// in bytes, for example 16 for four floats.
NiD3DShaderConstantEntry ConstantsTestEntry(uint32_t type, uint32_t registerIndex, const void* data,
                                            uint32_t size)
{
    NiD3DShaderConstantEntry entry;
    entry.m_kKey = "key";
    entry.m_uiFlags = type;
    entry.m_uiRegister = registerIndex;
    entry.m_pvData = data;
    entry.m_uiDataSize = size;
    return entry;
}
} // namespace

TEST_F(NiD3DProgramConstantsTest, PlainProgramsFillTheRegistersOfTheirKindAndType)
{
    const float point[4] = {1, 2, 3, 4};
    const BOOL flag = TRUE;
    const int32_t ints[4] = {7, 8, 9, 10};
    NiD3DAsmVertexShaderPtr vertex = new NiD3DAsmVertexShader(&m_kRenderer);
    NiD3DAsmPixelShaderPtr pixel = new NiD3DAsmPixelShader(&m_kRenderer);
    struct Case
    {
        NiD3DProgramBase* program;
        NiD3DShaderConstantEntry entry;
        std::string call;
    };
    // The entry's type picks the register kind: 7 and 10 give float calls, 1 a boolean and 3 an
    // integer call. The program, not the entry, decides between vertex and pixel.
    const Case cases[] = {
        {vertex, ConstantsTestEntry(7, 2, point, sizeof(point)),
         "SetVertexShaderConstantF(2, {1 2 3 4}, 1)"},
        {pixel, ConstantsTestEntry(10, 1, point, sizeof(point)),
         "SetPixelShaderConstantF(1, {1 2 3 4}, 1)"},
        {vertex, ConstantsTestEntry(1, 3, &flag, sizeof(flag)),
         "SetVertexShaderConstantB(3, {1}, 1)"},
        {pixel, ConstantsTestEntry(3, 0, ints, sizeof(ints)),
         "SetPixelShaderConstantI(0, {7 8 9 10}, 1)"},
    };
    for (const Case& test : cases)
    {
        EXPECT_TRUE(test.program->SetShaderConstant(test.entry)) << test.call;
        EXPECT_EQ(Committed(), std::vector<std::string>{test.call});
    }

    // Two registers from one register of data would read past it.
    NiD3DShaderConstantEntry shortData = ConstantsTestEntry(4, 0, point, sizeof(point));
    // Two float registers need 2 * 16 = 32 bytes, but the entry has 16, so the call is refused.
    shortData.m_uiRegisterCount = 2;
    EXPECT_FALSE(vertex->SetShaderConstant(shortData));
    const float eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Data passed with the call takes the place of the entry's own; these 32 bytes are just
    // enough.
    EXPECT_TRUE(vertex->SetShaderConstant(shortData, eight, sizeof(eight)));
    EXPECT_EQ(Committed(),
              std::vector<std::string>{"SetVertexShaderConstantF(0, {1 2 3 4 5 6 7 8}, 2)"});
}

TEST_F(NiD3DProgramConstantsTest, PlainMatrixArraysTakeListedElementsAndRefuseOthers)
{
    float matrices[32];
    std::iota(matrices, matrices + 32, 0.0f);
    NiD3DShaderConstantEntry entry = ConstantsTestEntry(9, 4, matrices, sizeof(matrices));
    NiD3DAsmVertexShaderPtr program = new NiD3DAsmVertexShader(&m_kRenderer);

    const uint32_t swapped[2] = {1, 0};
    // A null pointer and size 0 mean the entry's own data. Element 1 (values 16 to 31) is written
    // first, then element 0, which fills 2 * 4 = 8 registers from register 4.
    ASSERT_TRUE(program->SetShaderConstantArray(entry, nullptr, 0, 2, 0, swapped));
    EXPECT_EQ(Committed(), std::vector<std::string>{
                               "SetVertexShaderConstantF(4, {16 17 18 19 20 21 22 23 24 25 26 27 "
                               "28 29 30 31 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15}, 8)"});

    // Positions come from shader files: one outside the data refuses it all.
    for (const uint32_t outside : {2u, 0x10000000u, 0xFFFFFFFFu})
    {
        // The data holds elements 0 and 1, so 2 is the first outside. 0x10000000 times 16 floats
        // wraps to 0 in 32 bits, and 0xFFFFFFFF wraps when 1 is added, so a check on such results
        // would let them through.
        const uint32_t indices[2] = {0, outside};
        EXPECT_FALSE(program->SetShaderConstantArray(entry, nullptr, 0, 2, 0, indices)) << outside;
        // Position 0 is valid and comes first, yet nothing is written: all positions are checked
        // before the first write.
        EXPECT_TRUE(Committed().empty()) << outside;
    }
    // The data is long enough here, so the refusal comes from the type: 7 is a vector, not a
    // matrix.
    NiD3DShaderConstantEntry notMatrix = ConstantsTestEntry(7, 4, matrices, sizeof(matrices));
    EXPECT_FALSE(program->SetShaderConstantArray(notMatrix, nullptr, 0, 1, 0, nullptr));
}

TEST_F(NiD3DProgramConstantsTest, HlslProgramsSetVariablesByNameAndReportMissingOnes)
{
    NiRefPtr<NiD3DHLSLVertexShader> program = CompiledProgram();
    const float tint[4] = {1, 0, 0, 1};
    NiD3DShaderConstantEntry entry = ConstantsTestEntry(7, 0, tint, sizeof(tint));
    entry.m_kVariableName = "tint";
    EXPECT_TRUE(program->SetShaderConstant(entry));
    ASSERT_EQ(Log().GetCalls().size(), 1u);
    // Searching from position 0 tests for a prefix. The register number is left open because the
    // compiler assigns it.
    EXPECT_EQ(Log().GetCalls()[0].rfind("SetVertexShaderConstantF(", 0), 0u);

    const BOOL flag = TRUE;
    NiD3DShaderConstantEntry missing = ConstantsTestEntry(1, 0, &flag, sizeof(flag));
    missing.m_kVariableName = "missing";
    EXPECT_FALSE(program->SetShaderConstant(missing));
    EXPECT_EQ(ShaderFactoryMessages::Texts(),
              std::vector<std::string>{"debug: NiD3DHLSLVertexShader::SetVertexShaderConstant - "
                                       "skin - variable missing not found\n"});
}

TEST_F(NiD3DProgramConstantsTest, HlslMatrixArraysRefusePositionsOutsideTheData)
{
    NiRefPtr<NiD3DHLSLVertexShader> program = CompiledProgram();
    float matrices[32];
    std::iota(matrices, matrices + 32, 0.0f);
    NiD3DShaderConstantEntry entry = ConstantsTestEntry(9, 0, matrices, sizeof(matrices));
    entry.m_kVariableName = "bones";

    // Position 1 is valid and 2 is not, and the empty log shows that the valid one was not sent
    // either.
    const uint32_t outside[2] = {1, 2};
    EXPECT_FALSE(program->SetShaderConstantArray(entry, nullptr, 0, 2, 0, outside));
    EXPECT_TRUE(Log().GetCalls().empty());

    const uint32_t swapped[2] = {1, 0};
    EXPECT_TRUE(program->SetShaderConstantArray(entry, nullptr, 0, 2, 0, swapped));
    // Each matrix is sent by its own call here, unlike the single eight-register call of the plain
    // program.
    EXPECT_EQ(Log().GetCalls().size(), 2u);

    entry.m_kVariableName = "nothing";
    EXPECT_FALSE(program->SetShaderConstantArray(entry, nullptr, 0, 2, 0, swapped));
    EXPECT_TRUE(ShaderFactoryMessages::Contains(
        "NiD3DHLSLVertexShader::SetVertexShaderConstantArray - skin - variable nothing not found"));
}
