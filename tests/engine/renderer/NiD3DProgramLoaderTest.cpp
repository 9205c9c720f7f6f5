/*
 * Runs the shader loaders from file name or memory buffer to a finished program, with a fake
 * shader-model-2 renderer and a temporary program folder. The file extension selects one of three
 * loaders: HLSL source, assembly text or compiled code. A loader reads or compiles its input, has
 * the device make the shader and fills in the program, and on failure it returns null and leaves a
 * message. The tests compare both the result and the messages. Renderer, loaders and folders are
 * shared static state, so they must be set up before a load and shut down after each test.
 */
#include "engine/renderer/programs/NiD3DProgramLoader.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "engine/renderer/ProgramTestSupport.h"
#include "engine/renderer/ShaderFactoryMessages.h"
#include "engine/renderer/programs/NiD3DHLSLPixelShader.h"
#include "engine/renderer/programs/NiD3DHLSLVertexShader.h"
#include "engine/renderer/shaderdesc/NiD3DShaderModule.h"
#include "engine/system/NiStaticDataRegistry.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
const char kLoaderTestVertexHlsl[] = "float4x4 world;\n"
                                     "float4 main(float4 position : POSITION) : POSITION\n"
                                     "{ return mul(position, world); }\n";
const char kLoaderTestPixelAsm[] = "ps_2_0\nmov oC0, c0\n";

// The loaders at work for a shader-model-2 device, with the program
// directory of a temporary folder.
class NiD3DProgramLoaderTest : public testing::Test
{
protected:
    // The loaders are reached through static calls, so each test points them at its own renderer
    // and its own folder before loading anything.
    NiD3DProgramLoaderTest() : m_kRenderer(ShaderModel2Caps())
    {
        NiD3DProgramLoader::Startup();
        NiD3DProgramLoader::SetRenderer(&m_kRenderer);
        NiD3DShaderProgramFactory::GetInstance()->AddDirectory(ProgramPathOf(m_kFolder).c_str());
    }
    // The body runs before the members are destroyed, so the loaders are shut down while the
    // renderer still exists.
    ~NiD3DProgramLoaderTest() override { NiD3DProgramLoader::Shutdown(); }

    // Compiled code of the pixel assembly.
    static std::string CompiledPixelCode()
    {
        ID3DXBuffer* code = nullptr;
        EXPECT_EQ(D3DXAssembleShader(kLoaderTestPixelAsm, sizeof(kLoaderTestPixelAsm) - 1, nullptr,
                                     nullptr, 0, &code, nullptr),
                  D3D_OK);
        // Compiled code can contain zero bytes, so the string is built from pointer and size. The
        // copy must be made before the buffer is released.
        std::string bytes(static_cast<const char*>(code->GetBufferPointer()),
                          code->GetBufferSize());
        code->Release();
        return bytes;
    }

    // The renderer outlives the factories, as the renderer's statics do.
    FakeDX9Renderer m_kRenderer;
    ShaderFactoryMessages m_kMessages;
    TempFolder m_kFolder;
};
} // namespace

TEST_F(NiD3DProgramLoaderTest, AnEmptyFileNameGivesNoProgramWithEveryLoader)
{
    // One extension for each loader, to show that all three refuse an empty name with the same
    // message.
    for (const char* extension : {"x.hlsl", "x.vsh", "x.pso"})
    {
        // Emptied on every pass, because the comparison below expects the full list to hold
        // exactly one message.
        ShaderFactoryMessages::Texts().clear();
        NiD3DProgramLoader* loader = NiD3DShaderProgramFactory::FindLoader(extension);
        ASSERT_NE(loader, nullptr) << extension;
        EXPECT_EQ(loader->CreatePixelShaderFromFile("", "p", nullptr, nullptr), nullptr);
        EXPECT_EQ(ShaderFactoryMessages::Texts(),
                  std::vector<std::string>{"1 0: Invalid shader file name\n"})
            << extension;
    }
    // A name that is given but matches no file gets a different message, which includes the name.
    EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader("x.vsh")->CreatePixelShaderFromFile(
                  "none.vsh", "p", nullptr, nullptr),
              nullptr);
    EXPECT_TRUE(ShaderFactoryMessages::Contains("Failed to find shader program file none.vsh\n"));
}

TEST_F(NiD3DProgramLoaderTest, HlslWithoutEntryPointCompilesMainWithTheDeviceProfile)
{
    m_kFolder.Write("skin.hlsl", kLoaderTestVertexHlsl);
    // Entry point and target are both null, so the loader falls back to main and to the profile
    // that fits the device, vs_2_0. The 3 and the true come back below as creation value and flag.
    NiD3DAsmVertexShader* program = NiD3DShaderProgramFactory::CreateVertexShader(
        "skin.hlsl", "skin", nullptr, nullptr, 3, nullptr, true);
    ASSERT_NE(program, nullptr) << testing::PrintToString(ShaderFactoryMessages::Texts());
    // The factory's return type is the assembly class, so the cast is what shows that an HLSL
    // program was made.
    auto* hlsl = dynamic_cast<NiD3DHLSLVertexShader*>(program);
    ASSERT_NE(hlsl, nullptr);
    EXPECT_STREQ(hlsl->GetEntryPoint(), "main");
    EXPECT_STREQ(hlsl->GetShaderTarget(), "vs_2_0");
    EXPECT_NE(hlsl->GetConstantTable(), nullptr);
    EXPECT_NE(program->GetVertexShader(), nullptr);
    EXPECT_STREQ(program->GetName(), "skin");
    EXPECT_STREQ(program->GetFileName(), "skin.hlsl");
    EXPECT_EQ(program->GetCreationValue(), 3u);
    EXPECT_TRUE(program->GetCreationFlag());

    // After a device loss the code makes the shader and the table again.
    program->DestroyRendererData();
    // The table is removed as well, otherwise finding one after the recreation would prove
    // nothing. The shader has to go too, since a program that still holds one answers true without
    // doing any work.
    hlsl->SetConstantTable(nullptr);
    EXPECT_TRUE(program->RecreateRendererData());
    EXPECT_NE(program->GetVertexShader(), nullptr);
    EXPECT_NE(hlsl->GetConstantTable(), nullptr);
}

TEST_F(NiD3DProgramLoaderTest, CompileAndAssemblyErrorsAreReportedWithTheCompilersText)
{
    m_kFolder.Write("broken.hlsl", "float4 main() : COLOR { return undefinedThing; }\n");
    EXPECT_EQ(NiD3DShaderProgramFactory::CreatePixelShader("broken.hlsl", "b", "main", nullptr),
              nullptr);
    // The message carries the full path in the program folder, not the short name passed in.
    const std::string path = ProgramPathOf(m_kFolder, "broken.hlsl");
    EXPECT_TRUE(ShaderFactoryMessages::Contains("Failed to compile shader main in file " + path +
                                                "\nError: "));

    const char brokenHlsl[] = "float4 main() : COLOR { return nothing; }";
    EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader("a.hlsl")->CreatePixelShaderFromBuffer(
                  brokenHlsl, sizeof(brokenHlsl) - 1, "b", "main", nullptr),
              nullptr);
    EXPECT_TRUE(
        ShaderFactoryMessages::Contains("Failed to assemble shader main from memory\nError: "));

    // Assembly has no entry point, so the message for this loader has no name between "shader" and
    // "from".
    NiD3DProgramLoader* assembly = NiD3DShaderProgramFactory::FindLoader("a.psh");
    const char broken[] = "ps_2_0\nnotAnInstruction r0\n";
    EXPECT_EQ(
        assembly->CreatePixelShaderFromBuffer(broken, sizeof(broken) - 1, "b", nullptr, nullptr),
        nullptr);
    EXPECT_TRUE(ShaderFactoryMessages::Contains("Failed to assemble shader from memory\nError: "));
    // The messages have not been cleared since the test began, so this covers all three failures
    // above.
    EXPECT_FALSE(ShaderFactoryMessages::Contains("NONE REPORTED"));

    ShaderFactoryMessages::Texts().clear();
    // A null buffer is refused even with a length of 4, and the single message shows that nothing
    // further was tried.
    EXPECT_EQ(assembly->CreatePixelShaderFromBuffer(nullptr, 4, "b", nullptr, nullptr), nullptr);
    EXPECT_EQ(ShaderFactoryMessages::Texts(),
              std::vector<std::string>{"1 0: Invalid shader buffer\n"});
}

TEST_F(NiD3DProgramLoaderTest, CompiledCodeIsTakenWholeAndATruncatedFileGivesNoProgram)
{
    const std::string code = CompiledPixelCode();
    m_kFolder.Write("whole.pso", code);
    // The first half keeps the leading version token but loses the end of the code, so the file is
    // found and read but cannot become a shader.
    m_kFolder.Write("cut.pso", code.substr(0, code.size() / 2));

    NiD3DAsmPixelShader* whole =
        NiD3DShaderProgramFactory::CreatePixelShader("whole.pso", "whole", nullptr, nullptr);
    ASSERT_NE(whole, nullptr);
    // The sizes must match before the memcmp, which would otherwise read past the shorter buffer.
    ASSERT_EQ(whole->GetCodeSize(), code.size());
    EXPECT_EQ(std::memcmp(whole->GetCode(), code.data(), code.size()), 0);
    EXPECT_NE(whole->GetPixelShader(), nullptr);

    EXPECT_EQ(NiD3DShaderProgramFactory::CreatePixelShader("cut.pso", "cut", nullptr, nullptr),
              nullptr);
    // The failure is reported twice: once with the device's error code and once with the name of
    // the program.
    EXPECT_TRUE(ShaderFactoryMessages::Contains("Failed to create pixel shader\nError 0x"));
    EXPECT_TRUE(ShaderFactoryMessages::Contains("Failed CreatePixelShader call on cut\n"));
}

TEST_F(NiD3DProgramLoaderTest, OversizedCompiledCodeIsRefusedBeforeItIsRead)
{
    // Four bytes over the limit. The message checked below is about size, not about the all-zero
    // content.
    m_kFolder.Write("huge.vso", std::string(NiD3DProgramLoader::MAX_PROGRAM_FILE_SIZE + 4, '\0'));
    EXPECT_EQ(NiD3DShaderProgramFactory::CreateVertexShader("huge.vso", "huge", nullptr, nullptr, 0,
                                                            nullptr, false),
              nullptr);
    EXPECT_TRUE(ShaderFactoryMessages::Contains("too large"));

    // A buffer's claimed length is refused before a byte of it is touched.
    const char small[4] = {};
    NiD3DProgramLoader* compiled = NiD3DShaderProgramFactory::FindLoader("a.vso");
    // The array has 4 bytes while the length claims almost 4 GB, so any read based on that length
    // would leave the array. The value is also close enough to the 32-bit limit that adding 16
    // wraps it to 0.
    EXPECT_EQ(
        compiled->CreateVertexShaderFromBuffer(small, 0xFFFFFFF0u, "huge", nullptr, nullptr, {}),
        nullptr);
}

TEST_F(NiD3DProgramLoaderTest, WithoutRendererNoDeviceShaderIsMade)
{
    // Undoes the fixture's setting. The code is the same that loads in an earlier test, so the
    // null result comes from the lacking renderer.
    NiD3DProgramLoader::SetRenderer(nullptr);
    const std::string code = CompiledPixelCode();
    NiD3DProgramLoader* compiled = NiD3DShaderProgramFactory::FindLoader("a.pso");
    EXPECT_EQ(
        compiled->CreatePixelShaderFromBuffer(code.data(), code.size(), "p", nullptr, nullptr),
        nullptr);
}

// Uses no fixture, because the module itself has to start the loaders here.
TEST(NiD3DShaderModule, StartUpMakesTheFactoryAndTheThreeLoadersOnceAndShutDownRemovesThem)
{
    // Empties the registry first, so that Init and Shutdown work on this library's registration
    // alone.
    NiStaticDataRegistry::Clear();
    ASSERT_TRUE(NiD3DShaderModule::RegisterLibrary());
    NiStaticDataRegistry::Init();
    NiD3DShaderFactory* factory = NiD3DShaderFactory::GetD3DShaderFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(NiShaderCreator::GetInstance(), factory);
    NiD3DProgramLoader* hlsl = NiD3DShaderProgramFactory::FindLoader("a.hlsl");
    ASSERT_NE(hlsl, nullptr);
    // Vertex and pixel files of one form share a loader. Together with the HLSL loader and the
    // checks below, the five extensions lead to three loaders.
    EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader("a.vsh"),
              NiD3DShaderProgramFactory::FindLoader("a.psh"));
    EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader("a.vso"),
              NiD3DShaderProgramFactory::FindLoader("a.pso"));
    EXPECT_NE(NiD3DShaderProgramFactory::FindLoader("a.vso"),
              NiD3DShaderProgramFactory::FindLoader("a.vsh"));
    // The pointers taken before are compared again, which shows that the objects were kept and not
    // made anew.
    NiD3DShaderModule::Startup(); // a second start-up changes nothing
    EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader("a.hlsl"), hlsl);
    EXPECT_EQ(NiD3DShaderFactory::GetD3DShaderFactory(), factory);

    NiStaticDataRegistry::Shutdown();
    EXPECT_EQ(NiD3DShaderFactory::GetD3DShaderFactory(), nullptr);
    EXPECT_EQ(NiShaderCreator::GetInstance(), nullptr);
    for (const char* name : {"a.hlsl", "a.vsh", "a.psh", "a.vso", "a.pso"})
    {
        EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader(name), nullptr) << name;
    }
    // Leaves no registration behind for tests that run later in the same process.
    NiStaticDataRegistry::Clear();
}
