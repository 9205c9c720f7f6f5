#include "AppTestSupport.h"
#include "app/DataFileCheck.h"
#include "app/Options.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Runs inside the game's data tree, the program's working folder.
class ShippedDataTest : public ::testing::Test
{
protected:
    ShippedDataTest() : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(std::filesystem::path(TOLVENAR_SOURCE_DIR) / "data");
        Singleton<Options>::Destroy();
    }
    ~ShippedDataTest() override
    {
        std::filesystem::current_path(m_previous);
        Singleton<Options>::Destroy();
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
    for (const char16_t* preset : {u"low.ini", u"middle.ini", u"high.ini"})
    {
        EXPECT_TRUE(options.LoadValues(u"init\\config", preset));
    }
    EXPECT_EQ(options.GetValue("GraphicQuality"), "high");

    IniFile resolutions(false);
    ASSERT_TRUE(resolutions.Open(u"init/config/Resolution.ini", false, false, false));
    const size_t count = resolutions.CountValues("resolutions");
    EXPECT_GE(count, 2u);
    EXPECT_EQ(count % 2, 0u);
}
