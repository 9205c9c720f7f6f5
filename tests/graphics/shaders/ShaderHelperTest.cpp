// The shader set-up on the real renderer over the GL device (Mesa through
// SDL's offscreen driver when headless): the text shaders of temporary
// folders are compiled, both libraries registered, and a shader of each kind
// draws a frame.
#include "graphics/shaders/ShaderHelper.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/ProgramTestSupport.h"
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"
#include "engine/renderer/shaderdesc/NiD3DShaderModule.h"
#include "engine/shaders/NiBinaryShader.h"
#include "engine/shaders/effects/NiD3DXEffectShader.h"
#include "engine/shaders/effects/NiD3DXEffectShaderLibModule.h"
#include "engine/shaders/nsb/NSBShaderLibModule.h"
#include "engine/system/NiStaticDataRegistry.h"
#include "engine/system/NiSystem.h"
#include "graphics/shaders/CShaderSystem.h"
#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3d9/gl/GLDirect3D9.h"
#include "platform/d3dx9/effects/D3DX9Effect.h"
#include "platform/window/WinUser.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// Runs ShaderHelper::SetupShaderSystem on small temporary folders and on the shipped shader
// folder, then checks what it registers, logs and makes drawable. The fixture brings up the
// window, renderer and library modules before each test and takes them down again after it. Some
// tests swap in a recording creator to see which libraries arrive, while the others keep the D3D
// factory and retrieve shaders from it. Messages sent through NiShowMessage land in one global
// list, which several tests expect to stay empty.
constexpr uint32_t kShaderHelperSize = 64;

// One binary shader whose HLSL programs are found through the program
// folders: positions straight to clip space, one orange colour.
constexpr char kShaderHelperNsf[] = R"(NSFShader Tinted
{
    PackingDef Pos
    {
        PD_Stream   0
        PDP_Position    0   PDT_Float3
    }
    Implementation Only
    {
        PackingDef Pos
        Pass
        {
            VSProgram tintvs.hlsl VSMain vs_2_0
            PSProgram tintps.hlsl PSMain ps_2_0
        }
    }
}
)";
constexpr char kShaderHelperVertexHlsl[] = R"(float4 VSMain(float4 pos : POSITION) : POSITION
{
    return float4(pos.xy, 0.5, 1.0);
}
)";
constexpr char kShaderHelperPixelHlsl[] = R"(float4 PSMain() : COLOR0
{
    return float4(1.0, 0.5, 0.25, 1.0);
}
)";

// Global because NiShowMessage is a plain function pointer and carries no test object. SetUp
// empties it, so one test's messages do not count against the next.
std::vector<std::string> g_shaderHelperMessages;

int RecordShaderHelperMessage(const char* text, const char* caption, unsigned int flags)
{
    // Caption, text and flags are joined into one string, so a failing test can print the whole
    // message.
    g_shaderHelperMessages.push_back(std::string(caption) + ": " + text + " " +
                                     std::to_string(flags));
    return 0;
}

LRESULT ShaderHelperWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

std::string ReadShaderHelperFixture(const char* relative)
{
    // A fixture that cannot be opened gives an empty string here and no error; the failure then
    // shows only where the effect is used.
    std::ifstream file(std::string(TOLVENAR_SOURCE_DIR) + "/tests/engine/shaders/data/" + relative,
                       std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A creator that records the libraries registered with it, in order.
class LibraryRecordingCreator : public NiShaderCreator
{
public:
    void RegisterShaderLibrary(NiShaderLibBase* library) override
    {
        // Holds a reference, so a registered library lives at least as long as the creator.
        // Nothing is filtered, so a library registered twice is listed twice.
        m_kLibraries.emplace_back(library);
        m_kNames.emplace_back(library->GetName());
    }
    std::vector<NiShaderLibBasePtr> m_kLibraries;
    std::vector<std::string> m_kNames;
};

class ShaderHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &ShaderHelperWindowProcedure;
        windowClass.lpszClassName = u"ShaderHelperTest";
        RegisterClassExW(&windowClass);
        m_hWindow = CreateWindowExW(0, u"ShaderHelperTest", u"shaders", WS_CAPTION, 0, 0,
                                    int(kShaderHelperSize), int(kShaderHelperSize), nullptr,
                                    nullptr, nullptr, nullptr);
        ASSERT_NE(m_hWindow, nullptr);
        // Must precede NiDX9Renderer::Create, which would otherwise not be built over the GL
        // device.
        Direct3D9Module::SetObjectFactory(&GLDirect3D9::Make);
        // The registry is emptied, filled by the two RegisterLibrary calls and only then
        // initialised. TearDown ends with Shutdown and Clear, so registrations do not pile up from
        // test to test.
        NiStaticDataRegistry::Clear();
        ASSERT_TRUE(NiDX9Renderer::RegisterLibrary());
        ASSERT_TRUE(NiD3DShaderModule::RegisterLibrary());
        NiStaticDataRegistry::Init();
        // The program starts the two library modules with the engine.
        NSBShaderLibModule::Startup();
        NiD3DXEffectShaderLibModule::Startup();
        m_spRenderer = NiDX9Renderer::Create(kShaderHelperSize, kShaderHelperSize,
                                             NiDX9Renderer::USE_STENCIL, m_hWindow, m_hWindow);
        ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
        // The previous handler is kept for TearDown to restore. The recorder goes in after the
        // renderer exists, so the list covers only what happens from here on.
        m_pfnShowMessage = NiShowMessage;
        NiShowMessage = &RecordShaderHelperMessage;
        g_shaderHelperMessages.clear();

        // The shader text and its HLSL sources lie in different folders, and the text names the
        // sources without a path. Building Tinted therefore depends on the programs folder being
        // in the list passed to the set-up.
        m_kFolder.Write("nsf/tinted.nsf", kShaderHelperNsf);
        m_kFolder.Write("programs/tintvs.hlsl", kShaderHelperVertexHlsl);
        m_kFolder.Write("programs/tintps.hlsl", kShaderHelperPixelHlsl);
        m_kFolder.Write("fx/passes.fx", ReadShaderHelperFixture("effects/passes.fx"));
        m_kFolder.Write("fx/timed.fx", ReadShaderHelperFixture("effects/timed.fx"));
        m_kShaderFolder = ProgramPathOf(m_kFolder, "nsf");
        m_kEffectFolder = ProgramPathOf(m_kFolder, "fx");
        // The same folder in forward slashes.
        m_kProgramFolder = ProgramPathOf(m_kFolder, "programs");
        for (char& c : m_kProgramFolder)
        {
            c = c == '\\' ? '/' : c;
        }
    }

    void TearDown() override
    {
        NiShowMessage = m_pfnShowMessage;
        // Some tests leave their recording creator installed, so the D3D factory is made the
        // instance again before the library modules shut down.
        NiShaderCreator::SetInstance(NiD3DShaderFactory::GetD3DShaderFactory());
        NiD3DXEffectShaderLibModule::Shutdown();
        NSBShaderLibModule::Shutdown();
        // Drops the fixture's reference while the registry and the window still exist, since the
        // renderer was created on that window.
        m_spRenderer = nullptr;
        NiStaticDataRegistry::Shutdown();
        NiStaticDataRegistry::Clear();
        // TearDown also runs when SetUp stopped at a failed assertion, so there may be no window
        // to destroy.
        if (m_hWindow)
        {
            DestroyWindow(m_hWindow);
        }
    }

    std::vector<std::string> Folders() const
    {
        // All folder kinds go in one list with nothing to mark which is which. The empty entry is
        // deliberate: the set-up has to succeed with it present.
        return {m_kShaderFolder, "", m_kEffectFolder, m_kProgramFolder};
    }

    static const std::vector<std::string>& ProgramFolders()
    {
        return NiD3DShaderProgramFactory::GetInstance()->GetDirectories();
    }

    // A square from (-0.5, -0.5) to (0.5, 0.5) in clip space.
    static NiRefPtr<NiTriShape> MakeShaderHelperSquare()
    {
        auto positions = std::make_unique<NiPoint3[]>(4);
        // Order is top left, top right, bottom left, bottom right. On the 64-pixel target, -0.5
        // maps to pixel 16 and 0.5 to pixel 48, so the sampled centre at 32 lies well inside.
        const float corners[4][2] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
        for (int v = 0; v < 4; ++v)
        {
            positions[v] = NiPoint3(corners[v][0], corners[v][1], 0.0f);
        }
        auto triangles = std::make_unique<uint16_t[]>(6);
        // Both triangles wind counter-clockwise, 0-2-1 and 2-3-1, so culling treats the two halves
        // alike.
        const uint16_t list[6] = {0, 2, 1, 2, 3, 1};
        std::copy(list, list + 6, triangles.get());
        // The shape data takes over both arrays. It gets 4 vertices and 2 triangles, with null for
        // the optional per-vertex arrays.
        auto* data = new NiTriShapeData(4, std::move(positions), nullptr, nullptr, nullptr, 0, 0, 2,
                                        std::move(triangles));
        NiRefPtr<NiTriShape> shape = new NiTriShape(data);
        // The shape belongs to no scene, so its states are attached by hand; DrawCentre passes
        // them to SetCurrentStates.
        shape->SetPropertyState(new NiPropertySet);
        shape->SetEffectState(new NiEffectStateSet);
        shape->Update(0.0f);
        return shape;
    }

    // Draws the square with the shader in one frame on black; the colour at
    // the centre, with no GL error raised by the frame.
    uint32_t DrawCentre(NiD3DShaderInterface* shader)
    {
        NiRefPtr<NiTriShape> square = MakeShaderHelperSquare();
        EXPECT_TRUE(NiShaderCreator::SetShader(square, shader));
        // GL can hold several error flags and returns one per call. Draining them first means the
        // check after EndFrame sees only errors raised by this frame.
        while (glGetError() != GL_NO_ERROR)
        {
        }
        // Set before the clear that uses it. Black differs from both colours the tests expect, so
        // a square that was not drawn cannot pass.
        m_spRenderer->SetBackgroundColor(NiColor(0.0f, 0.0f, 0.0f));
        EXPECT_TRUE(m_spRenderer->ClearBuffer(nullptr, NiRenderer::CLEAR_ALL));
        EXPECT_TRUE(m_spRenderer->BeginFrame());
        // The camera sits 5 units in front of the square, between the near plane 1 and the far
        // plane 10. Its orthographic box runs from -1 to 1, so the square covers the same pixels
        // whether a shader applies the camera or writes positions straight to clip space.
        EXPECT_TRUE(m_spRenderer->SetCameraData(
            NiPoint3(0.0f, 0.0f, -5.0f), NiPoint3(0.0f, 0.0f, 1.0f), NiPoint3(0.0f, 1.0f, 0.0f),
            NiPoint3(1.0f, 0.0f, 0.0f), NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 10.0f, true),
            NiFloatRect(0.0f, 1.0f, 1.0f, 0.0f)));
        m_spRenderer->SetCurrentStates(square->GetPropertyState(), square->GetEffectState());
        m_spRenderer->RenderShape(square);
        EXPECT_TRUE(m_spRenderer->EndFrame());
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        NiPixelDataPtr pixels = m_spRenderer->TakeScreenshot(nullptr);
        if (!pixels)
        {
            ADD_FAILURE() << "no screenshot";
            return 0;
        }
        uint32_t value = 0;
        // Row 32, then 32 pixels of 4 bytes each along it. Copying the bytes avoids reading a
        // uint32_t through a byte pointer.
        std::memcpy(&value,
                    pixels->GetPixelAddress(0, kShaderHelperSize / 2) + kShaderHelperSize / 2 * 4,
                    sizeof(value));
        // Drops the top byte and leaves red, green and blue as 0xRRGGBB.
        return value & 0xFFFFFF;
    }

    HWND m_hWindow = nullptr;
    NiDX9RendererPtr m_spRenderer;
    NiShowMessageFunction m_pfnShowMessage = nullptr;
    TempFolder m_kFolder;
    std::string m_kShaderFolder;
    std::string m_kEffectFolder;
    std::string m_kProgramFolder;
};

bool ShaderHelperColoursNear(uint32_t actual, uint32_t expected)
{
    // Compares the three low bytes one by one and ignores the top one. A channel may be off by up
    // to 6, so 0xFF7F3F passes for 0xFF8040, while 0xFF8840 fails because green differs by 8. The
    // casts to int keep a negative difference from wrapping around.
    for (int shift = 0; shift < 24; shift += 8)
    {
        if (std::abs(int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 6)
        {
            return false;
        }
    }
    return true;
}

} // namespace

TEST_F(ShaderHelperTest, AnEmptyFolderListRunsNoParserAndAddsNoFolder)
{
    NiRefPtr<LibraryRecordingCreator> creator = new LibraryRecordingCreator;
    NiShaderCreator::SetInstance(creator);
    // Taken as a number, because ProgramFolders returns a reference to the live list and would
    // show any folder added later.
    const size_t programFolders = ProgramFolders().size();

    EXPECT_TRUE(ShaderHelper::SetupShaderSystem({}));
    // Neither library finds a shader in no folder, so neither is registered.
    EXPECT_TRUE(creator->m_kNames.empty());
    EXPECT_EQ(ProgramFolders().size(), programFolders);
    // Tinted.NSB is what the parser writes for tinted.nsf, so its absence shows that no parser
    // ran.
    EXPECT_FALSE(std::filesystem::exists(m_kFolder.Host("nsf/Tinted.NSB")));
    EXPECT_TRUE(g_shaderHelperMessages.empty());
}

TEST_F(ShaderHelperTest, LibrariesAreRegisteredBinaryFirstAndOnlyForTheirModuleNames)
{
    NiRefPtr<LibraryRecordingCreator> creator = new LibraryRecordingCreator;
    NiShaderCreator::SetInstance(creator);

    ASSERT_TRUE(ShaderHelper::SetupShaderSystem(Folders()));
    EXPECT_TRUE(std::filesystem::exists(m_kFolder.Host("nsf/Tinted.NSB")));
    // The vectors are compared in order, so this fails if the effect library comes first or either
    // one is registered twice.
    EXPECT_EQ(creator->m_kNames,
              (std::vector<std::string>{"NSBShaderLib", "NiD3DXEffectShaderLib"}));

    // The callbacks match a base name anywhere in the module name.
    const char* directories[] = {m_kEffectFolder.c_str()};
    // A leading path and a .dll ending do not stop the match.
    EXPECT_TRUE(NiShaderCreator::LoadAndRegisterShaderLibrary("shaders\\NiD3DXEffectShaderLib.dll",
                                                              1, directories, false));
    EXPECT_FALSE(
        NiShaderCreator::LoadAndRegisterShaderLibrary("OtherShaderLib.nl9", 1, directories, false));
    // Two libraries from the set-up plus the one just loaded by its .dll name; the refused
    // OtherShaderLib added nothing.
    EXPECT_EQ(creator->m_kNames.size(), 3u);
    EXPECT_EQ(NiShaderCreator::RunShaderParser("OtherParserLib.np9", m_kShaderFolder.c_str(), true),
              0u);
    // Gives 1 for the folder's single .nsf file, even though the set-up has already parsed it.
    EXPECT_EQ(NiShaderCreator::RunShaderParser("NSFParserLib.np9", m_kShaderFolder.c_str(), true),
              1u);
}

TEST_F(ShaderHelperTest, TheFactorysMessagesGoToTheDebugLog)
{
    NiRefPtr<LibraryRecordingCreator> creator = new LibraryRecordingCreator;
    NiShaderCreator::SetInstance(creator);
    // Even an empty folder list must connect the error reporting, which is what the rest of the
    // test relies on.
    ASSERT_TRUE(ShaderHelper::SetupShaderSystem({}));
    CapturedLog log;
    NiShaderCreator::ReportError(3, 7, "Shader %s not found\n", "Glow#");
    // The two numbers become a prefix, the %s is filled in and the trailing newline is dropped.
    EXPECT_EQ(log.debugs, std::vector<std::string>{"code 3, 7: Shader Glow# not found"});
}

TEST_F(ShaderHelperTest, SetupTwiceRegistersAForwardSlashFolderOnceWithBackslashes)
{
    ASSERT_TRUE(ShaderHelper::SetupShaderSystem(Folders()));
    ASSERT_TRUE(ShaderHelper::SetupShaderSystem(Folders()));
    const std::string expected = ProgramPathOf(m_kFolder, "programs");
    int listed = 0;
    for (const std::string& folder : ProgramFolders())
    {
        EXPECT_EQ(folder.find('/'), std::string::npos) << folder;
        // Counts only this test's own folder, ignoring case, so other folders in the list do not
        // disturb the result.
        listed += strcasecmp(folder.c_str(), expected.c_str()) == 0 ? 1 : 0;
    }
    EXPECT_EQ(listed, 1);
    EXPECT_TRUE(g_shaderHelperMessages.empty());
}

TEST_F(ShaderHelperTest, ABinaryShaderAndAnEffectShaderFromTheFoldersEachDrawAFrame)
{
    NiD3DShaderFactory* factory = NiD3DShaderFactory::GetD3DShaderFactory();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(ShaderHelper::SetupShaderSystem(Folders()));
    EXPECT_NE(factory->FindLibrary("NSBShaderLib"), nullptr);
    EXPECT_NE(factory->FindLibrary("NiD3DXEffectShaderLib"), nullptr);

    NiD3DShaderInterface* binary = factory->RetrieveShader("Tinted", 0, true);
    // dynamic_cast gives null both for a shader that was not found and for one of another class,
    // so this single check covers both.
    ASSERT_NE(dynamic_cast<NiBinaryShader*>(binary), nullptr);
    const uint32_t tinted = DrawCentre(binary);
    // The pixel program's 1.0, 0.5 and 0.25 become 0xFF, 0x80 and 0x40.
    EXPECT_TRUE(ShaderHelperColoursNear(tinted, 0xFF8040)) << std::hex << tinted;

    NiD3DShaderInterface* effect = factory->RetrieveShader("Passes", 1, true);
    ASSERT_NE(dynamic_cast<NiD3DXEffectShader*>(effect), nullptr);
    const uint32_t white = DrawCentre(effect);
    EXPECT_TRUE(ShaderHelperColoursNear(white, 0xFFFFFF)) << std::hex << white;
    EXPECT_TRUE(g_shaderHelperMessages.empty());
}

TEST_F(ShaderHelperTest, ShippedEffectsProvideTheShadersTheGameDrawsWith)
{
    NiD3DShaderFactory* factory = NiD3DShaderFactory::GetD3DShaderFactory();
    ASSERT_NE(factory, nullptr);
    const std::string shipped =
        (std::filesystem::path(TOLVENAR_SOURCE_DIR) / "data/shader").string();
    // The shipped folder is the only entry, so each shader retrieved below has to come from its
    // effects.
    ASSERT_TRUE(ShaderHelper::SetupShaderSystem({shipped}));
    // The objects, picking, sky, ground, water and post-processing of a park.
    for (const EShader shader : {SHADER_STANDARD,
                                 SHADER_STANDARD_NOTEX,
                                 SHADER_STANDARDSHADOW,
                                 SHADER_STANDARDSHADOW_NOTEX,
                                 SHADER_UNSKINNEDPICKING,
                                 SHADER_UNSKINNEDPICKING_NOTEX,
                                 SHADER_UNSKINNEDPICKING_SPECIAL,
                                 SHADER_HIGHLIGHT,
                                 SHADER_SHADOWMAPGENERATION,
                                 SHADER_SHADOWMAPGENERATION_NOTEX,
                                 SHADER_SKYDOME,
                                 SHADER_SKYDOME2,
                                 SHADER_CLOUDS,
                                 SHADER_PANORAMA,
                                 SHADER_EXTAREA,
                                 SHADER_GROUNDTILESINGLESET,
                                 SHADER_GROUNDTILEDOUBLESET,
                                 SHADER_GROUNDTILETRIPPLESET,
                                 SHADER_GROUNDTILEQUADSET,
                                 SHADER_PICKGROUNDTILE,
                                 SHADER_EW_SHADER_PRIMARY,
                                 SHADER_EW_SHADER_FALL_BACK,
                                 SHADER_SIMPLE,
                                 SHADER_GRASS,
                                 SHADER_ANIMATEDGRASS,
                                 SHADER_SHADOWMAPGENERATION_ANIMATEDGRASS})
    {
        const char* name = CShaderSystem::GetShaderName(shader);
        // Retrieving by the name CShaderSystem gives ties the enum to the names inside the effect
        // files; a mismatch yields null and the failure prints the name.
        EXPECT_NE(dynamic_cast<NiD3DXEffectShader*>(factory->RetrieveShader(name, 0, true)),
                  nullptr)
            << name;
    }
    EXPECT_TRUE(g_shaderHelperMessages.empty())
        << (g_shaderHelperMessages.empty() ? "" : g_shaderHelperMessages.front());
    // Every shipped effect compiles, also those no shader above comes from.
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
    {
        if (entry.path().extension() != ".fx")
        {
            continue;
        }
        ID3DXEffectCompiler* compiler = nullptr;
        ID3DXBuffer* errors = nullptr;
        // Compiles the file directly, without the shader library, so the compiler's own text can
        // be shown. The error buffer may be null, hence the fallback to an empty string.
        EXPECT_EQ(D3DXCreateEffectCompilerFromFileA(entry.path().string().c_str(), nullptr, nullptr,
                                                    0, &compiler, &errors),
                  D3D_OK)
            << entry.path() << ": "
            << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : "");
        // Both objects are COM references owned by this loop, and either can be null depending on
        // how the compilation went.
        if (compiler)
        {
            compiler->Release();
        }
        if (errors)
        {
            errors->Release();
        }
    }
}
