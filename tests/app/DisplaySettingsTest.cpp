/*
 * Checks how the list of display modes is built and how display settings are converted to and from
 * text. The fixture replaces the readDataList service, so a test decides through found and
 * whitelist what the resolution list contains. ReadResolutionIni then combines that list with
 * m_hardwareModes into m_configuredModes, and the captured log shows which fallback was reported.
 * The free functions for antialiasing, filters, numbers and the recommended mode are tested
 * without the fixture.
 */
#include "app/window/DisplaySettings.h"
#include "AppTestSupport.h"
#include "app/window/AppConfig.h"

#include <gtest/gtest.h>

namespace {
class ResolutionTest : public ::testing::Test
{
protected:
    ResolutionTest()
    {
        // Answers only for this one folder, record and variable; another request fails as if the
        // data were missing. The values are a flat list of width and height in turn. The hook
        // captures this, so the destructor has to clear it.
        FRAMESERVICES().readDataList = [this](std::u16string_view folder,
                                              std::u16string_view record, std::string_view variable,
                                              std::vector<uint32_t>& values) {
            if (!found || folder != u"config" || record != u"resolution" ||
                variable != "resolutions")
            {
                return false;
            }
            values = whitelist;
            return true;
        };
    }
    ~ResolutionTest() override { FRAMESERVICES().readDataList = nullptr; }

    std::vector<std::pair<int32_t, int32_t>> Configured() const
    {
        std::vector<std::pair<int32_t, int32_t>> modes;
        for (const DisplayMode& mode : config.m_configuredModes)
        {
            modes.emplace_back(mode.width, mode.height);
        }
        return modes;
    }

    bool found = true;
    std::vector<uint32_t> whitelist;
    AppConfig config;
    CapturedLog log;
};

using Modes = std::vector<std::pair<int32_t, int32_t>>;
} // namespace

TEST_F(ResolutionTest, WhitelistIntersectsTheHardwareModes)
{
    // Only 1024x768 is in both lists: 1920x1080 is not in the whitelist, and the hardware lacks
    // 1280x1024. The match does not take over the hardware mode's multisample kinds.
    config.m_hardwareModes = {DisplayMode{{2}, 1024, 768}, DisplayMode{{4}, 1920, 1080}};
    whitelist = {1024, 768, 1280, 1024};
    EXPECT_TRUE(config.ReadResolutionIni());
    EXPECT_EQ(Configured(), (Modes{{1024, 768}}));
    EXPECT_TRUE(config.m_configuredModes[0].multisampleKinds.empty());
    EXPECT_EQ(std::count(log.console.begin(), log.console.end(), "Added resolution 1024*768"), 1);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ResolutionTest, OddOrShortWhitelistFallsBack)
{
    config.m_hardwareModes = {DisplayMode{{2}, 640, 480}, DisplayMode{{}, 1024, 768},
                              DisplayMode{{}, 800, 600}};
    // Three values cannot form pairs, so the whole list is dropped with an error, including its
    // complete first pair. The call still returns true. The fallback leaves out 640x480 and puts
    // 800x600 before 1024x768, unlike the hardware order.
    whitelist = {1024, 768, 1280};
    EXPECT_TRUE(config.ReadResolutionIni());
    EXPECT_EQ(log.errors,
              std::vector<std::string>{
                  "Resolution.ini: The number of resolution arguments must NOT be odd or < 2!"});
    EXPECT_EQ(Configured(), (Modes{{800, 600}, {1024, 768}}));
}

TEST_F(ResolutionTest, MissingWhitelistAndNoMatchesTakeTheFirstHardwareMode)
{
    config.m_hardwareModes = {DisplayMode{{2, 4}, 640, 480}};
    found = false;
    config.ReadResolutionIni();
    EXPECT_EQ(log.errors, std::vector<std::string>{"Resolution.ini not found!"});
    EXPECT_EQ(Configured(), (Modes{{640, 480}}));
    // Here the hardware mode is taken over with its multisample kinds, unlike a whitelist match,
    // which has none.
    EXPECT_EQ(config.m_configuredModes[0].multisampleKinds, (std::vector<int32_t>{2, 4}));

    // A new config is needed because the first one already holds a configured mode. This time the
    // list is found but matches nothing, which leads to the same fallback without an error.
    AppConfig second;
    second.m_hardwareModes = config.m_hardwareModes;
    found = true;
    whitelist = {1280, 1024};
    log.errors.clear();
    second.ReadResolutionIni();
    EXPECT_TRUE(log.errors.empty());
    ASSERT_EQ(second.m_configuredModes.size(), 1u);
    EXPECT_EQ(second.m_configuredModes[0].width, 640);
}

TEST_F(ResolutionTest, AdapterWithoutModesStillGivesOneMode)
{
    whitelist = {1024, 768};
    config.ReadResolutionIni();
    EXPECT_EQ(Configured(), (Modes{{1024, 768}}));
    // With no modes to choose from the result is null, so a caller must test it before use.
    EXPECT_EQ(PickRecommendedMode(config.m_hardwareModes), nullptr);
}

TEST(DisplaySettings, Conversions)
{
    // "simple" has index 1, and "2x" to "16x" have their number as index. Other text gives 0,
    // which is "none": "17x" is above the range, "1x" would clash with "simple", and "4" lacks the
    // x.
    const struct
    {
        const char* text;
        int32_t index;
        uint32_t multisample;
    } antialiasing[] = {{"none", 0, 0}, {"simple", 1, 0x80000000u},
                        {"2x", 2, 2},   {"16x", 16, 16},
                        {"17x", 0, 0},  {"x", 0, 0},
                        {"4", 0, 0},    {"1x", 0, 0}};
    for (const auto& c : antialiasing)
    {
        EXPECT_EQ(ParseAntialiasing(c.text), c.index) << c.text;
        EXPECT_EQ(AntialiasingToMultisample(ParseAntialiasing(c.text)), c.multisample) << c.text;
    }
    EXPECT_EQ(AntialiasingName(1), "simple");
    EXPECT_EQ(AntialiasingName(8), "8x");
    EXPECT_EQ(AntialiasingName(0), "none");
    EXPECT_EQ(AntialiasingName(17), "none");
    EXPECT_EQ(ParseTextureFilter("TRILINEAR"), 2);
    EXPECT_EQ(ParseTextureFilter("anisotropic"), 1);
    EXPECT_EQ(ParseTextureFilter("None"), 0);
    // Anisotropy has its own range: 32 is accepted here, although antialiasing stops at 16.
    EXPECT_EQ(ParseAnisotropy("32x"), 32);
    EXPECT_EQ(ParseAnisotropy("0x"), 0);
    // A leading blank and text after the number are accepted, so " -1e3x" gives -1000. Text
    // without a number gives 0, and so do values that are not finite as a float: 1e39 is above the
    // largest float, about 3.4e38.
    const std::pair<const char*, float> floats[] = {{"2.5", 2.5f},  {" -1e3x", -1000.0f},
                                                    {"x", 0.0f},    {"nan", 0.0f},
                                                    {"-inf", 0.0f}, {"1e39", 0.0f}};
    for (const auto& [text, value] : floats)
    {
        EXPECT_EQ(ParseFloat(text), value) << text;
    }
}

TEST(DisplaySettings, RecommendedModeIsTheLastWithMultisampling)
{
    std::deque<DisplayMode> modes{DisplayMode{{}, 640, 480}, DisplayMode{{2}, 800, 600},
                                  DisplayMode{{}, 1024, 768}};
    // The 800x600 mode wins over the larger 1024x768, which has no multisampling. Once no mode has
    // any, the first one is taken. The result points into the deque, so it is valid only while
    // that element exists.
    EXPECT_EQ(PickRecommendedMode(modes), &modes[1]);
    modes[1].multisampleKinds.clear();
    EXPECT_EQ(PickRecommendedMode(modes), &modes[0]);
}
