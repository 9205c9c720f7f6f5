/*
 * Runs small effects through the whole life of an effect parameter: D3DX compiles the text, a
 * description is read from the effect or the compiler, a parameter is initialized from that
 * description and bound to its handle, and SetParameter sends the value. Results are read back
 * through D3DX's own getters, so what is checked is what the effect holds. Global constants live
 * in a registry behind static functions that the tests share, so a test that registers one
 * releases it by name. Parameters are destroyed before the effect whose handles they hold.
 */
#include "EffectTestBed.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/scene/NiNode.h"
#include "engine/renderer/D3DShaderTestRenderer.h"
#include "engine/shaders/effects/NiD3DXEffectParameterDesc.h"
#include "engine/shaders/nsb/NSBAttributeTable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {
// An effect of the given text on the device.
ID3DXEffect* EffectFromText(IDirect3DDevice9* device, const std::string& text)
{
    // Stays null when the text does not compile, so a caller must check it. On success the caller
    // owns the reference and has to release it.
    ID3DXEffect* effect = nullptr;
    ID3DXBuffer* errors = nullptr;
    D3DXCreateEffect(device, text.data(), static_cast<UINT>(text.size()), nullptr, nullptr, 0,
                     nullptr, &effect, &errors);
    // D3DX can fill this buffer with warnings as well as errors, so text that only draws a warning
    // also fails the test, even though an effect comes back.
    if (errors)
    {
        ADD_FAILURE() << static_cast<const char*>(errors->GetBufferPointer());
        errors->Release();
    }
    return effect;
}

// The parameter of that name read and bound as the effect file does.
std::unique_ptr<NiD3DXEffectParameter> ParameterOf(ID3DXEffect* effect, const char* name,
                                                   NSBAttributeTable& attributes)
{
    // Starts at zero for each parameter, so a bare texture read through this helper is numbered
    // alone and not after the textures of earlier calls.
    uint32_t shaderMaps = 0;
    NiD3DXEffectParameterDesc desc;
    auto parameter = std::make_unique<NiD3DXEffectParameter>();
    // The order matters: Initialize reads the description that Create has just filled, and the ||
    // skips it when Create fails. Either failure comes back as null.
    if (!desc.Create(effect, effect->GetParameterByName(nullptr, name), shaderMaps) ||
        !parameter->Initialize(desc, attributes))
    {
        return nullptr;
    }
    // The handle belongs to this effect, so the parameter must not be sent to another effect or
    // kept after this one is released.
    parameter->BindHandle(effect);
    return parameter;
}
} // namespace

TEST(NiD3DXEffectParameterTest, SemanticsMapToPredefinedMatricesByStorage)
{
    // The same semantic can map differently by storage: ViewI is 16 in columns and 4 in rows,
    // while WorldIT is 18 in rows and 6 in columns. WorldViewProjection is 11 either way. Case and
    // a trailing "_3" do not change the result, and "global" has no predefined matrix and gives 0.
    const struct
    {
        const char* semantic;
        D3DXPARAMETER_CLASS storage;
        uint32_t mapping;
    } cases[] = {
        {"WorldViewProjection", D3DXPC_MATRIX_ROWS, 11},
        {"WorldViewProjection", D3DXPC_MATRIX_COLUMNS, 11},
        {"ViewI", D3DXPC_MATRIX_COLUMNS, 16},
        {"ViewI", D3DXPC_MATRIX_ROWS, 4},
        {"WorldIT", D3DXPC_MATRIX_ROWS, 18},
        {"WorldIT", D3DXPC_MATRIX_COLUMNS, 6},
        {"InvProjection", D3DXPC_MATRIX_ROWS, 2},
        {"worldviewprojection_3", D3DXPC_MATRIX_ROWS, 11},
        {"global", D3DXPC_VECTOR, 0},
        {"", D3DXPC_VECTOR, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(NiD3DXEffectParameterDesc::LookUpSemantic(c.semantic, c.storage), c.mapping)
            << c.semantic << " storage " << c.storage;
    }
}

TEST(NiD3DXEffectParameterTest, FixtureParametersTakeTheirSources)
{
    EffectTestBed bed;
    NiD3DXEffectFile* file = bed.Load(kEffectFolder + "params.fx");
    ASSERT_NE(file, nullptr) << ShaderFactoryMessages::Texts().size();
    // Mapping 0 means no predefined matrix, which leaves the selector and the global flag to tell
    // the source. A bare texture's selector joins MAP_SHADER with its ordinal, so FirstMap carries
    // 0 and SecondMap 1.
    const struct
    {
        const char* name;
        uint32_t mapping;
        uint32_t selector;
        bool global;
    } cases[] = {
        {"WvpColumns", 11, 0, false},
        {"WvpRows", 11, 0, false},
        {"ViewColumns", 16, 0, false},
        {"ViewRows", 4, 0, false},
        {"Tint", 0, 0, true},
        {"Shade", 0, 0, false},
        {"BaseMap", 0, NiD3DXEffectParameter::MAP_BASE, false},
        {"FirstMap", 0, NiD3DXEffectParameter::MAP_SHADER | 0, false},
        {"SecondMap", 0, NiD3DXEffectParameter::MAP_SHADER | 1, false},
    };
    for (const auto& c : cases)
    {
        const NiD3DXEffectParameter* parameter = EffectTestBed::FindParameter(*file, c.name);
        ASSERT_NE(parameter, nullptr) << c.name;
        EXPECT_EQ(parameter->GetMapping(), c.mapping) << c.name;
        EXPECT_EQ(parameter->GetMapSelector(), c.selector) << c.name;
        EXPECT_EQ(parameter->IsGlobal(), c.global) << c.name;
        EXPECT_NE(parameter->GetHandle(), nullptr) << c.name;
    }
    // An effect on a device can tell which parameters its techniques read, and one that none reads
    // is not kept. A file loaded without a device does keep it.
    EXPECT_EQ(EffectTestBed::FindParameter(*file, "Unread"), nullptr);

    // "GLOBAL" makes a global constant, "global" an attribute; bare textures
    // are attributes of their shader maps.
    uint32_t size = 0;
    const void* data = nullptr;
    ASSERT_TRUE(NiShaderCreator::GetGlobalConstant("Tint", size, data));
    EXPECT_EQ(size, 16u);
    // The size of 16 is four floats of four bytes, so index 1 is the second component of Tint.
    EXPECT_EQ(static_cast<const float*>(data)[1], 0.5f);
    const NSBAttributeTable& attributes = file->GetAttributeTable();
    EXPECT_EQ(attributes.GetAttributeByName("Tint"), nullptr);
    for (const char* name : {"Shade", "Scale", "FirstMap", "SecondMap"})
    {
        EXPECT_NE(attributes.GetAttributeByName(name), nullptr) << name;
    }
    EXPECT_NE(file->GetTechniqueSet("Params"), nullptr);
}

TEST(NiD3DXEffectParameterTest, TextureNamesOutsideTheDataFoldersAreNotOpened)
{
    TempFolder folder;
    const std::filesystem::path texture = folder.Host("outside.dds");
    // The file must really exist. Otherwise the empty file names below could be put down to a
    // failed search and not to the folder rule.
    std::ofstream(texture) << "DDS ";
    const std::string climbing =
        std::filesystem::relative(texture, std::filesystem::current_path()).generic_string();
    // If the tests ran from a folder above the temporary one, the relative path would not climb
    // and the second case would prove nothing.
    ASSERT_NE(climbing.find(".."), std::string::npos);
    // Both paths are in generic form because a backslash inside an effect string would start an
    // escape sequence.
    const std::string text = "texture Absolute < string name = \"" + texture.generic_string() +
                             "\"; >;\ntexture Climbing < string name = \"" + climbing + "\"; >;\n";
    ID3DXEffectCompiler* compiler = nullptr;
    ASSERT_EQ(D3DXCreateEffectCompiler(text.data(), static_cast<UINT>(text.size()), nullptr,
                                       nullptr, 0, &compiler, nullptr),
              D3D_OK);
    // One counter runs through both descriptions, unlike in ParameterOf, so it shows how many
    // shader maps have been handed out.
    uint32_t shaderMaps = 0;
    for (const char* name : {"Absolute", "Climbing"})
    {
        NiD3DXEffectParameterDesc desc;
        ASSERT_TRUE(desc.Create(compiler, compiler->GetParameterByName(nullptr, name), shaderMaps));
        EXPECT_EQ(desc.m_kFile, "") << name;
        EXPECT_EQ(desc.m_kMapName, "shader") << name;
    }
    // A texture whose file name is refused still takes a shader map: the counter goes from 0 to 1
    // for Absolute and to 2 for Climbing.
    EXPECT_EQ(shaderMaps, 2u);
    compiler->Release();
}

TEST(NiD3DXEffectParameterTest, GlobalValuesAreSentBySize)
{
    EffectTestBed bed;
    ID3DXEffect* effect = EffectFromText(bed.Renderer()->GetD3DDevice(),
                                         "float4 Point : GLOBAL;\nfloat Pair[2] : GLOBAL;\n"
                                         "bool Flag : GLOBAL;\n");
    ASSERT_NE(effect, nullptr);
    // Only three floats for a float4 parameter, so the fourth component has to be supplied when
    // the value is sent.
    const float point[3] = {1, 2, 3};
    const float pair[2] = {4, 5};
    const uint32_t flag = 1;
    // The name is the only link between a registered value and its parameter. The sizes are 12, 8
    // and 4 bytes.
    ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant("Point", 6, sizeof(point), point));
    ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant("Pair", 4, sizeof(pair), pair));
    ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant("Flag", 1, sizeof(flag), &flag));
    NiRefPtr<NiTriShape> shape = new NiTriShape(D3DShaderTestRenderer::MakeShapeData());
    NiD3DDrawContext context;
    context.m_pkGeometry = shape;
    NSBAttributeTable attributes;
    {
        // The inner scope destroys the parameters before the constants and the effect they use are
        // released.
        auto pointParameter = ParameterOf(effect, "Point", attributes);
        auto pairParameter = ParameterOf(effect, "Pair", attributes);
        auto flagParameter = ParameterOf(effect, "Flag", attributes);
        ASSERT_TRUE(pointParameter && pairParameter && flagParameter);

        // Three floats are a point; eight bytes of floats an array; a
        // four-byte boolean is neither one byte nor an array.
        EXPECT_TRUE(pointParameter->SetParameter(effect, *bed.Renderer(), context));
        D3DXVECTOR4 vector;
        ASSERT_EQ(effect->GetVector("Point", &vector), D3D_OK);
        EXPECT_EQ(vector.z, 3.0f);
        // The source array has no fourth value: {1, 2, 3} arrives as (1, 2, 3, 1).
        EXPECT_EQ(vector.w, 1.0f);
        EXPECT_TRUE(pairParameter->SetParameter(effect, *bed.Renderer(), context));
        float values[2] = {};
        ASSERT_EQ(effect->GetFloatArray("Pair", values, 2), D3D_OK);
        EXPECT_EQ(values[1], 5.0f);
        EXPECT_FALSE(flagParameter->SetParameter(effect, *bed.Renderer(), context));
    }
    // The registry outlives this test, so a name left behind would be visible to later tests in
    // the same process.
    for (const char* name : {"Point", "Pair", "Flag"})
    {
        NiShaderCreator::ReleaseGlobalConstant(name);
    }
    effect->Release();
}

TEST(NiD3DXEffectParameterTest, AGlobalMatrixOfSixteenValuesKeepsItsLastRow)
{
    EffectTestBed bed;
    ID3DXEffect* effect =
        EffectFromText(bed.Renderer()->GetD3DDevice(), "float4x4 Projection : GLOBAL;\n");
    ASSERT_NE(effect, nullptr);
    NiRefPtr<NiTriShape> shape = new NiTriShape(D3DShaderTestRenderer::MakeShapeData());
    NiD3DDrawContext context;
    context.m_pkGeometry = shape;
    NSBAttributeTable attributes;
    float values[16];
    // Each cell names its own place: row r, column c holds 4r + c + 1, so [2][3] is 12, [3][0] is
    // 13 and [3][3] is 16.
    for (int i = 0; i < 16; ++i)
    {
        values[i] = float(i + 1);
    }
    // Twelve values are three rows under (0, 0, 0, 1); sixteen are the matrix.
    for (const uint32_t count : {12u, 16u})
    {
        SCOPED_TRACE(count);
        // The count becomes a size in bytes, 48 or 64, and that size alone tells the two forms
        // apart.
        ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant("Projection", 9, count * 4, values));
        {
            // A new parameter is made on each pass and destroyed before its constant is released
            // below.
            auto parameter = ParameterOf(effect, "Projection", attributes);
            ASSERT_TRUE(parameter);
            EXPECT_TRUE(parameter->SetParameter(effect, *bed.Renderer(), context));
        }
        // The column-major parameter holds the values transposed.
        D3DXMATRIX held;
        ASSERT_EQ(effect->GetMatrixTranspose("Projection", &held), D3D_OK);
        EXPECT_EQ(held.m[2][3], 12.0f);
        // Cell [2][3] is 12 in both passes, so only the last row shows the difference: it begins
        // with 0 and ends with 1 when supplied, and runs from 13 to 16 when sent.
        EXPECT_EQ(held.m[3][0], count == 16 ? 13.0f : 0.0f);
        EXPECT_EQ(held.m[3][3], count == 16 ? 16.0f : 1.0f);
        // Released inside the loop so that the second pass registers its 64 bytes under a free
        // name.
        NiShaderCreator::ReleaseGlobalConstant("Projection");
    }
    effect->Release();
}

TEST(NiD3DXEffectParameterTest, BoneMatricesFillThePartitionAndSendAtMostTheArray)
{
    EffectTestBed bed;
    ID3DXEffect* effect =
        EffectFromText(bed.Renderer()->GetD3DDevice(), "float4x3 Bones[2] : SkinBoneMatrix3;\n");
    ASSERT_NE(effect, nullptr);
    NSBAttributeTable attributes;
    auto bones = ParameterOf(effect, "Bones", attributes);
    ASSERT_NE(bones, nullptr);
    // The mapping comes from the semantic and the array count from the declaration, so the count
    // is the effect's 2 and not the partition's 4.
    EXPECT_EQ(bones->GetMapping(), 35u);
    EXPECT_EQ(bones->GetArrayCount(), 2u);

    // Four bones in the partition, two in the effect's array.
    NiRefPtr<NiNode> root = new NiNode;
    // These references keep the bones alive, since boneObjects holds plain pointers to them.
    std::vector<NiRefPtr<NiNode>> nodes;
    std::vector<NiAVObject*> boneObjects;
    for (int i = 0; i < 4; ++i)
    {
        nodes.push_back(new NiNode);
        boneObjects.push_back(nodes.back());
    }
    NiRefPtr<NiSkinInstance> skin = new NiSkinInstance(
        new NiSkinData(NiXform(), std::vector<NiSkinData::BoneData>(4)), root, boneObjects);
    // The matrices are calculated before the parameter is sent, and the test stops here if there
    // are none.
    ASSERT_NE(bed.Renderer()->CalculateBoneMatrices(*skin, NiXform(), true, 3, true), nullptr);
    NiSkinPartition::PartitionRecord partition;
    // The list maps each partition slot to a bone of the skin, here one to one, and m_usBones has
    // to agree with its length.
    partition.m_pusBones = {0, 1, 2, 3};
    partition.m_usBones = 4;
    NiD3DDrawContext context;
    context.m_pkSkin = skin;
    context.m_pkPartition = &partition;

    EXPECT_TRUE(bones->SetParameter(effect, *bed.Renderer(), context));
    // The scratch space is static and may already have grown, so only a lower bound can be
    // checked. It has room for all four bones although the effect takes two.
    EXPECT_GE(NiD3DXEffectParameter::GetBoneScratchSize(), 4u);
    // The parameter goes first because its handle belongs to the effect.
    bones.reset();
    effect->Release();
}
