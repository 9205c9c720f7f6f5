/*
 * Checks the shader program classes against a fake renderer, whose recording device and lists of
 * released shaders show who owns what. The helpers at the top make shaders, declarations and
 * reference counts, and a small factory stands in as the creator that programs ask for a new
 * shader. A program gets its renderer at construction, receives device objects through setters,
 * and hands its shader back to the renderer when it is destroyed. Inner scopes therefore matter in
 * several tests: they end the program's life before the final counts are read. Constant tables, in
 * contrast, are reference counted and released by the program itself.
 */
#include "engine/renderer/FakeDX9Renderer.h"
#include "engine/renderer/programs/NiD3DAsmPixelShader.h"
#include "engine/renderer/programs/NiD3DAsmVertexShader.h"
#include "engine/renderer/programs/NiD3DHLSLPixelShader.h"
#include "engine/renderer/programs/NiD3DHLSLVertexShader.h"
#include "engine/renderer/programs/NiProgramFactory.h"
#include "platform/d3d9/recording/RecordingShader9.h"
#include "platform/d3d9/recording/RecordingVertexDeclaration9.h"
#include "platform/d3dx9/shaders/ShaderConstantTable.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Device objects made outside a device, as a shader cache hands them over.
IDirect3DVertexShader9* NewProgramTestVertexShader()
{
    // The new object starts with one reference, which belongs to the caller. The token list holds
    // just a version and an end token.
    return new RecordingVertexShader9(std::make_shared<D3D9CallLog>(), "vertexshader",
                                      {D3DVS_VERSION(1, 1), D3DVS_END()});
}
IDirect3DPixelShader9* NewProgramTestPixelShader()
{
    return new RecordingPixelShader9(std::make_shared<D3D9CallLog>(), "pixelshader",
                                     {D3DPS_VERSION(1, 1), D3DPS_END()});
}
IDirect3DVertexDeclaration9* NewProgramTestDeclaration()
{
    return new RecordingVertexDeclaration9(std::make_shared<D3D9CallLog>(), {D3DDECL_END});
}

// The device's reference count without changing it.
ULONG DeviceRefCount(IDirect3DDevice9* device)
{
    device->AddRef();
    return device->Release();
}

// Release returns the count after its own decrement, so the pair gives the count that stood before
// the call: with one holder it goes 1, 2, 1 and answers 1. The object must still have a reference
// when this is called.
template <class TInterface> ULONG RefCount(TInterface* object)
{
    object->AddRef();
    return object->Release();
}

// Creator whose two answers differ on purpose: the vertex call supplies a shader and succeeds, the
// pixel call supplies nothing and refuses. The counters show whether a program asked at all.
class CountingProgramFactory : public NiProgramFactory
{
public:
    bool RecreateVertexShader(NiD3DAsmVertexShader* program) override
    {
        ++m_iVertexCalls;
        // The shader's first reference passes to the program, so nothing is released here.
        program->SetVertexShader(NewProgramTestVertexShader());
        return true;
    }
    bool RecreatePixelShader(NiD3DAsmPixelShader*) override
    {
        ++m_iPixelCalls;
        return false;
    }

    int m_iVertexCalls = 0;
    int m_iPixelCalls = 0;
};
} // namespace

TEST(NiD3DProgramBase, ConstructionTakesRendererDeviceReferenceAndRenderState)
{
    FakeDX9Renderer renderer;
    IDirect3DDevice9* device = renderer.GetD3DDevice();
    {
        NiD3DAsmVertexShaderPtr program = new NiD3DAsmVertexShader(&renderer);
        EXPECT_EQ(program->GetRenderer(), &renderer);
        EXPECT_EQ(program->GetD3DDevice(), device);
        EXPECT_EQ(program->GetRenderState(), renderer.m_pkRenderState);
        // One reference is the renderer's and one the program's. The count of 1 after the scope
        // shows that the program gave its own back.
        EXPECT_EQ(DeviceRefCount(device), 2u);
        EXPECT_EQ(program->GetName(), nullptr);
        EXPECT_EQ(program->GetFileName(), nullptr);
        EXPECT_EQ(program->GetCodeSize(), 0u);
        EXPECT_EQ(program->GetCode(), nullptr);
        EXPECT_EQ(program->GetCreator(), nullptr);
        EXPECT_EQ(program->GetVertexShader(), nullptr);
        EXPECT_EQ(program->GetVertexDeclaration(), nullptr);
        EXPECT_FALSE(program->GetCreationFlag());
        EXPECT_EQ(program->GetCreationValue(), 0u);
    }
    EXPECT_EQ(DeviceRefCount(device), 1u);
}

TEST(NiD3DProgramBase, WithoutRendererHoldsNoDevice)
{
    NiD3DAsmPixelShaderPtr program = new NiD3DAsmPixelShader(nullptr);
    EXPECT_EQ(program->GetD3DDevice(), nullptr);
    EXPECT_EQ(program->GetRenderState(), nullptr);
    EXPECT_FALSE(program->RecreateRendererData());
}

// Pins when a text is written into the old buffer and when a new one is made. The new length is
// compared with the length of the current text, not with the room the buffer first had.
TEST(NiD3DProgramBase, NameBufferIsReusedOnlyForAShorterText)
{
    NiD3DAsmVertexShaderPtr program = new NiD3DAsmVertexShader(nullptr);
    program->SetName("abcd");
    const char* longer = program->GetName();
    // Three characters replace four, so the text is written in place and the pointer stays.
    program->SetName("abc");
    EXPECT_EQ(program->GetName(), longer);
    EXPECT_STREQ(program->GetName(), "abc");

    // Three is not shorter than three, so a new buffer is made although the old one had room for
    // four. From here the old pointer may be stale, so its address is compared but its text is not
    // read.
    program->SetName("abc");
    EXPECT_NE(program->GetName(), longer);
    EXPECT_STREQ(program->GetName(), "abc");

    // The file name follows the same rule on its own field.
    program->SetFileName("shaders\\skin.vsh");
    const char* fileName = program->GetFileName();
    // Five characters replace sixteen, so the buffer stays. The last check of this test shows that
    // the name was not touched.
    program->SetFileName("a.vsh");
    EXPECT_EQ(program->GetFileName(), fileName);
    EXPECT_STREQ(program->GetFileName(), "a.vsh");
    EXPECT_STREQ(program->GetName(), "abc");
}

TEST(NiD3DProgramBase, EmptyOrNullNameLeavesNoName)
{
    // The cast gives both list elements the type const char*; a bare nullptr would keep the list
    // from having one element type.
    for (const char* cleared : {"", static_cast<const char*>(nullptr)})
    {
        NiD3DAsmPixelShaderPtr program = new NiD3DAsmPixelShader(nullptr);
        // Texts are set first, so a null result below proves that they were removed and not merely
        // never there.
        program->SetName("water");
        program->SetFileName("water.psh");
        program->SetName(cleared);
        program->SetFileName(cleared);
        EXPECT_EQ(program->GetName(), nullptr) << (cleared ? "empty" : "null");
        EXPECT_EQ(program->GetFileName(), nullptr) << (cleared ? "empty" : "null");
    }
}

TEST(NiD3DProgramBase, CodeAndCreatorAreStoredAsGiven)
{
    // The factory is declared before the program and so outlives it, as the program is given just
    // its address.
    CountingProgramFactory factory;
    NiD3DAsmPixelShaderPtr program = new NiD3DAsmPixelShader(nullptr);
    auto code = std::make_unique<uint8_t[]>(3);
    // The address is taken before the move, because the unique_ptr is empty afterwards.
    const uint8_t* bytes = code.get();
    program->SetCode(3, std::move(code));
    program->SetCreator(&factory);
    EXPECT_EQ(program->GetCodeSize(), 3u);
    EXPECT_EQ(program->GetCode(), bytes);
    EXPECT_EQ(program->GetCreator(), &factory);

    // A replaced buffer is freed, not leaked (the leak checker would report it).
    program->SetCode(1, std::make_unique<uint8_t[]>(1));
    EXPECT_EQ(program->GetCodeSize(), 1u);
}

TEST(NiD3DProgramBase, ConstantSettersOfTheBaseAnswerFalse)
{
    const float values[4] = {1, 2, 3, 4};
    NiD3DAsmVertexShaderPtr vertex = new NiD3DAsmVertexShader(nullptr);
    NiD3DAsmPixelShaderPtr pixel = new NiD3DAsmPixelShader(nullptr);
    // The two smart pointers have different types, so both are cast to the common base for one
    // list. Each program is tried with both kinds of setter, and even the matching kind answers
    // false.
    for (NiD3DProgramBase* program :
         {static_cast<NiD3DProgramBase*>(vertex), static_cast<NiD3DProgramBase*>(pixel)})
    {
        EXPECT_FALSE(program->SetVertexShaderConstant(0, values, 1));
        EXPECT_FALSE(program->SetVertexShaderConstantArray(0, values, 1, 1));
        EXPECT_FALSE(program->SetPixelShaderConstant(0, values, 1));
        EXPECT_FALSE(program->SetPixelShaderConstantArray(0, values, 1, 1));
    }
}

// The program takes over the shader's single reference but merely borrows the declaration. That is
// why the test releases the declaration at the end and leaves the shader to the renderer.
TEST(NiD3DAsmVertexShader, DeviceShaderIsStoredWithoutReferenceAndReleasedByTheRenderer)
{
    FakeDX9Renderer renderer;
    auto* shader = NewProgramTestVertexShader();
    auto* declaration = NewProgramTestDeclaration();
    {
        NiD3DAsmVertexShaderPtr program = new NiD3DAsmVertexShader(&renderer);
        program->SetVertexShader(shader);
        program->SetVertexDeclaration(declaration);
        program->SetCreationValue(8);
        program->SetCreationFlag(true);
        // Still 1 after the setter, so storing the shader added no reference.
        EXPECT_EQ(RefCount(shader), 1u);
        EXPECT_EQ(RefCount(declaration), 1u);
        EXPECT_EQ(program->GetVertexShader(), shader);
        EXPECT_EQ(program->GetVertexDeclaration(), declaration);
        EXPECT_EQ(program->GetCreationValue(), 8u);
        EXPECT_TRUE(program->GetCreationFlag());
        EXPECT_TRUE(renderer.m_releasedVertexShaders.empty());
    }
    // Stops the test if the list is empty, since the next line reads element 0.
    ASSERT_EQ(renderer.m_releasedVertexShaders.size(), 1u);
    EXPECT_EQ(renderer.m_releasedVertexShaders[0], shader);
    declaration->Release();
}

TEST(NiD3DAsmVertexShader, RecreateAnswersTrueWhenHeldAndOtherwiseAsksTheCreator)
{
    FakeDX9Renderer renderer;
    CountingProgramFactory factory;
    NiD3DAsmVertexShaderPtr program = new NiD3DAsmVertexShader(&renderer);
    EXPECT_FALSE(program->RecreateRendererData()); // no creator to ask

    program->SetCreator(&factory);
    EXPECT_TRUE(program->RecreateRendererData());
    EXPECT_EQ(factory.m_iVertexCalls, 1);
    // A shader is now held, so the answer is true without a second question and the counter stays
    // at 1.
    EXPECT_TRUE(program->RecreateRendererData());
    EXPECT_EQ(factory.m_iVertexCalls, 1);

    // The shader goes to the renderer at once, while the program lives on without one.
    program->DestroyRendererData();
    EXPECT_EQ(program->GetVertexShader(), nullptr);
    EXPECT_EQ(renderer.m_releasedVertexShaders.size(), 1u);
}

TEST(NiD3DAsmPixelShader, DeviceShaderIsStoredWithoutReferenceAndReleasedByTheRenderer)
{
    FakeDX9Renderer renderer;
    CountingProgramFactory factory;
    auto* shader = NewProgramTestPixelShader();
    {
        NiD3DAsmPixelShaderPtr program = new NiD3DAsmPixelShader(&renderer);
        program->SetCreator(&factory);
        // The factory's refusal is passed on as the program's own answer.
        EXPECT_FALSE(program->RecreateRendererData());
        EXPECT_EQ(factory.m_iPixelCalls, 1);
        program->SetPixelShader(shader);
        EXPECT_EQ(RefCount(shader), 1u);
        // The shader set by hand is enough for a true answer, and the refusing factory is not
        // asked again.
        EXPECT_TRUE(program->RecreateRendererData());
        EXPECT_EQ(factory.m_iPixelCalls, 1);
    }
    ASSERT_EQ(renderer.m_releasedPixelShaders.size(), 1u);
    EXPECT_EQ(renderer.m_releasedPixelShaders[0], shader);
}

// Empty fixture that lets each typed test run once for the vertex class and once for the pixel
// class.
template <class TProgram> class NiD3DHLSLProgram : public testing::Test
{
};
using NiD3DHLSLProgramTypes = testing::Types<NiD3DHLSLVertexShader, NiD3DHLSLPixelShader>;
TYPED_TEST_SUITE(NiD3DHLSLProgram, NiD3DHLSLProgramTypes);

TYPED_TEST(NiD3DHLSLProgram, KeepsEntryPointTargetAndReleasesItsConstantTable)
{
    FakeDX9Renderer renderer;
    auto* table = new ShaderConstantTable(false, 0, {});
    table->AddRef(); // the test's own reference
    {
        NiRefPtr<TypeParam> program = new TypeParam(&renderer);
        program->SetEntryPoint("main");
        // The same target text serves the pixel class too, since the test just reads it back.
        program->SetShaderTarget("vs_2_0");
        // The program takes over the reference from creation. With the test's own that makes 2,
        // and 1 once the program is gone.
        program->SetConstantTable(table);
        EXPECT_STREQ(program->GetEntryPoint(), "main");
        EXPECT_STREQ(program->GetShaderTarget(), "vs_2_0");
        EXPECT_EQ(program->GetConstantTable(), table);
        EXPECT_EQ(RefCount(table), 2u);
    }
    EXPECT_EQ(RefCount(table), 1u);
    EXPECT_EQ(DeviceRefCount(renderer.GetD3DDevice()), 1u);
    table->Release();
}

TYPED_TEST(NiD3DHLSLProgram, ReplacedConstantTableIsReleased)
{
    auto* first = new ShaderConstantTable(false, 0, {});
    first->AddRef(); // the test's own reference
    NiRefPtr<TypeParam> program = new TypeParam(nullptr);
    program->SetConstantTable(first);
    program->SetConstantTable(first); // the same table: still one reference held
    EXPECT_EQ(RefCount(first), 2u);
    // Replacing the table drops the program's reference to the first, from 2 to 1. The new table
    // has no other owner than the program.
    program->SetConstantTable(new ShaderConstantTable(false, 0, {}));
    EXPECT_EQ(RefCount(first), 1u);
    first->Release();
}
