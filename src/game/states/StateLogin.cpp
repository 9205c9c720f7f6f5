#include "game/states/StateLogin.h"

#include "game/links/GameServices.h"
#include "game/links/ScreensLink.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"

StateLogin::StateLogin()
    : FrontEndState("login", u"mainmenu", u"login", "statemusiclist", u"Source\\StateLogin")
{
}

void StateLogin::Enter(const String& /*previous*/)
{
    CheckLoadBar();
    PARKSERVICES().cameraController->SetEnabled(false);
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        // The screens loaded at start-up (the instruction panel among them) and those of a
        // location left after a failure stay off the login screen.
        screens->CloseAllScreens();
        screens->ShowScreen("GUILogin");
    }
    PlayMusic();
}

void StateLogin::Leave(const String& next, bool /*flag*/)
{
    CheckLoadBar();
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        screens->HideScreen("GUILogin");
    }
    PARKSERVICES().cameraController->SetEnabled(true);
    StopAudioUnlessMainMenu(next);
}
