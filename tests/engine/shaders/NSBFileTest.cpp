/*
 * Saves, loads and damages binary NSB shader files to check the reader and writer against each
 * other. Good files come from two sources: shaders parsed out of the water.nsf fixture and saved
 * in memory, and files put together field by field by OldNSBFile for a given version. SaveNSB and
 * LoadNSB work on byte strings, so a test can cut or patch bytes between the two. Where the reason
 * for a refusal matters, the tests look at the reported text as well as the result.
 */
#include "ShaderReportCapture.h"
#include "engine/main/RecordedReports.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"
#include "engine/shaders/nsb/NSBShader.h"
#include "engine/shaders/nsf/NSFParser.h"
#include "engine/system/NiMemoryByteStream.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::string ReadNSBFixture(const std::string& name)
{
    // A file that cannot be opened yields no text and no error here, so the failure surfaces only
    // in the callers. Binary mode keeps the line ends as stored.
    std::ifstream file(std::string(TOLVENAR_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

NSBShaderPtr ParseNSBFixtureShader(const char* name)
{
    NSFParser parser("water.nsf", ReadNSBFixture("water.nsf"));
    EXPECT_EQ(parser.Parse(), 0);
    for (auto& parsed : parser.GetParsedShaders())
    {
        if (std::string(parsed->GetShader()->GetName()) == name)
        {
            return parsed->GetShader();
        }
    }
    return nullptr;
}

std::string SaveNSB(const NSBShader& shader)
{
    NiMemoryByteStream out;
    NiBinaryShaderStream stream(out);
    EXPECT_TRUE(shader.SaveBinary(stream));
    // The size is passed because the bytes contain zeros, at which a plain C string would end.
    return std::string(out.GetData(), out.GetSize());
}

bool LoadNSB(const std::string& bytes, NSBShaderPtr& shader)
{
    // Every call starts with a fresh shader, so a failed load leaves a non-null pointer behind:
    // only the return value tells whether it worked.
    shader = new NSBShader;
    NiMemoryByteStream in(bytes.data(), static_cast<uint32_t>(bytes.size()));
    NiBinaryShaderStream stream(in);
    return shader->LoadBinary(stream);
}

// Little-endian fields of a hand-built file.
class NSBBytes
{
public:
    NSBBytes& U32(uint32_t value)
    {
        // Lowest byte first: 0x00010007 becomes 07 00 01 00. Tests that patch single bytes rely on
        // this order.
        for (int i = 0; i < 4; ++i)
        {
            m_kBytes.push_back(static_cast<char>(value >> (8 * i)));
        }
        return *this;
    }
    NSBBytes& Str(const std::string& text)
    {
        // A string is a 32-bit length and then its bytes, with no terminator: "gK" takes 4 + 2
        // bytes.
        U32(static_cast<uint32_t>(text.size()));
        m_kBytes += text;
        return *this;
    }
    const std::string& Get() const { return m_kBytes; }

private:
    std::string m_kBytes;
};

// One implementation with one pass whose pixel map holds one constant entry,
// laid out as the given version writes it.
std::string OldNSBFile(uint32_t version)
{
    NSBBytes b;
    b.U32(NSBShader::Magic).U32(version).Str("Old").Str("old shader");
    // Each version check guards fields that lower versions lack. One field too many or too few
    // shifts all that follows, so the order here must match the reader's.
    if (version >= 0x00010006)
    {
        b.U32(0);
    }
    b.U32(0).U32(0).U32(0).U32(1);
    b.Str("I").Str("");
    if (version >= 0x00010005)
    {
        b.Str("Custom");
    }
    b.U32(0).U32(1);
    b.U32(0xFFFF0101).U32(0xFFFE0101).U32(0).U32(2).U32(1).U32(0).U32(0).U32(0).U32(0).U32(0);
    if (version >= 0x00010007)
    {
        b.U32(0).U32(0);
    }
    if (version >= 0x00010006)
    {
        b.U32(0);
    }
    b.Str("").U32(0).U32(0).U32(0).U32(1);
    // The pass.
    b.Str("P");
    if (version >= 0x00010006)
    {
        b.U32(0);
    }
    b.U32(0).Str("p.psh");
    if (version != 0x00010001)
    {
        // Version 0x00010001 names a single pixel file and has no pixel entry point, while the
        // vertex program further down has its entry point in every version.
        b.Str("p8.psh").Str("p9.psh").Str("pmain").Str("ps_2_0");
    }
    b.U32(1).U32(1).U32(1);
    b.Str("K").U32(0x10000004).U32(0).U32(2).U32(1);
    if (version != 0x00010001)
    {
        b.Str("gK");
    }
    // Size, stride and block count are all 4, to agree with the one 32-bit value that follows.
    b.U32(4).U32(4).U32(4).U32(0x3F800000);
    if (version >= 0x00010004)
    {
        b.U32(0).U32(0).U32(0);
    }
    b.Str("v.vsh");
    if (version != 0x00010001)
    {
        b.Str("v8.vsh").Str("v9.vsh");
    }
    b.Str("main").Str("vs_1_1").U32(0).U32(0).U32(0);
    if (version >= 0x00010007)
    {
        b.U32(0);
    }
    return b.Get();
}
} // namespace

TEST(NSBFile, WriteReadWriteIsByteIdentical)
{
    for (const char* name : {"Water", "WaterLow"})
    {
        NSBShaderPtr parsed = ParseNSBFixtureShader(name);
        ASSERT_NE(parsed, nullptr) << name;
        const std::string first = SaveNSB(*parsed);
        NSBShaderPtr loaded;
        ASSERT_TRUE(LoadNSB(first, loaded)) << name;
        // Comparing two saves shows up any saved field that the loader drops or changes, without
        // listing the fields.
        EXPECT_EQ(SaveNSB(*loaded), first) << name;
    }
}

TEST(NSBFile, LoadedShaderKeepsTheModel)
{
    NSBShaderPtr loaded;
    ASSERT_TRUE(LoadNSB(SaveNSB(*ParseNSBFixtureShader("Water")), loaded));
    EXPECT_STREQ(loaded->GetName(), "Water");
    EXPECT_EQ(loaded->GetDescription(), "Animated water with reflections.");
    EXPECT_EQ(loaded->GetPixelShaderVersions().m_uiMin, 0u);
    EXPECT_EQ(loaded->GetPixelShaderVersions().m_uiMax, 0xFFFF0200u);
    EXPECT_EQ(loaded->GetPlatformFlags(), 6u);
    NSBImplementation* hi = loaded->GetImplementationByName("Hi");
    ASSERT_NE(hi, nullptr);
    EXPECT_EQ(hi->GetClassName(), "WaterShader");
    EXPECT_EQ(hi->GetPackingDef(), "PosNormUV");
    // Passing false asks for a lookup without creation, so a pass lost in the file shows as null
    // instead of being made here.
    NSBPass* pass = hi->GetPass(0, false);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->GetPixelProgram().m_akFile[NSBPass::PROGRAM_DX9], "water9.psh");
    EXPECT_EQ(pass->GetPixelProgram().m_akFile[NSBPass::PROGRAM_DX8], "");
    EXPECT_EQ(pass->GetVertexProgram().m_akFile[NSBPass::PROGRAM_XBOX], "water.vsh");
    ASSERT_NE(pass->GetStage(0, false), nullptr);
    EXPECT_EQ(pass->GetStage(0, false)->GetGlobalName(), "TexMatrix");
    ASSERT_NE(loaded->GetUserDefinedDataSet(), nullptr);
    EXPECT_NE(loaded->GetUserDefinedDataSet()->GetBlock("tuning", false), nullptr);
    EXPECT_NE(loaded->GetPackingDef("PosNormUV", false), nullptr);
}

TEST(NSBFile, OlderVersionsAreReadByTheirLayout)
{
    for (uint32_t version : {0x00010001u, 0x00010003u, 0x00010005u, 0x00010006u, 0x00010007u})
    {
        NSBShaderPtr shader;
        ASSERT_TRUE(LoadNSB(OldNSBFile(version), shader)) << std::hex << version;
        NSBImplementation* implementation = shader->GetImplementationAt(0);
        ASSERT_NE(implementation, nullptr);
        EXPECT_EQ(implementation->GetClassName(), version >= 0x00010005 ? "Custom" : "");
        EXPECT_FALSE(implementation->FindRequirements()->m_bSoftwareVPRequired);
        EXPECT_EQ(shader->GetPixelShaderVersions().m_uiMax, 0xFFFF0101u);
        EXPECT_EQ(shader->GetPlatformFlags(), 2u);
        NSBPass* pass = implementation->GetPass(0, false);
        ASSERT_NE(pass, nullptr);
        const NSBPass::Program& pixel = pass->GetPixelProgram();
        if (version == 0x00010001)
        {
            // The single file name of the lowest version serves more than one program slot: p.psh
            // is found under DX9 and v.vsh under DX8.
            EXPECT_EQ(pixel.m_akFile[NSBPass::PROGRAM_DX9], "p.psh");
            EXPECT_EQ(pixel.m_kEntryPoint, "");
            EXPECT_EQ(pass->GetVertexProgram().m_akFile[NSBPass::PROGRAM_DX8], "v.vsh");
        }
        else
        {
            EXPECT_EQ(pixel.m_akFile[NSBPass::PROGRAM_DX9], "p9.psh");
            EXPECT_EQ(pixel.m_kEntryPoint, "pmain");
        }
        EXPECT_EQ(pass->GetVertexProgram().m_kEntryPoint, "main");
        const NSBConstantMapEntry* entry = pass->GetPixelConstantMap()->GetEntryByKey("K");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->m_kVariableName, version == 0x00010001 ? "" : "gK");
        EXPECT_EQ(entry->m_kData.size(), 4u);
    }
}

// The library's loader says each refused file once, with its name and the reason.
TEST(NSBFile, RefusedFilesAreReportedWithNameAndReason)
{
    TempFolder folder;
    const std::string file = OldNSBFile(0x00010007);
    std::string badMagic = file;
    badMagic[0] = 'N';
    std::string newer = file;
    // Byte 4 is the low byte of the version, after the four bytes of the magic, so this turns
    // 0x00010007 into 0x00010008.
    newer[4] = 0x08;
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"magic.nsb", badMagic, "not a binary shader file"},
        {"newer.nsb", newer, "its version is newer than this program reads"},
        {"cut.nsb", file.substr(0, file.size() / 2), "the shader is damaged or cut short"},
    };
    for (const Case& c : cases)
    {
        const std::string path = folder.Write(c.name, c.bytes).string();
        RecordedReports reports;
        EXPECT_EQ(NSBShader::LoadShaderFile(path.c_str()), nullptr) << c.name;
        // Comparing the whole list proves there was exactly one report, since a second one would
        // change its length.
        EXPECT_EQ(reports.entries, std::vector<std::string>{path + ": " + c.reason}) << c.name;
    }
    const std::string missing = folder.Host("missing.nsb").string();
    RecordedReports reports;
    EXPECT_EQ(NSBShader::LoadShaderFile(missing.c_str()), nullptr);
    EXPECT_EQ(reports.entries, std::vector<std::string>{missing + ": the file cannot be opened"});
    EXPECT_NE(NSBShader::LoadShaderFile(folder.Write("good.nsb", file).string().c_str()), nullptr);
    EXPECT_EQ(reports.entries.size(), 1u);
}

TEST(NSBFile, EveryTruncationIsRefused)
{
    ShaderReportCapture capture;
    const std::string file = SaveNSB(*ParseNSBFixtureShader("Water"));
    // The loop stops one byte short of the full file. Cuts that fall between two fields are tried
    // too, so the loader must notice missing fields, not just half-read ones.
    for (size_t length = 0; length < file.size(); ++length)
    {
        NSBShaderPtr shader;
        EXPECT_FALSE(LoadNSB(file.substr(0, length), shader)) << length;
    }
}

TEST(NSBFile, HugeLengthsAndCountsAreRefusedWithoutAllocating)
{
    ShaderReportCapture capture;
    const auto header = [] { return NSBBytes().U32(NSBShader::Magic).U32(0x00010007); };
    const std::string cases[] = {
        header().U32(0xFFFFFFF0).Get(),
        header().Str("S").Str("").U32(0).U32(0xFFFFFFFF).Get(),
        header().Str("S").Str("").U32(1).U32(0x7FFFFFFF).Get(),
        header().Str("S").Str("").U32(0).U32(0).U32(0).U32(0).U32(0xFFFFFFFF).Str("I").Get(),
    };
    // In the first case the huge number is the length of the name, in the last it is the
    // implementation count, with no more than the start of one implementation behind it.
    for (const std::string& bytes : cases)
    {
        NSBShaderPtr shader;
        EXPECT_FALSE(LoadNSB(bytes, shader));
    }
}

TEST(NSBFile, ConstantDataThatDisagreesWithItsBlockIsRefused)
{
    ShaderReportCapture capture;
    struct Case
    {
        uint32_t m_uiSize;
        uint32_t m_uiStride;
        uint32_t m_uiBlob;
    };
    // The first case has a block of 8 for a size of 4; in the second these agree but the stride is
    // 0. The hand-built file stores 4 bytes of data, so a reader that took 8 would also swallow
    // the next field.
    for (const Case& c : {Case{4, 4, 8}, Case{8, 0, 8}})
    {
        std::string file = OldNSBFile(0x00010007);
        // The entry's size, stride and block count follow its variable name.
        const size_t at = file.find("gK") + 2;
        NSBBytes fields;
        fields.U32(c.m_uiSize).U32(c.m_uiStride).U32(c.m_uiBlob);
        file.replace(at, 12, fields.Get());
        NSBShaderPtr shader;
        EXPECT_FALSE(LoadNSB(file, shader));
    }
    EXPECT_NE(ShaderReportCapture::All().find("Entry K: data size 8, stride 0, block 8"),
              std::string::npos);
}

TEST(NSBFile, StreamWithoutASlotIsRefused)
{
    ShaderReportCapture capture;
    NSBShaderPtr shader = new NSBShader("S");
    shader->GetPackingDef("P", true)->AddPackingEntry(63, 0, 0, 0, 0, 14, 0);
    std::string file = SaveNSB(*shader);
    NSBShaderPtr loaded;
    ASSERT_TRUE(LoadNSB(file, loaded));
    // The first packing entry's stream follows the definition's name and flags.
    const size_t at = file.find("P\0\0\0\0", 0, 5) + 1 + 4 + 4;
    // Stream 63 was accepted above, and 64 must be refused. The search is given the length 5
    // because its literal holds zero bytes; the offset then skips the one-letter name, its flags
    // and four more bytes.
    file[at] = 64;
    EXPECT_FALSE(LoadNSB(file, loaded));
    EXPECT_NE(ShaderReportCapture::All().find("stream 64 has no slot"), std::string::npos);
}
