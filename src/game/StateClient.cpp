/*
 * Entering the client state brings up its screens, points the camera at the avatar and gives the
 * user the tutorial quest; leaving hides the screens again. Without a screens link both skip the
 * screens, while the camera and quest steps of entering still run. The quest is looked up by name
 * first, so entering again doesn't create a second one.
 */
#include "game/StateClient.h"

#include "core/StringConvert.h"
#include "game/AvatarCamera.h"
#include "game/GameServices.h"
#include "game/ScreensLink.h"
#include "game/UserManager.h"

void StateClient::Enter(const String& /*previous*/)
{
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        screens->RefreshInventory();
        for (const char* screen : {"GuiFrontMenuInventory", "GuiCommand", "GuiFrontMenu",
                                   "GuiRadarMap", "GuiFrontMenuMMO"})
        {
            screens->ShowScreen(screen);
        }
    }
    PointCameraAtAvatar(true);
    UserManager& users = USERMANAGER();
    if (!users.HasQuestNamed(kTutorialQuest))
    {
        users.CreateQuest(NarrowToWide(kTutorialQuest));
    }
}

void StateClient::Leave(const String& /*next*/, bool /*flag*/)
{
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        for (const char* screen : {"GuiCommand", "GuiFrontMenuInventory", "GuiInventory",
                                   "GuiFrontMenu", "GuiRadarMap", "GuiFrontMenuMMO"})
        {
            screens->HideScreen(screen);
        }
    }
}
