/*
 * Checks where the program's folders are placed, that they are really created, and which folder
 * names are refused. Names are set first with SetFolderName, InitFolders then builds the tree,
 * either in the current directory or under the user's data folder, and GetFolderPath reports the
 * results as paths with backslashes. Since names, current directory and environment are all state
 * of the whole process, the fixture and ScopedEnv set them for each test and restore the latter
 * two.
 */
#include "core/files/UserFolders.h"

#include "CoreTestFiles.h"
#include "platform/win32/Utf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {
namespace fs = std::filesystem;

using coretest::Utf8;
// Sets an environment variable for the life of the object.
class ScopedEnv
{
public:
    // The name is kept as a pointer, so it must outlive the object; the tests pass literals. A
    // null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
        {
            // Copied, because the pointer from getenv may become invalid once the variable is
            // changed.
            m_old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left behind empty.
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class UserFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        fs::create_directories(m_root.Host("game"));
        fs::current_path(m_root.Host("game"));
    }
    // Runs before m_root is destroyed, so the process has already left the temporary tree by then.
    void TearDown() override { fs::current_path(m_previous); }

    // Sets all seven names on each call, so that none is carried over from an earlier test.
    static void NameFolders(std::u16string_view company, std::u16string_view application,
                            std::u16string_view log, std::u16string_view save)
    {
        SetFolderName(company, kFolderCompany);
        SetFolderName(application, kFolderApplication);
        SetFolderName(u"settings", kFolderSettings);
        SetFolderName(log, kFolderLog);
        SetFolderName(save, kFolderSave);
        SetFolderName(u"screenshots", kFolderScreenshots);
        SetFolderName(u"photoalbum", kFolderPhotoAlbum);
    }

    static bool IsFolder(const WString& path)
    {
        return fs::is_directory(platform::ToHostPath(path));
    }

    TempFolder m_root;
    fs::path m_previous;
};

// The folders nest as company, application, then the single folder. With "." for the first two,
// the log folder becomes game\.\.\logging: the dots stay in the path and are not folded away.
TEST_F(UserFoldersTest, WithoutUserFoldersTheTreeLiesInTheCurrentDirectory)
{
    NameFolders(u".", u".", u"logging", u"save");
    ASSERT_TRUE(InitFolders(false));
    EXPECT_EQ(fs::current_path(), m_root.Host("game"));

    const WString game = m_root.Wide("game");
    const struct
    {
        uint32_t kind;
        WString path;
    } expected[] = {
        {kFolderCompany, game + u"\\."},
        {kFolderApplication, game + u"\\.\\."},
        {kFolderCommon, game + u"\\."},
        {kFolderCommonSettings, game + u"\\.\\settings"},
        {kFolderSettings, game + u"\\.\\.\\settings"},
        {kFolderLog, game + u"\\.\\.\\logging"},
        {kFolderSave, game + u"\\.\\.\\save"},
        {kFolderScreenshots, game + u"\\.\\.\\screenshots"},
        {kFolderPhotoAlbum, game + u"\\.\\.\\photoalbum"},
    };
    for (const auto& e : expected)
    {
        EXPECT_EQ(Utf8(GetFolderPath(e.kind, false)), Utf8(e.path)) << e.kind;
        // The second argument asks for a closing backslash, ready for a file name to be appended.
        EXPECT_EQ(Utf8(GetFolderPath(e.kind, true)), Utf8(e.path + u"\\")) << e.kind;
        EXPECT_TRUE(IsFolder(e.path)) << e.kind;
    }
    EXPECT_EQ(Utf8(GetSettingsFolder()), Utf8(game + u"\\.\\.\\settings\\"));
}

TEST_F(UserFoldersTest, UserFoldersLieUnderTheUsersDataFolderOnly)
{
    struct Case
    {
        const char* name;
        // Without a value the variable is unset for the case, which is not the same as being
        // empty.
        std::optional<std::string> dataHome;
        std::string home;
        // Relative to the temporary folder.
        std::string expectedRoot;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", m_root.Host("data").string(), m_root.Host("home").string(),
         "data/tolvenar"},
        {"HOME without XDG_DATA_HOME", std::nullopt, m_root.Host("home").string(),
         "home/.local/share/tolvenar"},
        {"relative XDG_DATA_HOME is ignored", std::string("relative"), m_root.Host("home").string(),
         "home/.local/share/tolvenar"},
    };
    for (const Case& c : cases)
    {
        // Both variables are restored at the end of each round, so no case sees the settings of
        // the one before.
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome ? c.dataHome->c_str() : nullptr);
        ScopedEnv home("HOME", c.home.c_str());
        NameFolders(u"Acme", u"Park", u"log", u"save");
        ASSERT_TRUE(InitFolders(true)) << c.name;

        const WString root = m_root.Wide(c.expectedRoot);
        const WString application = root + u"\\documents\\Acme\\Park";
        EXPECT_EQ(Utf8(GetFolderPath(kFolderApplication, false)), Utf8(application)) << c.name;
        EXPECT_EQ(Utf8(GetFolderPath(kFolderLog, true)), Utf8(application + u"\\log\\")) << c.name;
        // The common branch leaves out the company: common\Park\settings, beside
        // documents\Acme\Park.
        EXPECT_EQ(Utf8(GetFolderPath(kFolderCommonSettings, false)),
                  Utf8(root + u"\\common\\Park\\settings"))
            << c.name;
        for (uint32_t kind = 0; kind < kFolderKindCount; ++kind)
        {
            const WString path = GetFolderPath(kind, false);
            EXPECT_TRUE(IsFolder(path)) << c.name << " " << kind;
            // Nothing is opened to other users.
            const auto permissions = fs::status(platform::ToHostPath(path)).permissions();
            EXPECT_EQ(permissions & fs::perms::others_write, fs::perms::none) << c.name << kind;
        }
        EXPECT_EQ(Utf8(GetAppDataFolder()), Utf8(root)) << c.name;
        // The current directory is untouched and nothing was made in it.
        EXPECT_EQ(fs::current_path(), m_root.Host("game")) << c.name;
        // The current directory is the game folder, so a relative data folder that was followed
        // after all would show up here.
        EXPECT_TRUE(fs::is_empty(m_root.Host("game"))) << c.name;
    }
}

TEST_F(UserFoldersTest, NamesThatLeaveTheirFolderAreRefused)
{
    ScopedEnv dataHome("XDG_DATA_HOME", m_root.Host("data").c_str());
    // Three steps up from documents\Acme would lead out of the program's own folder into the data
    // folder itself.
    NameFolders(u"Acme", u"..\\..\\..\\escape", u"log", u"save");
    EXPECT_FALSE(InitFolders(true));

    NameFolders(u"Acme", u"Park", u"\\absolute", u"..\\..\\save");
    // A refused name makes the whole call return false but does not stop it, so the result alone
    // does not tell which folders exist.
    EXPECT_FALSE(InitFolders(true));
    // The other folders are still made.
    EXPECT_TRUE(IsFolder(GetFolderPath(kFolderSettings, false)));
    EXPECT_TRUE(IsFolder(GetFolderPath(kFolderPhotoAlbum, false)));

    // Walks the whole temporary tree, as an escaped folder could have ended up at any level of it.
    for (const auto& entry : fs::recursive_directory_iterator(m_root.Host()))
    {
        EXPECT_EQ(entry.path().string().find("escape"), std::string::npos) << entry.path();
    }
    // The leading backslash must not be taken for the root of the host's file system.
    EXPECT_FALSE(fs::exists("/absolute"));
    EXPECT_FALSE(fs::exists(m_root.Host("data/tolvenar/save")));
}

TEST_F(UserFoldersTest, SetFolderNameReplacesAndIgnoresUnknownKinds)
{
    NameFolders(u".", u".", u"logging", u"first");
    SetFolderName(u"second", kFolderSave);
    // kFolderKindCount is the first number past the valid kinds; the name is ignored and the call
    // has no other effect.
    SetFolderName(u"nowhere", kFolderKindCount);
    ASSERT_TRUE(InitFolders(false));
    EXPECT_EQ(Utf8(GetFolderPath(kFolderSave, false)),
              Utf8(m_root.Wide("game") + u"\\.\\.\\second"));
    // Folders are made by InitFolders and not when they are named, so the replaced name leaves no
    // trace.
    EXPECT_FALSE(fs::exists(m_root.Host("game/first")));
    EXPECT_EQ(Utf8(GetFolderPath(kFolderKindCount, false)), "");
    // An unknown kind has an empty path, yet the closing backslash is still added. A caller that
    // asks for it cannot detect the unknown kind by testing for an empty result.
    EXPECT_EQ(Utf8(GetFolderPath(kFolderKindCount, true)), "\\");
}
} // namespace
