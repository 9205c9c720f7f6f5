/*
 * Feeds NSF text to the parser and checks the shaders it builds, the problems it reports and the
 * binary files that RunParser writes. Two kinds of trouble are kept apart: errors that Parse
 * counts, for which ParseOne gives null, and problems in the model, which are reported while the
 * count stays 0. Reports are gathered in a list reached through static ShaderReportCapture calls,
 * so each test has a capture in place before parsing, and loops clear the list for each case. The
 * later tests work on temporary folders and check which files exist afterwards.
 */
#include "engine/shaders/nsf/NSFParser.h"
#include "ShaderReportCapture.h"
#include "engine/shaders/nsb/NSBShader.h"
#include "engine/shaders/nsf/NSFParserLib.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {
// Reads in binary mode so the parser gets the file's exact bytes. If the file is missing the
// result is an empty string, which the parser counts as an error, so the tests fail rather than
// pass without data.
std::string ReadParserFixture()
{
    std::ifstream file(std::string(TOLVENAR_TEST_DATA) + "/water.nsf", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Parses a text holding one shader; null when it did not parse cleanly.
NSBShaderPtr ParseOne(const std::string& text, int* errors = nullptr)
{
    NSFParser parser("test.nsf", text);
    const int found = parser.Parse();
    // The count is handed out before the null return, so a caller can check both for a text that
    // failed.
    if (errors)
    {
        *errors = found;
    }
    if (found != 0 || parser.GetParsedShaders().empty())
    {
        return nullptr;
    }
    // The parser is local and goes away here. The returned smart pointer takes its own reference,
    // which keeps the shader alive.
    return parser.GetParsedShaders().front()->GetShader();
}

std::string InPass(const std::string& body)
{
    return "NSFShader S { Implementation I { Pass { " + body + " } } }";
}

float FloatOfBits(uint32_t bits)
{
    float value = 0;
    // Copies the bits instead of casting the pointer, which would break the aliasing rules.
    std::memcpy(&value, &bits, 4);
    return value;
}
} // namespace

TEST(NSFParser, FixtureBuildsBothShaders)
{
    ShaderReportCapture capture;
    NSFParser parser("water.nsf", ReadParserFixture());
    ASSERT_EQ(parser.Parse(), 0) << ShaderReportCapture::All();
    ASSERT_EQ(parser.GetParsedShaders().size(), 2u);
    NSBShader* water = parser.GetParsedShaders()[0]->GetShader();
    EXPECT_STREQ(water->GetName(), "Water");
    EXPECT_STREQ(parser.GetParsedShaders()[1]->GetShader()->GetName(), "WaterLow");
    EXPECT_EQ(water->GetDescription(), "Animated water with reflections.");
    EXPECT_EQ(water->GetPixelShaderVersions().m_uiMin, 0xFFFF0200u);
    EXPECT_EQ(water->GetVertexShaderVersions().m_uiMin, 0xFFFE0101u);

    NSBImplementation* hi = water->GetImplementationByName("Hi");
    NSBImplementation* lo = water->GetImplementationByName("Lo");
    ASSERT_TRUE(hi && lo);
    EXPECT_EQ(hi->GetIndex(), 0u);
    EXPECT_EQ(lo->GetIndex(), 1u);
    const NSBRequirements& requirements = *hi->GetRequirements();
    // Two platform bits together: 2 | 4 = 6.
    EXPECT_EQ(requirements.m_uiPlatformFlags, 6u);
    EXPECT_EQ(requirements.m_kGeometry.m_uiBinormalTangentMethod, 0x1000u);
    EXPECT_TRUE(requirements.m_bUsesNiRenderState);
    EXPECT_EQ(requirements.m_kGeometry.m_uiBoneMatrixRegisters, 3u);
    EXPECT_EQ(requirements.m_kGeometry.m_uiBoneCalcMethod, 1u);

    NSBConstantMap* map = hi->GetVertexConstantMap();
    const NSBConstantMapEntry* bones = map->GetEntryByKey("BoneMatrix3");
    ASSERT_NE(bones, nullptr);
    EXPECT_EQ(bones->m_uiShaderRegister, 20u);
    EXPECT_EQ(bones->m_uiRegisterCount, 90u);
    // 90 registers at 3 per bone make 30 bones. 30 is 0x1E and sits in the upper half of the
    // value, giving 0x1E0000.
    EXPECT_EQ(bones->m_uiExtra, 0x1E0000u);
    const NSBConstantMapEntry* out = map->GetEntryByKey("Out");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->m_uiFlags, 0x50000007u);
    EXPECT_EQ(out->m_uiExtra, 0x12003002u);
    const NSBConstantMapEntry* half = map->GetEntryByKey("Half");
    ASSERT_NE(half, nullptr);
    // 16 bytes with a stride of 4 are four values of 4 bytes, one full register.
    EXPECT_EQ(half->m_kData.size(), 16u);
    EXPECT_EQ(half->m_uiDataStride, 4u);
    const NSBConstantMapEntry* fog = map->GetEntryByKey("FogColor");
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->m_uiFlags, 0x4000000Au);
    EXPECT_NE(map->GetPlatformEntryByKey(2, "EyePos"), nullptr);
    // EyePos is stored for one platform, so the lookup without a platform must not find it.
    EXPECT_EQ(map->GetEntryByKey("EyePos"), nullptr);

    const NSBStateGroup* states = hi->GetRenderStateGroup();
    ASSERT_NE(states->FindStateInGroup(0), nullptr);
    EXPECT_EQ(states->FindStateInGroup(0)->m_uiValue, 3u);
    EXPECT_TRUE(states->FindStateInGroup(0)->IsSaved());
    EXPECT_EQ(states->FindStateInGroup(4)->m_uiValue, 0x80u);
    // State values are held as 32-bit integers. A float state keeps its bit pattern there, so it
    // has to be turned back before it is compared.
    EXPECT_FLOAT_EQ(FloatOfBits(states->FindStateInGroup(29)->m_uiValue), 0.5f);

    // Passing false asks only for what exists, so a stage the parser left out shows as null
    // instead of being made by the lookup.
    NSBTextureStage* stage = hi->GetPass(0, false)->GetStage(0, false);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetTextureFlags(), 0x200000u);
    EXPECT_EQ(stage->GetTextureStageGroup()->FindStateInGroup(2)->m_uiValue, 0xC0000005u);
    EXPECT_EQ(stage->GetTextureStageGroup()->FindStateInGroup(16)->m_uiValue, 0x30000001u);
    EXPECT_EQ(stage->GetTextureStageGroup()->FindStateInGroup(17)->m_uiValue, 0x102u);
    EXPECT_EQ(stage->GetTextureTransformFlags(), 0x10000000u);
    EXPECT_TRUE(stage->GetTextureTransform());
    EXPECT_EQ(stage->GetSamplerStageGroup()->FindStateInGroup(15)->m_uiValue, 0xE0000000u);
    EXPECT_EQ(lo->GetPass(0, false)->GetStageArraySize(), 2u);

    NSBAttributeTable& local = water->GetLocalAttributeTable();
    EXPECT_TRUE(local.GetAttributeByName("Gloss")->IsRanged());
    // Both start at 0, which is neither bound, so the checks show that the range was really
    // written.
    uint32_t low = 0;
    uint32_t high = 0;
    local.GetAttributeByName("Count")->GetRange_UnsignedInt(low, high);
    EXPECT_EQ(low, 1u);
    EXPECT_EQ(high, 8u);
    EXPECT_FALSE(local.GetAttributeByName("Dir")->IsRanged());
    EXPECT_FALSE(water->GetGlobalAttributeTable().GetAttributeByName("Time")->IsRanged());

    NSBUserDefinedDataBlock* tuning = water->GetUserDefinedDataSet()->GetBlock("Tuning", false);
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->GetEntryByKey("Matrix")->m_uiFlags, 0x30000008u);
    EXPECT_EQ(tuning->GetEntryByKey("Label")->m_uiDataSize, 4u);
    const NSBPackingDef* packing = water->GetPackingDef("PosNormUV", false);
    ASSERT_NE(packing, nullptr);
    // The size is asserted first because the lines below index entries 2 and 3 directly.
    ASSERT_EQ(packing->GetEntries().size(), 4u);
    EXPECT_EQ(packing->GetEntries()[2].m_uiStream, 1u);
    EXPECT_EQ(packing->GetEntries()[2].m_uiUsage, 14u);
    EXPECT_EQ(packing->GetEntries()[3].m_uiInput, 0x80000002u);
    EXPECT_EQ(packing->GetEntries()[3].m_uiUsageIndex, 1u);
}

TEST(NSFParser, ModelProblemsAreReportedAndParsingGoesOn)
{
    ShaderReportCapture capture;
    int errors = -1;
    // Collects several problems in one pass: a value CullMode does not know, an unknown state, a
    // state set twice, a stage number out of range and a sampler number too large for 32 signed
    // bits.
    NSBShaderPtr shader =
        ParseOne(InPass("RenderStates { CullMode = BACK Foo = TRUE ZFunc = 1 ZFunc = 2 } "
                        "Stage 16 { TSS_ColorOp = TOP_Add } Sampler 4000000000 { } "
                        "VSProgram { Platform = DX9 Program = Water9.vsh }"),
                 &errors);
    // The count stays 0 although every one of these is reported, so the count alone does not show
    // that a text is free of problems.
    EXPECT_EQ(errors, 0);
    ASSERT_NE(shader, nullptr);
    const std::string all = ShaderReportCapture::All();
    EXPECT_NE(all.find("Invalid RenderStateValue (BACK)"), std::string::npos);
    EXPECT_NE(all.find("InvalidRenderState (Foo)"), std::string::npos);
    EXPECT_NE(all.find("Original Value = 0x00000001\n    New Value      = 0x00000002"),
              std::string::npos);
    EXPECT_NE(all.find("* PARSE ERROR: test.nsf\n    Stage 16 at line 1"), std::string::npos);
    // The number wraps when held in 32 signed bits: 4000000000 - 4294967296 = -294967296.
    EXPECT_NE(all.find("Sampler -294967296"), std::string::npos);
    NSBPass* pass = shader->GetImplementationByName("I")->GetPass(0, false);
    // Neither the refused stage nor the refused sampler leaves an entry behind.
    EXPECT_EQ(pass->GetStageArraySize(), 0u);
    const NSBStateGroup* states = pass->GetRenderStateGroup();
    // Reported states are stored all the same: the unknown CullMode value as 0, and the unknown
    // state Foo under 0x7FFFFFFF with TRUE as 1.
    EXPECT_EQ(states->FindStateInGroup(77)->m_uiValue, 0u);
    EXPECT_EQ(states->FindStateInGroup(0x7FFFFFFF)->m_uiValue, 1u);
    EXPECT_EQ(pass->GetVertexProgram().m_akFile[NSBPass::PROGRAM_DX9], "Water9.vsh");
    // A program given for DX9 fills that slot alone and does not spill over to the other
    // platforms.
    EXPECT_EQ(pass->GetVertexProgram().m_akFile[NSBPass::PROGRAM_XBOX], "");
}

TEST(NSFParser, SyntaxErrorsAreCountedOnce)
{
    ShaderReportCapture capture;
    // Each text must count exactly one error, so a mistake may not set off further ones. A text
    // without any shader is an error too, and so are an empty Attributes block and an empty Pass.
    const char* const texts[] = {
        "",
        "// only a comment\n",
        "NSFShader S { Attributes { } }",
        "NSFShader S { Attributes { Attrib_UInt Count Artist 4 [1 8] } }",
        "NSFShader S { Attributes { Attrib_Texture Base Artist 0 basemap } }",
        "NSFShader S { Attributes { Attrib_Float F Artist 1 } }",
        "NSFShader S { Attributes { Attrib_Point4 P Artist 1.0, 2.0, 3.0, 4.0, 5.0 } }",
        "NSFShader S { Attributes { ATTRIB_STRING Name Artist \"x\" } }",
        "NSFShader pass { }",
        "NSFShader S { Implementation I { Pass { Stage 0 { TSS_ColorOp = MODULATE } } } }",
        "NSFShader S { Implementation I { Pass { } } }",
    };
    for (const char* text : texts)
    {
        // Starts at -1, a value that no check accepts, so a count that was never written cannot
        // pass.
        int errors = -1;
        EXPECT_EQ(ParseOne(text, &errors), nullptr) << text;
        EXPECT_EQ(errors, 1) << text;
    }
    int errors = -1;
    // An empty shader body is valid, unlike the empty inner blocks above.
    EXPECT_NE(ParseOne("NSFShader S { }", &errors), nullptr);
    EXPECT_EQ(errors, 0);
}

TEST(NSFParser, CountedChecksOfConstantMaps)
{
    ShaderReportCapture capture;
    struct Case
    {
        const char* m_pcEntries;
        const char* m_pcMessage;
        int m_iErrors;
    };
    // The text around these entries declares attribute A. The third case gives neither A nor B a
    // map entry, so its operands are not found. The last case names an unknown global, which is
    // accepted without an error.
    const Case cases[] = {
        {"{ Platform = DX9 { Platform = DX8 CM_Defined A 0 0 } }",
         "Embedded ConstantMap Platform-block", 1},
        {"CM_Constant C 0 1 1.0 CM_Attribute A 1 1 0 CM_Operator O 2 1 A * C",
         "(Invalid Operator Type)", 2},
        {"CM_Operator O 2 1 A * B", "(CM_Operator operand not found\n)", 2},
        {"CM_Global Unknown 4 1", nullptr, 0},
    };
    for (const Case& c : cases)
    {
        // Without this, a message left from an earlier case could satisfy the search for this one.
        ShaderReportCapture::Reports().clear();
        int errors = -1;
        // The shader itself is ignored; the count and the reports are what matter here.
        ParseOne(std::string("NSFShader S { Attributes { Attrib_Point4 A Artist 1.0, 1.0, 1.0, "
                             "1.0 } Implementation I { VS_ConstantMap { ") +
                     c.m_pcEntries + " } } }",
                 &errors);
        EXPECT_EQ(errors, c.m_iErrors) << c.m_pcEntries;
        if (c.m_pcMessage)
        {
            EXPECT_NE(ShaderReportCapture::All().find(c.m_pcMessage), std::string::npos)
                << c.m_pcEntries << "\n"
                << ShaderReportCapture::All();
        }
    }
}

TEST(NSFParser, DeeplyNestedPlatformBlocksAreGivenUp)
{
    ShaderReportCapture capture;
    std::string nest;
    // 100000 blocks are opened and none is closed. Parsing them by recursion without a limit could
    // use up the stack.
    for (int i = 0; i < 100000; ++i)
    {
        nest += "{ Platform = DX9 ";
    }
    int errors = 0;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ParseOne("NSFShader S { Implementation I { VS_ConstantMap { " + nest, &errors);
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    // Each nested block is counted, then the parse gives up.
    EXPECT_EQ(errors, static_cast<int>(NSFParser::MaxPlatformNesting));
}

TEST(NSFParser, LongTextsAreKeptWholeAndCutInMessages)
{
    ShaderReportCapture capture;
    const std::string longText(10000, 'x');
    NSBShaderPtr shader = ParseOne("NSFShader S { \"" + longText + "\" \"" + longText + "\" }");
    ASSERT_NE(shader, nullptr);
    // Neighbouring strings are joined with nothing between them: 10000 + 10000 = 20000 characters,
    // so neither is cut by a fixed buffer.
    EXPECT_EQ(shader->GetDescription().size(), 20000u);

    int errors = 0;
    testing::internal::CaptureStdout();
    ParseOne("NSFShader S { " + std::string(5000, 'y') + " }", &errors);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(errors, 1);
    // The closing quote is part of the search, which proves that the 5000-letter word was cut
    // after exactly 256 letters.
    EXPECT_NE(printed.find("'" + std::string(256, 'y') + "'"), std::string::npos);
    EXPECT_LT(ShaderReportCapture::All().size(), 2048u);
}

// Gives each compile test a folder of its own and a capture that is in place before any parsing
// starts.
class NSFCompileFixture : public testing::Test
{
protected:
    bool Exists(const std::string& below) const
    {
        return std::filesystem::exists(m_kFolder.Host(below));
    }

    ShaderReportCapture m_kCapture;
    TempFolder m_kFolder;
};

TEST_F(NSFCompileFixture, FixtureWritesOneBinaryFilePerShader)
{
    m_kFolder.Write("fx/water.nsf", ReadParserFixture());
    testing::internal::CaptureStderr();
    // The result counts binary files written, not source files read: one water.nsf gives 2.
    EXPECT_EQ(RunParser(m_kFolder.Host("fx").string().c_str(), false), 2u);
    testing::internal::GetCapturedStderr();
    // Output files are named after the shader and not after the source file, so water.nsf gives
    // Water.NSB and WaterLow.NSB.
    EXPECT_TRUE(Exists("fx/Water.NSB"));
    EXPECT_TRUE(Exists("fx/WaterLow.NSB"));
    // Reads the file back to show that the real loader accepts what was written, with both
    // implementations.
    NSBShaderPtr loaded =
        NSBShader::LoadShaderFile(m_kFolder.Host("fx/Water.NSB").string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetImplementationCount(), 2u);
}

TEST_F(NSFCompileFixture, AFailedFileWritesNothingAndTheNextFileStillCompiles)
{
    const std::string fixture = ReadParserFixture();
    // Each variant keeps the first shader whole and breaks the text from the second one on. A
    // Water.NSB on disk would therefore mean that files were written before the whole source had
    // parsed.
    const size_t second = fixture.find("NSFShader WaterLow");
    const std::string variants[] = {
        fixture.substr(0, second) + "NSFShader WaterLow { Implementation { } }",
        fixture.substr(0, second) + "NSFShader WaterLow { PROJECTED }",
        fixture.substr(0, second) + "/* never closed",
        fixture.substr(0, second + 30) + "\xFF" + fixture.substr(second + 30),
    };
    for (const std::string& variant : variants)
    {
        TempFolder folder;
        folder.Write("water.nsf", variant);
        // A valid second source shows that the run goes on after water.nsf fails. It supplies the
        // single file counted below.
        folder.Write("z.nsf", "NSFShader Sky { }");
        ShaderReportCapture::Reports().clear();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const uint32_t written = RunParser(folder.Host().string().c_str(), false);
        testing::internal::GetCapturedStderr();
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(written, 1u);
        EXPECT_FALSE(std::filesystem::exists(folder.Host("Water.NSB")));
        EXPECT_FALSE(std::filesystem::exists(folder.Host("WaterLow.NSB")));
        EXPECT_TRUE(std::filesystem::exists(folder.Host("Sky.NSB")));
        // The search joins folder and file with a backslash, so the expected message has to be
        // built the same way.
        const std::string path = folder.Host().string() + "\\water.nsf";
        EXPECT_NE(ShaderReportCapture::All().find("* PARSE ERROR: " + path +
                                                  "\n    FAILED - 1 errors found\n"),
                  std::string::npos)
            << ShaderReportCapture::All();
        // The failure is told twice: in the captured reports with the file's path, and on stdout
        // with the number of errors.
        EXPECT_NE(printed.find("*FAILURE! 1 errors found.\n"), std::string::npos);
    }
}

TEST_F(NSFCompileFixture, UnreadableFileAndEmptyFolder)
{
    NSFParsedShaderList shaders;
    // -1 means that nothing could be read, for a missing file as well as a null name. This keeps
    // it apart from a count of errors, which is 0 or more.
    EXPECT_EQ(ParseNSF(m_kFolder.Host("missing.nsf").string().c_str(), shaders), -1);
    EXPECT_EQ(ParseNSF(nullptr, shaders), -1);
    // A folder without sources is no failure: nothing is written and the result is 0, even when
    // subfolders are searched.
    EXPECT_EQ(RunParser(m_kFolder.Host().string().c_str(), true), 0u);
}
