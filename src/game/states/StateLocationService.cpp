/*
 * Brings up a location server in stages: check the role, load the location named by the world
 * link, connect the object service, bind Escape to a quit question. A wrong role or a failed load
 * ends Enter before the network stage. The state itself remembers only whether the key is bound.
 */
#include "game/states/StateLocationService.h"

#include "app/Application.h"
#include "app/FrameServices.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/FileExists.h"
#include "game/level/GameWorldLink.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameServices.h"
#include "game/links/ScreensLink.h"
#include "game/states/LocationState.h"
#include "park/ui/GuiManager.h"
#include "platform/window/WinUser.h"

namespace {
constexpr char16_t kLocationServiceSource[] = u"Source\\StateLocationService";
constexpr int32_t kEscapeKey = 27;

ErrorImpl& LocationServiceLog(uint32_t line)
{
    return ERRORLOG().At(kLocationServiceSource, line);
}
} // namespace

void StateLocationService::Enter(const String& /*previous*/)
{
    Application* application = GetApplication();
    // The role is a set of bits, so an application that has the server bit along with others
    // passes.
    if (!application || !(application->GetNetworkRole() & BaseApplication::kRoleServer))
    {
        LocationServiceLog(__LINE__).Debug("Application should be in server mode to enter the "
                                           "server state!, won't do anything now");
        return;
    }
    LoadBarLink* loadBar = FRAMESERVICES().GetLoadBar();
    if (!loadBar)
    {
        LocationServiceLog(__LINE__).Error("Could not get Loadbar, App will quit");
        // Enter goes on after this request, which is why the later step tests the load bar again.
        application->QuitDialog(false, false, false);
    }
    else
    {
        loadBar->Increment(u"", u"LoadingLocation");
    }
    GameWorldLink* world = GAMESERVICES().world;
    const WString folder =
        application->m_levelPathList.empty() ? WString() : application->m_levelPathList.front();
    const WString name = world ? NarrowToWide(world->GetServerLocationName()) : WString();
    // A name "harbour" gives "harbour.loc". The conditions below run left to right and stop at the
    // first failure: without a world link no file is looked up, and the loader is called only for
    // a plain file name that exists in the folder.
    const WString file = name + LocationState::kLocationExtension;
    // The location name comes from the connection: it must name a file in the folder.
    if (world && IsPlainFileName(file) && FileExists(folder, file) &&
        LOADSAVE().LoadLocation(folder, file))
    {
        if (loadBar)
        {
            loadBar->Increment(u"", u"StartingNetwork");
        }
        world->ConnectObjectService();
        // Leave does not remove the callback, so the flag keeps a later Enter from registering it
        // again.
        if (!m_escapeBound)
        {
            EVENTSYSTEM().AddCallback(kEscapeName,
                                      std::make_unique<MethodEventCallback<StateLocationService>>(
                                          this, &StateLocationService::OnKeyEscapePressed),
                                      evtKeyPress, kEscapeKey, 0, 0, 0);
            m_escapeBound = true;
        }
        return;
    }
    LocationServiceLog(__LINE__).Error("Could not load server location # #", file, folder);
}

bool StateLocationService::OnKeyEscapePressed(const EventData& /*event*/)
{
    ScreensLink* screens = GAMESERVICES().screens;
    constexpr char16_t kQuestion[] = u"Do you really wan't to quit?";
    if (screens &&
        screens->ShowMessageBox(kQuestion, kQuestion, GuiManager::kYes, GuiManager::kNoButton,
                                GuiManager::kNo) == GuiManager::kYes)
    {
        if (Application* application = GetApplication())
        {
            // Posting returns at once; the message waits in the window's queue and is handled
            // after this callback is done.
            PostMessageW(application->GetHandle(), WM_DESTROY, 0, 0);
        }
    }
    // The key counts as handled even when the answer is No or no question could be shown.
    return true;
}
