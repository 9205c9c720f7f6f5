/*
 * Moves a game through its front-end states (main menu, login, new game, load game) and checks the
 * traces each change leaves: journal lines, visible screens, load bar steps and the running flag.
 * The journal keeps growing across changes, so cases that look at a later change clear it first.
 * The last case needs no game and tests list conversion alone.
 */
#include "app/options/Options.h"
#include "game/states/StateMusicList.h"
#include "game/states/StateTestSupport.h"
#include "objects/Keywords.h"

#include <algorithm>

namespace {

TEST_F(GameStateTest, WithoutAUserTheMainMenuAsksAndQuitsWhenCancelled)
{
    game.SetRunning(true);
    ChangeTo("mainmenu");
    EXPECT_TRUE(journal.Has("text dialog captiontextusername"));
    EXPECT_TRUE(journal.Has("message box nouserfoundcritical"));
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(GameStateTest, AHeadlessMainMenuWithoutAUserQuits)
{
    // With no screens service the menu has no way to ask for a name, so it has to end the game by
    // itself instead of waiting for an answer.
    GAMESERVICES().screens = nullptr;
    game.SetRunning(true);
    ChangeTo("mainmenu");
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(GameStateTest, WithoutTheLivingMenuTheWorldIsEmptiedBehindTheMenu)
{
    ChangeTo("mainmenu");
    EXPECT_TRUE(journal.Has("reset world"));
    EXPECT_TRUE(journal.Has("menu without location on"));
    EXPECT_TRUE(journal.Has("icons off"));
    EXPECT_EQ(loadBar.steps, std::vector<std::string>{"LoadingLocation"});
    EXPECT_FALSE(journal.Has("show GuiGallery"));

    journal.lines.clear();
    // Only the second entry comes from a replay, so the gallery line must be missing before this
    // trip and present after it.
    ChangeTo("replay");
    ChangeTo("mainmenu");
    EXPECT_TRUE(journal.Has("show GuiGallery")) << "a replay returns to the gallery";
}

TEST_F(GameStateTest, LeavingLoginOrNewGameForTheMenuKeepsTheMusic)
{
    struct Case
    {
        const char* state;
        const char* next;
        // Whether the move has to reset the audio: true for the two places in the park, false for
        // the main menu.
        bool reset;
    };
    const Case cases[] = {{"login", "mainmenu", false},
                          {"login", "outdoor", true},
                          {"newgame", "mainmenu", false},
                          {"newgame", "airport", true}};
    for (const Case& c : cases)
    {
        ChangeTo(c.state);
        journal.lines.clear();
        ChangeTo(c.next);
        EXPECT_EQ(journal.Has("audio reset"), c.reset) << c.state << " to " << c.next;
    }
}

TEST_F(GameStateTest, TheLoginStopsTheCameraWhileItShows)
{
    journal.lines.clear();
    ChangeTo("login");
    EXPECT_FALSE(cameraController.m_enabled);
    EXPECT_TRUE(screens.IsScreenVisible("GUILogin"));
    // The screens loaded at start-up (the instruction panel) close before the login shows.
    const auto closed = std::find(journal.lines.begin(), journal.lines.end(), "close all");
    ASSERT_NE(closed, journal.lines.end());
    // The search starts at the "close all" line, so it succeeds only if the login is shown after
    // the closing.
    EXPECT_NE(std::find(closed, journal.lines.end(), "show GUILogin"), journal.lines.end());
    ChangeTo("mainmenu");
    EXPECT_TRUE(cameraController.m_enabled);
    EXPECT_FALSE(screens.IsScreenVisible("GUILogin"));
}

TEST_F(GameStateTest, ANewGameStartsWithoutMoneyAndNamesTheAvatarOnlyForAPark)
{
    UseFakeUsers();
    GameObjectPtr avatar = MakeTraveller(10, false);
    avatar->AddVariable<WString>("objectname", u"");
    avatar->GetVariable<WString>(OBJECTNAME) = u"nobody";
    park.users.avatar = avatar;
    ChangeTo("newgame");
    EXPECT_TRUE(journal.Has("deposit 0"));
    EXPECT_TRUE(journal.Has("avatar entry 0"));
    EXPECT_TRUE(screens.IsScreenVisible("GuiAvatarCreate"));
    // Leave is called directly so that one entry can be left towards two targets: the menu keeps
    // "nobody", the park writes "Robin".
    STATENEWGAME().Leave("mainmenu", true);
    EXPECT_EQ(avatar->GetVariable<WString>(OBJECTNAME), u"nobody");
    STATENEWGAME().Leave("outdoor", true);
    EXPECT_EQ(avatar->GetVariable<WString>(OBJECTNAME), u"Robin");
    EXPECT_FALSE(screens.IsScreenVisible("GuiAvatarCreate"));
}

TEST_F(GameStateTest, LoadingAGameStopsTheQuestsUntilItIsLeft)
{
    ChangeTo("loadgame");
    EXPECT_TRUE(journal.Has("quests stopped"));
    EXPECT_TRUE(screens.IsScreenVisible("GuiAvatarSelection"));
    journal.lines.clear();
    ChangeTo("outdoor");
    EXPECT_TRUE(journal.Has("quests running"));
    EXPECT_FALSE(screens.IsScreenVisible("GuiAvatarSelection"));
}

TEST(StateMusicListTest, ConvertingKeepsOrderAndTellsWhetherAnythingCame)
{
    WStringList wide{u"old"};
    // An empty source still replaces the target: the old entry goes and the result is false.
    EXPECT_FALSE(ConvertToWideList(wide, {}));
    EXPECT_TRUE(wide.empty());
    EXPECT_TRUE(ConvertToWideList(wide, {"a.ogg", "b.ogg"}));
    EXPECT_EQ(wide, (WStringList{u"a.ogg", u"b.ogg"}));
    // The result stops at 65535 entries, so 4465 of these 70000 are dropped.
    const StringList many(70000, "x.ogg");
    ConvertToWideList(wide, many);
    EXPECT_EQ(wide.size(), 65535u);
}

} // namespace
