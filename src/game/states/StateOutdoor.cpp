/*
 * Shows the park's panels on entry, after refreshing the inventory, and points the camera at the
 * avatar. On leaving it hides just the radar map and the command panel; the other panels are left
 * as they are.
 */
#include "game/states/StateOutdoor.h"

#include "game/camera/AvatarCamera.h"
#include "game/links/GameServices.h"
#include "game/links/ScreensLink.h"

void StateOutdoor::AfterEnter(const String& /*previous*/, bool /*changed*/)
{
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        screens->RefreshInventory();
        for (const char* screen :
             {"GuiFrontMenuInventory", "GuiCommand", "GuiDeposit", "GuiFrontMenu", "GuiRadarMap"})
        {
            screens->ShowScreen(screen);
        }
    }
    PointCameraAtAvatar(false);
}

void StateOutdoor::BeforeLeave(const String& /*next*/)
{
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        screens->HideScreen("GuiRadarMap");
        screens->HideScreen("GuiCommand");
    }
}
