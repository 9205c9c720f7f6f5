/*
 * Checks how the user manager keeps the avatar's quest list in step with the quest system, and how
 * quests and achievements pass through XML. The fake quest system records what it is told, so a
 * change can be checked on both sides: in the avatar's QUESTIDLIST and in the fake. A quest's
 * location decides its path: with one it goes to the save game and comes back just for the
 * matching level, without one it goes to the profile. The documents are filled, read in place and
 * then discarded.
 */
#include "game/quests/FakeQuests.h"
#include "game/users/UserFixture.h"

#include "core/xml/XMLDocument.h"
#include "game/level/GameLevel.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/QuestServices.h"

namespace {

class UserQuestsTest : public UserFixture
{
protected:
    UserQuestsTest()
    {
        avatar = Create(u"default", u"user");
        users.AddUser(u"anna");
        // The second value is the quest's location. It's empty for tour, which makes tour a
        // profile quest, while forest and meadow belong to save games.
        quests.definitions[u"tour"] = {2, ""};
        quests.definitions[u"forest"] = {1, "forest"};
        quests.definitions[u"meadow"] = {1, "meadow"};
    }

    // Gives the avatar's own list, not a copy, so a later call sees what the user manager has
    // changed. A test that needs the old ids must copy them first.
    STDvector<uint32_t>& QuestIds() { return List(avatar, QUESTIDLIST); }

    FakeQuestSystemWithQuests quests;
};

TEST_F(UserQuestsTest, AQuestIsListedOnce)
{
    ASSERT_TRUE(users.CreateQuest(u"tour"));
    EXPECT_TRUE(log.HasConsole("Usermanager: Created Quest [tour]!"));
    const uint32_t id = QuestIds().at(0);
    EXPECT_EQ(quests.FindQuest(id)->GetId(), id);
    // Assigning an id that is already listed counts as success; it's logged and the list stays as
    // it is.
    EXPECT_TRUE(users.AssignQuest(id));
    EXPECT_TRUE(log.HasConsole("User is already on that quest!"));
    EXPECT_EQ(QuestIds().size(), 1u);
    // A second quest of the same name isn't listed either, though its id would differ, and the
    // call still returns true. False is left for a name without a definition.
    EXPECT_TRUE(users.CreateQuest(u"tour"));
    EXPECT_TRUE(log.HasConsole("User has already this quest BUT NOT with the same questid"));
    EXPECT_EQ(QuestIds().size(), 1u);
    EXPECT_FALSE(users.CreateQuest(u"unknown"));
}

// Stands in for the quest window; the count of rebuilds is all it keeps.
class RebuildCountingList final : public GuiAvatarStatusQuestListLink
{
public:
    void Refresh() override {}
    void ShowQuest(int32_t, int32_t) override {}
    void RebuildList() override { ++rebuilds; }
    void SelectEntry(GuiAvatarStatusQuestlistEntry*) override {}
    int rebuilds = 0;
};

TEST_F(UserQuestsTest, TheQuestListIsRebuiltWhenTheAvatarsQuestsChange)
{
    RebuildCountingList list;
    QUESTSERVICES().questList = &list;
    ASSERT_TRUE(users.CreateQuest(u"tour"));
    const int afterCreate = list.rebuilds;
    users.RemoveQuest(QuestIds().at(0), true);
    // The services are global and hold a bare pointer, while the list is local to this test, so
    // the pointer is cleared before the list goes out of scope.
    QUESTSERVICES().questList = nullptr;
    // How often one change rebuilds the list is left open: creating must cause at least one
    // rebuild, and removing at least one more.
    EXPECT_GE(afterCreate, 1);
    EXPECT_GT(list.rebuilds, afterCreate);
}

TEST_F(UserQuestsTest, RemovingByNameTakesTheLaterOfTwo)
{
    ASSERT_TRUE(users.CreateQuest(u"tour"));
    const uint32_t first = QuestIds()[0];
    quests.definitions[u"tour2"] = {0, ""};
    ASSERT_TRUE(users.CreateQuest(u"tour2"));
    const uint32_t second = QuestIds()[1];
    // Renamed after its creation, because CreateQuest wouldn't list a second quest called tour.
    quests.quests[second]->name = u"tour";
    users.RemoveQuestByName(u"tour");
    EXPECT_EQ(QuestIds(), (STDvector<uint32_t>{first}));
    EXPECT_EQ(quests.removed, (std::vector<uint32_t>{second}));
    // This id has just left the list. The call must not reach the quest system again, so one
    // removal stays on record.
    users.RemoveQuest(second, true);
    EXPECT_EQ(quests.removed.size(), 1u) << "an id not listed changes nothing";
}

TEST_F(UserQuestsTest, LocationQuestsGoToSaveGamesAndTheOthersToProfiles)
{
    ASSERT_TRUE(users.CreateQuest(u"tour"));
    ASSERT_TRUE(users.CreateQuest(u"forest"));
    quests.Named(u"tour")->fulfilled = {true, false};
    struct Case
    {
        bool saveGame;
        const char* quest;
    };
    // Both quests are active in both rounds. A size of 1 thus shows that the other one was left
    // out, not that it was missing.
    for (const Case c : {Case{true, "forest"}, Case{false, "tour"}})
    {
        XMLDocument document;
        ASSERT_TRUE(document.Open(u"unused", XMLDocument::kCreate));
        ASSERT_TRUE(c.saveGame ? users.SaveQuests(document)
                               : users.SaveProfileQuests(document, u"anna"));
        ASSERT_TRUE(document.OpenTag("quests"));
        int32_t size = 0;
        ASSERT_TRUE(document.GetParameter(false, "size", size));
        EXPECT_EQ(size, 1) << c.quest;
        ASSERT_TRUE(document.OpenTag("0"));
        WString name;
        document.GetParameter(false, "name", name);
        EXPECT_EQ(name, ToWideString(c.quest));
        bool exec = false;
        // The parameter is found in the save game's entry and is absent from the profile's.
        EXPECT_EQ(document.GetParameter(true, "execprecommands", exec), c.saveGame);
        document.Discard();
    }
    EXPECT_EQ(quests.Named(u"tour")->owner, u"anna");
}

TEST_F(UserQuestsTest, ASaveGameRecreatesOnlyTheQuestsOfItsLevel)
{
    XMLDocument document;
    ASSERT_TRUE(document.Open(u"unused", XMLDocument::kCreate));
    document.OpenTag("quests");
    // Just two entries exist, so loading must cope with a size that promises far more.
    document.Parameter("size", int32_t{2147483647});
    const char* stored[][2] = {{"forest", "forest"}, {"meadow", "meadow"}};
    for (int i = 0; i < 2; ++i)
    {
        document.OpenTag(std::to_string(i));
        document.Parameter("name", ToWideString(stored[i][0]));
        // Both entries carry the same stored id, which can't be taken over as it stands; the
        // reloaded quest gets an id of its own.
        document.Parameter("questid", uint32_t{7});
        document.Parameter("assignedlocation", String(stored[i][1]));
        document.Parameter("timetolive", int32_t{10});
        document.Parameter("creationtime", int64_t{1234});
        document.OpenTag("objectivelist");
        document.Parameter("count", int32_t{1});
        document.OpenTag("obj0");
        document.Parameter("fullfilled", true);
        document.CloseTag();
        document.CloseTag();
        document.CloseTag();
    }
    document.CloseTag();

    // The level name comes from the path without folders and extension and in lower case:
    // "Levels\Campaign\Forest.loc" gives "forest". It's compared with each entry's
    // assignedlocation, so meadow isn't created.
    ASSERT_TRUE(users.LoadQuests(document, u"Levels\\Campaign\\Forest.loc"));
    EXPECT_EQ(users.GetLevelName(), "forest");
    ASSERT_EQ(QuestIds().size(), 1u);
    const FakeQuest* forest = quests.Named(u"forest");
    ASSERT_NE(forest, nullptr);
    EXPECT_NE(forest->id, 7u) << "reloaded quests get new ids";
    EXPECT_EQ(QuestIds()[0], forest->id);
    EXPECT_EQ(forest->fulfilled, std::vector<bool>{true});
    EXPECT_EQ(forest->timeToLive, 10);
    EXPECT_EQ(forest->creationTime, 1234);
    EXPECT_EQ(quests.Named(u"meadow"), nullptr);
    users.ApplyQuestLocation();
    EXPECT_EQ(quests.locationName, "forest");
    document.Discard();
}

TEST_F(UserQuestsTest, TheLevelResetRemovesTheUsersQuestsAndForgetsTheLevel)
{
    ASSERT_TRUE(users.CreateQuest(u"tour"));
    ASSERT_TRUE(users.CreateQuest(u"forest"));
    // A copy, because the reset empties the list itself.
    const std::vector<uint32_t> listed(QuestIds().begin(), QuestIds().end());
    XMLDocument document;
    ASSERT_TRUE(document.Open(u"unused", XMLDocument::kCreate));
    document.OpenTag("quests");
    // An empty quest list is enough here: the load serves to set the level name and leaves the two
    // quests listed.
    document.Parameter("size", int32_t{0});
    document.CloseTag();
    ASSERT_TRUE(users.LoadQuests(document, u"Levels\\Forest.loc"));
    ASSERT_EQ(users.GetLevelName(), "forest");

    GameLevel level;
    level.ResetUserLevel();
    EXPECT_TRUE(QuestIds().empty());
    EXPECT_EQ(quests.removed, listed) << "removed from the quest system too";
    EXPECT_EQ(users.GetLevelName(), "");
    users.ApplyQuestLocation();
    EXPECT_EQ(quests.locationName, "") << "a level made anew is no longer the old location";

    // Without an avatar there are no quests to remove; the level is forgotten all the same.
    ASSERT_TRUE(users.LoadQuests(document, u"meadow.loc"));
    GAMEOBJECTMANAGER().RemoveAllObjects();
    level.ResetUserLevel();
    EXPECT_EQ(users.GetLevelName(), "");
    document.Discard();
}

TEST_F(UserQuestsTest, AchievementsAreWrittenAscendingAndAnEmptySetWritesNoVector)
{
    struct Case
    {
        UserManager::AchievementList ids;
        bool hasVector;
    };
    for (const Case& c : {Case{{}, false}, Case{{2, 9, 40}, true}})
    {
        XMLDocument document;
        ASSERT_TRUE(document.Open(u"unused", XMLDocument::kCreate));
        ASSERT_TRUE(UserManager::SaveAchievements(c.ids, document));
        ASSERT_TRUE(document.OpenTag("unlockedachievements"));
        const StringList names = document.GetEntryNames();
        EXPECT_EQ(std::find(names.begin(), names.end(), "vector") != names.end(), c.hasVector);
        document.CloseTag();
        // Starts with a foreign id, so the comparison also proves that loading replaces the set
        // instead of adding to it, even when nothing is stored.
        UserManager::AchievementList read{99};
        EXPECT_TRUE(UserManager::LoadAchievements(document, read));
        EXPECT_EQ(read, c.ids);
        document.Discard();
    }
    users.UnlockAchievement(5);
    // Locking an achievement that was never unlocked has no effect on the set.
    users.LockAchievement(6);
    EXPECT_EQ(users.GetAchievements(), std::set<uint16_t>{5});
}

} // namespace
