/*
 * Exercises the shader system on two levels. The name and mapping tests call static functions with
 * plain numbers and need no set-up. The fixture tests register an in-memory library with the
 * process-wide shader factory, and Initialize then fills the system with the shaders that library
 * hands out. Those tests compare what the system returns with the library's own objects, by
 * pointer and by reference count. The folders passed to Initialize affect only the newest effect
 * stamp, so most tests pass an empty list and still get their shaders.
 */
#include "graphics/shaders/CShaderSystem.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "engine/renderer/NiD3DShaderInterface.h"
#include "engine/renderer/ShaderFactoryMessages.h"
#include "engine/renderer/shaderdesc/NiShaderLibBase.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {
// A library that makes a shader for each name it was given and counts requests.
class ShaderSystemTestLibrary : public NiShaderLibBase
{
public:
    explicit ShaderSystemTestLibrary(std::initializer_list<const char*> names)
        : NiShaderLibBase("test")
    {
        for (const char* name : names)
        {
            // The map's smart pointer keeps a reference of its own. A raw pointer taken from the
            // system therefore stays valid after the system has let go, and its count can still be
            // read.
            m_kShaders[name] = new NiD3DShaderInterface(name, 0);
        }
    }
    // An unknown name yields null instead of a new shader, which is how a test gets a shader that
    // has a name but cannot be loaded.
    NiShader* GetShader(NiRenderer*, const char* name, uint32_t) override
    {
        ++m_iRequests;
        const auto found = m_kShaders.find(name);
        return found == m_kShaders.end() ? nullptr : found->second.Get();
    }

    std::map<std::string, NiD3DShaderInterfacePtr> m_kShaders;
    int m_iRequests = 0;
};

class CShaderSystemTest : public testing::Test
{
protected:
    CShaderSystemTest()
    {
        // The factory outlives each test while the renderer belongs to the fixture, so every test
        // has to point the factory at its own renderer.
        NiD3DShaderFactory::GetD3DShaderFactory()->SetRenderer(&m_kRenderer);
        // Fur and FurLoD are left out on purpose, because the tests for misses rely on them being
        // absent. Adding them here would break those tests.
        m_spLibrary = new ShaderSystemTestLibrary({"Standard", "Standard_NoTex", "Shadow"});
        NiD3DShaderFactory::GetD3DShaderFactory()->RegisterShaderLibrary(m_spLibrary);
    }

    FakeDX9Renderer m_kRenderer;
    ShaderFactoryMessages m_kMessages;
    NiRefPtr<ShaderSystemTestLibrary> m_spLibrary;
    // Declared after the renderer and the library, so it is destroyed before them and drops its
    // shader references while both still exist.
    CShaderSystem m_kSystem;
    CapturedLog m_kLog;
};
} // namespace

TEST(CShaderSystemNames, OnlyNamedValuesHaveNames)
{
    // 103 is a real value, the distant partner of 102 in the mappings below, yet it has no name.
    // An empty name therefore does not prove that a value is invalid. Values outside the table
    // must also give an empty string and not null, since EXPECT_STREQ tells the two apart.
    for (const int32_t value : {0, 103, 137, -1, 1000})
    {
        EXPECT_STREQ(CShaderSystem::GetShaderName(static_cast<EShader>(value)), "") << value;
    }
    EXPECT_STREQ(CShaderSystem::GetShaderName(SHADER_HIGHLIGHT_POSTFX), "Highlight_PostFX");
    EXPECT_STREQ(CShaderSystem::GetShaderName(SHADER_LITSKINNING), "LitSkinning");
    EXPECT_STREQ(CShaderSystem::GetShaderName(static_cast<EShader>(102)), "BranchNBT");
    EXPECT_STREQ(CShaderSystem::GetShaderName(static_cast<EShader>(104)), "BranchNBTPick");
    EXPECT_STREQ(CShaderSystem::GetShaderName(static_cast<EShader>(87)),
                 "GroundTileDecSetDeepSeaNormal");
}

TEST(CShaderSystemMappings, VariantsFollowTheTable)
{
    struct Case
    {
        const char* mapping;
        int32_t from;
        int32_t expected;
        // A plain function pointer takes both the static members and the lambdas, which capture
        // nothing and only fix the second argument of GetLoDShader.
        EShader (*map)(EShader);
    };
    // What comes back when there is no variant depends on the mapping. The LoD, special and NBT
    // mappings return their input (4 stays 4 going up), while shadow map, highlight and deep sea
    // return 0. The deep sea rows probe the ends of a range: 58 gives 68 and 67 gives 77, both ten
    // higher, but 68 already lies past the end and gives 0.
    const Case cases[] = {
        {"lod down", 103, 102, [](EShader s) { return CShaderSystem::GetLoDShader(s, false); }},
        {"lod up", 102, 103, [](EShader s) { return CShaderSystem::GetLoDShader(s, true); }},
        {"lod up of unpaired", 4, 4,
         [](EShader s) { return CShaderSystem::GetLoDShader(s, true); }},
        {"lod down of normal", 15, 15,
         [](EShader s) { return CShaderSystem::GetLoDShader(s, false); }},
        {"picking of none", 0, 8, CShaderSystem::GetPickingShader},
        {"picking of Branch", 96, 100, CShaderSystem::GetPickingShader},
        {"picking of BranchNBTLoD", 103, 104, CShaderSystem::GetPickingShader},
        {"picking of Shadow", 32, 0, CShaderSystem::GetPickingShader},
        {"shadowed", 112, 4, CShaderSystem::GetShadowedShader},
        {"shadowed", 30, 24, CShaderSystem::GetShadowedShader},
        {"shadowed of none", 0, 0, CShaderSystem::GetShadowedShader},
        {"shadow map", 3, 117, CShaderSystem::GetShadowMapShader},
        {"shadow map", 44, 127, CShaderSystem::GetShadowMapShader},
        {"shadow map", 4, 0, CShaderSystem::GetShadowMapShader},
        {"highlight", 112, 135, CShaderSystem::GetHighlightShader},
        {"highlight", 30, 134, CShaderSystem::GetHighlightShader},
        {"highlight", 2, 0, CShaderSystem::GetHighlightShader},
        {"special", 25, 30, CShaderSystem::GetSpecialShader},
        {"special of other", 2, 2, CShaderSystem::GetSpecialShader},
        {"nbt", 4, 17, CShaderSystem::GetNBTShader},
        {"nbt of other", 5, 5, CShaderSystem::GetNBTShader},
        {"deep sea", 58, 68, CShaderSystem::GetDeepSeaShader},
        {"deep sea", 67, 77, CShaderSystem::GetDeepSeaShader},
        {"deep sea", 68, 0, CShaderSystem::GetDeepSeaShader},
        {"deep sea normal", 67, 87, CShaderSystem::GetDeepSeaNormalShader},
        {"deep sea normal", 57, 0, CShaderSystem::GetDeepSeaNormalShader},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.map(static_cast<EShader>(c.from)), c.expected) << c.mapping << " " << c.from;
    }
}

TEST(CShaderSystemMappings, KindTestsFollowTheTable)
{
    // Starts at -1 and ends at 137 so that values without a name at both ends are shown to belong
    // to no kind.
    for (int32_t value = -1; value <= 137; ++value)
    {
        const auto shader = static_cast<EShader>(value);
        // The kinds are not exclusive: 16, 23, 26 and 103 are both LoD and NBT, and 29 to 31 are
        // both NBT and special.
        const bool lod = value == 16 || value == 23 || value == 26 || value == 103 ||
                         value == 106 || value == 108 || value == 110 || value == 112;
        const bool nbt = (value >= 15 && value <= 18) || value == 20 ||
                         (value >= 22 && value <= 26) || (value >= 29 && value <= 31) ||
                         (value >= 102 && value <= 104);
        const bool special = value == 10 || value == 19 || value == 21 ||
                             (value >= 27 && value <= 31) || value == 119 || value == 122 ||
                             value == 130 || value == 131;
        EXPECT_EQ(CShaderSystem::IsLoDShader(shader), lod) << value;
        EXPECT_EQ(CShaderSystem::IsNBTShader(shader), nbt) << value;
        EXPECT_EQ(CShaderSystem::IsSpecialShader(shader), special) << value;
    }
}

TEST_F(CShaderSystemTest, InitializeLoadsWhatTheFactoryProvidesAndKeepsCountsOnASecondRun)
{
    ASSERT_TRUE(m_kSystem.Initialize({}));
    NiShader* standard = m_kSystem.GetShader(SHADER_STANDARD);
    ASSERT_NE(standard, nullptr);
    EXPECT_STREQ(standard->GetName(), "Standard");
    EXPECT_EQ(m_kSystem.GetShader(SHADER_SHADOW), m_spLibrary->m_kShaders["Shadow"]);
    // Taken after the first load, so the checks below measure changes only and do not depend on
    // how many other holders there are.
    const uint32_t references = standard->GetRefCount();

    ASSERT_TRUE(m_kSystem.Initialize({}));
    EXPECT_EQ(m_kSystem.GetShader(SHADER_STANDARD), standard);
    // A second load that took a new reference without giving up the old one would show here as one
    // more.
    EXPECT_EQ(standard->GetRefCount(), references);

    m_kSystem.ReleaseShaders();
    // The system holds exactly one reference to this shader, however often it was initialized.
    EXPECT_EQ(standard->GetRefCount(), references - 1);
    m_kLog.Clear();
    EXPECT_EQ(m_kSystem.GetShader(SHADER_STANDARD), nullptr);
}

TEST_F(CShaderSystemTest, EachMissIsLoggedOncePerLoadButNoneForZero)
{
    ASSERT_TRUE(m_kSystem.Initialize({}));
    // Drops whatever loading itself logged, so that only the lookups below are counted.
    m_kLog.Clear();
    EXPECT_EQ(m_kSystem.GetShader(SHADER_NONE), nullptr);
    EXPECT_TRUE(m_kLog.errors.empty());

    // The repeated lookup of Fur adds no second message, while FurLoD still gets its own: misses
    // are remembered per shader.
    EXPECT_EQ(m_kSystem.GetShader(SHADER_FUR), nullptr);
    EXPECT_EQ(m_kSystem.GetShader(SHADER_FUR), nullptr);
    EXPECT_EQ(m_kSystem.GetShader(SHADER_FURLOD), nullptr);
    EXPECT_EQ(m_kLog.errors,
              (std::vector<std::string>{"Shader Fur not found", "Shader FurLoD not found"}));
    EXPECT_EQ(m_kLog.errorLines, (std::vector<unsigned>{73, 73}));

    // A reload reports a shader that is still missing again.
    m_kSystem.ReleaseShaders();
    ASSERT_TRUE(m_kSystem.Initialize({}));
    m_kLog.Clear();
    EXPECT_EQ(m_kSystem.GetShader(SHADER_FUR), nullptr);
    EXPECT_EQ(m_kLog.errors, (std::vector<std::string>{"Shader Fur not found"}));
}

TEST_F(CShaderSystemTest, NamesAreFoundInAnyLetterCase)
{
    ASSERT_TRUE(m_kSystem.Initialize({}));
    EXPECT_EQ(m_kSystem.GetShaderIndex(u"sTANDARD"), SHADER_STANDARD);
    EXPECT_EQ(m_kSystem.GetShaderIndex(u"standard_notex"), SHADER_STANDARD_NOTEX);
    EXPECT_EQ(m_kSystem.FindShader(u"SHADOW"), m_spLibrary->m_kShaders["Shadow"]);
    // Known by name but not loaded.
    EXPECT_EQ(m_kSystem.GetShaderIndex(u"Fur"), SHADER_NONE);
    // A prefix is not enough; the whole name has to match.
    EXPECT_EQ(m_kSystem.FindShader(u"Standar"), nullptr);
}

TEST_F(CShaderSystemTest, WithoutAFactoryNothingChanges)
{
    ASSERT_TRUE(m_kSystem.Initialize({}));
    // The instance is shared by the whole process, so it is put back before the remaining checks.
    // The expectation in between does not end the test when it fails, so the restore is still
    // reached.
    NiShaderCreator* factory = NiShaderCreator::GetInstance();
    NiShaderCreator::SetInstance(nullptr);
    m_kLog.Clear();
    EXPECT_FALSE(m_kSystem.Initialize({}));
    NiShaderCreator::SetInstance(factory);
    EXPECT_EQ(m_kLog.errors,
              (std::vector<std::string>{"NiD3DShaderFactory could not be retrieved!"}));
    // A failed Initialize must leave the earlier shaders in place, so the factory has to be
    // checked before anything is released.
    EXPECT_NE(m_kSystem.GetShader(SHADER_STANDARD), nullptr);
}

TEST_F(CShaderSystemTest, EffectFilesInSubfoldersAreStampedAndTheStampNeverDrops)
{
    // -1 means that no effect file has been seen yet. An empty folder name leaves it so and does
    // not make Initialize fail.
    EXPECT_EQ(m_kSystem.GetNewestEffectStamp(), -1);
    ASSERT_TRUE(m_kSystem.Initialize({u""}));
    EXPECT_EQ(m_kSystem.GetNewestEffectStamp(), -1);

    TempFolder folder;
    const auto older = folder.Write("a.fx", "x");
    // Covers a subfolder and an upper-case extension at once.
    const auto newer = folder.Write("deep/b.FXO", "x");
    // Keeps its fresh write time and so is the newest file in the folder. If its extension
    // counted, the stamp would not equal that of b.FXO.
    folder.Write("c.nsf", "x");
    // Read from a file instead of a clock, so the shifted times stay in the file system's own time
    // base.
    const auto now = std::filesystem::last_write_time(older);
    std::filesystem::last_write_time(older, now - std::chrono::hours(48));
    std::filesystem::last_write_time(newer, now - std::chrono::hours(24));
    ASSERT_TRUE(m_kSystem.Initialize({folder.Wide()}));
    const int64_t stamp = m_kSystem.GetNewestEffectStamp();
    EXPECT_EQ(stamp, CShaderSystem::GetFileTimeStamp(folder.Wide("deep/b.FXO")));
    EXPECT_GT(stamp, CShaderSystem::GetFileTimeStamp(folder.Wide("a.fx")));

    // b.FXO is now 72 hours back, which makes a.fx at 48 hours the newest file. The stamp still
    // keeps the 24-hour value from the first scan, as a later scan can only raise it.
    std::filesystem::last_write_time(newer, now - std::chrono::hours(72));
    ASSERT_TRUE(m_kSystem.Initialize({folder.Wide()}));
    EXPECT_EQ(m_kSystem.GetNewestEffectStamp(), stamp);
    EXPECT_EQ(CShaderSystem::GetFileTimeStamp(folder.Wide("missing.fx")), -1);
}
