/*
 * Tests Options from reading the description to applying, saving and reverting values. Each test
 * works in its own folder holding an options.ini, and FakeTargets stands in for the parts of the
 * program that receive applied values, so a test can read back what Apply sent. ReadDescription or
 * Initialize has to come first, since it creates the options that SetValue, Apply and the Fill
 * methods work on.
 */
#include "app/options/Options.h"
#include "AppTestSupport.h"
#include "WorkingFolder.h"
#include "core/files/UserFolders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

namespace {
// The sections are deliberately not in the order of SortIndex. Musicvolume and musicvolume are two
// separate options, because names are case sensitive, and the second is one that Apply does not
// know.
const char kDescription[] =
    "[Musicvolume]\nOrdner = sound\nDefaultvalue = 40\nValueRange = 0, 100\n"
    "GUIElement = Scrollbar\nSortIndex = 3\n"
    "[Soundvolume]\nDefaultvalue = 40\nSortIndex = 2\n"
    "[GraphicQuality]\nDefaultvalue = Middle\nValues = Low, Middle, High, Custom\n"
    "SortIndex = 1\nNeedRestart\n"
    "[AnisotropicFilter]\nDefaultvalue = 8x\nSortIndex = 4\n"
    "[HighLightType]\nDefaultvalue = 5\nSortIndex = 5\n"
    "[WaterReflection]\nDefaultvalue = 1\nSortIndex = 6\n"
    "[musicvolume]\nDefaultvalue = 1\nSortIndex = 7\n"
    "[TextureFilter]\nDefaultvalue = TriLinear\nSortIndex = 8\n"
    "[ShadowDetail]\nDefaultvalue = Ultra\nSortIndex = 9\n"
    "[ScreenResolution]\nDefaultvalue = 1024x768\nSortIndex = 10\n"
    "[Antialiasing]\nDefaultvalue = none\nSortIndex = 11\n"
    "[Fullscreen]\nDefaultvalue = 0\nSortIndex = 12\n";

class FakeTargets : public OptionTargets
{
public:
    bool Set(OptionTarget target, double value) override
    {
        set[target] = value;
        return !refuse;
    }
    // A target that was never set reads as 0, the same as one set to 0.
    double Get(OptionTarget target) const override
    {
        const auto found = set.find(target);
        return found == set.end() ? 0.0 : found->second;
    }
    uint32_t GetAvailableFeatures() const override { return available; }
    uint32_t GetEnabledFeatures() const override { return enabled; }
    void SetEnabledFeatures(uint32_t bits) override { enabled = bits; }

    std::map<OptionTarget, double> set;
    uint32_t available = 0;
    uint32_t enabled = 0;
    bool refuse = false;
};

std::string ReadAll(const std::filesystem::path& path)
{
    // Binary mode keeps the \r\n line ends that the tests look for. A file that cannot be opened
    // gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OptionsTest : public ::testing::Test
{
protected:
    OptionsTest()
    {
        // Drops an instance left by an earlier test, so that no values or pointers carry over.
        Singleton<Options>::Destroy();
        folder.Write("init2/options.ini", kDescription);
        SetFolderName(u"Settings", kFolderSettings);
        // With "." for company and application, the user folders lie directly in the test folder,
        // and a test can write Settings/config.ini by that short path.
        SetFolderName(u".", kFolderCompany);
        SetFolderName(u".", kFolderApplication);
        SetFolderName(u"Log", kFolderLog);
        SetFolderName(u"Save", kFolderSave);
        SetFolderName(u"Screenshots", kFolderScreenshots);
        SetFolderName(u"Photoalbum", kFolderPhotoAlbum);
        // Has to follow the SetFolderName calls, whose names it uses.
        InitFolders(false);
        OPTIONS().SetTargets(&targets);
    }
    // Options holds a pointer to targets, so it must go before the members do.
    ~OptionsTest() override { Singleton<Options>::Destroy(); }

    std::filesystem::path UserFile() const
    {
        return folder.Path() / "." / "." / "Settings" / "config.ini";
    }

    WorkingFolder folder;
    FakeTargets targets;
    CapturedLog log;
    // In order of precedence. Only init2 has a description by default, so a test can override it
    // by writing init1/options.ini.
    const WStringList initFolders{u"init1", u"init2"};
};
} // namespace

TEST_F(OptionsTest, DescriptionFromTheFirstFolderThatHasIt)
{
    Options& options = OPTIONS();
    options.ReadDescription(initFolders);
    ASSERT_EQ(options.GetOptions().size(), 12u);
    // Third in the file but first here, as its SortIndex is 1.
    EXPECT_EQ(options.GetOptions().front().name, "GraphicQuality");
    const Option* music = options.FindOption("Musicvolume");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->folder, "sound");
    EXPECT_EQ(music->guiElement, "Scrollbar");
    EXPECT_EQ(music->rangeMaximum, 100);
    EXPECT_EQ(options.FindOption("GraphicQuality")->values,
              (StringList{"Low", "Middle", "High", "Custom"}));
    EXPECT_TRUE(options.FindOption("GraphicQuality")->needsRestart);
    EXPECT_EQ(options.GetValue("Nothing"), "");

    // The first folder that has the file replaces the description completely; nothing is merged
    // from init2, so one option remains of 12.
    folder.Write("init1/options.ini", "[Only]\nDefaultvalue = 1\n");
    options.ReadDescription(initFolders);
    ASSERT_EQ(options.GetOptions().size(), 1u);
    EXPECT_EQ(options.GetOptions()[0].name, "Only");
}

TEST_F(OptionsTest, ApplyCases)
{
    Options& options = OPTIONS();
    options.ReadDescription(initFolders);
    targets.available = kFeatureShadow;
    // Values are read in several spellings: "8x" and "8" both give 8, and words match in any case.
    // The same option may also reach different targets, as HighLightType does for 5 and 1.
    const struct
    {
        const char* name;
        const char* value;
        OptionTarget target;
        double expected;
    } cases[] = {
        {"Musicvolume", "40", OptionTarget::MusicVolume, 40},
        {"Soundvolume", "40", OptionTarget::SoundVolume, 0.4},
        {"AnisotropicFilter", "8x", OptionTarget::Anisotropy, 8},
        {"AnisotropicFilter", "8", OptionTarget::Anisotropy, 8},
        {"HighLightType", "5", OptionTarget::HighlightType, 0},
        {"HighLightType", "1", OptionTarget::SelectionOutline, 1},
        {"TextureFilter", "TriLinear", OptionTarget::TextureFilter, 2},
        {"TextureFilter", "anisotropic", OptionTarget::TextureFilter, 1},
        {"ShadowDetail", "Ultra", OptionTarget::ShadowDetail, 2},
        {"ShadowDetail", "low", OptionTarget::ShadowDetail, 0},
        {"ShadowDetail", "medium", OptionTarget::ShadowDetail, 1},
        {"WaterReflection", "1", OptionTarget::WaterQuality, 2},
        {"WaterReflection", "medium", OptionTarget::WaterQuality, 1},
    };
    for (const auto& c : cases)
    {
        // Without this, a value left by the case before could satisfy the next one, as with the
        // two that expect an anisotropy of 8.
        targets.set.clear();
        ASSERT_TRUE(options.SetValue(c.name, c.value));
        options.Apply(c.name);
        EXPECT_DOUBLE_EQ(targets.Get(c.target), c.expected) << c.name << " " << c.value;
    }

    // With a range maximum of 50, 40 is 80 per cent.
    options.FindOption("Musicvolume")->rangeMaximum = 50;
    options.Apply("Musicvolume");
    EXPECT_DOUBLE_EQ(targets.Get(OptionTarget::MusicVolume), 80);
    // Without a range the value is taken as a percentage instead of dividing by zero.
    options.FindOption("Musicvolume")->rangeMaximum = 0;
    options.Apply("Musicvolume");
    EXPECT_DOUBLE_EQ(targets.Get(OptionTarget::MusicVolume), 40);

    // Apply also rewrites the stored value: the numbers 1 and 0 become the words High and Disable,
    // which is what GetValue returns afterwards.
    options.SetValue("WaterReflection", "1");
    options.Apply("WaterReflection");
    EXPECT_EQ(options.GetValue("WaterReflection"), "High");
    EXPECT_DOUBLE_EQ(targets.Get(OptionTarget::WaterReflection), 1);
    options.SetValue("WaterReflection", "0");
    options.Apply("WaterReflection");
    EXPECT_EQ(options.GetValue("WaterReflection"), "Disable");
    EXPECT_DOUBLE_EQ(targets.Get(OptionTarget::WaterReflection), 0);
}

TEST_F(OptionsTest, NumbersThatAreNoFiniteFloatReadAsZero)
{
    folder.Write("init1/options.ini", "[TooltipDelay]\nDefaultvalue = 1\n"
                                      "[Soundvolume]\nDefaultvalue = 40\n");
    Options& options = OPTIONS();
    options.ReadDescription(initFolders);
    // The tooltip delay is counted in timer ticks of 0.02 s.
    const std::pair<const char*, double> delays[] = {
        {"1", 50}, {"nan", 0}, {"inf", 0}, {"1e39", 0}};
    for (const auto& [text, ticks] : delays)
    {
        ASSERT_TRUE(options.SetValue("TooltipDelay", text));
        options.Apply("TooltipDelay");
        EXPECT_DOUBLE_EQ(targets.Get(OptionTarget::TooltipDelay), ticks) << text;
        ASSERT_TRUE(options.SetValue("Soundvolume", text));
        options.Apply("Soundvolume");
        // Only finiteness is checked, since the volume differs between the texts.
        EXPECT_TRUE(std::isfinite(targets.Get(OptionTarget::SoundVolume))) << text;
    }
}

TEST_F(OptionsTest, UnknownNamesAndStartupOptions)
{
    Options& options = OPTIONS();
    options.ReadDescription(initFolders);
    // A name missing from the description is passed over without a message. The message below is
    // for an option that is described but that Apply has no handling for.
    options.Apply("NoSuchOption");
    options.Apply("Fullscreen");
    EXPECT_TRUE(log.console.empty());
    options.Apply("musicvolume");
    EXPECT_EQ(log.console,
              std::vector<std::string>{"Unknown Option: musicvolume, was tried to set"});
    // This option carries NeedRestart, so applying it by itself marks a restart as pending.
    options.Apply("GraphicQuality");
    EXPECT_TRUE(options.IsRestartPending());
}

TEST_F(OptionsTest, EveryShippedOptionIsOneTheTableKnows)
{
    // The start-up applies every option of the shipped description once.
    folder.Write("init1/options.ini", ReadAll(std::filesystem::path(TOLVENAR_SOURCE_DIR) / "data" /
                                              "init" / "options.ini"));
    Options& options = OPTIONS();
    options.ReadDescription(initFolders);
    // Guards the loop below: if the shipped file could not be read, there would be no options and
    // the loop would pass without checking anything.
    ASSERT_NE(options.FindOption("Client"), nullptr);
    for (const Option& option : options.GetOptions())
    {
        options.Apply(option.name);
    }
    EXPECT_EQ(log.console, std::vector<std::string>());
}

TEST_F(OptionsTest, FirstStartTakesThePresetFromTheSecondInitFolderAndWritesTheUserFile)
{
    // The preset is chosen by the default of GraphicQuality, Middle, which leads to
    // config/middle.ini. Its 70 wins over the described default of 40.
    folder.Write("init2/config/middle.ini", "musicvolume = 70\nnotanoption = 3\n");
    Options& options = OPTIONS();
    ASSERT_TRUE(options.Initialize(initFolders));
    EXPECT_EQ(options.GetValue("Musicvolume"), "70");
    const std::string written = ReadAll(UserFile());
    EXPECT_NE(written.find("musicvolume=70"), std::string::npos) << written;
    EXPECT_NE(written.find("graphicquality=Middle"), std::string::npos) << written;
    // A preset key that matches no option does not get into the user file.
    EXPECT_EQ(written.find("notanoption"), std::string::npos) << written;
    // Without any init folder there is no description to read, and Initialize reports failure.
    EXPECT_FALSE(options.Initialize({}));
}

TEST_F(OptionsTest, UserFileKeysAreLowerCaseAndForeignLinesStay)
{
    // The first line has no value and belongs to no option. The lower-case key still sets
    // Musicvolume, while GraphicQuality, absent here, keeps its default.
    folder.Write("Settings/config.ini", "noaudio\nmusicvolume = 55\n");
    Options& options = OPTIONS();
    ASSERT_TRUE(options.Initialize(initFolders));
    EXPECT_EQ(options.GetValue("Musicvolume"), "55");
    EXPECT_EQ(options.GetValue("GraphicQuality"), "Middle");

    options.SetValue("Musicvolume", "60");
    ASSERT_TRUE(options.Save());
    const std::string written = ReadAll(UserFile());
    // rfind with position 0 tests for a prefix. The foreign line stays first, and the changed
    // value takes the place of the old line, now without spaces around the equals sign.
    EXPECT_EQ(written.rfind("noaudio\r\nmusicvolume=60\r\n", 0), 0u) << written;
}

TEST_F(OptionsTest, RevertRestoresAndAppliesEveryOptionInOrder)
{
    Options& options = OPTIONS();
    options.ReadDescription(initFolders);
    options.ApplyAll();
    // ApplyAll includes GraphicQuality, yet applying everything must not ask for a restart the way
    // a single Apply does.
    EXPECT_FALSE(options.IsRestartPending());
    options.SetValue("Musicvolume", "90");
    options.Apply("Musicvolume");
    EXPECT_DOUBLE_EQ(targets.Get(OptionTarget::MusicVolume), 90);
    // Goes back to the described 40 and also sends it to the target, so both the stored and the
    // active value are checked.
    options.Revert();
    EXPECT_EQ(options.GetValue("Musicvolume"), "40");
    EXPECT_DOUBLE_EQ(targets.Get(OptionTarget::MusicVolume), 40);
    options.SetValue("Musicvolume", "20");
    // Makes 20 the new state to return to, so the Revert after it changes nothing.
    options.Commit();
    options.Revert();
    EXPECT_EQ(options.GetValue("Musicvolume"), "20");
}

TEST_F(OptionsTest, ResolutionAndAntialiasingValues)
{
    Options& options = OPTIONS();
    options.ReadDescription(initFolders);
    AppConfig config;
    config.m_configuredModes.push_back(DisplayMode{{}, 800, 600});
    // The list holds the sample counts of the mode. Both modes must be in the vector before one is
    // selected, because selectedDisplayMode points into it and growing the vector could move its
    // elements.
    config.m_configuredModes.push_back(DisplayMode{{1, 2, 4}, 1024, 768});
    options.SetAppConfig(&config);
    options.FillAntialiasingValues();
    EXPECT_EQ(options.FindOption("ScreenResolution")->values, (StringList{"800x600", "1024x768"}));
    // The counts come from 1024x768, the default resolution, and not from 800x600, whose list is
    // empty. A count of 1 is shown as "simple".
    EXPECT_EQ(options.FindOption("Antialiasing")->values, (StringList{"simple", "2x", "4x"}));

    // A value that names no mode keeps the selection as it was.
    options.SetValue("ScreenResolution", "640x480");
    options.Apply("ScreenResolution");
    EXPECT_EQ(options.FindOption("ScreenResolution")->selectedDisplayMode,
              &config.m_configuredModes[1]);

    // The values are the powers of two up to the maximum: 6 stops at 4x because 8 is too high, and
    // 0 leaves the list empty.
    for (const auto& [maximum, expected] :
         {std::pair{16, StringList{"1x", "2x", "4x", "8x", "16x"}},
          std::pair{6, StringList{"1x", "2x", "4x"}}, std::pair{0, StringList{}}})
    {
        options.SetMaxAnisotropy(maximum);
        options.FillAnisotropicFilterValues();
        EXPECT_EQ(options.FindOption("AnisotropicFilter")->values, expected) << maximum;
    }
    // config is local and ends before the fixture destroys Options, so the pointer is taken back
    // first.
    options.SetAppConfig(nullptr);
}
