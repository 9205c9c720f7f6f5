/*
 * Writes option values to a temporary init folder, lets the application read its configuration and
 * inspects the settings that result. Values reach the test by two routes: the application's own
 * settings, and a fake link that supplies shader versions and display modes and keeps the graphics
 * settings and audio folders passed back. Options, the link pointer and the debug flag are shared
 * by the whole process, so the fixture resets them around each test. The link must be installed
 * and the options written before ReadConfig runs.
 */
#include "app/options/StartupConfig.h"
#include "AppTestSupport.h"
#include "WorkingFolder.h"
#include "app/options/Options.h"
#include "core/LanguageImpl.h"

#include <gtest/gtest.h>

namespace {
// Plays the hardware side. A test sets the two shader versions before ReadConfig and afterwards
// reads what was applied. The graphics member keeps just the latest settings, while audioFolders
// grows with each call.
class FakeStartup : public StartupConfigLink
{
public:
    void ReadHardwareModes(std::deque<DisplayMode>& modes) override
    {
        modes.push_back(DisplayMode{{2}, 1024, 768});
    }
    void RunSystemCheck(float& vertexShader, float& pixelShader) override
    {
        vertexShader = vertexVersion;
        pixelShader = pixelVersion;
    }
    void AddAudioFolder(const WString& folder) override { audioFolders.push_back(folder); }
    void ApplyGraphicsSettings(const GraphicsStartupSettings& settings) override
    {
        graphics = settings;
    }

    float vertexVersion = 3.0f;
    float pixelVersion = 3.0f;
    WStringList audioFolders;
    GraphicsStartupSettings graphics;
};

class StartupConfigTest : public ::testing::Test
{
protected:
    StartupConfigTest()
    {
        // Options left by an earlier test would otherwise mix with the ones written here.
        Singleton<Options>::Destroy();
        FRAMESERVICES().startupConfig = &link;
        app.m_audioPathList = {u"audio", u"music"};
    }
    ~StartupConfigTest() override
    {
        // The pointer refers to a member of this fixture, so it must be cleared before that member
        // is destroyed. The debug flag goes back too, because the test with Debug=1 turns it on.
        FRAMESERVICES().startupConfig = nullptr;
        Singleton<Options>::Destroy();
        ERRORLOG().SetDebugFlag(false);
    }

    // Options with the given values.
    void Use(const std::string& options)
    {
        // Turns each "name=value" line into an option section: "Debug=1" becomes [Debug] with
        // Defaultvalue = "1". Every line needs its closing newline, because find would otherwise
        // return npos, end + 1 would wrap to 0 and the loop would begin again.
        std::string description;
        size_t start = 0;
        while (start < options.size())
        {
            const size_t end = options.find('\n', start);
            const std::string line = options.substr(start, end - start);
            const size_t equals = line.find('=');
            description += "[" + line.substr(0, equals) + "]\nDefaultvalue = \"" +
                           line.substr(equals + 1) + "\"\n";
            start = end + 1;
        }
        // Overwrites the file of an earlier call, so one test can go through several sets of
        // options.
        folder.Write("init/options.ini", description);
        OPTIONS().ReadDescription({u"init"});
    }

    WorkingFolder folder;
    FakeStartup link;
    CapturedLog log;
    TestApplication app;
};
} // namespace

TEST_F(StartupConfigTest, DebugForcesWindowedAndDebugLogging)
{
    Use("Debug=1\nFullscreen=1\ntaskswitchlocked=1\nScreenResolution=1280x1024\n"
        "Antialiasing=simple\nTextureQuality=HIGH\nRecord=rec.bin\nLogging=1\n");
    EXPECT_TRUE(app.ReadConfig());
    const ApplicationSettings& settings = app.GetSettings();
    EXPECT_TRUE(settings.debug);
    // Debug wins over both explicit requests in the options, Fullscreen=1 and taskswitchlocked=1.
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_FALSE(settings.taskSwitchLocked);
    EXPECT_TRUE(ERRORLOG().GetDebugFlag());
    EXPECT_EQ(settings.resolutionWidth, 1280);
    EXPECT_EQ(settings.resolutionHeight, 1024);
    EXPECT_EQ(app.GetWidth(), 1280);
    EXPECT_EQ(settings.multisample, 0x80000000u);
    // The value was written as HIGH, so it is lower-cased on the way in.
    EXPECT_EQ(settings.textureQuality, u"high");
    EXPECT_EQ(settings.record, u"rec.bin");
    EXPECT_EQ(link.audioFolders, (WStringList{u"audio", u"music"}));
    EXPECT_EQ(app.GetAppConfig().m_configuredModes.size(), 1u);
    EXPECT_TRUE(log.HasConsole("Doing System Check"));
}

TEST_F(StartupConfigTest, ResolutionWithoutAnXKeepsTheDefault)
{
    Use("ScreenResolution=1280\nFullscreen=1\ntaskswitchlocked=1\n");
    app.ReadConfig();
    // A value without the separator is dropped as a whole: 1280 is not even taken as the width.
    EXPECT_EQ(app.GetSettings().resolutionWidth, 1024);
    EXPECT_EQ(app.GetSettings().resolutionHeight, 768);
    EXPECT_TRUE(app.GetSettings().fullscreen);
    EXPECT_TRUE(app.GetSettings().taskSwitchLocked);
    EXPECT_TRUE(app.IsFullscreen());
}

TEST_F(StartupConfigTest, ShaderModelGatesTheFeatures)
{
    // Pixel shader 2.0 is enough for shadows but not for the high quality kind. At 3.0 that
    // becomes available, yet it is switched on only with the exact spelling "Ultra" and
    // AdvancedShaders at 1. At 1.4 shadows stay off although the option asks for them.
    const struct
    {
        float pixelShader;
        const char* shadowDetail;
        const char* advanced;
        bool shadowEnabled;
        bool highQualityAvailable;
        bool highQualityEnabled;
    } cases[] = {
        {2.0f, "Ultra", "1", true, false, false},  {3.0f, "Ultra", "1", true, true, true},
        {3.0f, "ultra", "1", true, true, false},   {3.0f, "Ultra", "0", true, true, false},
        {1.4f, "Ultra", "1", false, false, false},
    };
    for (const auto& c : cases)
    {
        link.pixelVersion = c.pixelShader;
        Use(std::string("Shadow=1\nShadowDetail=") + c.shadowDetail + "\nAdvancedShaders=" +
            c.advanced + "\nAnisotropicFilter=32x\nTextureFilter=trilinear\n");
        app.ReadConfig();
        const GraphicsStartupSettings& g = link.graphics;
        const std::string what =
            std::to_string(c.pixelShader) + " " + c.shadowDetail + " " + c.advanced;
        EXPECT_EQ((g.enabledFeatures & kFeatureShadow) != 0, c.shadowEnabled) << what;
        EXPECT_EQ((g.availableFeatures & kFeatureHighQualityShadow) != 0, c.highQualityAvailable)
            << what;
        EXPECT_EQ((g.enabledFeatures & kFeatureHighQualityShadow) != 0, c.highQualityEnabled)
            << what;
        // The request for 32x is cut to 16. The last step of this test covers the other end, where
        // 0x is raised to 1.
        EXPECT_EQ(g.anisotropy, 16) << what;
        EXPECT_EQ(g.textureFilter, 2) << what;
        EXPECT_FLOAT_EQ(g.pixelShaderVersion, c.pixelShader) << what;
    }
    Use("AnisotropicFilter=0x\n");
    app.ReadConfig();
    EXPECT_EQ(link.graphics.anisotropy, 1);
}

TEST_F(StartupConfigTest, OldShaderModelWarnsAndStartsWindowed)
{
    folder.Write("text/en.txt",
                 TextTable({{u"global", u"ShaderRequirements", u"Needs # and #, has # and #", u""},
                            {u"global", u"Warning", u"Careful", u""}}));
    ASSERT_TRUE(LANGUAGE().Load(u"en", {u"text"}, false));
    // One version below the needed 1.1 is enough for the warning, as the pixel shader's 2.0 meets
    // it.
    link.vertexVersion = 1.0f;
    link.pixelVersion = 2.0f;
    Use("Fullscreen=1\n");
    ::testing::internal::CaptureStderr();
    app.ReadConfig();
    const std::string shown = ::testing::internal::GetCapturedStderr();
    // Removes the texts loaded above so that later tests do not see them.
    Singleton<LanguageImpl>::Destroy();
    EXPECT_FALSE(app.GetSettings().fullscreen);
    // The # marks are filled from left to right: both needed versions first, then the vertex and
    // pixel versions found. 1.0 is printed as 1.
    EXPECT_EQ(shown, "Careful: Needs 1.1 and 1.1, has 1 and 2\n");
}
