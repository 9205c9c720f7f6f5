/*
 * Loads effect files singly and by folder and follows them from the factory, through their
 * technique sets, to the shaders a library hands out. The factory is a shared instance that
 * returns the same file object for a path it already holds, so libraries share files and device
 * events reach the effects through it. Source and compiled files take the same route, and a file
 * loaded without a device is compiled for one at its first shader request. Techniques are also
 * read straight from a compiler, to check their annotations and the limit on implementation
 * numbers. Failed loads are checked by their messages and reports.
 */
#include "EffectTestBed.h"
#include "engine/main/RecordedReports.h"
#include "engine/shaders/effects/NiD3DXEffectShader.h"
#include "engine/shaders/effects/NiD3DXEffectShaderLibEntry.h"
#include "engine/shaders/effects/NiD3DXEffectTechniqueDesc.h"
#include "platform/d3dx9/effects/D3DXBaseEffectOver.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
// The compiled form of an effect source, written to path.
void WriteCompiledEffect(const std::string& source, const std::filesystem::path& path)
{
    ID3DXEffectCompiler* compiler = nullptr;
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the file it expected.
    ASSERT_EQ(
        D3DXCreateEffectCompilerFromFileA(source.c_str(), nullptr, nullptr, 0, &compiler, nullptr),
        D3D_OK);
    ID3DXBuffer* compiled = nullptr;
    ASSERT_EQ(compiler->CompileEffect(0, &compiled, nullptr), D3D_OK);
    // Binary mode keeps Windows from changing newline bytes in the compiled data. The temporary
    // stream closes at the end of the statement, so the file is complete before anyone loads it.
    std::ofstream(path, std::ios::binary)
        .write(static_cast<const char*>(compiled->GetBufferPointer()), compiled->GetBufferSize());
    compiled->Release();
    compiler->Release();
}

// An effect without parameters or techniques that counts device events.
class DeviceEventEffect : public D3DXBaseEffectOver<ID3DXEffect>
{
public:
    DeviceEventEffect() : D3DXBaseEffectOver<ID3DXEffect>(EffectData{}) {}

    // Answers every interface id with this object, and adds a reference that the caller has to
    // release.
    HRESULT QueryInterface(const GUID&, void** object) override
    {
        AddRef();
        *object = this;
        return D3D_OK;
    }
    // Calls that would need a device or an open pass fail, while setting a technique or state
    // manager succeeds without doing anything.
    HRESULT GetDevice(IDirect3DDevice9**) override { return E_FAIL; }
    HRESULT SetTechnique(D3DXHANDLE) override { return D3D_OK; }
    D3DXHANDLE GetCurrentTechnique() override { return nullptr; }
    HRESULT ValidateTechnique(D3DXHANDLE) override { return D3D_OK; }
    HRESULT FindNextValidTechnique(D3DXHANDLE, D3DXHANDLE*) override { return E_FAIL; }
    BOOL IsParameterUsed(D3DXHANDLE, D3DXHANDLE) override { return FALSE; }
    HRESULT Begin(UINT*, DWORD) override { return E_FAIL; }
    HRESULT BeginPass(UINT) override { return E_FAIL; }
    HRESULT CommitChanges() override { return E_FAIL; }
    HRESULT EndPass() override { return E_FAIL; }
    HRESULT End() override { return E_FAIL; }
    HRESULT OnLostDevice() override
    {
        ++m_iLost;
        return D3D_OK;
    }
    HRESULT OnResetDevice() override
    {
        ++m_iReset;
        return D3D_OK;
    }
    HRESULT SetStateManager(ID3DXEffectStateManager*) override { return D3D_OK; }
    HRESULT GetStateManager(ID3DXEffectStateManager**) override { return E_FAIL; }

    // Public so that a test can read the counts through its own pointer while a file holds the
    // effect.
    int m_iLost = 0;
    int m_iReset = 0;
};
} // namespace

TEST(NiD3DXEffectShaderLibTest, LoadsTheFolderAndHandsOutItsTechniqueSets)
{
    EffectTestBed bed;
    const char* folders[] = {kEffectFolder.c_str()};
    NiD3DXEffectShaderLibPtr library = LoadD3DXEffectFiles(bed.Renderer(), 1, folders, false);
    ASSERT_NE(library, nullptr);
    EXPECT_STREQ(library->GetName(), "NiD3DXEffectShaderLib");
    // Both counts follow the contents of the fixture folder, so adding or removing an effect or
    // technique there changes them.
    EXPECT_EQ(library->GetEffectFileCount(), 3u);
    ASSERT_NE(library->GetShaderLibraryDesc(), nullptr);
    EXPECT_EQ(library->GetShaderLibraryDesc()->GetShaderCount(), 4u);

    NiShader* shader = library->GetShader(bed.Renderer(), "Params", 0);
    // The cast gives null for a null shader as well as for one of another type, so this also
    // guards the GetName call below.
    ASSERT_NE(dynamic_cast<NiD3DXEffectShader*>(shader), nullptr);
    EXPECT_STREQ(shader->GetName(), "Params");
    EXPECT_EQ(library->GetShader(bed.Renderer(), "Missing", 0), nullptr);
    // The subfolder with the broken files is not walked.
    EXPECT_FALSE(ShaderFactoryMessages::Contains("Failed to compile"));

    // A second library of the same folder shares the files.
    NiD3DXEffectShaderLibPtr second = LoadD3DXEffectFiles(bed.Renderer(), 1, folders, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetShader(bed.Renderer(), "Params", 0), shader);

    EXPECT_EQ(LoadD3DXEffectFiles(nullptr, 1, folders, false), nullptr);
    // This folder holds files but none that loads, and the result is a null library, not an empty
    // one.
    const char* empty[] = {TOLVENAR_TEST_DATA "/effects/bad/"};
    EXPECT_EQ(LoadD3DXEffectFiles(bed.Renderer(), 1, empty, false), nullptr);
}

TEST(NiD3DXEffectShaderLibTest, FilesThatCannotLoadAreReported)
{
    EffectTestBed bed;
    const std::string text = kEffectFolder + "bad/x.txt";
    EXPECT_EQ(bed.Load(text), nullptr);
    // The newline at the end of the expected text makes the match cover the whole path, with
    // nothing after it.
    EXPECT_TRUE(ShaderFactoryMessages::Contains("Invalid D3D Effect file " + text + "\n"));

    {
        // One report for the file, with the compiler's first message.
        RecordedReports reports;
        EXPECT_EQ(bed.Load(kEffectFolder + "bad/broken.fx"), nullptr);
        // An assertion and not an expectation, because entries[0] is read next and must exist.
        ASSERT_EQ(reports.entries.size(), 1u);
        const std::string prefix = kEffectFolder + "bad/broken.fx: the effect does not compile: ";
        EXPECT_EQ(reports.entries[0].substr(0, prefix.size()), prefix);
        // The compiler's own message is kept inside the report, with the file and the line it
        // complains about, here 7.
        EXPECT_NE(reports.entries[0].find("broken.fx(7)"), std::string::npos);
    }

    // A file that is not there gets a different message from one of the wrong kind. Only its
    // beginning is matched.
    EXPECT_EQ(bed.Load(kEffectFolder + "missing.fx"), nullptr);
    EXPECT_TRUE(ShaderFactoryMessages::Contains("Failed to find D3D Effect file "));
}

TEST(NiD3DXEffectShaderLibTest, CompiledFormLoadsLikeTheSource)
{
    EffectTestBed bed;
    TempFolder folder;
    const std::filesystem::path compiled = folder.Host("compiled.fxo");
    WriteCompiledEffect(kEffectFolder + "params.fx", compiled);
    // The two files have different paths, so the factory cannot answer the second load with the
    // first object.
    NiD3DXEffectFile* source = bed.Load(kEffectFolder + "params.fx");
    NiD3DXEffectFile* binary = bed.Load(compiled.string());
    ASSERT_TRUE(source && binary);
    // Equal counts are needed first: the loop only looks up the source's parameters in the binary,
    // and would not notice extra ones there.
    ASSERT_EQ(binary->GetParameters().size(), source->GetParameters().size());
    for (const auto& parameter : source->GetParameters())
    {
        const NiD3DXEffectParameter* twin =
            EffectTestBed::FindParameter(*binary, parameter->GetName());
        ASSERT_NE(twin, nullptr) << parameter->GetName();
        EXPECT_EQ(twin->GetMapping(), parameter->GetMapping()) << parameter->GetName();
        EXPECT_EQ(twin->GetMapSelector(), parameter->GetMapSelector()) << parameter->GetName();
        EXPECT_EQ(twin->IsGlobal(), parameter->IsGlobal()) << parameter->GetName();
    }
    EXPECT_NE(binary->GetShader(bed.Renderer(), "Params", 0), nullptr);
}

TEST(NiD3DXEffectShaderLibTest, OfAnEffectAndItsCompiledFormTheFirstFoundWins)
{
    EffectTestBed bed;
    TempFolder folder;
    // The two files share a stem but hold different effects, params as source and passes in
    // compiled form, so the shaders found later tell which one was loaded.
    std::filesystem::copy_file(kEffectFolder + "params.fx", folder.Host("pair.fx"));
    WriteCompiledEffect(kEffectFolder + "passes.fx", folder.Host("pair.fxo"));
    const std::string path = folder.Path().string() + "/";
    // Points into path, which therefore has to live until the library is loaded.
    const char* folders[] = {path.c_str()};
    NiD3DXEffectShaderLibPtr library = LoadD3DXEffectFiles(bed.Renderer(), 1, folders, false);
    ASSERT_NE(library, nullptr);
    // The second file of the pair is not counted at all. Params is found and Passes is not, so
    // here the .fx came first.
    EXPECT_EQ(library->GetEffectFileCount(), 1u);
    EXPECT_NE(library->GetShader(bed.Renderer(), "Params", 0), nullptr);
    EXPECT_EQ(library->GetShader(bed.Renderer(), "Passes", 1), nullptr);
}

TEST(NiD3DXEffectShaderLibTest, DeviceEventsReachEachEffectOncePerResetCount)
{
    EffectTestBed bed;
    // The test keeps a plain pointer for reading the counters and never releases it. The pointer
    // is good only while the factory keeps the file.
    auto* effect = new DeviceEventEffect;
    auto file = std::make_unique<NiD3DXEffectFile>("events.fx");
    ASSERT_TRUE(file->SetEffect(effect, bed.Renderer()->GetD3DDevice()));
    NiD3DXEffectFactory* factory = NiD3DXEffectFactory::GetInstance();
    // The file now belongs to the factory, and the local pointer is null after the move.
    factory->AddEffectFile(std::move(file));

    // An event repeated with the same count is dropped, and lost and reset are tracked apart. Lost
    // 1, 1 and reset 1, 1 give one call each, although both use the number 1. Lost 2 is new and
    // gives the second call.
    factory->HandleLostDevice(1);
    factory->HandleLostDevice(1);
    factory->HandleResetDevice(1);
    factory->HandleResetDevice(1);
    EXPECT_EQ(effect->m_iLost, 1);
    EXPECT_EQ(effect->m_iReset, 1);
    factory->HandleLostDevice(2);
    EXPECT_EQ(effect->m_iLost, 2);
}

TEST(NiD3DXEffectShaderLibTest, WithoutADeviceFilesAreParsedAndCompiledAtTheFirstRequest)
{
    EffectTestBed bed;
    const std::string path = kEffectFolder + "params.fx";
    // No renderer is passed, so the file can only be parsed here.
    NiD3DXEffectFile* file = NiD3DXEffectFactory::LoadEffectFile(path.c_str());
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->HasDeviceEffect());
    EXPECT_EQ(file->GetEffect(), nullptr);
    // A compiler cannot tell what a technique reads: every parameter stays.
    EXPECT_NE(EffectTestBed::FindParameter(*file, "Unread"), nullptr);
    // The path is the key: a second load returns the same object without parsing the file again.
    EXPECT_EQ(NiD3DXEffectFactory::LoadEffectFile(path.c_str()), file);

    // This is the first call that brings a renderer, and it compiles the effect on the device. The
    // checks for a missing device effect therefore have to stand above it.
    EXPECT_NE(file->GetShader(bed.Renderer(), "Params", 0), nullptr);
    EXPECT_TRUE(file->HasDeviceEffect());
    // Handles are bound to the device effect during that compile, so the parameter is looked up
    // again afterwards.
    EXPECT_NE(EffectTestBed::FindParameter(*file, "Tint")->GetHandle(), nullptr);
}

TEST(NiD3DXEffectShaderLibTest, TechniqueAnnotationsFillTheDescriptionByNameInAnyCase)
{
    // The names are spelled in mixed case on purpose. Unknown matches no field and must not make
    // Create fail. UIHelp, desc and description all fill the same description field.
    const std::string text =
        "technique T < string UIHelp = \"help\"; string ShaderName = \"Water\";\n"
        "int Implementation = 4; int userversion = 7; int BonesPerPartition = 20;\n"
        "string NBTMethod = \"max\"; bool UsesNiRenderState = true;\n"
        "bool usesnilightstate = true; bool SoftwareVPRequired = true;\n"
        "bool SoftwareVPFallback = true; int Unknown = 9; > { }\n"
        "technique Plain < string desc = \"first\"; string description = \"second\";\n"
        "string nbtmethod = \"other\"; bool softwarevpfallback = false; > { }\n";
    ID3DXEffectCompiler* compiler = nullptr;
    ASSERT_EQ(D3DXCreateEffectCompiler(text.data(), static_cast<UINT>(text.size()), nullptr,
                                       nullptr, 0, &compiler, nullptr),
              D3D_OK);
    NiD3DXEffectTechniqueDesc full;
    ASSERT_TRUE(full.Create(compiler, compiler->GetTechniqueByName("T")));
    EXPECT_EQ(full.m_kTechniqueName, "T");
    EXPECT_EQ(full.m_kDescription, "help");
    EXPECT_EQ(full.m_kShaderName, "Water");
    EXPECT_EQ(full.m_uiImplementation, 4u);
    EXPECT_EQ(full.m_uiUserVersion, 7u);
    EXPECT_EQ(full.m_uiBonesPerPartition, 20u);
    EXPECT_EQ(full.m_uiNBTMethod, NiD3DXEffectTechniqueDesc::NBT_MAX);
    EXPECT_TRUE(full.m_bUsesNiRenderState);
    EXPECT_TRUE(full.m_bUsesNiLightState);
    EXPECT_TRUE(full.m_bSoftwareVPRequired);
    EXPECT_TRUE(full.m_bSoftwareVPFallback);

    NiD3DXEffectTechniqueDesc plain;
    ASSERT_TRUE(plain.Create(compiler, compiler->GetTechniqueByName("Plain")));
    // Plain gives the description twice and the later annotation wins: "first" is replaced by
    // "second".
    EXPECT_EQ(plain.m_kDescription, "second");
    EXPECT_EQ(plain.m_kShaderName, "");
    EXPECT_EQ(plain.m_uiImplementation, 0u);
    // "other" is not a known method, so the value falls back to NBT_NONE and the technique is
    // still accepted.
    EXPECT_EQ(plain.m_uiNBTMethod, NiD3DXEffectTechniqueDesc::NBT_NONE);
    EXPECT_FALSE(plain.m_bSoftwareVPFallback);
    compiler->Release();
}

TEST(NiD3DXEffectShaderLibTest, ImplementationNumbersBeyondTheLimitAreRefused)
{
    // The implementation number is an index into the technique set's array, so this value would
    // ask for 2,000,000,001 slots.
    const std::string text = "technique Huge < int implementation = 2000000000; > { }\n"
                             "technique Fine < int implementation = 3; > { }\n";
    ID3DXEffectCompiler* compiler = nullptr;
    ASSERT_EQ(D3DXCreateEffectCompiler(text.data(), static_cast<UINT>(text.size()), nullptr,
                                       nullptr, 0, &compiler, nullptr),
              D3D_OK);
    NiD3DXEffectFile file("huge.fx");
    // Succeeds although one technique is refused, so a bad number costs only its own technique.
    // The compiler is handed to the file and, unlike in the test above, not released here.
    ASSERT_TRUE(file.SetEffect(compiler, nullptr));
    EXPECT_EQ(file.GetTechniqueSet("Huge"), nullptr);
    ASSERT_NE(file.GetTechniqueSet("Fine"), nullptr);
    // Implementation 3 needs slots 0 to 3, so the array has four entries though only one technique
    // was given.
    EXPECT_EQ(file.GetTechniqueSet("Fine")->GetTechniqueArraySize(), 4u);
}
