/*
 * Checks the data files of the source tree with the same readers the program uses, so that a
 * renamed option, text or file shows up here. The fixture moves the process into the data folder,
 * because the files are opened by relative paths. The options and texts are singletons, and the
 * fixture destroys them so that one test's values do not reach the next.
 */
#include "AppTestSupport.h"
#include "app/DataFileCheck.h"
#include "app/options/Options.h"
#include "app/options/StartupConfig.h"
#include "core/LanguageImpl.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Runs inside the game's data tree, the program's working folder.
class ShippedDataTest : public ::testing::Test
{
protected:
    // The old folder is saved in the initialiser list, before the body changes it.
    ShippedDataTest() : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(std::filesystem::path(TOLVENAR_SOURCE_DIR) / "data");
        // Options left by an earlier test would hide what the shipped files really contain, so
        // OPTIONS() has to build them anew.
        Singleton<Options>::Destroy();
    }
    ~ShippedDataTest() override
    {
        // The working folder belongs to the whole process; left changed, it would mislead later
        // tests that use relative paths.
        std::filesystem::current_path(m_previous);
        Singleton<Options>::Destroy();
        Singleton<LanguageImpl>::Destroy();
    }

private:
    std::filesystem::path m_previous;
};
} // namespace

TEST_F(ShippedDataTest, VersionFilePassesItsDataFileCheck)
{
    IniFile version(false);
    ASSERT_TRUE(version.Open(u"tolvenar.def", false, false, false));
    EXPECT_TRUE(CheckVersionFileIntegrity(version));
}

TEST_F(ShippedDataTest, SettingsFileSetsNoFlagAndDeveloperKeywordsLoad)
{
    TestApplication app;
    app.ReadSpecialFlags(u"settings/config.ini");
    EXPECT_EQ(app.GetSpecialFlags(), 0u);
    EXPECT_EQ(app.settingsRead, 1);
    SpecialFlagKeywords keywords;
    ASSERT_TRUE(keywords.LoadDeveloperKeywords(kDeveloperKeywordsFile));
    EXPECT_EQ(keywords.Match("vark914"), kFlagDeveloperGame);
}

TEST_F(ShippedDataTest, OptionsThatStartUpReadsExistAndPresetsLoad)
{
    Options& options = OPTIONS();
    options.ReadDescription({u"init"});
    // Options are looked up by name, so the compiler cannot notice a misspelt or removed one.
    // EXPECT goes on after a miss and reports every absent name in one run.
    for (const char* name : {"Logging",
                             "Fullscreen",
                             "Debug",
                             "taskswitchlocked",
                             "TextureQuality",
                             "EventLog",
                             "Record",
                             "Replay",
                             "Manenabled",
                             "NoNPC",
                             "NoPreload",
                             "ScreenResolution",
                             "Antialiasing",
                             "Speedtreewindusage",
                             "TextureFilter",
                             "AnisotropicFilter",
                             "ShadowDetail",
                             "Createbbtextures",
                             "Icons",
                             "AdvancedShaders",
                             "NormalMapping",
                             "ParallaxMapping",
                             "Fur",
                             "Blooming",
                             "DepthOfField",
                             "Shadow",
                             "VolumeLight",
                             "Mirrorhidedistfactor",
                             "Mirrorobjminsize",
                             "Mirrordrawenvironmentanimals",
                             "CullShadowBySize",
                             "MirrorTextureSize",
                             "ShadowTextureSize",
                             "GraphicQuality",
                             "Client",
                             "PreloadAnimations",
                             "Musicvolume"})
    {
        EXPECT_NE(options.FindOption(name), nullptr) << name;
    }
    EXPECT_EQ(options.FindOption("Musicvolume")->rangeMaximum, 100);
    // The presets are loaded over one another, and the order counts: high.ini comes last, and the
    // check of GraphicQuality after the loop expects its value.
    for (const char16_t* preset : {u"low.ini", u"middle.ini", u"high.ini"})
    {
        EXPECT_TRUE(options.LoadValues(u"init\\config", preset));
    }
    EXPECT_EQ(options.GetValue("GraphicQuality"), "High");

    IniFile resolutions(false);
    ASSERT_TRUE(resolutions.Open(u"init/config/Resolution.ini", false, false, false));
    const size_t count = resolutions.CountValues("resolutions");
    // The values belong together in pairs. Two make one complete resolution; an odd count such as
    // 3 would leave half of one.
    EXPECT_GE(count, 2u);
    EXPECT_EQ(count % 2, 0u);
}

TEST_F(ShippedDataTest, IntroAndExtroEachNameOnePictureThePlayerMaySkip)
{
    IniFile version(false);
    ASSERT_TRUE(version.Open(u"tolvenar.def", false, false, false));
    const size_t pictures = version.CountValues("intro");
    EXPECT_EQ(pictures, 1u);
    EXPECT_EQ(version.CountValues("extro"), pictures);
    // GetValue() takes no key and reads from the one counted last, so "skip" has to be counted
    // directly before it.
    ASSERT_EQ(version.CountValues("skip"), pictures) << "one skip flag a picture";
    EXPECT_EQ(version.GetValue(0), "1");
}

TEST_F(ShippedDataTest, EveryLoadBarStepAndStartUpMessageHasItsText)
{
    LanguageImpl& texts = LANGUAGE();
    ASSERT_TRUE(texts.Load(u"en", {u"text"}, false));
    // Each entry pairs a section with the labels that must have a text in it.
    const std::pair<const char16_t*, std::vector<const char16_t*>> keys[] = {
        // The steps of the start-up, of the game's own start-up and of changing places.
        {u"loadscreen",
         {u"InitPerformanceStatistics",
          u"InitAudioSystem",
          u"InitExternShaders",
          u"InitGraphicData",
          u"InitTerrain",
          u"InitCollisionSystem",
          u"InitAISystem",
          u"InitCameraSystem",
          u"InitLightSystem",
          u"InitGraphicSystem",
          u"InitObjectManager",
          u"InitWeathersystem",
          u"InitQuestSystem",
          u"PreloadGraphicData",
          u"AddApplicationStates",
          u"InitGame",
          u"InitApplicationAI",
          u"initbuildsystem",
          u"initbuildtools",
          u"initcameracontroller",
          u"InitEcoSim",
          u"InitStatistic",
          u"InitMarketingSystem",
          u"InitScreenshotHandler",
          u"InitTerraformSystem",
          u"InitDialogsystem",
          u"InitTestEnvironment",
          u"InitUsermanager",
          u"InitApplicationQuestSystem",
          u"InitGUI",
          u"InitRadarmap",
          u"InitSuccessful",
          u"LoadingLocation",
          u"LoadingUserProfile",
          u"SavingUserProfile",
          u"StartingNetwork"}},
        {u"Error", {u"Error", u"Warning", u"InitializationFailed"}},
        {u"global", {u"Warning", u"savegame", u"ShaderRequirements"}},
    };
    for (const auto& [section, labels] : keys)
    {
        // HasText() takes no section and looks in the selected one. If the selection failed, the
        // labels would be checked against the wrong section, hence the ASSERT.
        ASSERT_TRUE(texts.SelectFolder(section));
        for (const char16_t* label : labels)
        {
            // The message gives section and label, for example "loadscreen/InitGUI", so a missing
            // text can be found at once.
            EXPECT_TRUE(texts.HasText(label)) << WideToNarrow(WString(section) + u"/" + label);
        }
    }
    // The warning on a weak graphics card names the four shader versions.
    const WString warning = FormatShaderRequirements(texts, 2.5f, 3.5f);
    // A remaining "#" would be a placeholder that was not filled in. The two versions passed in,
    // 2.5 and 3.5, must both appear in the text.
    EXPECT_EQ(warning.find(u'#'), WString::npos) << WideToNarrow(warning);
    EXPECT_NE(warning.find(u"2.5"), WString::npos) << WideToNarrow(warning);
    EXPECT_NE(warning.find(u"3.5"), WString::npos) << WideToNarrow(warning);
}

TEST_F(ShippedDataTest, PreloadListNamesWholeCastsAndFilesWithTheirCast)
{
    IniFile preload(false);
    ASSERT_TRUE(preload.Open(u"init/preload.ini", false, false, false));
    // The sum accepts a list that has only folders or only files, but not an empty one.
    EXPECT_GT(preload.CountValues("folder") + preload.CountValues("file"), 0u);
    // The loop condition counts "folder" anew before each GetValue(), which also selects that key
    // again after "file" was counted above.
    for (size_t i = 0; i < preload.CountValues("folder"); ++i)
    {
        EXPECT_FALSE(preload.GetValue(i).empty());
    }
    // A file without its cast is skipped without a word.
    const size_t files = preload.CountValues("file");
    // "file" was counted last, so GetValue() now reads the file entries.
    for (size_t i = 0; i < files; ++i)
    {
        const String file = preload.GetValue(i);
        const size_t slash = file.find_last_of("\\/");
        // There must be something on both sides of the last slash. "animals/horse" has it at 7 of
        // 13 characters and passes; "/horse" has it at 0 and fails; "animals/" fails because 7 + 1
        // is not below 8.
        EXPECT_TRUE(slash != String::npos && slash > 0 && slash + 1 < file.size()) << file;
    }
}
