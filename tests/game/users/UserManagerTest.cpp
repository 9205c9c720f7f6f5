/*
 * Covers the life of a user in the user manager: how ids are given out, which names are refused,
 * how profile files are named, scanned and deleted, and how a user is created, saved and read
 * back. A user is known by name and id together, and a file such as anna-5.usr carries both, so
 * many tests work with nothing more than file names and file times. Tests that need an avatar go
 * on to the settings record through Initialize.
 */
#include "game/users/UserFixture.h"

#include "core/MTRand.h"

#include <chrono>

namespace {

namespace fs = std::filesystem;

class UserManagerTest : public UserFixture
{
protected:
    // Makes a user file of a given age. The time is set after writing, because the write itself
    // stamps the file with the present. The content is a single byte, which is enough for the
    // scan, as it goes by name and time.
    void Touch(const std::string& name, int ageSeconds)
    {
        const fs::path path = SettingsFile(name);
        WriteBytes(path, "x");
        fs::last_write_time(path,
                            fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
    }
};

TEST_F(UserManagerTest, NewUsersTakeTheFirstFreeIdFromTwoAndDefaultIsOne)
{
    EXPECT_EQ(users.AddUser(u"a"), 2u);
    EXPECT_EQ(users.AddUser(u"b"), 3u);
    EXPECT_EQ(users.AddUser(u"c"), 4u) << "ids {2,3} give 4";
    users.DeleteUser(3);
    // Id 3 was freed by the deletion but is not given out again. The results fit a search that
    // starts at the number of users plus two: {2,3} starts at 4, and {2,4} also starts at 4, finds
    // it taken and moves on to 5.
    EXPECT_EQ(users.AddUser(u"d"), 5u) << "ids {2,4}: 4 is taken, so 5";
    EXPECT_EQ(users.AddUser(u"default"), 1u);
    // Adding a known name again gives back its id and makes no second user.
    EXPECT_EQ(users.AddUser(u"default"), 1u);
    EXPECT_EQ(users.GetUserName(1), u"default");
    EXPECT_EQ(users.GetActiveUserId(), 1u);
    uint32_t id = 0;
    ASSERT_TRUE(users.FindUserId(u"d", id));
    EXPECT_EQ(id, 5u);
}

TEST_F(UserManagerTest, NamesThatAreNoPlainFolderNameAreRefusedWhereverAUserIsAdded)
{
    // The cases are the empty name, the two dot names, both path separators, a drive colon, a
    // control character and the two reserved names.
    const std::u16string refused[] = {u"",   u".",     u"..",     u"a\\b",       u"a/b",
                                      u"c:", u"x\x01", u"shader", u"shadercache"};
    for (const std::u16string& name : refused)
    {
        // Cleared per name so that each one has to produce its own error lines.
        log.Clear();
        EXPECT_EQ(users.AddUser(WString(name)), 0u);
        EXPECT_FALSE(users.CreateUser(WString(name)));
        EXPECT_TRUE(LogHas(log.errors, "selected username '")) << name.size();
        EXPECT_TRUE(LogHas(log.errors, "' is not allowed!"));
    }
    UserManager::UserMap map;
    users.GetUsers(map);
    EXPECT_TRUE(map.empty());
    // Getting 2, the first id, also shows that the refused names used up none.
    EXPECT_EQ(users.AddUser(u"Shader"), 2u) << "only the exact lower-case names are reserved";
}

TEST_F(UserManagerTest, FileNamesSplitAtTheLastDashIntoNameAndDecimalId)
{
    struct Case
    {
        const char16_t* path;
        bool valid;
        const char16_t* name;
        uint32_t id;
    };
    // The last dash separates, so "my-name-3" gives "my-name" and 3. 4294967295 is the largest
    // 32-bit id; one more must be refused instead of wrapping round to 0. A name that may not be a
    // folder, like "..", fails even with a good id.
    const Case cases[] = {
        {u"Settings\\anna-5.usr", true, u"anna", 5},
        {u"my-name-3.usr", true, u"my-name", 3},
        {u"anna-4294967295.usr", true, u"anna", 4294967295u},
        {u"anna.usr", false, u"", 0},
        {u"anna-.usr", false, u"", 0},
        {u"anna-3x.usr", false, u"", 0},
        {u"anna-4294967296.usr", false, u"", 0},
        {u"..-3.usr", false, u"", 0},
        {u"-3.usr", false, u"", 0},
    };
    for (const Case& c : cases)
    {
        // Marker values: a refused file name must leave both outputs untouched.
        WString name = u"unchanged";
        uint32_t id = 77;
        EXPECT_EQ(UserManager::ParseUserFileName(c.path, name, id), c.valid)
            << std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path));
        EXPECT_EQ(name, c.valid ? WString(c.name) : WString(u"unchanged"));
        EXPECT_EQ(id, c.valid ? c.id : 77u);
    }
    EXPECT_TRUE(log.HasConsole("Invalid Filename(anna) for a User File, must be "
                               "\"username-userid\""));
}

TEST_F(UserManagerTest, ScanReadsEveryUserFileAndMakesTheNewestActive)
{
    users.ScanUserFiles();
    EXPECT_EQ(users.GetActiveUserId(), 1u) << "no user file: user 1";
    // The valid files are 300, 10 and 200 seconds old, so bob is the newest and becomes active.
    // The three files below are newer still, at one second, and would win if a bad name or a wrong
    // extension were accepted.
    Touch("anna-5.usr", 300);
    Touch("bob-2.usr", 10);
    Touch("carl-7.usr", 200);
    Touch("junk.usr", 1);
    Touch("..-4.usr", 1);
    Touch("notes-9.txt", 1);
    users.ScanUserFiles();
    UserManager::UserMap map;
    users.GetUsers(map);
    EXPECT_EQ(map, (UserManager::UserMap{{5, u"anna"}, {2, u"bob"}, {7, u"carl"}}));
    EXPECT_EQ(users.GetActiveUserId(), 2u);
}

TEST_F(UserManagerTest, DeleteUserTakesOnlyItsOwnFileAndFolder)
{
    // Names and ids are chosen as prefixes of one another, an-2 and an-21, an and an2, so a match
    // on the beginning of a name would delete too much.
    Touch("an-2.usr", 5);
    Touch("an-21.usr", 5);
    WriteBytes(SettingsFile("an/park.sav"), "s");
    WriteBytes(SettingsFile("an/park.png"), "p");
    WriteBytes(SettingsFile("an2/other.sav"), "s");
    users.ScanUserFiles();

    EXPECT_TRUE(users.DeleteUser(2));
    EXPECT_FALSE(fs::exists(SettingsFile("an-2.usr")));
    EXPECT_TRUE(fs::exists(SettingsFile("an-21.usr")));
    EXPECT_FALSE(fs::exists(SettingsFile("an")));
    EXPECT_TRUE(fs::exists(SettingsFile("an2/other.sav")));
    EXPECT_EQ(users.GetUserName(2), u"");
    EXPECT_EQ(users.GetUserName(21), u"an");

    fs::remove(SettingsFile("an-21.usr"));
    // The result tells whether the file was deleted, but the user is forgotten either way, as the
    // empty name on the next line shows. The last call fails because the id is no longer known.
    EXPECT_FALSE(users.DeleteUser(21)) << "the file was already gone";
    EXPECT_EQ(users.GetUserName(21), u"");
    EXPECT_FALSE(users.DeleteUser(21));
}

TEST_F(UserManagerTest, TheSameNameStartsTheSameRandomSequence)
{
    users.AddUser(u"anna");
    // Values in braces are evaluated from left to right, so first[0] is the first number drawn
    // after adding anna.
    const uint32_t first[] = {MTRAND().NextUInt32(), MTRAND().NextUInt32()};
    users.AddUser(u"bob");
    const uint32_t other = MTRAND().NextUInt32();
    // Adding the known user again restarts the generator from the name, although bob's turn has
    // moved it on in between.
    users.AddUser(u"anna");
    EXPECT_EQ(MTRAND().NextUInt32(), first[0]);
    EXPECT_EQ(MTRAND().NextUInt32(), first[1]);
    EXPECT_NE(other, first[0]);
}

TEST_F(UserManagerTest, InitializeReadsTheSettingsRecordAndSkipsTheScanOnline)
{
    Touch("anna-5.usr", 5);
    ASSERT_TRUE(users.Initialize());
    EXPECT_EQ(users.GetDefaultAvatarFolder(), u"user");
    EXPECT_EQ(users.GetDefaultAvatarRecord(), u"default");
    EXPECT_EQ(users.GetMaxAnimals(), 2);
    // The id comes from the file anna-5.usr, so Initialize has also scanned the folder.
    EXPECT_EQ(users.GetActiveUserId(), 5u);

    ResetServices();
    SetRole(kClient);
    ASSERT_TRUE(users.Initialize());
    // The file is still there, but a client does not scan, and the second Initialize has dropped
    // the user found by the first.
    EXPECT_EQ(users.GetUserName(5), u"");
    EXPECT_FALSE(users.LoadActiveUser());
}

TEST_F(UserManagerTest, WithoutUserFilesLoadingMakesTheDefaultUser)
{
    ASSERT_TRUE(users.Initialize());
    ASSERT_TRUE(users.LoadActiveUser());
    EXPECT_TRUE(log.HasConsole("No user to load found, loading default user"));
    const GameObjectPtr made = users.GetAvatar();
    ASSERT_TRUE(made);
    // The default user has the fixed id 1, which is stored on the new avatar as well.
    EXPECT_EQ(made->GetVariable<uint32_t>(USERID), 1u);
    EXPECT_EQ(made->GetVariable<WString>(OBJECTNAME), u"default");
    EXPECT_EQ(users.GetActiveUserId(), 1u);
}

TEST_F(UserManagerTest, ACreatedUserIsStoredAtOnceAndCanBeLocated)
{
    ASSERT_TRUE(users.CreateUser(u"anna"));
    EXPECT_TRUE(fs::exists(SettingsFile("anna-2.usr")));
    EXPECT_EQ(users.GetAvatar()->GetVariable<WString>(OBJECTNAME), u"anna");
    WString folderPath;
    ASSERT_TRUE(users.GetUserSaveFolder(2, folderPath));
    // Compares the folders and not their spelling, since the two paths may be written differently;
    // weakly_canonical also accepts a folder that does not exist yet.
    EXPECT_EQ(fs::weakly_canonical(platform::ToHostPath(folderPath)),
              fs::weakly_canonical(SettingsFile("anna")));
    EXPECT_FALSE(users.GetUserSaveFolder(9, folderPath));

    // Set on the live avatar and then saved, so that ReadUserLocation has values to find in the
    // stored profile of user 2.
    users.GetAvatar()->GetVariable<WString>(APPLOCATION) = u"Levels\\forest.loc";
    users.GetAvatar()->GetVariable<String>(APPSTATE) = "outdoor";
    ASSERT_TRUE(users.SaveActiveUser());
    WString location;
    String state;
    ASSERT_TRUE(users.ReadUserLocation(location, 2, state));
    EXPECT_EQ(location, u"Levels\\forest.loc");
    EXPECT_EQ(state, "outdoor");
    // Id 9 belongs to no user, so there is no profile to read from.
    EXPECT_FALSE(users.ReadUserLocation(location, 9, state));
}

} // namespace
