/*
 * Runs level lists through their whole life: the text is parsed, merged with the flags stored on a
 * user's avatar, and then used to start, reset and delete missions on disk. The fixture prepares
 * two list texts, a level folder and a callback that records starts. The tests that start or reset
 * a mission call LoadLevelLists first, because the lookups go against the loaded lists. A start
 * copies the level into the user's folder, writes the chosen settings into the copy and hands its
 * path to the callback, so results show in return values, files, the console log and the recorded
 * starts.
 */
#include "game/users/UserFixture.h"

#include "core/xml/XMLDocument.h"
#include "economy/Statistic.h"
#include "game/level/LoadSaveImpl.h"

namespace {

namespace fs = std::filesystem;

TEST(LevelListTest, LinesGiveTheOrderAndValuesTheAvailability)
{
    LevelList list;
    // The text mixes line ends, spaces around the equals sign and a capital letter, and the entry
    // is still found as "mission_1". A name without a value counts as available. The blank line
    // takes no order, but the nameless "=0" line does: forest.loc is 3, the nameless line uses up
    // 4, and mission_9 gets 5.
    ASSERT_TRUE(list.ReadBytes("Mission_1=1\r\nmission_2=0\nmission_3\n\nforest.loc = 1\n"
                               "=0\nmission_9 = 1\n"));
    struct Case
    {
        const char* name;
        uint16_t order;
        bool available;
    };
    const Case cases[] = {{"mission_1", 0, true},
                          {"mission_2", 1, false},
                          {"mission_3", 2, true},
                          {"forest.loc", 3, true},
                          {"mission_9", 5, true}};
    for (const Case& c : cases)
    {
        const LevelEntry* entry = list.Find(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->order, c.order) << c.name;
        EXPECT_EQ((entry->flags & LevelEntry::kAvailable) != 0, c.available) << c.name;
    }
    // Orders can have gaps, so an order need not be a valid index into the names. GetNames has to
    // cope with mission_9 at order 5 and still succeed, while an empty list makes it return false.
    StringList names;
    ASSERT_TRUE(list.GetNames(names)) << "orders beyond the list's size are dropped, not written";
    EXPECT_EQ(names.front(), "mission_1");
    EXPECT_EQ(LevelList().GetNames(names), false);
}

TEST(LevelListTest, MissionNumbers)
{
    int32_t number = 0;
    // The result tells whether the name has the mission form, not whether a number was read.
    // "mission_x" returns true with -1, so a caller has to look at the number as well.
    EXPECT_TRUE(LevelLists::ParseMissionNumber("mission_12", number));
    EXPECT_EQ(number, 12);
    EXPECT_TRUE(LevelLists::ParseMissionNumber("mission_x", number));
    EXPECT_EQ(number, -1);
    EXPECT_FALSE(LevelLists::ParseMissionNumber("forest", number));
}

// Sets up one user, anna, who gets id 2, together with list files and a level folder below the
// current folder. The tests reach the lists through the LEVELLISTS() object, whose start callback
// is replaced here.
class LevelListsTest : public UserFixture
{
protected:
    LevelListsTest()
    {
        // The first text is the campaign list and the second the free map list. meadow.loc is
        // listed but gets no file, so a start can pass the lookup and still fail on the file.
        UseInitFolder("mission_1=1\nmission_2=0\nforest.loc=1\n", "meadow.loc\n");
        avatar = Create(u"default", u"user");
        users.AddUser(u"anna");
        const fs::path levels = fs::current_path() / "levels";
        WriteBytes(levels / "forest.loc", "");
        XMLDocument level;
        const WString path(platform::FromHostPath((levels / "forest.loc").string()));
        level.Open(path, XMLDocument::kCreate);
        // A start writes its flags into locationsettings and its deposit into ecosim, so both tags
        // have to exist. There is no monthdata tag, which makes a start with a chosen park level
        // fail on this file.
        level.OpenTag("locationsettings");
        level.Parameter("disposalenabled", true);
        level.CloseTag();
        level.OpenTag("ecosim");
        level.Parameter("deposit", int64_t{0});
        level.CloseTag();
        level.Close();
        game.m_levelPathList = {WString(platform::FromHostPath(levels.string()))};
        // A successful start ends in this callback. Keeping its arguments lets a test check the
        // save path and the quest name, and an empty vector shows that no start got this far.
        lists.startLocation = [this](const WString& save, const String& quest) {
            started.emplace_back(save, quest);
        };
    }

    LevelLists& lists = LEVELLISTS();
    std::vector<std::pair<WString, String>> started;
};

TEST_F(LevelListsTest, TheUsersStoredFlagsOverrideTheListFile)
{
    // Two names are stored with a single flag value, so the lists differ in length when the load
    // begins. "gone" stands in neither list file, and mission_2 is 0 in the file but available and
    // finished here.
    avatar->GetVariable<STDvector<String>>(MISSIONLIST) = {"mission_2", "gone"};
    avatar->GetVariable<STDvector<uint32_t>>(MISSIONDATA) = {LevelEntry::kAvailable |
                                                             LevelEntry::kFinished};
    ASSERT_TRUE(lists.LoadLevelLists()) << "read from an absolute init folder";
    EXPECT_EQ(lists.Missions().Find("mission_2")->flags,
              LevelEntry::kAvailable | LevelEntry::kFinished);
    EXPECT_EQ(lists.GetUserId(), 2u);
    const auto& names = avatar->GetVariable<STDvector<String>>(MISSIONLIST);
    const auto& flags = avatar->GetVariable<STDvector<uint32_t>>(MISSIONDATA);
    ASSERT_EQ(names.size(), flags.size()) << "a short data list is mended, not read past";
    // Stored names keep their places, even "gone", and campaign entries not yet stored are
    // appended in list order. mission_1 therefore lands at index 2, where flags[2] holds the
    // availability from its "=1" line, and mission_2 is not added twice.
    EXPECT_EQ(names, (STDvector<String>{"mission_2", "gone", "mission_1", "forest.loc"}));
    EXPECT_EQ(flags[2], LevelEntry::kAvailable);
    EXPECT_TRUE(fs::exists(SettingsFile("anna-2.usr"))) << "a change stores the user";
}

TEST_F(LevelListsTest, AMissingListFileFailsTheLoadAndTheLogNamesIt)
{
    // Only the free map list is removed. The campaign list is still there, so one unreadable list
    // is enough to fail the load.
    fs::remove(fs::current_path() / "init" / "Free.ini");
    EXPECT_FALSE(lists.LoadLevelLists());
    EXPECT_TRUE(LogHas(log.console, "could not read")) << "a user without levels is explained";
    EXPECT_TRUE(LogHas(log.console, "Free.ini"));
    StringList freeMaps;
    EXPECT_FALSE(lists.GetFreeMapNames(freeMaps));
}

TEST_F(LevelListsTest, StartingAMissionCopiesTheLevelAsTheUsersSaveGame)
{
    ASSERT_TRUE(lists.LoadLevelLists());
    // The three failing starts stop at different stages: at the lookup in the list, at the search
    // for the level file, and at writing the settings.
    EXPECT_EQ(lists.StartCampaignMission("unknown", StartSettings()), LevelLists::kNotStarted);
    EXPECT_EQ(lists.StartFreeGameMap("meadow.loc", StartSettings()), LevelLists::kNotStarted)
        << "no level file";
    StartSettings noMonths;
    noMonths.parkLevelGiven = true;
    EXPECT_EQ(lists.StartCampaignMission("forest.loc", noMonths), LevelLists::kNotStarted);
    // A start that fails says why on the console: the player only sees nothing happen.
    for (const char* reason : {"level unknown not started: not in the level list",
                               "level meadow.loc not started: no level folder holds its file",
                               "level forest.loc not started: the start settings could not be "
                               "written into the user's game"})
    {
        EXPECT_TRUE(LogHas(log.console, reason)) << reason;
    }
    // None of the failed starts may reach the callback, or the game would enter a level without a
    // prepared save.
    EXPECT_TRUE(started.empty());
    StartSettings settings;
    settings.options.unlimitedCreditLine = true;
    // The deposit counts as chosen through depositGiven. The level file holds 0, so the 5000 read
    // back below can only come from these settings.
    settings.depositGiven = true;
    settings.deposit = 5000;
    ASSERT_EQ(lists.StartCampaignMission("forest.loc", settings), LevelLists::kStarted);

    const fs::path save = SettingsFile("anna/forest.sav");
    ASSERT_TRUE(fs::exists(save));
    ASSERT_EQ(started.size(), 1u);
    // The callback receives the path in the game's own form. Both sides are converted and
    // normalised, so a different spelling of the same file does not fail the comparison.
    EXPECT_EQ(fs::weakly_canonical(platform::ToHostPath(started[0].first)),
              fs::weakly_canonical(save));
    EXPECT_EQ(started[0].second, "forest");
    XMLDocument copy;
    ASSERT_TRUE(copy.Open(started[0].first, XMLDocument::kRead));
    ASSERT_TRUE(copy.OpenTag("locationsettings"));
    bool flag = false;
    // The settings above do not ask for this flag; the start sets it in the copy by itself.
    EXPECT_TRUE(copy.GetParameter(false, "firststarted", flag) && flag);
    EXPECT_TRUE(copy.GetParameter(false, "unlimitedcreditline", flag) && flag);
    WString source;
    EXPECT_TRUE(copy.GetParameter(false, "locationsource", source));
    EXPECT_EQ(source, u"forest.loc");
    // ecosim is a sibling of locationsettings, so the open tag has to be closed before the next
    // can be found.
    copy.CloseTag();
    int64_t deposit = 0;
    ASSERT_TRUE(copy.OpenTag("ecosim"));
    EXPECT_TRUE(copy.GetParameter(false, "deposit", deposit));
    EXPECT_EQ(deposit, 5000);
}

TEST_F(LevelListsTest, StartSettingsNeedTheirTagsAndLeaveTheFileWhenTheyFail)
{
    const WString level(
        platform::FromHostPath((fs::current_path() / "levels" / "forest.loc").string()));
    const std::string before = ReadBytes(platform::ToHostPath(level));
    StartSettings settings;
    settings.parkLevelGiven = true;
    // The settings are refused as a whole: the file must stay byte for byte the same, with no
    // half-written mix of old and new values.
    EXPECT_FALSE(LevelSettings::WriteStartSettings(level, u"forest.loc", settings, false))
        << "no monthdata";
    EXPECT_EQ(ReadBytes(platform::ToHostPath(level)), before);
    EXPECT_FALSE(LevelSettings::WriteStartSettings(level, u"", StartSettings(), false));
}

TEST_F(LevelListsTest, AChosenParkLevelReachesTheStatisticsOfTheCopy)
{
    // A level as the game writes it: its statistics' own subtree.
    const WString path(platform::FromHostPath((fs::current_path() / "park.sav").string()));
    {
        XMLDocument level;
        ASSERT_TRUE(level.Open(path, XMLDocument::kCreate));
        level.OpenTag("locationsettings");
        level.Parameter("disposalenabled", true);
        level.CloseTag();
        // Statistic writes its own subtree here, which gives the file the place for the park level
        // that the fixture's forest.loc lacks.
        ASSERT_TRUE(Statistic().Save(level));
        ASSERT_TRUE(level.Close());
    }
    StartSettings settings;
    settings.parkLevelGiven = true;
    settings.parkLevel = 4;
    ASSERT_TRUE(LevelSettings::WriteStartSettings(path, u"park.loc", settings, false));

    XMLDocument copy;
    ASSERT_TRUE(copy.Open(path, XMLDocument::kRead));
    // Loading through Statistic instead of looking up a tag shows that the 4 lies where the game
    // itself reads it.
    Statistic loaded;
    ASSERT_TRUE(loaded.Load(copy, LoadSaveImpl::kFileVersion));
    EXPECT_EQ(loaded.GetParkLevel(), 4);
}

TEST_F(LevelListsTest, OnlyAResettableLevelLosesItsSave)
{
    ASSERT_TRUE(lists.LoadLevelLists());
    ASSERT_EQ(lists.StartCampaignMission("forest.loc", StartSettings()), LevelLists::kStarted);
    const fs::path save = SettingsFile("anna/forest.sav");
    // Without kResettable the reset returns false and the save stays. The flag is then added with
    // |= so that the entry keeps its other flags.
    EXPECT_FALSE(lists.ResetMission("forest.loc"));
    EXPECT_TRUE(fs::exists(save));
    lists.Missions().Find("forest.loc")->flags |= LevelEntry::kResettable;
    // The picture beside the save has the same base name and has to disappear with it.
    WriteBytes(SettingsFile("anna/forest.png"), "p");
    EXPECT_TRUE(lists.ResetMission("forest.loc"));
    EXPECT_FALSE(fs::exists(save));
    EXPECT_FALSE(fs::exists(SettingsFile("anna/forest.png")));
}

TEST_F(LevelListsTest, OnlyAnAvailableListedMissionStartsOnRequest)
{
    ASSERT_TRUE(lists.LoadLevelLists());
    EXPECT_FALSE(lists.StartMissionIfAvailable("mission_2"));
    EXPECT_FALSE(lists.StartMissionIfAvailable("nowhere"));
    EXPECT_NE(lists.Missions().Find("nowhere"), nullptr) << "the lookup adds an empty entry";
    EXPECT_TRUE(lists.StartMissionIfAvailable("forest.loc"));
    // 2 is the id of the user whose lists are loaded. The call removes the whole folder, including
    // the save just started, and empties the lists, so they have to be loaded again before further
    // use.
    lists.DeleteUserSaves(2);
    EXPECT_FALSE(fs::exists(SettingsFile("anna")));
    EXPECT_EQ(lists.Missions().Size(), 0u) << "the lists of that user are forgotten";
}

} // namespace
