/*
 * Adds the airport's panels and camera to the shared enter and leave of LocationState through its
 * two hooks; the screens link is optional, and without it entering still points the camera.
 */
#include "game/states/StateAirport.h"

#include "game/camera/AvatarCamera.h"
#include "game/links/GameServices.h"
#include "game/links/ScreensLink.h"

StateAirport::StateAirport() : LocationState("airport")
{
    // A plain name, so the base class derives the file "airport_public.loc" from it.
    SetLocation(u"airport_public");
}

void StateAirport::AfterEnter(const String& /*previous*/, bool /*changed*/)
{
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        screens->RefreshInventory();
        for (const char* screen : {"GuiFrontMenuInventory", "GuiCommand", "GuiDeposit"})
        {
            screens->ShowScreen(screen);
        }
    }
    PointCameraAtAvatar(false);
}

void StateAirport::BeforeLeave(const String& /*next*/)
{
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        for (const char* screen : {"GuiCommand", "GuiDeposit", "GuiFrontMenuInventory"})
        {
            screens->HideScreen(screen);
        }
    }
}
