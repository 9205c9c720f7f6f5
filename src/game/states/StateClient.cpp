/*
 * Sets up the view for a client whose world is already in memory: first the panels, then the
 * camera, then the tutorial quest. It loads no location itself, and leaving only hides panels.
 */
#include "game/states/StateClient.h"

#include "core/StringConvert.h"
#include "game/camera/AvatarCamera.h"
#include "game/camera/MasterCamera.h"
#include "game/links/GameServices.h"
#include "game/links/SceneLink.h"
#include "game/links/ScreensLink.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"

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
    // The location came from the service without a camera: the view is the client's own.
    EnsureMasterCamera();
    // The master camera has to exist by now, since the scene selects it by name.
    if (SceneLink* scene = GAMESERVICES().scene)
    {
        scene->SetCamera(u"master");
    }
    PointCameraAtAvatar(true);
    UserManagerLink& users = *PARKSERVICES().users;
    // The check by name keeps a returning player from being given the quest a second time.
    if (!users.HasQuestNamed(kTutorialQuest))
    {
        users.CreateQuest(NarrowToWide(kTutorialQuest));
    }
}

void StateClient::Leave(const String& /*next*/, bool /*flag*/)
{
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        // Enter does not open GuiInventory; it is hidden here as well so that one opened during
        // play does not outlast the state.
        for (const char* screen : {"GuiCommand", "GuiFrontMenuInventory", "GuiInventory",
                                   "GuiFrontMenu", "GuiRadarMap", "GuiFrontMenuMMO"})
        {
            screens->HideScreen(screen);
        }
    }
}
