/*
 * Converts NSB shader data into the renderer's Direct3D objects and checks what arrives: constant
 * maps, render states, texture stages and global texture matrices. Each test builds the NSB side
 * by hand, runs the conversion, then reads the result back through the NiD3D getters. Global
 * constants sit in a registry reached through static NiD3DShaderFactory calls, so the tests also
 * follow when a registration begins and ends. Entries that cannot be converted show up in return
 * values or in the text that ShaderFactoryMessages gathers.
 */
#include "engine/renderer/D3DShaderTestRenderer.h"
#include "engine/renderer/NiD3DPassStage.h"
#include "engine/renderer/NiD3DRenderStateSet.h"
#include "engine/renderer/NiD3DShaderConstantMap.h"
#include "engine/renderer/ShaderFactoryMessages.h"
#include "engine/shaders/nsb/NSBShader.h"
#include "engine/shaders/nsf/NSFStateNames.h"

#include <gtest/gtest.h>

namespace {

class NSBRendererConversionTest : public ::testing::Test
{
protected:
    // Declared before the renderer, so it is constructed first and destroyed last and exists for
    // the renderer's whole lifetime.
    ShaderFactoryMessages m_kMessages;
    D3DShaderTestRenderer m_kRenderer;
};

} // namespace

TEST_F(NSBRendererConversionTest, ConstantMapsConvertTheirOwnProgramTypeAndDX9Entries)
{
    const float value[4] = {1, 2, 3, 4};
    NSBConstantMap pixel(NSBConstantMap::NSB_PIXEL);
    EXPECT_EQ(pixel.GetD3DSCM_Pixel(m_kRenderer.Get(), nullptr), nullptr); // no entries
    // An Xbox entry makes the map non-empty, so a converted map comes back, but with no entries in
    // it. That differs from the null an empty map gives.
    pixel.AddPlatformSpecificEntry(NSBConstantMap::PLATFORM_XBOX, "xbox", 0x10000007, 0, 0, 1,
                                   nullptr, 16, 4, value);
    NiD3DShaderConstantMapPtr converted = pixel.GetD3DSCM_Pixel(m_kRenderer.Get(), nullptr);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->GetEntryCount(), 0u);
    // The map was built as a pixel map, so asking it for a vertex map gives null although it has
    // an entry.
    EXPECT_EQ(pixel.GetD3DSCM_Vertex(m_kRenderer.Get(), nullptr), nullptr);
    EXPECT_EQ(pixel.GetD3DSCM_Pixel(nullptr, nullptr), nullptr);

    pixel.AddEntry("main", 0x10000007, 0, 0, 1, nullptr, 16, 4, value);
    pixel.AddPlatformSpecificEntry(NSBConstantMap::PLATFORM_DX9, "dx9", 0x10000007, 0, 1, 1,
                                   nullptr, 16, 4, value);
    // The Xbox entry is still in the source map and leaves no gap: "main" is index 0 and "dx9"
    // index 1.
    converted = pixel.GetD3DSCM_Pixel(m_kRenderer.Get(), nullptr);
    ASSERT_EQ(converted->GetEntryCount(), 2u);
    EXPECT_EQ(converted->GetEntryAtIndex(0)->m_kKey, "main");
    EXPECT_EQ(converted->GetEntryAtIndex(1)->m_kKey, "dx9");
}

TEST_F(NSBRendererConversionTest, AttributeAndGlobalEntriesTakeTheirValues)
{
    NSBShaderPtr shader = new NSBShader("s");
    const float tint[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    shader->GetLocalAttributeTable().AddAttribDesc_ColorA("Tint", nullptr, false, tint, nullptr,
                                                          nullptr);
    NSBConstantMap map(NSBConstantMap::NSB_VERTEX);
    // This entry carries no data of its own. The conversion has to take the value from the
    // attribute of the same name in the shader description, here four floats, hence 16 bytes with
    // an element size of 4.
    map.AddEntry("Tint", 0x3000000A, 0, 0, 1, nullptr, 0, 0, nullptr);
    map.AddEntry("Absent", 0x30000007, 0, 1, 1, nullptr, 0, 0, nullptr);
    const float sun[4] = {5, 6, 7, 8};
    map.AddEntry("Sun", 0x40000007, 0, 2, 1, nullptr, 16, 4, sun);
    const float other = 1.0f;
    // Moon is registered beforehand with 4 bytes, while the map entry below brings 16, so the
    // conversion cannot take it over and reports that entry as failed.
    ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant("Moon", 4, 4, &other));
    map.AddEntry("Moon", 0x40000007, 0, 3, 1, nullptr, 16, 4, sun);

    {
        // The inner scope lets the converted map go while the NSB map still exists, so the check
        // on Sun after it depends on the converted map alone.
        NiD3DShaderConstantMapPtr converted =
            map.GetD3DSCM_Vertex(m_kRenderer.Get(), shader->GetShaderDesc());
        ASSERT_NE(converted, nullptr);
        // Of the four entries, Tint and Sun are converted. Absent and Moon fail without stopping
        // the others or making the whole result null.
        ASSERT_EQ(converted->GetEntryCount(), 2u);
        const NiD3DShaderConstantEntry* entry = converted->GetEntry("Tint");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetDataSize(), 16u);
        EXPECT_EQ(entry->m_uiElementSize, 4u);
        EXPECT_EQ(std::vector<float>(static_cast<const float*>(entry->GetData()),
                                     static_cast<const float*>(entry->GetData()) + 4),
                  std::vector<float>(tint, tint + 4));
        // The global's own storage, registered by the conversion.
        const NiD3DShaderConstantEntry* global = converted->GetEntry("Sun");
        ASSERT_NE(global, nullptr);
        EXPECT_EQ(global->GetData(), NiD3DShaderFactory::FindGlobalConstant("Sun")->GetData());
        EXPECT_TRUE(ShaderFactoryMessages::Contains(
            "* ERROR: NSBConstantMap::GetD3DSCM_Vertex\n    Failed processing of entry Absent\n"));
        EXPECT_TRUE(ShaderFactoryMessages::Contains("Failed processing of entry Moon\n"));
    }
    // The map's registration ends with it.
    EXPECT_EQ(NiD3DShaderFactory::FindGlobalConstant("Sun"), nullptr);
    // Moon was registered by the test and not by the map, so releasing the map must leave it in
    // place.
    EXPECT_NE(NiD3DShaderFactory::FindGlobalConstant("Moon"), nullptr);
}

TEST_F(NSBRendererConversionTest, StateGroupsTranslateWhatDirect3DHas)
{
    NSBStateGroup empty;
    NiD3DRenderStateSet* group = NiD3DRenderStateSet::Create();
    EXPECT_FALSE(empty.SetupRenderStateGroup(*group));

    NSBStateGroup render;
    // The value is translated, not copied: 1 means LESS here, whereas D3DCMP_LESS is 2. The last
    // argument, true, comes back as the restore flag.
    render.SetState(NSFStateNames::LookupRenderState("ZFUNC"), 1, true); // LESS
    render.SetState(NSFStateNames::LookupRenderState("SWATHWIDTH"), 1, false);
    render.SetState(NSFStateNames::LookupRenderState("CULLMODE"), 7, false); // no such mode
    // One translatable state is enough for true. The other two are dropped, which the total count
    // of 1 below confirms.
    EXPECT_TRUE(render.SetupRenderStateGroup(*group));
    uint32_t value = 0;
    bool restore = false;
    ASSERT_TRUE(group->GetRenderState(D3DRS_ZFUNC, value, restore));
    EXPECT_EQ(value, uint32_t{D3DCMP_LESS});
    EXPECT_TRUE(restore);
    EXPECT_FALSE(group->GetRenderState(D3DRS_CULLMODE, value, restore));
    EXPECT_EQ(group->GetKeptCount() + group->GetRestoredCount(), 1u);
    NiD3DRenderStateSet::Release(group);

    NSBTextureStage stage;
    stage.SetStage(2);
    stage.GetTextureStageGroup()->SetState(2, 0x40000002, false);  // COLORARG1
    // In the result the low 2 stays and the leading 3 moves from bit 28 to bit 16, so 0x30000002
    // becomes 0x30002.
    stage.GetTextureStageGroup()->SetState(16, 0x30000002, false); // TEXCOORDINDEX
    stage.GetSamplerStageGroup()->SetState(5, 4, false);           // min filter
    stage.GetSamplerStageGroup()->SetState(4, 6, false);           // mag filter: none such
    NiD3DPassStagePtr renderStage = NiD3DPassStage::Create();
    ASSERT_TRUE(stage.SetupNiD3DTextureStage(*renderStage));
    EXPECT_EQ(renderStage->GetStageIndex(), 2u);
    ASSERT_TRUE(renderStage->GetStageState(D3DTSS_COLORARG1, value));
    EXPECT_EQ(value, 0x2Fu);
    ASSERT_TRUE(renderStage->GetStageState(D3DTSS_TEXCOORDINDEX, value));
    EXPECT_EQ(value, 0x30002u);
    // The sampler state keeps its number 5, but its value 4 is translated to 6.
    ASSERT_TRUE(renderStage->GetSamplerState(5, value));
    EXPECT_EQ(value, 6u);
    EXPECT_FALSE(renderStage->GetSamplerState(4, value));
}

TEST_F(NSBRendererConversionTest, GlobalTextureMatricesAreRegisteredWhileFound)
{
    NSBShaderPtr shader = new NSBShader("s");
    float matrix[16] = {};
    matrix[0] = 2.0f;
    shader->GetGlobalAttributeTable().AddAttribDesc_Matrix4("Projector", nullptr, false, matrix);
    NSBImplementation* implementation = shader->GetImplementation("i", true, 0);
    NSBTextureStage* stage = implementation->GetPass(0, true)->GetStage(1, true);
    stage->SetTextureTransformFlags(NSBTextureStage::TransformSourceGlobal);
    // Spelled in lower case on purpose: the attribute "Projector" must be found without regard to
    // case.
    stage->SetGlobalName("projector");

    EXPECT_TRUE(shader->RegisterGlobalTextureStageVariables(*implementation));
    const NiD3DGlobalConstant* global = NiD3DShaderFactory::FindGlobalConstant("Projector");
    ASSERT_NE(global, nullptr);
    ASSERT_EQ(global->GetDataSize(), 64u);
    EXPECT_EQ(static_cast<const float*>(global->GetData())[0], 2.0f);
    EXPECT_TRUE(shader->ReleaseGlobalTextureStageVariables(*implementation));
    EXPECT_EQ(NiD3DShaderFactory::FindGlobalConstant("Projector"), nullptr);

    NSBTextureStage* missing = implementation->GetPass(1, true)->GetStage(0, true);
    missing->SetTextureTransformFlags(NSBTextureStage::TransformSourceGlobal);
    missing->SetGlobalName("Nowhere");
    // The new stage names a matrix that does not exist, so the call returns false, yet Projector
    // from the first pass is registered all the same. A false result therefore does not mean that
    // nothing needs releasing.
    EXPECT_FALSE(shader->RegisterGlobalTextureStageVariables(*implementation));
    EXPECT_NE(NiD3DShaderFactory::FindGlobalConstant("Projector"), nullptr);
    EXPECT_FALSE(shader->ReleaseGlobalTextureStageVariables(*implementation));
}
