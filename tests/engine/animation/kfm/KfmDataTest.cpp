/*
 * Loads small KFM files built in memory and compares the result codes and the loaded data with
 * what each input should give. BinaryKfm writes one layout for several format versions, while the
 * text tests assemble their lines by hand. The later tests build chains through AddChainStep and
 * resolve paths without loading a file. Tests that count error reports share one global list and
 * one process-wide handler, so they clear the list, install the handler, run the cases and then
 * remove the handler.
 */
#include "engine/animation/kfm/KfmBytes.h"

#include "engine/system/NiErrorReport.h"

#include <gtest/gtest.h>

namespace {
// The version follows directly after the trailing space. Which numbers are accepted depends on the
// prefix: 1.0 loads after this one and is refused after the other.
constexpr const char* Radavado = ";Radavado KFM File Version ";
constexpr const char* Older = ";RaZuzarad Version ";

// A binary file of the version: no default paths, model "a.nif"/"Root",
// two sequences, 1 -> 2 a chain of the given stored steps.
KfmBytes BinaryKfm(const std::string& version, std::vector<std::pair<int32_t, float>> steps)
{
    // Versions are compared as text, which orders 1.2, 1.2.2, 1.2.3 and 1.2.4 correctly because
    // each part is a single digit. A part with two digits would break this: "1.10" sorts before
    // "1.2".
    KfmBytes bytes(std::string(Radavado) + version + "b");
    const bool before123 = version < "1.2.3";
    if (before123)
    {
        bytes.U8(0);
    }
    bytes.String("a.nif").String("Root");
    if (version >= "1.2.2")
    {
        // Two types, then two durations. The first duration, 0.5, is the one read back as that of
        // the default sync transition. Versions before 1.2.2 have no such block, so writing it
        // there would shift each field after it.
        bytes.S32(1).S32(2).Float(0.5f).Float(0.75f);
    }
    bytes.S32(2);
    // The last integer announces one transition, whose fields must follow at once, before the next
    // sequence begins.
    bytes.S32(1).String("idle").String("idle.kf").S32(0).S32(1);
    // The step count comes directly before the ID and duration pairs written by the loop, so the
    // two have to agree.
    bytes.S32(2).S32(3).Float(1.0f).S32(0).S32(int32_t(steps.size()));
    for (const auto& [id, duration] : steps)
    {
        bytes.S32(id).Float(duration);
    }
    bytes.S32(2).String("walk").String("walk.kf").S32(1).S32(0);
    // This closing count is part of the format even when zero: the truncation test expects a file
    // cut within it to be refused.
    bytes.S32(0);
    return bytes;
}

std::vector<std::string> g_kfmReports;
// The handler is a plain function without a context argument, so its results go to a global. Both
// texts are copied, so the entries do not depend on how long the caller's pointers stay valid.
void RecordKfmReport(const char* file, const char* reason)
{
    g_kfmReports.push_back(std::string(file) + ": " + reason);
}
} // namespace

// The rows separate two kinds of refusal. An unknown prefix or version gives the version error,
// whereas an accepted binary header with no body gets as far as the body and gives the format
// error.
TEST(KfmDataTest, HeaderLineChoosesFormAndVersion)
{
    struct Case
    {
        std::string header;
        NiKfmData::KFM_RC result;
    };
    const Case cases[] = {
        {std::string(Radavado) + "1.2.4b", NiKfmData::KFM_ERR_FILE_FORMAT},
        {std::string(Radavado) + "1.2b", NiKfmData::KFM_ERR_FILE_FORMAT},
        {std::string(Radavado) + "1.2.4", NiKfmData::KFM_ERR_FILE_FORMAT},
        {std::string(Radavado) + "1.2.5b", NiKfmData::KFM_ERR_FILE_VERSION},
        {std::string(Radavado) + "1.0", NiKfmData::KFM_SUCCESS},
        {std::string(Older) + "1.0", NiKfmData::KFM_ERR_FILE_VERSION},
        {std::string(Older) + "2.0", NiKfmData::KFM_SUCCESS},
        {";Something else", NiKfmData::KFM_ERR_FILE_VERSION},
    };
    // The binary headers with nothing after them are cut off (14); the
    // text headers read an empty file.
    for (const Case& c : cases)
    {
        // A new object for each row keeps the outcome of one load from reaching the next.
        NiKfmDataPtr data = new NiKfmData;
        EXPECT_EQ(KfmBytes(c.header).Load(*data), c.result) << c.header;
    }
    NiKfmDataPtr binary = new NiKfmData;
    EXPECT_EQ(BinaryKfm("1.2.4", {}).Load(*binary), NiKfmData::KFM_SUCCESS);
    NiKfmDataPtr older = new NiKfmData;
    EXPECT_EQ(BinaryKfm("1.2", {}).Load(*older), NiKfmData::KFM_SUCCESS);
    // A 1.2 file stores no default transitions, so the 0.25 is a value the data has without the
    // file's help. The 1.2.4 file overrides it with its stored 0.5.
    EXPECT_EQ(older->GetDefaultSyncTransition().m_fDuration, 0.25f);
    EXPECT_EQ(binary->GetDefaultSyncTransition().m_fDuration, 0.5f);

    NiKfmDataPtr missing = new NiKfmData;
    EXPECT_EQ(missing->LoadFile("no/such/file.kfm"), NiKfmData::KFM_ERR_FILE_IO);
}

TEST(KfmDataTest, TextFormReadsModelSequencesTransitionsAndLayers)
{
    NiKfmDataPtr data = new NiKfmData;
    // Default paths count from 2.1 on.
    KfmBytes text(std::string(Older) + "2.1");
    // Order matters in the text form: a TRANSITION line belongs to the ANIMATION line above it,
    // and the default paths come before the model they apply to. The last line would not parse, so
    // success also shows that reading stops at END_KFM_FILE.
    text.Line("; a comment")
        .Line("DEFAULTPATHS#1")
        .Line("DEFAULTNIFPATH#models\\")
        .Line("DEFAULTKFPATH#anims\\")
        .Line("MODEL#walker.nif#Bip01")
        .Line("ANIMATION#EVENTCODE 1#idle#idle.kf#INDEX 0")
        .Line("\tTRANSITION#EVENTCODE 2#TYPE BLEND#DURATION 0.5#INTERMEDIATEANIMS 0#"
              "TEXTKEYPAIRS 2#end#start#NULL#NULL")
        .Line("\tTRANSITION#EVENTCODE 3#TYPE MORPH#DURATION 1#INTERMEDIATEANIMS 1#2#"
              "TEXTKEYPAIRS 0")
        .Line("ANIMATION#EVENTCODE 2#walk#walk.kf#INDEX 1")
        .Line("\tTRANSITION#EVENTCODE 3#TYPE BLEND#DURATION 0.2#INTERMEDIATEANIMS 0#"
              "TEXTKEYPAIRS 1#end#NULL")
        .Line("ANIMATION#EVENTCODE 3#run#run.kf#INDEX 0")
        .Line("LAYERGROUP#GROUPID 7#upper#LAYERS 2#1#5#2#6")
        .Line("END_KFM_FILE")
        .Line("garbage after the end");
    ASSERT_EQ(text.Load(*data), NiKfmData::KFM_SUCCESS);
    EXPECT_STREQ(data->GetModelPath(), "models\\walker.nif");
    EXPECT_STREQ(data->GetModelRoot(), "Bip01");
    // The path has three parts: the directory of the path given to Load, the default KF path and
    // the file name of sequence 2. The model path above gains its default directory but stays
    // relative.
    EXPECT_STREQ(data->GetFullKfPath(2), "C:\\data\\actors\\anims\\walk.kf");
    const NiKfmTransition* blend = data->GetTransition(1, 2);
    ASSERT_NE(blend, nullptr);
    EXPECT_EQ(blend->m_eType, NiKfmTransition::TYPE_BLEND);
    // The pair without keys is dropped.
    ASSERT_EQ(blend->m_kBlendPairs.size(), 1u);
    const NiKfmTransition* chain = data->GetTransition(1, 3);
    ASSERT_NE(chain, nullptr);
    // The file says MORPH, but the one intermediate animation turns the transition into a chain.
    EXPECT_EQ(chain->m_eType, NiKfmTransition::TYPE_CHAIN);
    ASSERT_EQ(chain->m_kChainSteps.size(), 1u);
    // 2 -> 3 blends at "end": the step through 2 is left at once.
    EXPECT_EQ(chain->m_kChainSteps[0].m_fDuration, 0.0f);
    ASSERT_NE(data->GetLayerGroup(7), nullptr);
    // LAYERS 2 is followed by four numbers, because a member takes two of them.
    EXPECT_EQ(data->GetLayerGroup(7)->m_kMembers.size(), 2u);
    EXPECT_EQ(data->GetSequenceIDs().size(), 3u);
}

// Version 1.5 lines carry neither INTERMEDIATEANIMS nor TEXTKEYPAIRS. The two fields after the
// duration, "end" and "start", form the single pair.
TEST(KfmDataTest, OlderTextWithoutCountsHasOneKeyPairPerTransition)
{
    NiKfmDataPtr data = new NiKfmData;
    KfmBytes text(std::string(Older) + "1.5");
    text.Line("ANIMATION#EVENTCODE 1#idle#idle.kf#INDEX 0")
        .Line("\tTRANSITION#EVENTCODE 2#TYPE BLEND#DURATION 0.5#end#start");
    ASSERT_EQ(text.Load(*data), NiKfmData::KFM_SUCCESS);
    ASSERT_NE(data->GetTransition(1, 2), nullptr);
    EXPECT_EQ(data->GetTransition(1, 2)->m_kBlendPairs.size(), 1u);
}

// Each line breaks one rule: a transition before any animation, an animation without its file and
// index, a DEFAULTPATHS without its number, a default path that no DEFAULTPATHS line announced, a
// model without a root, and three layers announced with numbers for one.
TEST(KfmDataTest, MalformedTextIsRefusedWithALogEntry)
{
    const char* lines[] = {
        "\tTRANSITION#EVENTCODE 2#TYPE BLEND#DURATION 0.5#INTERMEDIATEANIMS 0#TEXTKEYPAIRS 0",
        "ANIMATION#EVENTCODE 1#idle",
        "DEFAULTPATHS",
        "DEFAULTNIFPATH#x",
        "MODEL#only-path",
        "LAYERGROUP#GROUPID 1#g#LAYERS 3#1#2",
    };
    g_kfmReports.clear();
    NiErrorReport::SetHandler(&RecordKfmReport);
    for (const char* line : lines)
    {
        NiKfmDataPtr data = new NiKfmData;
        EXPECT_EQ(KfmBytes(std::string(Older) + "2.0").Line(line).Load(*data),
                  NiKfmData::KFM_ERR_FILE_FORMAT)
            << line;
    }
    // The handler outlives the test unless it is removed, and later tests would go on adding to
    // the list.
    NiErrorReport::SetHandler(nullptr);
    // One report per refused line: a silent refusal or a double report would both change the
    // count.
    EXPECT_EQ(g_kfmReports.size(), std::size(lines));
}

// Both files store steps 5 and 6. Version 1.2.4 keeps both, while 1.2.3 loses step 5 and keeps
// step 6. Neither ID is a sequence in the file, so a chain may name sequences that are not
// present.
TEST(KfmDataTest, BinaryOlderThan124DropsTheFirstChainStep)
{
    for (const char* version : {"1.2.3", "1.2.4"})
    {
        NiKfmDataPtr data = new NiKfmData;
        ASSERT_EQ(BinaryKfm(version, {{5, 1.0f}, {6, -1.0f}}).Load(*data), NiKfmData::KFM_SUCCESS)
            << version;
        const NiKfmTransition* chain = data->GetTransition(1, 2);
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->m_kChainSteps.size(), std::string(version) == "1.2.4" ? 2u : 1u)
            << version;
    }
}

TEST(KfmDataTest, BinaryValuesAreCheckedAgainstTheFile)
{
    // Every cut of a good file is refused rather than read past its end.
    const std::string good = BinaryKfm("1.2.4", {{2, 1.0f}}).Bytes();
    // Cutting starts after the line break, so the header stays whole and the expected error is
    // about the format, not the version.
    const size_t header = good.find('\n') + 1;
    for (size_t size = header; size < good.size(); ++size)
    {
        NiKfmDataPtr data = new NiKfmData;
        NiMemoryByteStream stream(good.data(), uint32_t(size));
        EXPECT_EQ(data->LoadFromStream(stream, nullptr), NiKfmData::KFM_ERR_FILE_FORMAT) << size;
    }
    // A count far beyond the bytes present.
    KfmBytes huge(std::string(Radavado) + "1.2.4b");
    // The count stands where the number of sequences belongs. It is the largest positive 32-bit
    // value, so a check for negative counts alone would let it through.
    huge.String("a.nif").String("Root").S32(1).S32(2).Float(0).Float(0).S32(0x7FFFFFFF);
    NiKfmDataPtr data = new NiKfmData;
    EXPECT_EQ(huge.Load(*data), NiKfmData::KFM_ERR_FILE_FORMAT);
    // A chain that leads back into itself: 1 -> 2 through 1 -> 2 again.
    KfmBytes cycle(std::string(Radavado) + "1.2.4b");
    cycle.String("a.nif").String("Root").S32(1).S32(2).Float(0).Float(0).S32(1);
    cycle.S32(1).String("").String("a.kf").S32(0).S32(1);
    cycle.S32(2).S32(3).Float(1).S32(0).S32(1).S32(2).Float(-1).S32(0);
    NiKfmDataPtr cyclic = new NiKfmData;
    EXPECT_EQ(cycle.Load(*cyclic), NiKfmData::KFM_ERR_FILE_FORMAT);
}

TEST(KfmDataTest, ChainThatReachesAThousandAndOneEntriesIsRefused)
{
    NiKfmDataPtr data = new NiKfmData;
    data->AddSequence(1, nullptr, "a.kf", 0);
    data->AddTransition(1, 2, NiKfmTransition::TYPE_CHAIN, 1.0f);
    // 1 -> 2 through step 2, whose own transition from 1 is this chain:
    // every expansion nests once more.
    EXPECT_EQ(data->AddChainStep(1, 2, 2, -1.0f), NiKfmData::KFM_ERR_CHAIN_CYCLE);
    EXPECT_TRUE(data->GetTransition(1, 2)->m_kChainSteps.empty());
    // The IDs run from 100 to 1097, and no transitions are defined for them, so each adds one
    // entry and nothing nests. The refusal of 5000 below therefore comes from the length alone.
    for (int32_t i = 0; i < 998; ++i)
    {
        ASSERT_EQ(data->AddChainStep(1, 2, 100 + i, -1.0f), NiKfmData::KFM_SUCCESS) << i;
    }
    // Source + 998 steps + destination = 1000 entries; one more is too many.
    EXPECT_EQ(data->AddChainStep(1, 2, 5000, -1.0f), NiKfmData::KFM_ERR_CHAIN_CYCLE);
    // A refused step is not left behind in the chain, just as the list was still empty after the
    // first refusal.
    EXPECT_EQ(data->GetTransition(1, 2)->m_kChainSteps.size(), 998u);
}

TEST(KfmDataTest, PathsResolveAgainstTheBaseAndStayUnderTheCastRoot)
{
    NiKfmDataPtr data = new NiKfmData("C:\\data\\actors\\");
    struct Case
    {
        const char* path;
        const char* full;
    };
    const Case cases[] = {
        {"..\\models\\a.nif", "C:\\data\\models\\a.nif"},
        {"b.kf", "C:\\data\\actors\\b.kf"},
        {"D:\\elsewhere\\c.nif", "D:\\elsewhere\\c.nif"},
        {"\\\\server\\share\\d.nif", "\\\\server\\share\\d.nif"},
    };
    for (const Case& c : cases)
    {
        // Relative paths start from C:\data\actors\, and ".." removes a directory:
        // "..\models\a.nif" drops "actors". Drive and share paths are already full and pass
        // unchanged.
        EXPECT_STREQ(data->MakeFullPath(c.path), c.full) << c.path;
    }
    NiKfmDataPtr noBase = new NiKfmData;
    EXPECT_EQ(noBase->MakeFullPath("a.nif"), nullptr);

    g_kfmReports.clear();
    NiErrorReport::SetHandler(&RecordKfmReport);
    data->SetCastRoot("C:\\data\\");
    struct RootCase
    {
        const char* kf;
        bool allowed;
    };
    // The check applies to the resolved path. "..\anims\a.kf" becomes C:\data\anims\a.kf and stays
    // below the root, but "sub\..\..\..\a.kf" climbs out of sub, actors and data to C:\a.kf.
    for (const RootCase& c : {RootCase{"..\\anims\\a.kf", true}, RootCase{"..\\..\\a.kf", false},
                              RootCase{"D:\\a.kf", false}, RootCase{"\\\\server\\a.kf", false},
                              RootCase{"sub\\..\\..\\..\\a.kf", false}})
    {
        // The same ID is used each time, so the new path has to replace the old one. Otherwise the
        // first, allowed path would answer for the refused ones.
        data->AddSequence(9, nullptr, c.kf, 0);
        EXPECT_EQ(data->GetFullKfPath(9) != nullptr, c.allowed) << c.kf;
    }
    NiErrorReport::SetHandler(nullptr);
    // Four of the five paths are refused, with one report each.
    EXPECT_EQ(g_kfmReports.size(), 4u);
}
