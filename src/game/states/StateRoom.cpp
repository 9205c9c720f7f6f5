/*
 * Sets up an indoor room after the location switch and takes it down again. AfterEnter replaces
 * the open screens with the inventory panels, places the avatar by selecting a portal, sets the
 * room's camera and registers the double-click callback. BeforeLeave hides those panels, removes
 * the callback and turns the camera controller and ground viewer on again. In between,
 * OnDoubleClicked turns a double click on a portal into its use.
 */
#include "game/states/StateRoom.h"

#include "ai/controllers/StateMachine.h"
#include "app/Application.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "game/input/ObjectAction.h"
#include "game/links/GameServices.h"
#include "game/links/SceneLink.h"
#include "game/links/ScreensLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/CameraControllerLink.h"
#include "parkdata/AppGameObject.h"

namespace {
constexpr int32_t kRoomInventoryPage = 4;
constexpr int32_t kLeftButton = 0x100;

void StopActorIfPossible(GameObject& actor)
{
    if (ActorActions* actors = PARKSERVICES().actors)
    {
        actors->StopActor(actor);
    }
}

} // namespace

void StateRoom::AfterEnter(const String& /*previous*/, bool /*changed*/)
{
    GameServices& services = GAMESERVICES();
    if (ScreensLink* screens = services.screens)
    {
        // Closing comes first; after the ShowScreen calls it would take the room's own panels away
        // again.
        screens->CloseAllScreens();
        screens->ResetInventorySelection();
        screens->RefreshInventory();
        screens->ShowInventoryPage(kRoomInventoryPage);
        screens->ShowScreen("GuiInventory");
        screens->ShowScreen("GuiFrontMenuInventory");
        screens->ShowScreen("GuiCommand");
    }
    const UserManagerLink* users = PARKSERVICES().users;
    if (GameObjectPtr avatar = users ? users->GetAvatar() : nullptr)
    {
        // The avatar is stopped before the portal is selected, so that the selection does not
        // start from an action still under way.
        StopActorIfPossible(*avatar);
        AppGameObject::SelectPortal(avatar, true, true, u"dressingroom");
    }
    // The room opens with the camp hut chosen, so its panels are at hand.
    GameObjectPtr hut;
    if (GAMEOBJECTMANAGER().FindObjectByMarker(hut, u"building", u"camphut"))
    {
        ObjectAction::SelectObject(hut->id, false);
    }
    if (SceneLink* scene = services.scene)
    {
        scene->SetCamera(u"dressingroom");
        scene->SetGroundViewer(false);
    }
    // Leaving removes the callback, so entering again registers it once more.
    EVENTSYSTEM().AddCallback(
        kDoubleClickName,
        std::make_unique<MethodEventCallback<StateRoom>>(this, &StateRoom::OnDoubleClicked),
        evtDoubleClick, kLeftButton, 0, 0, 0);
}

void StateRoom::BeforeLeave(const String& /*next*/)
{
    GameServices& services = GAMESERVICES();
    if (ScreensLink* screens = services.screens)
    {
        for (const char* screen : {"GuiInventory", "GuiFrontMenuInventory", "GuiCommand"})
        {
            screens->HideScreen(screen);
        }
    }
    EVENTSYSTEM().RemoveCallback(evtDoubleClick, kDoubleClickName);
    const UserManagerLink* users = PARKSERVICES().users;
    if (users && users->GetAvatar())
    {
        if (GameObjectPtr companion = users->GetAvatarCompanion(true))
        {
            // The stop comes before the new target state, so that the state is the last thing the
            // companion is given.
            StopActorIfPossible(*companion);
            StateMachine::SetTargetState(companion, 2);
        }
    }
    PARKSERVICES().cameraController->SetEnabled(true);
    if (SceneLink* scene = services.scene)
    {
        scene->SetGroundViewer(true);
    }
}

bool StateRoom::OnDoubleClicked(const EventData& event)
{
    SceneLink* scene = GAMESERVICES().scene;
    // 0 stands for nothing picked, which is also the result without a scene.
    const uint32_t picked = scene ? scene->PickObjectAtMouse() : 0;
    GameObjectPtr object;
    if (picked == 0 || !GAMEOBJECTMANAGER().GetObject(picked, object))
    {
        return false;
    }
    const Application* application = GetApplication();
    // Either role bit counts as online: the mask joins client and server, and one shared bit makes
    // the result nonzero. Without an application the game counts as offline, so portals still
    // work.
    const bool online =
        application && (application->GetNetworkRole() &
                        (BaseApplication::kRoleClient | BaseApplication::kRoleServer)) != 0;
    if (event.type == evtDoubleClick && !online && object->GetFlag(PORTAL))
    {
        ObjectAction::UsePortal(object);
    }
    return false;
}
