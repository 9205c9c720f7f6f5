/*
 * Feeds small ini files to the application's flag reader and compares the resulting bit mask.
 * Built-in keywords come from the code, while developer keywords and their bits come from
 * settings/developerkeys.ini, which the fixture writes before any test body runs. Flags add up
 * over several reads on one application, so tests that need a clean mask build a new one. Files
 * that are found also go to the game's own settings reader.
 */
#include "AppTestSupport.h"
#include "WorkingFolder.h"

#include <gtest/gtest.h>

namespace {
const char kDeveloperKeys[] = "tomar41 = 400\nquemba = 0x800\nvark914 = 2000\n";

class SpecialFlagsTest : public ::testing::Test
{
protected:
    SpecialFlagsTest() { folder.Write("settings/developerkeys.ini", kDeveloperKeys); }

    uint32_t FlagsOf(const std::string& content)
    {
        // A new application for each call keeps bits from an earlier case out of this result.
        TestApplication app;
        folder.Write("settings/config.ini", content);
        app.ReadSpecialFlags(u"settings/config.ini");
        return app.GetSpecialFlags();
    }

    WorkingFolder folder;
    CapturedLog log;
};
} // namespace

TEST_F(SpecialFlagsTest, KeywordsMatchExactlyByName)
{
    // Letter case and the full word count, but a value does not: "noaudio = 0" still sets the
    // flag. The five combined keywords add up to 0x9e.
    const struct
    {
        const char* content;
        uint32_t flags;
    } cases[] = {
        {"noaudio\n", kFlagNoAudio},
        {"NoAudio\nNOAUDIO\n", 0},
        {"noaudio = 0\n", kFlagNoAudio},
        {"novideo\nnocompression\nnousersplit\nnosync\nserver\n", 0x2 | 0x4 | 0x8 | 0x10 | 0x80},
        {"noaudioo\nusername = jo\n", 0},
        {"tomar41\n", kFlagDeveloperA},
        {"vark914\n", kFlagDeveloperGame},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(FlagsOf(c.content), c.flags) << c.content;
    }
}

TEST_F(SpecialFlagsTest, BaseDeveloperModeNeedsBothKeywords)
{
    TestApplication app;
    folder.Write("settings/config.ini", "tomar41\n");
    app.ReadSpecialFlags(u"settings/config.ini");
    EXPECT_FALSE(app.IsDeveloperMode());
    folder.Write("user.ini", "quemba\n");
    app.ReadSpecialFlags(u"user.ini");
    EXPECT_TRUE(app.IsDeveloperMode());
}

TEST_F(SpecialFlagsTest, FilesOnlyAddFlagsAndHandTheFileToTheGame)
{
    TestApplication app;
    folder.Write("settings/config.ini", "noaudio\nusername = jo\n");
    folder.Write("user.ini", "nosync\n");
    app.ReadSpecialFlags(u"settings/config.ini");
    app.ReadSpecialFlags(u"user.ini");
    app.ReadSpecialFlags(u"missing.ini");
    EXPECT_EQ(app.GetSpecialFlags(), kFlagNoAudio | kFlagNoSync);
    // Three reads but two hand-overs, since missing.ini has nothing to pass on.
    EXPECT_EQ(app.settingsRead, 2);
    EXPECT_EQ(app.userName, "jo");
}

TEST_F(SpecialFlagsTest, DeveloperKeywordsOnlySetDeveloperBits)
{
    folder.Write("settings/developerkeys.ini",
                 "backdoor = 80\nnoaudio = 400\nodd = zz\nok = 800\n");
    EXPECT_EQ(FlagsOf("backdoor\nodd\nok\n"), kFlagDeveloperB);
    EXPECT_EQ(FlagsOf("noaudio\n"), kFlagNoAudio);
    // Six fits three refused entries (backdoor, noaudio and odd), reported by each of the two
    // applications that read the file.
    EXPECT_EQ(log.errors.size(), 6u);
    // Without the file there are no developer keywords at all.
    std::filesystem::remove(folder.Path() / "settings/developerkeys.ini");
    EXPECT_EQ(FlagsOf("tomar41\nquemba\nvark914\n"), 0u);
}
