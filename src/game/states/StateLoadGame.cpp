/*
 * Shows the avatar selection over the state's own location and holds the quests still from Enter
 * to Leave. The order in Leave matters: the user's quests are taken out of the quest system first,
 * and only then may quests run again, so the old ones are not set going in between.
 */
#include "game/states/StateLoadGame.h"

#include "game/level/GameWorldLink.h"
#include "game/links/GameServices.h"
#include "game/links/ScreensLink.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/QuestSystemLink.h"

StateLoadGame::StateLoadGame()
    : FrontEndState("loadgame", u"avatar", u"loadgame", "statemusiclist", u"Source\\StateLoadGame")
{
}

void StateLoadGame::Enter(const String& /*previous*/)
{
    LoadOwnLocation(CheckLoadBar());
    GameServices& services = GAMESERVICES();
    if (GameWorldLink* world = services.world)
    {
        world->SetQuestsRunning(false);
    }
    if (ScreensLink* screens = services.screens)
    {
        screens->ShowScreen("GuiAvatarSelection");
    }
    PlayMusic();
}

void StateLoadGame::Leave(const String& /*next*/, bool /*flag*/)
{
    CheckLoadBar();
    // The loop below walks this local list, so removing quests from the quest system does not
    // disturb the iteration. The user manager supplies the quests, and removal goes by their ids.
    QuestList quests;
    PARKSERVICES().users->GetUserQuests(quests);
    if (QuestSystemLink* questSystem = PARKSERVICES().quests)
    {
        for (const QuestPtr& quest : quests)
        {
            if (quest)
            {
                questSystem->RemoveQuest(quest->GetId());
            }
        }
    }
    GameServices& services = GAMESERVICES();
    if (ScreensLink* screens = services.screens)
    {
        screens->HideScreen("GuiAvatarSelection");
    }
    if (GameWorldLink* world = services.world)
    {
        world->SetQuestsRunning(true);
    }
}
