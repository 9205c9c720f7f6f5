/*
 * Checks how notice settings are read from a list of folders and looked up by section key.
 * Initialize takes the folders in order and passes over one without a settings file. The values of
 * "defaultsettings" are the starting point for the sections, and a file without that section is
 * reported in the log. Small folders of test data cover the rules, and the shipped data is checked
 * for the keys that saving needs.
 */
#include "economy/NoticeSystem.h"

#include "platform/win32/FileSystem.h"
#include "support/CapturedLog.h"
#include "support/ShippedRecords.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Joins the name to the test data folder and converts the host's path into the form that the
// game's file system expects.
WString NoticeFolder(const char* name)
{
    return WString(platform::FromHostPath(
        (std::filesystem::path(TOLVENAR_TEST_DATA) / "notice" / name).string()));
}

TEST(NoticeSystem, EverySectionStartsFromTheDefaults)
{
    NoticeSystem notices;
    // The first folder has no file: the second one's is read.
    notices.Initialize({NoticeFolder("empty"), NoticeFolder("full")});

    const NoticeSetting* level = notices.FindSetting("newparklevel");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->fontName, u"Verdana");
    EXPECT_EQ(level->fontSize, 20);
    EXPECT_FLOAT_EQ(level->autoFadeOut, 4.0f);
    EXPECT_EQ(level->fontColor, (std::array<float, 4>{1.0f, 0.5f, 1.0f, 1.0f}));

    const NoticeSetting* quest = notices.FindSetting("quest");
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->fontSize, 16) << "the last of several values counts";
    EXPECT_EQ(quest->fontColor, (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f}));

    EXPECT_EQ(notices.FindSetting("NewParkLevel"), nullptr) << "keys keep their case";
    // "defaultsettings" is read by both passes.
    EXPECT_EQ(notices.GetSettings().size(), 4u);
    EXPECT_EQ(notices.GetSettings().front().key, "defaultsettings");
}

TEST(NoticeSystem, WithoutDefaultSettingsTheErrorIsLogged)
{
    // Missing defaults are reported in both cases, but they don't stop the reading: the section of
    // "nodefaults" is still stored.
    const struct
    {
        const char* folder;
        size_t settings;
    } cases[] = {{"empty", 0}, {"nodefaults", 1}};
    for (const auto& entry : cases)
    {
        // Created before Initialize runs, and anew for each case, so an error from the previous
        // folder can't satisfy the check.
        CapturedLog log;
        NoticeSystem notices;
        notices.Initialize({NoticeFolder(entry.folder)});
        EXPECT_TRUE(log.HasError("Didn't find defaultsettings!")) << entry.folder;
        EXPECT_EQ(notices.GetSettings().size(), entry.settings) << entry.folder;
    }
    NoticeSystem plain;
    plain.Initialize({NoticeFolder("nodefaults")});
    // The section can be used without the defaults: its font name is Arial instead of an empty
    // string.
    EXPECT_EQ(plain.FindSetting("quest")->fontName, u"Arial");
}

// A notice key without a section is dropped unseen: the save notices of the shipped data
// must have theirs, the failure's most of all.
TEST(NoticeSystem, TheShippedSettingsShowTheSaveNotices)
{
    NoticeSystem notices;
    notices.Initialize({ShippedWidePath("init")});
    for (const char* key : {"savegamesucceed", "savegamefailed"})
    {
        EXPECT_NE(notices.FindSetting(key), nullptr) << key;
    }
}
} // namespace
