#include "screens/ScreenInstaller.h"

#include "core/StringConvert.h"
#include "environment/EnvironmentScenery.h"
#include "game/Game.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/links/GameServices.h"
#include "game/quests/ShowNoticeWithValues.h"
#include "online/OnlineServices.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"
#include "quest/QuestServices.h"
#include "screens/GUIChat.h"
#include "screens/GameInputGui.h"
#include "screens/GameLocationLink.h"
#include "screens/GameScreens.h"
#include "screens/GuiNotice.h"
#include "screens/QuestScreens.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/frontend/GUILogin.h"

void ScreenInstaller::Install(Game& game)
{
    // The login screen's fields, filled from the settings file before the screen loads.
    GAMESERVICES().setLoginUserName = [](const WString& name) {
        GUILOGIN().SetStoredUserName(WideToNarrow(name));
    };
    GAMESERVICES().setLoginPassword = [](const WString& password) {
        GUILOGIN().SetStoredPassword(WideToNarrow(password));
    };
    static QuestScreens questScreens;
    QUESTSERVICES().screens = &questScreens;
    GAMESERVICES().showNotice = [](std::string_view key) {
        if (NoticeLink* notices = PARKSERVICES().notices)
        {
            notices->ShowNotice(NoticeData(key));
        }
    };
    // One argument fills the text's placeholder; two fill the first two.
    GAMESERVICES().showNoticeWith = [](std::string_view key, const WStringList& arguments) {
        NoticeLink* notices = PARKSERVICES().notices;
        if (!notices)
        {
            return;
        }
        NoticeData notice(key);
        if (arguments.size() >= 2)
        {
            ShowNoticeWithValues(*notices, notice, arguments[0], arguments[1]);
            return;
        }
        if (!arguments.empty())
        {
            notice.parameter = arguments.front();
        }
        notices->ShowNotice(notice);
    };
    // The front-end screens switch location states in the running game.
    struct GameLocation final : GameLocationLink
    {
        explicit GameLocation(Game& running) : game(running) {}
        void SetLocationState(std::string_view state, const WString& location) override
        {
            game.SetLocationState(location, WString(), state, false);
        }
        Game& game;
    };
    static GameLocation location(game);
    SCREENSERVICES().gameLocation = &location;
    SCREENSERVICES().quitDialog = [&game](bool ask, bool restart, bool save) {
        game.QuitDialog(ask, restart, save);
    };
    // The screens and the GUI as the game's states and input actions reach them.
    static GameScreens screens;
    static GameInputGui inputGui;
    GAMESERVICES().screens = &screens;
    GAMESERVICES().inputGui = &inputGui;
}

void ScreenInstaller::InstallNotices()
{
    // The park, the game and the screens post notices through the slot from the moment the
    // GUI manager runs, before the game's own start-up steps.
    PARKSERVICES().notices = &ScreenSingleton<GuiNotice>();
}

void ScreenInstaller::InstallOnlineLinks(Game& game)
{
    struct OnlineLinks final : OnlineGameLink, GuiLoginLink, ActiveUserLink
    {
        explicit OnlineLinks(Game& game) : game(game) {}
        String GetCurrentStateName() const override { return game.GetCurrentStateName(); }
        void SetLocationState(std::string_view name) override
        {
            WString location;
            game.GetCurrentLocation(location);
            game.SetLocationState(location, u"", name, false);
        }
        void Deselect() override
        {
            if (ObjectSelectionLink* selection = GAMESERVICES().selection)
            {
                selection->Deselect(true);
            }
        }
        void ShowLogin() override { GUILOGIN().Show(); }
        void SetActiveUserId(uint32_t userId) override
        {
            PARKSERVICES().users->SetActiveUserId(userId);
        }
        Game& game;
    };
    static OnlineLinks links(game);
    ONLINESERVICES().game = &links;
    ONLINESERVICES().login = &links;
    ONLINESERVICES().users = &links;
    static EnvironmentScenery scenery;
    ONLINESERVICES().scenery = &scenery;
    // The chat window shows the lines of other users once the client's start-up made it.
    SCREENSERVICES().screens["GUICHAT"] = [] {
        GUIChat& chat = GUICHAT();
        ONLINESERVICES().chat = &chat;
        return &chat;
    };
}
