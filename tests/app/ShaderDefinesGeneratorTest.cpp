/*
 * Checks the generated shader header and the compile run around it. The fixture writes two source
 * folders into a temporary tree; Generate() gathers them in user/shader, adds the header, compiles
 * the effects into user/shadercache and, if all succeed, enters that folder in the settings. A
 * test that runs twice uses a new generator on the same tree, so whatever the second run knows
 * comes from disk. An effect that does not compile leaves the sources in use and still counts as a
 * successful run.
 */
#include "app/ShaderDefinesGenerator.h"
#include "app/options/OptionTargets.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// An effect that includes the generated header.
constexpr char kGoodEffect[] = "#include \"GlobalShaderDefines.h\"\n"
                               "float4 Tint = {1, 0, 0, 1};\n"
                               "float4 VS(float4 p : POSITION) : POSITION { return p; }\n"
                               "float4 PS() : COLOR0 { return Tint; }\n"
                               "technique T { pass P0 {\n"
                               "  VertexShader = compile vs_2_0 VS();\n"
                               "  PixelShader = compile ps_2_0 PS(); } }\n";

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps every CR, which the check of the line ends relies on.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

class ShaderDefinesGeneratorTest : public ::testing::Test
{
protected:
    ShaderDefinesGeneratorTest()
    {
        folder.Write("data/shader/common.h", "// common v1\n");
        folder.Write("data/shader/water.fx", kGoodEffect);
        // This header has the same file name as the first but lies in a subfolder. Both end up as
        // user/shader/common.h, so one has to win.
        folder.Write("addon/shader/sub/common.h", "// common of the add-on\n");
        // The order matters: files of a later folder replace those of an earlier one.
        settings.sourceFolders = {folder.Path() / "data/shader", folder.Path() / "addon/shader"};
        settings.vertexShaderVersion = 3.0f;
        settings.pixelShaderVersion = 2.0f;
    }

    // Every generator works on the same user folder, so a second one finds the cache of the first.
    // The compiler can be swapped to test one that cannot be started.
    ShaderDefinesGenerator Generator(const std::string& compiler = TOLVENAR_FXC)
    {
        return ShaderDefinesGenerator(folder.Path() / "user", "v1.5", compiler);
    }

    TempFolder folder;
    CapturedLog log;
    // Input and output at once: Generate() reads the versions and features and fills in
    // compiledFolders.
    ShaderDefinesGenerator::Settings settings;
};

TEST_F(ShaderDefinesGeneratorTest, HeaderForVertexShader3AndPixelShader2)
{
    // The shader model follows the pixel shader: vertex shader 3.0 with pixel shader 2.0 gives
    // SHADERMODEL2. Normal mapping is the only feature set, so volume light is written as
    // disabled.
    EXPECT_EQ(ShaderDefinesGenerator::HeaderText(3.0f, 2.0f, kFeatureNormalMapping, false),
              "// ------------------------------------\n"
              "// don't change anything - file is generated automatically\n"
              "// ------------------------------------\n"
              "\n"
              "#ifndef GLOBALSHADERDEFINES_HEADER\n"
              "#define GLOBALSHADERDEFINES_HEADER\n"
              "\n"
              "#define VERTEXSHADER_VERSION 30\n"
              "#define PIXELSHADER_VERSION  20\n"
              "\n"
              "#define SHADERMODEL2\n"
              "#define SHAD_VS_VERSION vs_3_0\n"
              "#define SHAD_PS_VERSION ps_2_0\n"
              "\n"
              "#define ENABLE_NORMALMAPPING\n"
              "#define DISABLE_VOLUMELIGHT\n"
              "\n"
              "#endif // GLOBALSHADERDEFINES_HEADER\n");
}

TEST_F(ShaderDefinesGeneratorTest, DefinesFollowTheShaderModelAndTheFeatures)
{
    struct Case
    {
        float vs, ps;
        uint32_t features;
        bool advanced;
        // Both are searched as plain text anywhere in the header; the first must occur, the second
        // must not.
        const char* present;
        const char* absent;
    };
    // A requested feature is not always defined. Normal mapping is dropped with pixel shader 1.4,
    // parallax mapping when asked for alone without the advanced flag, and high quality shadows
    // when plain shadows are off.
    const Case cases[] = {
        {2.0f, 1.4f, kFeatureNormalMapping | kFeatureParallaxMapping, false,
         "#define SHAD_PS_VERSION ps_1_4", "ENABLE_NORMALMAPPING"},
        {2.0f, 1.4f, 0, false, "#define SHADERMODEL1", "SHADERMODEL2"},
        {3.0f, 3.0f, kFeatureParallaxMapping, false, "#define MIN_SHADER_VERSION",
         "ENABLE_PARALLAXMAPPING"},
        {3.0f, 3.0f, 0, true, "#define SHADERMODEL3", "MIN_SHADER_VERSION"},
        {3.0f, 3.0f, kFeatureVolumeLight, true, "#define SHAD_PS_VERSION ps_3_0",
         "DISABLE_VOLUMELIGHT"},
        {1.1f, 1.1f, kFeatureShadow | kFeatureHighQualityShadow, false,
         "#define ENABLE_SHADOWMAPPING\n#define VARIANCE_SHADOW_MAPPING", "ps_1_4"},
        {2.0f, 2.0f, kFeatureHighQualityShadow, false, "#define SHAD_VS_VERSION vs_2_0",
         "VARIANCE_SHADOW_MAPPING"},
    };
    for (const Case& c : cases)
    {
        const std::string header =
            ShaderDefinesGenerator::HeaderText(c.vs, c.ps, c.features, c.advanced);
        EXPECT_NE(header.find(c.present), std::string::npos) << c.present;
        EXPECT_EQ(header.find(c.absent), std::string::npos) << c.absent;
    }
}

TEST_F(ShaderDefinesGeneratorTest, AnUnchangedSecondRunCompilesNothing)
{
    ShaderDefinesGenerator first = Generator();
    ASSERT_TRUE(first.Generate(settings, true, false));
    // Only water.fx is an effect; the headers are copied but not compiled.
    EXPECT_EQ(first.GetCompileCount(), 1);
    const fs::path cache = folder.Path() / "user/shadercache";
    EXPECT_TRUE(fs::is_regular_file(cache / "water.fxo"));
    // The empty last part gives the path a trailing separator, and the comparison of paths tells
    // "shadercache/" from "shadercache".
    EXPECT_EQ(settings.compiledFolders, std::vector<fs::path>{cache / ""});
    // The add-on's header of the same name replaced the first, and the
    // header is written with CR LF line ends.
    EXPECT_EQ(ReadText(folder.Path() / "user/shader/common.h"), "// common of the add-on\n");
    const std::string header = ReadText(folder.Path() / "user/shader/GlobalShaderDefines.h");
    // The first line has 39 characters; with CR and LF that makes 41.
    EXPECT_EQ(header.substr(0, 41), "// ------------------------------------\r\n");
    EXPECT_EQ(std::count(header.begin(), header.end(), '\n'),
              std::count(header.begin(), header.end(), '\r'));

    ShaderDefinesGenerator second = Generator();
    ASSERT_TRUE(second.Generate(settings, true, false));
    EXPECT_EQ(second.GetCompileCount(), 0);
    // The settings still hold the folder from the first run, so a size of 1 shows that it was not
    // entered twice.
    EXPECT_EQ(settings.compiledFolders.size(), 1u);

    // A changed feature changes the header and rebuilds everything.
    settings.enabledFeatures = kFeatureVolumeLight;
    ShaderDefinesGenerator third = Generator();
    ASSERT_TRUE(third.Generate(settings, true, false));
    EXPECT_EQ(third.GetCompileCount(), 1);
}

TEST_F(ShaderDefinesGeneratorTest, ABrokenEffectIsNamedAndTheSourcesAreUsed)
{
    folder.Write("data/shader/broken.fx", "technique T { pass P0 { VertexShader = nonsense; } }\n");
    ShaderDefinesGenerator generator = Generator();
    // The run succeeds in spite of the broken effect; the empty folder list is what tells the
    // caller to use the sources.
    ASSERT_TRUE(generator.Generate(settings, true, false));
    EXPECT_TRUE(settings.compiledFolders.empty());
    ASSERT_FALSE(log.errors.empty());
    // The summary comes last and names the effect without its extension.
    EXPECT_EQ(log.errors.back(), "not all shaders did finish compiling correct - please check "
                                 "back! First error @ 'broken'");
    // Without a signature the next run compiles again.
    EXPECT_FALSE(fs::exists(folder.Path() / "user/shadercache/userconfig.dat"));
    ShaderDefinesGenerator again = Generator();
    ASSERT_TRUE(again.Generate(settings, true, false));
    // Both effects are compiled again, even water.fx, which had nothing wrong with it.
    EXPECT_EQ(again.GetCompileCount(), 2);
}

TEST_F(ShaderDefinesGeneratorTest, TheCompilerIsOnlyStartedByItsAbsolutePath)
{
    // A bare name would be looked up on the search path; it is refused.
    ShaderDefinesGenerator generator = Generator("fxc");
    // A compiler that cannot be started is no failure of Generate() either; the sources serve
    // instead.
    ASSERT_TRUE(generator.Generate(settings, true, false));
    EXPECT_TRUE(settings.compiledFolders.empty());
    // The message is searched for in the whole list, so its position among other errors does not
    // matter.
    EXPECT_NE(std::find(log.errors.begin(), log.errors.end(), "failed to create process 'fxc'"),
              log.errors.end());
}

TEST_F(ShaderDefinesGeneratorTest, WithoutBinaryShadersNothingIsCompiled)
{
    ShaderDefinesGenerator generator = Generator();
    ASSERT_TRUE(generator.Generate(settings, false, false));
    EXPECT_EQ(generator.GetCompileCount(), 0);
    EXPECT_TRUE(settings.compiledFolders.empty());
    EXPECT_FALSE(fs::exists(folder.Path() / "user/shadercache"));
}

TEST_F(ShaderDefinesGeneratorTest, NothingCreatedIsOpenToGroupOrOthers)
{
    ::umask(0);
    ShaderDefinesGenerator generator = Generator();
    // The result is only kept here and asserted after the mask is restored: a failing ASSERT
    // returns at once and would leave the whole process with a mask of 0.
    const bool generated = generator.Generate(settings, true, false);
    ::umask(022);
    ASSERT_TRUE(generated);
    // Counting the entries keeps the test from passing on an empty folder.
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path() / "user"))
    {
        const fs::perms perms = entry.status().permissions();
        // The mask covers the bits 077: modes 0600 and 0700 pass, while 0644 would leave 044 and
        // fail.
        EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << entry.path();
        ++checked;
    }
    // The shader folder, three sources, the header, the cache, its effect and signature.
    EXPECT_GE(checked, 7);
}

TEST_F(ShaderDefinesGeneratorTest, AnUnreadableShaderFolderFails)
{
    fs::create_directories(folder.Path() / "user");
    // A file takes the place of the folder, so creating the folder fails whatever rights the test
    // runs with.
    folder.Write("user/shader", "a file where the folder belongs");
    ShaderDefinesGenerator generator = Generator();
    EXPECT_FALSE(generator.Generate(settings, true, false));
}

} // namespace
