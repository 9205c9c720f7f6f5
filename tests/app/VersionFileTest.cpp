/*
 * Writes version files into a working folder, lets an application read them with ReadVersionDef
 * and checks the result, the message and the values taken over. The tests start from kRequired,
 * dropping a line with Without or appending further ones. Messages arrive on stderr and are caught
 * with gtest's capture, while console lines go to CapturedLog. Later tests follow the values into
 * the user folders, the search paths, the developer and burn switches and the scope of add-on
 * texts.
 */
#include "AppTestSupport.h"
#include "WorkingFolder.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/UserFolders.h"
#include "platform/win32/FileSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Every required key; tests add or drop lines.
const std::string kRequired = "lang = de\n"
                              "initpath = init, init2\n"
                              "castpath = cast\n"
                              "audiopath = audio\n"
                              "textpath = text\n"
                              "levelpath = level\n"
                              "shaderpath = shader\n"
                              "objectsetpath = objectsets\n";

// Removes the key's line together with its line break, or returns the text unchanged if the key is
// absent. For "lang" the line "lang = de" starts at 0 and its break is at 9, so 10 characters go.
// The search is a plain substring match: "path" would hit the middle of the initpath line, so the
// full key has to be given.
std::string Without(std::string text, const std::string& key)
{
    const size_t start = text.find(key + " =");
    return start == std::string::npos ? text
                                      : text.erase(start, text.find('\n', start) - start + 1);
}

std::string Narrow(const WString& text)
{
    // The std::string is made while the converted temporary still exists, so the pointer is valid
    // when it is copied.
    return WideToNarrow(text).c_str();
}

class VersionFileTest : public ::testing::Test
{
protected:
    // Reads the version file and returns what the message box said, if anything.
    std::string Read(const std::string& content, bool& result)
    {
        folder.Write("app_tests.def", content);
        ::testing::internal::CaptureStderr();
        // Nothing may return early here. gtest allows one stderr capture at a time, and the one
        // started above ends only with GetCapturedStderr.
        result = app.ReadVersionDef();
        return ::testing::internal::GetCapturedStderr();
    }

    WorkingFolder folder;
    CapturedLog log;
    TestApplication app;
};
} // namespace

TEST_F(VersionFileTest, MissingFileIsNamedInTheMessage)
{
    ::testing::internal::CaptureStderr();
    // No file has been written yet. The name in the message is the application's name with .def
    // added.
    EXPECT_FALSE(app.ReadVersionDef());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Error: app_tests.def not found! Please try to reinstall application app_tests.\n");
}

TEST_F(VersionFileTest, MissingKeysFailWithTheirMessages)
{
    const struct
    {
        std::string content;
        const char* message;
    } cases[] = {
        {Without(kRequired, "lang"), "Version.Def: entry \"lang\" not found\n"},
        {Without(kRequired, "initpath"), "Version.Def: initpath error\n"},
        {Without(kRequired, "castpath"), "Version.Def: castpath error\n"},
        {Without(kRequired, "audiopath"), "Version.Def: audiopath error\n"},
        {Without(kRequired, "textpath"), "Version.Def: textpath error\n"},
        {Without(kRequired, "levelpath"), "Version.Def: levelpath error\n"},
        {Without(kRequired, "shaderpath"), "Version.Def: shaderpath error\n"},
        {Without(kRequired, "objectsetpath"), "Version.Def: objectsetpath error\n"},
    };
    for (const auto& c : cases)
    {
        // A new application for each case, so that a value read in an earlier round can't stand in
        // for the dropped key.
        TestApplication fresh;
        folder.Write("app_tests.def", c.content);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(fresh.ReadVersionDef()) << c.message;
        // Compares the whole output, so a single dropped key must give its own message and no
        // second one.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.message);
    }
}

TEST_F(VersionFileTest, CompleteFileFillsTheApplication)
{
    bool result = false;
    const std::string shown =
        Read(kRequired + "applicationname = Tolvenar\napplicationversion = v1.2\n"
                         "ancestorlist = base\nactivedlclist = ZooAddOn, other\n"
                         "startstate = mainmenu\nstartlevel = park1\nperftoolsallowed = 1\n"
                         "perftest_burn = 2.5\n",
             result);
    ASSERT_TRUE(result) << shown;
    EXPECT_EQ(app.GetLanguage(), u"de");
    EXPECT_EQ(app.GetTitle(), u"Tolvenar");
    EXPECT_EQ(app.GetApplicationVersion(), u"v1.2");
    EXPECT_EQ(app.GetAncestorList(), WStringList{u"base"});
    // Add-on names are stored in lower case: ZooAddOn becomes zooaddon, which is also how the
    // console line shows it.
    EXPECT_EQ(app.GetActiveDLCs(), (std::set<WString>{u"zooaddon", u"other"}));
    EXPECT_TRUE(log.HasConsole("DLC 'zooaddon' is added."));
    // A comma separates the folders, the blank after it is dropped and the order of the file is
    // kept.
    EXPECT_EQ(app.m_initPathList, (WStringList{u"init", u"init2"}));
    EXPECT_EQ(app.GetStartState(), "mainmenu");
    EXPECT_EQ(app.GetStartLevel(), "park1");
    EXPECT_TRUE(app.ArePerfToolsAllowed());
    EXPECT_TRUE(app.IsBurnOn());
    EXPECT_FLOAT_EQ(app.GetBurnTime(), 2.5f);
    // The user folders lie under the user's data folder, named after the title.
    const std::string save = Narrow(GetFolderPath(kFolderSave, false));
    EXPECT_NE(save.find("userdata"), std::string::npos) << save;
    EXPECT_NE(save.find("Tolvenar\\Save"), std::string::npos) << save;
    // The file has no savepath entry, so the single save path is the user's save folder.
    ASSERT_EQ(app.m_savePathList.size(), 1u);
    EXPECT_EQ(app.m_savePathList[0], GetFolderPath(kFolderSave, false));
}

TEST_F(VersionFileTest, WithoutApplicationNameTheTitleStays)
{
    bool result = false;
    Read(kRequired, result);
    ASSERT_TRUE(result);
    // The default title stays and also names the settings folder checked next.
    EXPECT_EQ(app.GetTitle(), u"Application");
    EXPECT_NE(Narrow(GetFolderPath(kFolderSettings, false)).find("Application\\Settings"),
              std::string::npos);
}

TEST_F(VersionFileTest, NoUserSplitNeedsSavePathAndStaysInTheWorkingFolder)
{
    // Set before reading, because it makes savepath a required key; kRequired alone reads well in
    // the other tests.
    app.AddSpecialFlags(kFlagNoUserSplit);
    // Starts as true so that the false below can only come from the read.
    bool result = true;
    EXPECT_EQ(Read(kRequired, result), "Version.Def: savepath error\n");
    EXPECT_FALSE(result);

    // The flag belongs to one application, so the second needs it as well. It also starts without
    // anything left from the failed read.
    TestApplication split;
    split.AddSpecialFlags(kFlagNoUserSplit);
    folder.Write("app_tests.def", kRequired + "savepath = save\n");
    ASSERT_TRUE(split.ReadVersionDef());
    // Company and application names are "." without the split.
    EXPECT_EQ(GetFolderPath(kFolderSave, false),
              WString(platform::FromHostPath(folder.Path().string())) + u"\\.\\.\\save");
    // The "." parts resolve to the working folder itself, and reading the version file has already
    // created the directory.
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "save"));
}

TEST_F(VersionFileTest, AddOnFoldersGoInFrontAndBehind)
{
    bool result = false;
    Read(kRequired + "appdatasubfolder = A, B\ndlcsubfolder = D\n", result);
    ASSERT_TRUE(result);
    const WString appData = GetAppDataFolder();
    // With an empty folder the expected paths would shrink to "\A\init" and could match by
    // accident.
    ASSERT_FALSE(appData.empty());
    // The appdatasubfolder entries come first in their listed order and the dlcsubfolder entry
    // comes last. Each add-on folder contributes one init folder, although initpath itself lists
    // two.
    EXPECT_EQ(app.m_initPathList, (WStringList{appData + u"\\A\\init", appData + u"\\B\\init",
                                               u"init", u"init2", appData + u"\\D\\init"}));
    EXPECT_EQ(app.m_levelPathList,
              (WStringList{appData + u"\\A\\level", appData + u"\\B\\level", u"level"}));
    EXPECT_EQ(app.m_audioPathList.back(), appData + u"\\D\\audio");
}

TEST_F(VersionFileTest, DeveloperAndBurnSwitches)
{
    // A key that is present doesn't switch anything on by itself: 0 and a bare "developer" both
    // mean off. In "developer = 0, 1" the second value is enough to turn it on.
    const struct
    {
        const char* lines;
        bool developer;
        bool burn;
    } cases[] = {
        {"developer = 0\nperftest_burn = 0\n", false, false},
        {"developer = 0, 1\n", true, false},
        {"developer = 1\nperftest_burn = 2.5\n", true, true},
        {"developer\n", false, false},
    };
    for (const auto& c : cases)
    {
        // Flags and burn time stay with an application, so each case starts from a new one.
        TestApplication fresh;
        folder.Write("app_tests.def", kRequired + c.lines);
        ASSERT_TRUE(fresh.ReadVersionDef()) << c.lines;
        EXPECT_EQ(fresh.HasSpecialFlag(kFlagDeveloperGame), c.developer) << c.lines;
        EXPECT_EQ(fresh.IsBurnOn(), c.burn) << c.lines;
    }
}

TEST_F(VersionFileTest, TextsOfInactiveAddOnsAreOutOfScope)
{
    bool result = false;
    Read(kRequired + "activedlclist = Zoo\n", result);
    ASSERT_TRUE(result);
    // The last column names the add-on a text belongs to, and an empty one means the text is in
    // scope without any. Zoo in the version file matches zoo here because active names are kept in
    // lower case.
    folder.Write("text/de.txt", TextTable({{u"menu", u"plain", u"Plain", u""},
                                           {u"menu", u"zoo", u"Zoo", u"zoo"},
                                           {u"menu", u"water", u"Water", u"waterpark"}}));
    ASSERT_TRUE(LANGUAGE().Load(u"de", {u"text"}, false));
    // The arguments run against the table's columns: first the text's name, then its group.
    EXPECT_TRUE(app.IsInActiveScope(u"plain", u"menu"));
    EXPECT_TRUE(app.IsInActiveScope(u"zoo", u"menu"));
    EXPECT_FALSE(app.IsInActiveScope(u"water", u"menu"));
    // The texts were loaded into the shared language object and would still be there for later
    // tests.
    Singleton<LanguageImpl>::Destroy();
}
