/*
 * Exercises the shader model in memory, without any file: state groups, packing definitions,
 * constant maps, user data, attributes, and the shader with its implementations, passes and
 * stages. Much of it is about what happens when something is added twice: the call may refuse,
 * replace or return what is already there. Tests that look at reports first create a
 * ShaderReportCapture and then read the texts through its static functions. The implementation
 * tests feed made-up hardware limits to the choice of implementation.
 */
#include "ShaderReportCapture.h"
#include "engine/shaders/nsb/NSBAttributeTable.h"
#include "engine/shaders/nsb/NSBConstantMap.h"
#include "engine/shaders/nsb/NSBPackingDef.h"
#include "engine/shaders/nsb/NSBShader.h"
#include "engine/shaders/nsb/NSBStateGroup.h"
#include "engine/shaders/nsb/NSBUserDefinedDataSet.h"

#include <gtest/gtest.h>

TEST(NSBStateGroup, SettingAStateTwiceKeepsOneEntryAndReportsBothValues)
{
    ShaderReportCapture capture;
    NSBStateGroup group;
    group.SetState(0, 3, true);
    group.SetState(0, 7, false);
    ASSERT_EQ(group.GetStateCount(), 1u);
    EXPECT_EQ(group.GetStates()[0].m_uiValue, 7u);
    EXPECT_FALSE(group.GetStates()[0].IsSaved());
    ASSERT_EQ(ShaderReportCapture::Reports().size(), 1u);
    EXPECT_EQ(ShaderReportCapture::Reports()[0],
              "* WARNING: NSBStateGroup::SetState\n    Overwriting State 0x00000000\n"
              "    Original Value = 0x00000003\n    New Value      = 0x00000007\n");
}

TEST(NSBPackingDef, OverwritesInPlaceAndRefusesStreamsWithoutASlot)
{
    ShaderReportCapture capture;
    NSBPackingDef definition;
    definition.SetName("Skinned");
    EXPECT_TRUE(definition.AddPackingEntry(0, 3, 0, 2, 0, 14, 0));
    EXPECT_TRUE(definition.AddPackingEntry(1, 0, 5, 1, 0, 14, 0));
    // Stream 0 and register 3 name an entry that exists already, so its contents are replaced in
    // place: entry 0 goes from input 0 to input 3 and the count stays 2.
    EXPECT_TRUE(definition.AddPackingEntry(0, 3, 3, 2, 0, 14, 0));
    ASSERT_EQ(definition.GetEntries().size(), 2u);
    EXPECT_EQ(definition.GetEntries()[0].m_uiInput, 3u);
    EXPECT_NE(ShaderReportCapture::All().find("Skinned - overwriting stream 0, register 3"),
              std::string::npos);
    EXPECT_FALSE(definition.AddPackingEntry(64, 0, 0, 0, 0, 14, 0));
    EXPECT_NE(ShaderReportCapture::All().find("stream 64 has no slot"), std::string::npos);
    EXPECT_EQ(definition.GetEntries().size(), 2u);

    EXPECT_STREQ(NSBPackingDef::GetParameterName(0x80000002), "ExtraData");
    EXPECT_STREQ(NSBPackingDef::GetParameterName(15), "UNKNOWN");
    EXPECT_STREQ(NSBPackingDef::GetParameterTypeName(20), "UNKNOWN");
    EXPECT_EQ(NSBPackingDef::GetD3DDeclarationType(8), 0xFFFFFFFFu);
    EXPECT_EQ(NSBPackingDef::GetD3DDeclarationType(26), 16u);
}

TEST(NSBConstantMap, KeysAreUniquePerList)
{
    ShaderReportCapture capture;
    NSBConstantMapPtr map = new NSBConstantMap(NSBConstantMap::NSB_VERTEX);
    EXPECT_TRUE(map->AddEntry("A", 0x10000000, 0, 0, 1, nullptr, 0, 0, nullptr));
    EXPECT_FALSE(map->AddEntry("A", 0x10000000, 0, 0, 1, nullptr, 0, 0, nullptr));
    EXPECT_EQ(ShaderReportCapture::Reports().back(),
              "* ERROR: NSBConstantMap::AddEntry\n    Failed to add entry A\n"
              "    It already exists!\n");
    EXPECT_TRUE(map->AddPlatformSpecificEntry(4, "B", 0, 0, 0, 1, nullptr, 0, 0, nullptr));
    // Platforms are bits: 6 is 2 and 4 together, and B is there for 4 already, so the call returns
    // false. B is nevertheless found for platform 2 afterwards.
    EXPECT_FALSE(map->AddPlatformSpecificEntry(6, "B", 0, 0, 0, 1, nullptr, 0, 0, nullptr));
    EXPECT_NE(map->GetPlatformEntryByKey(2, "B"), nullptr);
    EXPECT_EQ(map->GetEntryIndexByKey("A"), 0);
    EXPECT_EQ(map->GetEntryIndexByKey("B"), -1);
    // Entries without a key cannot be found by one.
    EXPECT_TRUE(map->AddEntry("", 0, 0, 0, 1, nullptr, 0, 0, nullptr));
    EXPECT_TRUE(map->AddEntry("", 0, 0, 0, 1, nullptr, 0, 0, nullptr));
    EXPECT_EQ(map->GetEntryByKey(""), nullptr);
}

TEST(NSBUserDefinedDataSet, BlocksByNameWithoutRegardToCase)
{
    ShaderReportCapture capture;
    NSBUserDefinedDataSetPtr set = new NSBUserDefinedDataSet;
    NSBUserDefinedDataBlock* fog = set->GetBlock("FOG", true);
    // The names differ only in case, so asking to create returns the existing block. The two
    // creating calls leave one report between them.
    EXPECT_EQ(set->GetBlock("Fog", true), fog);
    EXPECT_EQ(ShaderReportCapture::Reports().size(), 1u);
    EXPECT_EQ(set->GetBlock("Sky", false), nullptr);
    const uint32_t value = 5;
    EXPECT_TRUE(fog->AddEntry("Density", 0x30000003, 4, 4, &value));
    EXPECT_FALSE(fog->AddEntry("Density", 0x30000003, 4, 4, &value));
    EXPECT_EQ(fog->GetEntryByKey("Density")->m_uiShaderRegister, 0xFFFFFFFFu);
}

TEST(NSBAttributeTable, AddersRefuseDuplicatesAndRangeOnlyWithAHighBound)
{
    NSBAttributeTable table;
    // Value 4, low 2, high 0: with a high bound of 0 the low bound does not count and the
    // attribute gets no range.
    EXPECT_TRUE(table.AddAttribDesc_UnsignedInt("Count", nullptr, false, 4, 2, 0));
    // Names are unique across types and regardless of case, so a Bool cannot take the name of an
    // unsigned attribute.
    EXPECT_FALSE(table.AddAttribDesc_Bool("COUNT", nullptr, false, true));
    EXPECT_FALSE(table.GetAttributeByName("count")->IsRanged());
    EXPECT_TRUE(table.AddAttribDesc_Float("Gloss", nullptr, true, 0.5f, 0.0f, 1.0f));
    EXPECT_TRUE(table.GetAttributeByName("GLOSS")->IsRanged());
    EXPECT_TRUE(table.GetAttributeByName("GLOSS")->IsHidden());
    const float rgb[3] = {1, 1, 1};
    const float zero[3] = {0, 0, 0};
    EXPECT_TRUE(table.AddAttribDesc_Color("Tint", nullptr, false, rgb, zero, zero));
    EXPECT_FALSE(table.GetAttributeByName("Tint")->IsRanged());
}

namespace {
NSBHardwareInfo Dx9Hardware(uint32_t ps, uint32_t vs, bool software)
{
    NSBHardwareInfo hardware;
    // Setting each cap to its maximum keeps the cap from limiting anything; the test of the cap
    // lowers it afterwards.
    hardware.m_uiMaxPSVersion = ps;
    hardware.m_uiPSCap = ps;
    hardware.m_uiMaxVSVersion = vs;
    hardware.m_uiVSCap = vs;
    hardware.m_bSWVertexProcessing = software;
    return hardware;
}
} // namespace

TEST(NSBShaderModel, ImplementationValidity)
{
    const NSBHardwareInfo hardware = Dx9Hardware(0xFFFF0200, 0xFFFE0200, true);
    NSBImplementation empty;
    // 0 means unusable, 1 usable, and 2 is the answer when both shader versions equal the
    // hardware's, as in the last case. An implementation without requirements counts as 1.
    EXPECT_EQ(NSBShader::IsImplementationValid(&empty, hardware), 1u);
    EXPECT_EQ(NSBShader::IsImplementationValid(nullptr, hardware), 0u);

    NSBImplementation fallback;
    fallback.GetRequirements()->m_uiVSVersion = 0xFFFE0300;
    fallback.GetRequirements()->m_bSoftwareVPFallback = true;
    EXPECT_EQ(
        NSBShader::IsImplementationValid(&fallback, Dx9Hardware(0xFFFF0200, 0xFFFE0200, false)),
        0u);
    EXPECT_FALSE(fallback.GetSoftwareVertexProcessing());
    // The required version 0xFFFE0300 is above the hardware's 0xFFFE0200, so vertex work must fall
    // back to software. The check itself switches this on in the implementation, which is why the
    // flag is read before and after.
    EXPECT_EQ(NSBShader::IsImplementationValid(&fallback, hardware), 1u);
    EXPECT_TRUE(fallback.GetSoftwareVertexProcessing());

    NSBImplementation xbox;
    xbox.GetRequirements()->m_uiPlatformFlags = 4;
    EXPECT_EQ(NSBShader::IsImplementationValid(&xbox, hardware), 0u);
    NSBImplementation exact;
    exact.GetRequirements()->m_uiPSVersion = 0xFFFF0200;
    exact.GetRequirements()->m_uiVSVersion = 0xFFFE0200;
    EXPECT_EQ(NSBShader::IsImplementationValid(&exact, hardware), 2u);
}

TEST(NSBShaderModel, BestImplementationRespectsTheCap)
{
    ShaderReportCapture capture;
    NSBShaderPtr shader = new NSBShader("Water");
    shader->GetImplementation("Hi", true, 0)->GetRequirements()->m_uiPSVersion = 0xFFFF0300;
    shader->GetImplementation("Mid", true, 1)->GetRequirements()->m_uiPSVersion = 0xFFFF0200;
    NSBHardwareInfo hardware = Dx9Hardware(0xFFFF0300, 0xFFFE0300, false);
    // The hardware could run Hi at 0xFFFF0300, but the cap of 0xFFFF0200 rules it out and leaves
    // Mid. Lowering the cap to 0xFFFF0100 leaves neither, which gives null and an error report.
    hardware.m_uiPSCap = 0xFFFF0200;
    EXPECT_EQ(shader->GetBestImplementation(hardware), shader->GetImplementationByName("Mid"));
    hardware.m_uiPSCap = 0xFFFF0100;
    EXPECT_EQ(shader->GetBestImplementation(hardware), nullptr);
    EXPECT_EQ(ShaderReportCapture::Reports().back(),
              "* ERROR: Unable to find usable implementation for Water\n");
}

TEST(NSBShaderModel, ImplementationsByNameAndAFrozenDescription)
{
    NSBShaderPtr shader = new NSBShader("Water");
    NSBImplementation* hi = shader->GetImplementation("Hi", true, 0);
    // An existing name wins over the index: the 5 is ignored and the array stays at one element.
    EXPECT_EQ(shader->GetImplementation("Hi", true, 5), hi);
    EXPECT_EQ(shader->GetImplementationArraySize(), 1u);
    shader->GetLocalAttributeTable().AddAttribDesc_Bool("Waves", nullptr, false, true);
    // The first call builds the description and later calls return the same object, so Lo, added
    // afterwards, is missing from it. Its attributes are separate objects from those in the
    // shader's own table.
    NiShaderDesc* desc = shader->GetShaderDesc();
    shader->GetImplementation("Lo", true, 1);
    EXPECT_EQ(shader->GetShaderDesc(), desc);
    EXPECT_EQ(desc->GetNumberOfImplementations(), 1u);
    ASSERT_NE(desc->GetAttribute("Waves"), nullptr);
    EXPECT_NE(desc->GetAttribute("Waves"),
              shader->GetLocalAttributeTable().GetAttributeByName("Waves"));
}

TEST(NSBShaderModel, GetStageCreatesNumberedStagesUpToTheIndex)
{
    NSBPass pass;
    EXPECT_EQ(pass.GetStage(0, false), nullptr);
    // Asking for stage 3 makes stages 0 to 3, each numbered by its index, so the array has no
    // gaps.
    NSBTextureStage* stage = pass.GetStage(3, true);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(pass.GetStageArraySize(), 4u);
    for (uint32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(pass.GetStage(i, false)->GetStage(), i);
    }
}

TEST(NSBConstantMap, ListsHoldABoundedNumberOfEntries)
{
    ShaderReportCapture capture;
    NSBConstantMapPtr map = new NSBConstantMap(NSBConstantMap::NSB_PIXEL);
    for (uint32_t i = 0; i < NSBConstantMap::MaxEntries; ++i)
    {
        // The keys are distinct, K0 to K4095, so no add is refused as a duplicate and the limit
        // alone stops the next one.
        ASSERT_TRUE(
            map->AddEntry(("K" + std::to_string(i)).c_str(), 0, 0, 0, 1, nullptr, 0, 0, nullptr));
    }
    EXPECT_FALSE(map->AddEntry("Last", 0, 0, 0, 1, nullptr, 0, 0, nullptr));
    EXPECT_NE(ShaderReportCapture::All().find("Failed to add entry Last\n    The list holds "
                                              "4096 entries already!"),
              std::string::npos);
    EXPECT_EQ(map->GetEntries().size(), NSBConstantMap::MaxEntries);
}
