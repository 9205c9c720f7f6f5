#include "game/states/StateLogin.h"

#include "game/camera/DirectCameraControllerImpl.h"
#include "game/links/GameServices.h"
#include "game/links/ScreensLink.h"

StateLogin::StateLogin()
    : FrontEndState("login", u"mainmenu", u"login", "statemusiclist", u"Source\\StateLogin")
{
}

void StateLogin::Enter(const String& /*previous*/)
{
    CheckLoadBar();
    DIRECTCAMERACONTROLLER().m_enabled = false;
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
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
    DIRECTCAMERACONTROLLER().m_enabled = true;
    StopAudioUnlessMainMenu(next);
}
