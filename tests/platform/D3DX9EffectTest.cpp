/*
 * Runs the effect framework from source text to device calls: compiling, describing parameters,
 * choosing techniques, playing passes and reloading the compiled form. EffectOnDevice loads an
 * effect onto a recording device, RecordingStateManager catches what a pass sends, and PassCode
 * copies a pass's shader tokens for comparison. Passes follow the order Begin, BeginPass, optional
 * CommitChanges, EndPass, End. Tests that need broken or altered effects write them into a
 * temporary folder first.
 */
#include "platform/d3dx9/effects/D3DX9Effect.h"

#include "platform/d3d9/recording/RecordingDevice9.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {
const std::string kBasicEffect = TOLVENAR_TEST_DATA "/effect/basic.fx";

// Takes over the caller's reference: the text is copied out before the release, so the buffer must
// not be used afterwards. A null buffer, as when there was nothing to report, gives an empty
// string. The content has to end in a zero byte, because its size is not consulted.
std::string BufferText(ID3DXBuffer* buffer)
{
    if (!buffer)
    {
        return {};
    }
    std::string text(static_cast<const char*>(buffer->GetBufferPointer()));
    buffer->Release();
    return text;
}

// A state manager that keeps what reaches it: render states, textures and
// sampler states by slot, and the float registers of both stages.
class RecordingStateManager : public ID3DXEffectStateManager
{
public:
    std::map<DWORD, DWORD> renderStates;
    std::map<std::pair<DWORD, DWORD>, DWORD> stageStates;
    std::map<std::pair<DWORD, DWORD>, DWORD> samplerStates;
    // Plain pointers without a reference of their own, kept for comparing identities; the test
    // keeps the textures alive.
    std::map<DWORD, IDirect3DBaseTexture9*> textures;
    // Four floats to a register, so register 5 starts at index 20. The arrays start zeroed, and
    // tests read them by register number times four.
    std::array<float, 256 * 4> vertexFloats{};
    std::array<float, 224 * 4> pixelFloats{};
    // Keeps the extent of each vertex upload in order, which the register values alone can't show:
    // sending an unchanged value again would leave no trace in vertexFloats.
    std::vector<std::pair<UINT, UINT>> vertexUploads; // start, count
    IDirect3DVertexShader9* vertexShader = nullptr;
    IDirect3DPixelShader9* pixelShader = nullptr;

    HRESULT QueryInterface(const GUID&, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Calls that no test looks at still report success, so that a pass is not taken to have failed
    // because of them.
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE, const D3DMATRIX*) override { return D3D_OK; }
    HRESULT SetMaterial(const D3DMATERIAL9*) override { return D3D_OK; }
    HRESULT SetLight(DWORD, const D3DLIGHT9*) override { return D3D_OK; }
    HRESULT LightEnable(DWORD, BOOL) override { return D3D_OK; }
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override
    {
        renderStates[state] = value;
        return D3D_OK;
    }
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override
    {
        textures[stage] = texture;
        return D3D_OK;
    }
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override
    {
        stageStates[{stage, type}] = value;
        return D3D_OK;
    }
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) override
    {
        samplerStates[{sampler, type}] = value;
        return D3D_OK;
    }
    HRESULT SetNPatchMode(float) override { return D3D_OK; }
    HRESULT SetFVF(DWORD) override { return D3D_OK; }
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override
    {
        vertexShader = shader;
        return D3D_OK;
    }
    HRESULT SetVertexShaderConstantF(UINT start, const float* data, UINT count) override
    {
        vertexUploads.emplace_back(start, count);
        // start and count are in registers of 16 bytes. A call with start 5 and count 2 fills
        // floats 20 to 27; the range must end within the array, as nothing here checks it.
        std::memcpy(&vertexFloats[start * 4], data, count * 16);
        return D3D_OK;
    }
    HRESULT SetVertexShaderConstantI(UINT, const int*, UINT) override { return D3D_OK; }
    HRESULT SetVertexShaderConstantB(UINT, const BOOL*, UINT) override { return D3D_OK; }
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override
    {
        pixelShader = shader;
        return D3D_OK;
    }
    HRESULT SetPixelShaderConstantF(UINT start, const float* data, UINT count) override
    {
        std::memcpy(&pixelFloats[start * 4], data, count * 16);
        return D3D_OK;
    }
    HRESULT SetPixelShaderConstantI(UINT, const int*, UINT) override { return D3D_OK; }
    HRESULT SetPixelShaderConstantB(UINT, const BOOL*, UINT) override { return D3D_OK; }
};

// Everything but the two shader versions stays zero. The versions are what technique validation
// compares with, so a lower pixelMajor makes techniques with newer pixel shaders invalid.
D3DCAPS9 ShaderCaps(DWORD vertexMajor, DWORD pixelMajor)
{
    D3DCAPS9 caps{};
    caps.VertexShaderVersion = D3DVS_VERSION(vertexMajor, 0);
    caps.PixelShaderVersion = D3DPS_VERSION(pixelMajor, 0);
    return caps;
}

// A recording device and the fixture effect on it.
struct EffectOnDevice
{
    // Creation may fail without stopping the fixture: result, effect and errors keep the outcome,
    // and the test checks result before it uses effect.
    explicit EffectOnDevice(const std::string& file = kBasicEffect, DWORD pixelMajor = 3)
        : device(new RecordingDevice9(std::make_shared<D3D9CallLog>(), ShaderCaps(3, pixelMajor)))
    {
        ID3DXBuffer* errorBuffer = nullptr;
        result = D3DXCreateEffectFromFileA(device, file.c_str(), nullptr, nullptr, 0, nullptr,
                                           &effect, &errorBuffer);
        errors = BufferText(errorBuffer);
    }
    ~EffectOnDevice()
    {
        // A failed creation leaves effect null. Otherwise the effect goes before the device it was
        // created on.
        if (effect)
        {
            effect->Release();
        }
        device->Release();
    }
    RecordingDevice9* device;
    ID3DXEffect* effect = nullptr;
    HRESULT result = E_FAIL;
    std::string errors;
};

// Copies the vertex or pixel shader of one pass, addressed by indices. The description gives a
// pointer but no length, so tokens are copied up to and including the end token 0x0000FFFF. The
// result is empty if the description fails or the pass has no such shader.
std::vector<DWORD> PassCode(ID3DXBaseEffect* effect, UINT technique, UINT pass, bool pixel)
{
    D3DXPASS_DESC desc;
    if (FAILED(effect->GetPassDesc(effect->GetPass(effect->GetTechnique(technique), pass), &desc)))
    {
        return {};
    }
    const DWORD* code = pixel ? desc.pPixelShaderFunction : desc.pVertexShaderFunction;
    std::vector<DWORD> tokens;
    // The test for i == 0 keeps back() from being called on an empty vector.
    for (size_t i = 0; code && (i == 0 || tokens.back() != 0x0000FFFF); ++i)
    {
        tokens.push_back(code[i]);
    }
    return tokens;
}

TEST(D3DX9EffectTest, ParametersAnnotationsAndTechniquesAreDescribed)
{
    ID3DXEffectCompiler* compiler = nullptr;
    ID3DXBuffer* errors = nullptr;
    ASSERT_EQ(D3DXCreateEffectCompilerFromFileA(kBasicEffect.c_str(), nullptr, nullptr, 0,
                                                &compiler, &errors),
              D3D_OK)
        << BufferText(errors);
    D3DXEFFECT_DESC effectDesc;
    ASSERT_EQ(compiler->GetDesc(&effectDesc), D3D_OK);
    EXPECT_EQ(effectDesc.Parameters, 10u);
    EXPECT_EQ(effectDesc.Techniques, 2u);

    struct Case
    {
        const char* name;
        const char* semantic;
        D3DXPARAMETER_CLASS parameterClass;
        D3DXPARAMETER_TYPE type;
        UINT rows;
        UINT columns;
        UINT annotations;
    };
    // Semantics come back as spelled in the effect, so GLOBAL and global stay distinct, and a
    // parameter without one gives null. The two view matrices have the same shape and semantic and
    // differ in class alone.
    const Case cases[] = {
        {"WorldViewProjection", "WorldViewProjection", D3DXPC_MATRIX_COLUMNS, D3DXPT_FLOAT, 4, 4,
         1},
        {"ViewRows", "ViewI", D3DXPC_MATRIX_ROWS, D3DXPT_FLOAT, 4, 3, 0},
        {"ViewColumns", "ViewI", D3DXPC_MATRIX_COLUMNS, D3DXPT_FLOAT, 4, 3, 0},
        {"Tint", "GLOBAL", D3DXPC_VECTOR, D3DXPT_FLOAT, 1, 4, 0},
        {"Scale", "global", D3DXPC_SCALAR, D3DXPT_FLOAT, 1, 1, 2},
        {"Unused", nullptr, D3DXPC_SCALAR, D3DXPT_BOOL, 1, 1, 0},
        {"BaseMap", nullptr, D3DXPC_OBJECT, D3DXPT_TEXTURE, 1, 1, 1},
        {"Note", nullptr, D3DXPC_OBJECT, D3DXPT_STRING, 1, 1, 0},
        {"BaseSampler", nullptr, D3DXPC_OBJECT, D3DXPT_SAMPLER2D, 1, 1, 0},
    };
    for (const Case& c : cases)
    {
        D3DXPARAMETER_DESC desc;
        // A null parent looks the name up among the effect's top-level parameters.
        ASSERT_EQ(compiler->GetParameterDesc(compiler->GetParameterByName(nullptr, c.name), &desc),
                  D3D_OK)
            << c.name;
        EXPECT_STREQ(desc.Name, c.name);
        EXPECT_STREQ(desc.Semantic, c.semantic) << c.name;
        EXPECT_EQ(desc.Class, c.parameterClass) << c.name;
        EXPECT_EQ(desc.Type, c.type) << c.name;
        EXPECT_EQ(desc.Rows, c.rows) << c.name;
        EXPECT_EQ(desc.Columns, c.columns) << c.name;
        EXPECT_EQ(desc.Annotations, c.annotations) << c.name;
    }

    const char* text = nullptr;
    // Annotations are reached by index, counted from 0, or by name. A plain parameter name works
    // wherever a handle is expected, as with GetFloat(\"Scale\") below.
    ASSERT_EQ(compiler->GetString(compiler->GetAnnotation("WorldViewProjection", 0), &text),
              D3D_OK);
    EXPECT_STREQ(text, "wvp");
    float value = 0.0f;
    ASSERT_EQ(compiler->GetFloat(compiler->GetAnnotationByName("Scale", "UIMax"), &value), D3D_OK);
    EXPECT_EQ(value, 2.0f);
    ASSERT_EQ(compiler->GetFloat("Scale", &value), D3D_OK);
    EXPECT_EQ(value, 2.0f);
    D3DXVECTOR4 tint;
    ASSERT_EQ(compiler->GetVector("Tint", &tint), D3D_OK);
    EXPECT_EQ(tint.y, 0.25f);
    ASSERT_EQ(compiler->GetString("Note", &text), D3D_OK);
    EXPECT_STREQ(text, "hello");

    D3DXHANDLE textured = compiler->GetTechnique(0);
    D3DXTECHNIQUE_DESC techniqueDesc;
    ASSERT_EQ(compiler->GetTechniqueDesc(textured, &techniqueDesc), D3D_OK);
    EXPECT_STREQ(techniqueDesc.Name, "Textured");
    EXPECT_EQ(techniqueDesc.Passes, 2u);
    ASSERT_EQ(compiler->GetString(compiler->GetAnnotationByName(textured, "shadername"), &text),
              D3D_OK);
    EXPECT_STREQ(text, "Fancy");
    // Starts at a value other than the expected 0, so the check can't pass on the initial value.
    INT implementation = -1;
    EXPECT_EQ(compiler->GetInt(compiler->GetAnnotation(textured, 1), &implementation), D3D_OK);
    EXPECT_EQ(implementation, 0);
    BOOL flag = FALSE;
    EXPECT_EQ(compiler->GetBool(compiler->GetAnnotation(compiler->GetPass(textured, 0), 0), &flag),
              D3D_OK);
    EXPECT_TRUE(flag);
    // Technique 1 uses a 3.0 pixel shader, which is what makes it invalid on the 2.0 device of the
    // validation test.
    EXPECT_EQ(D3DXGetShaderVersion(PassCode(compiler, 1, 0, true).data()), D3DPS_VERSION(3, 0));

    // An effect compiler is no effect.
    void* asEffect = &asEffect;
    // asEffect begins with its own address, so finding null afterwards proves that the refused
    // query cleared the output.
    EXPECT_EQ(compiler->QueryInterface(IID_ID3DXEffect, &asEffect), E_NOINTERFACE);
    EXPECT_EQ(asEffect, nullptr);
    compiler->Release();
}

TEST(D3DX9EffectTest, MatricesTakeTheRegistersTheirLayoutSays)
{
    EffectOnDevice made;
    ASSERT_EQ(made.result, D3D_OK) << made.errors;
    const std::vector<DWORD> code = PassCode(made.effect, 0, 0, false);
    ID3DXConstantTable* table = nullptr;
    ASSERT_EQ(D3DXGetShaderConstantTable(code.data(), &table), D3D_OK);
    struct Case
    {
        const char* name;
        UINT registers;
        D3DXPARAMETER_CLASS parameterClass;
    };
    // Column-major registers hold columns, row-major ones rows.
    for (const Case& c :
         {Case{"WorldViewProjection", 4, D3DXPC_MATRIX_COLUMNS},
          Case{"ViewRows", 4, D3DXPC_MATRIX_ROWS}, Case{"ViewColumns", 3, D3DXPC_MATRIX_COLUMNS}})
    {
        D3DXCONSTANT_DESC desc;
        // Goes in as the room available, here one description, and comes back as the number found.
        UINT count = 1;
        ASSERT_EQ(table->GetConstantDesc(table->GetConstantByName(nullptr, c.name), &desc, &count),
                  D3D_OK)
            << c.name;
        // Both view matrices have 4 rows and 3 columns: stored by column they fill 3 registers,
        // stored by row 4. The square WorldViewProjection takes 4 either way.
        EXPECT_EQ(desc.RegisterCount, c.registers) << c.name;
        EXPECT_EQ(desc.Class, c.parameterClass) << c.name;
    }
    // A parameter no function of the pass reaches takes no register.
    EXPECT_EQ(table->GetConstantByName(nullptr, "Unused"), nullptr);
    table->Release();
}

TEST(D3DX9EffectTest, ParameterUseFollowsShadersSamplersAndStates)
{
    EffectOnDevice made;
    ASSERT_EQ(made.result, D3D_OK) << made.errors;
    ID3DXEffect* effect = made.effect;
    struct Case
    {
        const char* parameter;
        BOOL textured;
        BOOL plain;
    };
    // The sampler brings its texture with it, so BaseMap and BaseSampler are used by the same
    // technique. Unused and Note are reached by neither.
    const Case cases[] = {{"WorldViewProjection", TRUE, TRUE},
                          {"Tint", TRUE, TRUE},
                          {"Unused", FALSE, FALSE},
                          {"BaseMap", TRUE, FALSE},
                          {"BaseSampler", TRUE, FALSE},
                          {"DetailMap", TRUE, FALSE},
                          {"Note", FALSE, FALSE}};
    for (const Case& c : cases)
    {
        // One lookup passes names and the other handles, so both ways of addressing are covered.
        EXPECT_EQ(effect->IsParameterUsed(c.parameter, "Textured"), c.textured) << c.parameter;
        EXPECT_EQ(effect->IsParameterUsed(effect->GetParameterByName(nullptr, c.parameter),
                                          effect->GetTechnique(1)),
                  c.plain)
            << c.parameter;
    }
    void* asEffect = nullptr;
    ASSERT_EQ(effect->QueryInterface(IID_ID3DXEffect, &asEffect), S_OK);
    EXPECT_EQ(asEffect, effect);
    // Gives back the reference that QueryInterface added; the one from creation is released by
    // EffectOnDevice.
    effect->Release();
}

TEST(D3DX9EffectTest, ValidationComparesShaderVersionsWithTheDevice)
{
    // The device offers vertex shaders 3.0 but pixel shaders 2.0 only, so Textured fits and
    // technique 1 does not.
    EffectOnDevice made(kBasicEffect, 2);
    ASSERT_EQ(made.result, D3D_OK) << made.errors;
    EXPECT_EQ(made.effect->ValidateTechnique("Textured"), D3D_OK);
    EXPECT_TRUE(FAILED(made.effect->ValidateTechnique(made.effect->GetTechnique(1))));
    D3DXHANDLE next = nullptr;
    // A null handle starts the search at the first technique; a handle continues after that
    // technique.
    EXPECT_EQ(made.effect->FindNextValidTechnique(nullptr, &next), D3D_OK);
    EXPECT_EQ(next, made.effect->GetTechnique(0));
    // S_FALSE counts as success, so the end of the search has to be told by the exact code or by
    // the null handle, not by FAILED.
    EXPECT_EQ(made.effect->FindNextValidTechnique(next, &next), S_FALSE);
    EXPECT_EQ(next, nullptr);
}

TEST(D3DX9EffectTest, PassesSendStatesTexturesAndRegistersThroughTheStateManager)
{
    EffectOnDevice made;
    ASSERT_EQ(made.result, D3D_OK) << made.errors;
    ID3DXEffect* effect = made.effect;
    auto* manager = new RecordingStateManager;
    // Set before Begin, so that the states and constants of the passes go to the manager instead
    // of the device.
    ASSERT_EQ(effect->SetStateManager(manager), D3D_OK);
    IDirect3DTexture9* base = nullptr;
    IDirect3DTexture9* detail = nullptr;
    ASSERT_EQ(
        made.device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &base, nullptr),
        D3D_OK);
    ASSERT_EQ(
        made.device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &detail, nullptr),
        D3D_OK);
    ASSERT_EQ(effect->SetTexture("BaseMap", base), D3D_OK);
    ASSERT_EQ(effect->SetTexture("DetailMap", detail), D3D_OK);
    D3DXMATRIX wvp;
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            // Each element spells out its place: row 2, column 3 holds 23. A transposed matrix
            // would therefore show in the registers.
            wvp.m[r][c] = float(10 * r + c);
        }
    }
    ASSERT_EQ(effect->SetMatrix("WorldViewProjection", &wvp), D3D_OK);
    D3DXMATRIX view;
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            // Counts from 100, so values of this matrix can't be mistaken for those of
            // WorldViewProjection.
            view.m[r][c] = float(100 + 10 * r + c);
        }
    }
    ASSERT_EQ(effect->SetMatrix("ViewRows", &view), D3D_OK);

    UINT passes = 0;
    ASSERT_EQ(effect->SetTechnique("Textured"), D3D_OK);
    // The flag keeps the effect from saving device state here and restoring it at End. Begin picks
    // up the current technique and reports its number of passes, so SetTechnique comes first.
    ASSERT_EQ(effect->Begin(&passes, D3DXFX_DONOTSAVESTATE), D3D_OK);
    EXPECT_EQ(passes, 2u);
    // This is where the states, textures, shaders and constants go out; the checks below read what
    // the manager has kept from it.
    ASSERT_EQ(effect->BeginPass(0), D3D_OK);
    EXPECT_EQ(manager->renderStates[D3DRS_ALPHABLENDENABLE], 1u);
    EXPECT_EQ(manager->renderStates[D3DRS_SRCBLEND], DWORD(D3DBLEND_SRCALPHA));
    EXPECT_EQ(manager->renderStates[D3DRS_CULLMODE], DWORD(D3DCULL_NONE));
    EXPECT_EQ((manager->stageStates[{1, D3DTSS_COLOROP}]), DWORD(D3DTOP_MODULATE));
    EXPECT_EQ(manager->textures[2], detail);
    EXPECT_EQ(manager->textures[0], base); // the sampler's texture on its register
    EXPECT_EQ((manager->samplerStates[{0, D3DSAMP_MINFILTER}]), DWORD(D3DTEXF_LINEAR));
    EXPECT_EQ((manager->samplerStates[{0, D3DSAMP_ADDRESSU}]), DWORD(D3DTADDRESS_CLAMP));
    EXPECT_NE(manager->vertexShader, nullptr);
    EXPECT_NE(manager->pixelShader, nullptr);

    // Registers of the compiled constants hold columns or rows of the values.
    ID3DXConstantTable* table = nullptr;
    ASSERT_EQ(D3DXGetShaderConstantTable(PassCode(effect, 0, 0, false).data(), &table), D3D_OK);
    // Asks the shader's constant table where a parameter landed, since the compiler assigns the
    // registers. It needs the table alive, so the table is released after the last lookup, and
    // scaleRegister keeps its number for later.
    auto registerOf = [&](const char* name) {
        D3DXCONSTANT_DESC desc;
        UINT count = 1;
        table->GetConstantDesc(table->GetConstantByName(nullptr, name), &desc, &count);
        return desc.RegisterIndex;
    };
    const float* wvpRegisters = &manager->vertexFloats[registerOf("WorldViewProjection") * 4];
    // Column-major storage puts m[0][0], m[1][0], m[2][0] and m[3][0] into the first register: 0,
    // 10, 20, 30.
    EXPECT_EQ(std::vector<float>(wvpRegisters, wvpRegisters + 4),
              (std::vector<float>{0, 10, 20, 30})); // column 0
    // The extra 4 floats step over the first register to the one holding row 1. The source row is
    // 110, 111, 112, 113, but the parameter has three columns, so the last value is dropped and
    // the register is filled up with 0.
    const float* rowRegisters = &manager->vertexFloats[registerOf("ViewRows") * 4 + 4];
    EXPECT_EQ(std::vector<float>(rowRegisters, rowRegisters + 4),
              (std::vector<float>{110, 111, 112, 0})); // row 1 of a 4x3 matrix
    const UINT scaleRegister = registerOf("Scale");
    // Nothing has set Scale yet, so this is the initial value from the effect.
    EXPECT_EQ(manager->vertexFloats[scaleRegister * 4], 2.0f);
    table->Release();

    // CommitChanges sends only what changed since.
    manager->vertexUploads.clear();
    // A value set inside a running pass waits for CommitChanges, because BeginPass has already
    // sent the constants.
    ASSERT_EQ(effect->SetFloat("Scale", 0.5f), D3D_OK);
    ASSERT_EQ(effect->CommitChanges(), D3D_OK);
    // The whole list is compared: a single upload of a single register. Sending the other
    // constants again would add entries or raise the count.
    EXPECT_EQ(manager->vertexUploads, (std::vector<std::pair<UINT, UINT>>{{scaleRegister, 1}}));
    EXPECT_EQ(manager->vertexFloats[scaleRegister * 4], 0.5f);
    EXPECT_EQ(effect->EndPass(), D3D_OK);
    ASSERT_EQ(effect->BeginPass(1), D3D_OK);
    EXPECT_EQ(manager->renderStates[D3DRS_ZWRITEENABLE], 0u);
    EXPECT_EQ(effect->EndPass(), D3D_OK);
    EXPECT_EQ(effect->End(), D3D_OK);
    // A pass can't begin once End has closed the technique.
    EXPECT_TRUE(FAILED(effect->BeginPass(0)));

    // Detaches the manager first, so that the test's release below gives up the last reference.
    ASSERT_EQ(effect->SetStateManager(nullptr), D3D_OK);
    manager->Release();
    base->Release();
    detail->Release();
}

TEST(D3DX9EffectTest, WithoutAStateManagerPassesReachTheDevice)
{
    EffectOnDevice made;
    ASSERT_EQ(made.result, D3D_OK) << made.errors;
    // Drops what creating the effect has logged, leaving the calls made by Begin and BeginPass.
    made.device->GetLog().ClearCalls();
    UINT passes = 0;
    ASSERT_EQ(made.effect->Begin(&passes, 0), D3D_OK);
    ASSERT_EQ(made.effect->BeginPass(1), D3D_OK);
    const std::vector<std::string>& calls = made.device->GetLog().GetCalls();
    // State 14 is D3DRS_ZWRITEENABLE, the one pass 1 switches off in the state manager test above.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetRenderState(14, 0)"), calls.end());
    EXPECT_EQ(made.effect->EndPass(), D3D_OK);
    EXPECT_EQ(made.effect->End(), D3D_OK);
}

TEST(D3DX9EffectTest, ErrorsNameTheFileAndLine)
{
    TempFolder folder;
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"float4 PS() : COLOR0 { return 1; }\ntechnique T { pass {\n  Bogus = 1;\n} }\n",
         "bad.fx(3): unknown state 'Bogus'"},
        {"float4 PS() : COLOR0 { return 1; }\ntechnique T { pass {\n  CullMode = Sideways;\n} }\n",
         "bad.fx(3): 'Sideways' is no value of state 'CullMode'"},
        {"float4 x = {1, 2};\n", "bad.fx(1): 'x' needs 4 values, not 2"},
        {"float f;\ntechnique T { pass { PixelShader = compile ps_2_0 Missing(); } }\n",
         "bad.fx(2): unknown function 'Missing'"},
        {"float4 PS() : COLOR0\n{\n  return undefinedName;\n}\n"
         "technique T { pass { PixelShader = compile ps_2_0 PS(); } }\n",
         "bad.fx(3): "},
        {"technique T { pass { ZEnable = true; }\n", "bad.fx(2): '}' expected at the end"},
    };
    const std::string path = (folder.Path() / "bad.fx").string();
    for (const Case& c : cases)
    {
        // The temporary stream closes at the end of the statement, so the file is fully written
        // before the compiler opens it. Opening it again for the next case replaces the old text.
        std::ofstream(path) << c.text;
        ID3DXEffectCompiler* compiler = nullptr;
        ID3DXBuffer* errors = nullptr;
        EXPECT_TRUE(FAILED(D3DXCreateEffectCompilerFromFileA(path.c_str(), nullptr, nullptr, 0,
                                                             &compiler, &errors)))
            << c.text;
        EXPECT_EQ(compiler, nullptr);
        const std::string text = BufferText(errors);
        // rfind with position 0 matches at the very start or not at all, so this checks that the
        // message begins with the full path, line and text.
        EXPECT_EQ(text.rfind(folder.Path().string() + "/" + c.expected, 0), 0u)
            << text << " for " << c.text;
    }
}

TEST(D3DX9EffectTest, IncludesAreSplicedFromTheEffectsOwnFolderOnly)
{
    TempFolder folder;
    // An output stream doesn't create folders, so they must exist before write is called.
    std::filesystem::create_directories(folder.Path() / "fx" / "lib");
    const auto write = [&folder](const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / name) << text;
    };
    // Includes nest, and a parameter declared in one belongs to the effect.
    write("fx/Tint.hlsl", "#include \"Scale.hlsl\"\nfloat4 Tint() { return Scale() * Half; }\n");
    write("fx/Scale.hlsl", "float Half : GLOBAL = 0.5;\nfloat4 Scale() { return 2.0; }\n");
    // This file and outside.hlsl exist and define a usable Tint, so their refusal comes from where
    // they lie and not from a missing or broken file.
    write("fx/lib/Tint.hlsl", "float4 Tint() { return 1.0; }\n");
    write("outside.hlsl", "float4 Tint() { return 1.0; }\n");
    // Calls Tint without defining it, so the technique compiles only with the function from the
    // include.
    const std::string technique = "float4 PS() : COLOR0 { return Tint(); }\n"
                                  "technique T { pass { PixelShader = compile ps_2_0 PS(); } }\n";
    struct Case
    {
        const char* include;
        bool compiles;
    };
    const Case cases[] = {
        {"Tint.hlsl", true},        {"lib/Tint.hlsl", false}, {"lib\\Tint.hlsl", false},
        {"../outside.hlsl", false}, {"/etc/hostname", false}, {"missing.hlsl", false},
        {"self.fx", false}, // nests without end
    };
    const std::string path = (folder.Path() / "fx" / "self.fx").string();
    for (const Case& c : cases)
    {
        std::ofstream(path) << "#include \"" << c.include << "\"\n" << technique;
        ID3DXEffectCompiler* compiler = nullptr;
        ID3DXBuffer* errors = nullptr;
        const HRESULT made = D3DXCreateEffectCompilerFromFileA(path.c_str(), nullptr, nullptr, 0,
                                                               &compiler, &errors);
        const std::string text = BufferText(errors);
        EXPECT_EQ(SUCCEEDED(made), c.compiles) << c.include << ": " << text;
        if (compiler)
        {
            // Half is declared in Scale.hlsl, two levels down, and still shows up as a parameter
            // of the effect.
            EXPECT_NE(compiler->GetParameterByName(nullptr, "Half"), nullptr);
            compiler->Release();
        }
        else
        {
            EXPECT_NE(text.find(path + "(1): cannot include \""), std::string::npos) << text;
        }
    }
    // A changed include is compiled again, not taken from an earlier result.
    std::ofstream(path) << "#include \"Tint.hlsl\"\n" << technique;
    // The effect and Tint.hlsl keep the text that compiled in the first case; just the nested file
    // changes. A result remembered by the outer text alone would wrongly succeed here.
    write("fx/Scale.hlsl",
          "float Half : GLOBAL = 0.5;\nfloat4 Scale() { return undefinedName; }\n");
    ID3DXEffectCompiler* compiler = nullptr;
    // The caller may pass null for the error buffer if it doesn't want the messages.
    EXPECT_TRUE(FAILED(
        D3DXCreateEffectCompilerFromFileA(path.c_str(), nullptr, nullptr, 0, &compiler, nullptr)));
    EXPECT_EQ(compiler, nullptr);
}

TEST(D3DX9EffectTest, CompiledEffectLoadsLikeItsText)
{
    TempFolder folder;
    ID3DXEffectCompiler* compiler = nullptr;
    ASSERT_EQ(D3DXCreateEffectCompilerFromFileA(kBasicEffect.c_str(), nullptr, nullptr, 0,
                                                &compiler, nullptr),
              D3D_OK);
    ID3DXBuffer* compiled = nullptr;
    ASSERT_EQ(compiler->CompileEffect(0, &compiled, nullptr), D3D_OK);
    const auto* bytes = static_cast<const char*>(compiled->GetBufferPointer());
    // The compiled form is binary and may contain zero bytes, so the copy goes by size. It has to
    // be made before the buffer is released.
    const std::string fxo(bytes, compiled->GetBufferSize());
    compiled->Release();
    compiler->Release();
    // Told by its content, not its name.
    const std::string path = (folder.Path() / "basic.fx").string();
    // Binary mode keeps line-break translation from altering the bytes.
    std::ofstream(path, std::ios::binary) << fxo;

    EffectOnDevice fromText;
    EffectOnDevice fromCompiled(path);
    ASSERT_EQ(fromCompiled.result, D3D_OK) << fromCompiled.errors;
    for (UINT t = 0; t < 2; ++t)
    {
        for (bool pixel : {false, true})
        {
            // Compares the first pass of both techniques token by token, for the vertex and the
            // pixel shader.
            EXPECT_EQ(PassCode(fromCompiled.effect, t, 0, pixel),
                      PassCode(fromText.effect, t, 0, pixel));
        }
    }
    for (const char* name : {"WorldViewProjection", "Tint", "Scale", "BaseMap", "BaseSampler"})
    {
        D3DXPARAMETER_DESC a;
        D3DXPARAMETER_DESC b;
        ASSERT_EQ(fromText.effect->GetParameterDesc(name, &a), D3D_OK);
        ASSERT_EQ(fromCompiled.effect->GetParameterDesc(name, &b), D3D_OK);
        // Tuples compare the listed fields by value. The name and semantic are pointers into each
        // effect and would differ even for equal text.
        EXPECT_EQ(std::make_tuple(a.Class, a.Type, a.Rows, a.Columns, a.Annotations),
                  std::make_tuple(b.Class, b.Type, b.Rows, b.Columns, b.Annotations))
            << name;
        EXPECT_EQ(fromText.effect->IsParameterUsed(name, "Plain"),
                  fromCompiled.effect->IsParameterUsed(name, "Plain"))
            << name;
    }
    float scale = 0.0f;
    // Initial values have to survive compilation too: 2.0 is what the text form gives.
    EXPECT_EQ(fromCompiled.effect->GetFloat("Scale", &scale), D3D_OK);
    EXPECT_EQ(scale, 2.0f);

    // Every cut of the compiled form is refused with a reason.
    for (size_t size : {size_t(4), size_t(8), fxo.size() / 3, fxo.size() - 1})
    {
        // The cuts run from the first 4 bytes to a file lacking just its last byte, so the loader
        // has to notice an early end at any of these depths. Truncating clears the longer content
        // left by the step before.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << fxo.substr(0, size);
        EffectOnDevice cut(path);
        EXPECT_TRUE(FAILED(cut.result)) << size;
        EXPECT_EQ(cut.effect, nullptr);
        EXPECT_NE(cut.errors.find("basic.fx(1): "), std::string::npos) << cut.errors;
    }
}
} // namespace
