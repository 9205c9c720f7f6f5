/*
 * Tests how an NSBShader description becomes a NiBinaryShader for one renderer. The tests up to
 * the last fill m_spShader with implementations, passes and stages, and Build then asks it for the
 * renderer's shader, which is null when the description cannot be met. Building and loading are
 * separate steps: programs are fetched in Initialize, and SetupGeometry later attaches what the
 * shader needs to a shape. The last test skips Build and turns a packing definition straight into
 * a vertex declaration.
 */
#include "engine/shaders/NiBinaryShader.h"
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/scene/NiNode.h"
#include "engine/renderer/D3DShaderTestRenderer.h"
#include "engine/renderer/NiD3DShaderDeclaration.h"
#include "engine/renderer/NiD3DTimeSyncController.h"
#include "engine/renderer/ShaderFactoryMessages.h"
#include "engine/renderer/programs/NiD3DProgramLoader.h"
#include "engine/shaders/nsb/NSBShader.h"
#include "engine/shaders/nsf/NSFStateNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Makes named programs without code and keeps the file and program names it
// was asked for.
class BinaryShaderProgramLoader : public NiD3DProgramLoader
{
public:
    // The factory refers to this object from here until the destructor unregisters it, so a test
    // has to create the loader before Initialize and keep it alive meanwhile.
    BinaryShaderProgramLoader()
    {
        for (const char* extension : {"vsh", "vso", "psh"})
            NiD3DShaderProgramFactory::RegisterLoader(extension, this);
    }
    ~BinaryShaderProgramLoader() override { NiD3DShaderProgramFactory::UnregisterLoader(this); }

    NiD3DAsmVertexShaderPtr CreateVertexShaderFromFile(const char* file, const char* name,
                                                       const char*, const char*,
                                                       const VertexSettings&) override
    {
        // The log joins the file searched for and the program's name, since the two differ once a
        // directory, an added extension or an entry point is involved.
        m_kAsked.push_back(std::string(file) + " as " + name);
        NiD3DAsmVertexShaderPtr program = new NiD3DAsmVertexShader(nullptr);
        program->SetName(name);
        return program;
    }
    NiD3DAsmVertexShaderPtr CreateVertexShaderFromBuffer(const void*, uint32_t, const char*,
                                                         const char*, const char*,
                                                         const VertexSettings&) override
    {
        // The tests load by file name, so code from memory yields no program.
        return nullptr;
    }
    NiD3DAsmPixelShaderPtr CreatePixelShaderFromFile(const char* file, const char* name,
                                                     const char*, const char*) override
    {
        m_kAsked.push_back(std::string(file) + " as " + name);
        NiD3DAsmPixelShaderPtr program = new NiD3DAsmPixelShader(nullptr);
        program->SetName(name);
        return program;
    }
    NiD3DAsmPixelShaderPtr CreatePixelShaderFromBuffer(const void*, uint32_t, const char*,
                                                       const char*, const char*) override
    {
        return nullptr;
    }

    std::vector<std::string> m_kAsked;
};

class NiBinaryShaderTest : public ::testing::Test
{
protected:
    // The renderer shader of the implementation, held.
    NiRefPtr<NiBinaryShader> Build(uint32_t implementation)
    {
        // The result may be null, which the cast passes on unchanged, so callers check it before
        // use.
        NiShader* shader = m_spShader->GetD3DShader(m_kRenderer.Get(), implementation);
        return static_cast<NiBinaryShader*>(shader);
    }

    ShaderFactoryMessages m_kMessages;
    // Shader model 2.0 and four texture stages.
    D3DShaderTestRenderer m_kRenderer{[](D3DCAPS9& caps) {
        // These limits decide outcomes below: a pixel shader 3.0 requirement and a fifth texture
        // stage both exceed them.
        caps.VertexShaderVersion = D3DVS_VERSION(2, 0);
        caps.PixelShaderVersion = D3DPS_VERSION(2, 0);
        caps.MaxTextureBlendStages = 4;
        caps.MaxStreams = 4;
    }};
    // Declared after the renderer and so destroyed before it.
    NSBShaderPtr m_spShader = new NSBShader("skinned");
};

} // namespace

TEST_F(NiBinaryShaderTest, AnImplementationOutsideOrInvalidGivesTheBestRecordedAsAsked)
{
    m_spShader->GetImplementation("first", true, 0)->GetPass(0, true);
    NSBImplementation* second = m_spShader->GetImplementation("second", true, 1);
    second->GetPass(0, true);
    second->GetPass(1, true);

    // There is no implementation 7, so the best valid one is used, while the shader still records
    // the 7 it was asked for.
    NiRefPtr<NiBinaryShader> shader = Build(7);
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->GetImplementation(), 7u);
    EXPECT_EQ(shader->GetPassCount(), 1u); // the first, valid implementation
    EXPECT_STREQ(shader->GetName(), "skinned");
    EXPECT_STREQ(shader->GetClassRecord()->GetName(), "NiBinaryShader");

    EXPECT_EQ(Build(1)->GetPassCount(), 2u);
    // Version 3.0 exceeds the renderer's 2.0, so the same call now falls back to the first
    // implementation with its one pass. Validity is judged again here, not remembered from the
    // call above.
    second->GetRequirements()->m_uiPSVersion = D3DPS_VERSION(3, 0);
    shader = Build(1);
    EXPECT_EQ(shader->GetPassCount(), 1u);
    EXPECT_EQ(shader->GetImplementation(), 1u);

    // With both implementations out of reach there is nothing left to fall back to, and the result
    // is null.
    m_spShader->GetImplementation("first", false, 0)->GetRequirements()->m_uiPSVersion =
        D3DPS_VERSION(3, 0);
    EXPECT_EQ(Build(NiD3DShader::ANY_IMPLEMENTATION), nullptr);
}

TEST_F(NiBinaryShaderTest, PassesLoadTheirProgramsByFileNameOnInitialisation)
{
    BinaryShaderProgramLoader loader;
    NSBImplementation* implementation = m_spShader->GetImplementation("only", true, 0);
    NSBPass* first = implementation->GetPass(0, true);
    first->GetVertexProgram().m_akFile[NSBPass::PROGRAM_DX9] = "dir\\skin.vso";
    first->GetPixelProgram().m_akFile[NSBPass::PROGRAM_DX9] = "tint";
    NSBPass* second = implementation->GetPass(1, true);
    second->GetVertexProgram().m_akFile[NSBPass::PROGRAM_DX9] = "skin";
    second->GetVertexProgram().m_kEntryPoint = "main";
    // The DX8 name is not this renderer's.
    second->GetPixelProgram().m_akFile[NSBPass::PROGRAM_DX8] = "old";

    NiRefPtr<NiBinaryShader> shader = Build(0);
    ASSERT_NE(shader, nullptr);
    // Building asks for no programs; that waits for Initialize.
    EXPECT_TRUE(loader.m_kAsked.empty());
    ASSERT_TRUE(shader->Initialize(m_kRenderer.Get()));
    // The directory is cut from the file asked for but stays in the program name. A name without
    // an extension gets .vsh or .psh by the kind of program, and an entry point is appended to the
    // name after ##. The order is pass by pass, vertex before pixel.
    EXPECT_EQ(loader.m_kAsked,
              (std::vector<std::string>{"skin.vso as dir\\skin.vso", "tint.psh as tint",
                                        "skin.vsh as skin##main"}));
    EXPECT_NE(shader->GetPass(0)->GetVertexShader(), nullptr);
    EXPECT_EQ(shader->GetPass(1)->GetPixelShader(), nullptr);
    EXPECT_TRUE(shader->Initialize(m_kRenderer.Get()));
    // A repeated Initialize succeeds without loading anything again.
    EXPECT_EQ(loader.m_kAsked.size(), 3u);
}

TEST_F(NiBinaryShaderTest, MoreTextureStagesThanTheRendererHasGiveNoShader)
{
    NSBPass* pass = m_spShader->GetImplementation("only", true, 0)->GetPass(0, true);
    // Asking for index 3 creates the stages below it too, so the pass has four, exactly the
    // renderer's limit. Index 4 further down makes five, and the build fails.
    pass->GetStage(3, true);
    NiRefPtr<NiBinaryShader> shader = Build(0);
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->GetPass(0)->GetStageCount(), 4u);

    pass->GetStage(4, true);
    EXPECT_EQ(Build(0), nullptr);
}

TEST_F(NiBinaryShaderTest, AMissingPackingDefinitionGivesNoShaderAndAFoundOneADeclaration)
{
    NSBImplementation* implementation = m_spShader->GetImplementation("only", true, 0);
    implementation->SetPackingDef("layout");
    // The definition is looked up by name when building, so an implementation may name it before
    // it exists, but a build at that point gives null.
    EXPECT_EQ(Build(0), nullptr);

    NSBPackingDef* layout = m_spShader->GetPackingDef("layout", true);
    layout->AddPackingEntry(0, 0, 0, 2, 0, NSBPackingDef::NoUsage, 0);
    NiRefPtr<NiBinaryShader> shader = Build(0);
    ASSERT_NE(shader, nullptr);
    ASSERT_NE(shader->GetShaderDecl(), nullptr);
}

TEST_F(NiBinaryShaderTest, GeometryGetsTheTimeControllerAndAlphaItsShaderAsksFor)
{
    NSBImplementation* implementation = m_spShader->GetImplementation("only", true, 0);
    // This time constant is what makes SetupGeometry attach the controller and the update time;
    // the render state set next is what brings in the alpha property.
    implementation->GetPass(0, true)->GetVertexConstantMap()->AddEntry("time", 0x20000000, 0, 0, 1,
                                                                       nullptr, 0, 0, nullptr);
    implementation->GetRenderStateGroup()->SetState(
        NSFStateNames::LookupRenderState("ALPHATESTENABLE"), 1, false);
    NiRefPtr<NiBinaryShader> shader = Build(0);
    ASSERT_NE(shader, nullptr);

    NiRefPtr<NiNode> root = new NiNode;
    NiRefPtr<NiTriShape> shape = new NiTriShape(D3DShaderTestRenderer::MakeShapeData());
    // The shape needs its parent before the setup, because the selective update flag has to reach
    // the root as well.
    root->AttachChild(shape);
    ASSERT_TRUE(shader->SetupGeometry(shape));
    ASSERT_TRUE(shader->SetupGeometry(shape));

    auto* controller = static_cast<NiD3DTimeSyncController*>(
        shape->GetController(NiD3DTimeSyncController::ms_kClassRecord));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetNext(), nullptr); // one, however often set up
    EXPECT_NE(NiDynamicCast<NiFloatExtraData>(shape->GetExtraData("NDL_UpdateTime")), nullptr);
    EXPECT_TRUE(shape->GetSelectiveUpdate());
    EXPECT_TRUE(root->GetSelectiveUpdate());

    auto* alpha = static_cast<NiAlphaProperty*>(shape->GetProperty(NiProperty::ALPHA));
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(alpha->GetAlphaTesting());
    // Only alpha testing was switched on in the render states, so blending has to stay off.
    EXPECT_FALSE(alpha->GetAlphaBlending());
}

TEST_F(NiBinaryShaderTest, DeclarationEntriesAreCountedPerStream)
{
    // Streams 0, 0, 1, 0: the third stream-0 entry is that stream's entry 2
    // and keeps the first two.
    NSBPackingDef layout;
    layout.AddPackingEntry(0, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION, 2, 0,
                           NSBPackingDef::NoUsage, 0);
    layout.AddPackingEntry(0, 1, NiD3DShaderDeclaration::SHADERPARAM_NI_NORMAL, 2, 0,
                           NSBPackingDef::NoUsage, 0);
    layout.AddPackingEntry(1, 2, NiD3DShaderDeclaration::SHADERPARAM_NI_COLOR, 4, 0,
                           NSBPackingDef::NoUsage, 0);
    layout.AddPackingEntry(0, 3, NiD3DShaderDeclaration::SHADERPARAM_NI_TEXCOORD0, 1, 0, 5, 0);
    NiD3DShaderDeclarationPtr declaration = layout.GetD3DShaderDeclaration(m_kRenderer.Get());
    ASSERT_NE(declaration, nullptr);
    EXPECT_EQ(declaration->GetStreamCount(), 2u);
    // Type 2 takes 12 bytes, type 1 takes 8 and type 4 takes 4, so stream 0 is 32 bytes wide. An
    // earlier entry overwritten by a later one would make the sum smaller.
    EXPECT_EQ(declaration->GetVertexStride(0), 12u + 12u + 8u);
    EXPECT_EQ(declaration->GetVertexStride(1), 4u);
}
