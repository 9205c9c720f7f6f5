/*
 * Plays a recording and ties two keys to it. Enter closes the screens, opens and starts the
 * recording through the record system and registers the key callbacks, which Leave removes before
 * it resets the records. SwitchCamera walks the camera list with m_cameraIndex, which holds the
 * entry to try next and is carried over from one replay to the next. A recording that fails to
 * open or start leads back to the main menu.
 */
#include "game/states/StateReplay.h"

#include "app/Application.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "game/Game.h"
#include "game/links/GameServices.h"
#include "game/links/SceneLink.h"
#include "game/links/ScreensLink.h"
#include "game/states/LocationState.h"
#include "game/states/StateMusicList.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/CameraSystemLink.h"
#include "park/world/ObjectRecordLink.h"
#include "parkdata/AppGameObject.h"

namespace {
constexpr char16_t kReplaySource[] = u"Source\\StateReplay";

// Does nothing when there is no application or it is not a Game, since the cast then gives null.
void ReturnToMainMenu()
{
    if (Game* game = dynamic_cast<Game*>(GetApplication()))
    {
        game->SetLocationState(u"", u"", "mainmenu", false);
    }
}

// The master camera's object; null without one.
GameObjectPtr MasterCameraObject()
{
    const CameraSystemLink* cameras = PARKSERVICES().cameras;
    GameObjectPtr object;
    if (cameras && cameras->GetMaster() != 0)
    {
        GAMEOBJECTMANAGER().GetObject(cameras->GetMaster(), object);
    }
    return object;
}
} // namespace

StateReplay::StateReplay()
    : ApplicationState("replay"), m_cameraList(ReadStateMusicList(u"replay", "replaycameralist"))
{
}

void StateReplay::Enter(const String& /*previous*/)
{
    LoadBarLink* loadBar = LocationState::LoadBarOrQuit(kReplaySource);
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        screens->CloseAllScreens();
    }
    // GetEnterSteps returns 1, matching this one step; keep the two in line when Enter gains
    // another.
    LocationState::Step(loadBar, u"LoadingReplay");
    ObjectRecordLink& records = *PARKSERVICES().records;
    // A recording that did not open is not started: its replay would run on
    // whatever world is loaded, with the game's own broadcasts switched off.
    if (!records.OpenRecord(m_replayName, m_replayFolder))
    {
        ERRORLOG().At(kReplaySource, __LINE__).Debug("Could not load replay #", m_replayName);
        ReturnToMainMenu();
    }
    else if (!records.StartReplay())
    {
        ERRORLOG().At(kReplaySource, __LINE__).Debug("Could not start replay #", m_replayName);
        ReturnToMainMenu();
    }
    EventSystem& events = EVENTSYSTEM();
    // Both keys are registered on every path through Enter, a failed recording included. Leave
    // removes them by the same names.
    events.AddCallback(
        kSwitchCameraName,
        std::make_unique<MethodEventCallback<StateReplay>>(this, &StateReplay::SwitchCamera),
        evtKeyPress, kSwitchCameraKey, 0, 0, 0);
    events.AddCallback(
        kExitReplayName,
        std::make_unique<MethodEventCallback<StateReplay>>(this, &StateReplay::ExitReplay),
        evtKeyPress, kExitKey, 0, 0, 0);
    if (const auto& showNotice = GAMESERVICES().showNoticeWith)
    {
        showNotice("replayinfo", {GetKeyName(kSwitchCameraKey), GetKeyName(kExitKey)});
    }
}

void StateReplay::Leave(const String& /*next*/, bool /*flag*/)
{
    LoadBarLink* loadBar = LocationState::LoadBarOrQuit(kReplaySource);
    EventSystem& events = EVENTSYSTEM();
    events.RemoveCallback(evtKeyPress, kSwitchCameraName);
    events.RemoveCallback(evtKeyPress, kExitReplayName);
    LocationState::Step(loadBar, u"ResettingReplay");
    PARKSERVICES().records->Reset();
}

bool StateReplay::SwitchCamera(const EventData& /*event*/)
{
    if (m_cameraList.empty())
    {
        ERRORLOG().At(kReplaySource, __LINE__).Console("Could not cycle cams, list is empty!");
        return false;
    }
    const uint32_t count = static_cast<uint32_t>(m_cameraList.size());
    // SetCameraList does not touch the index, so a shorter list can leave it out of range; it then
    // starts over at 0.
    if (m_cameraIndex >= count)
    {
        m_cameraIndex = 0;
    }
    const GameObjectPtr master = MasterCameraObject();
    const WString* current = master ? master->FindVariableQuiet<WString>(OBJECTNAME) : nullptr;
    // Skips the camera already in use, so that a key press changes the view. With cameras A, B and
    // C, index 0 and A as master, the index moves to 1, B is set and the index ends at 2. A list
    // of one wraps back to its single entry.
    if (current && *current == m_cameraList[m_cameraIndex])
    {
        m_cameraIndex = (m_cameraIndex + 1) % count;
    }
    if (SceneLink* scene = GAMESERVICES().scene)
    {
        scene->SetCamera(m_cameraList[m_cameraIndex]);
    }
    m_cameraIndex = (m_cameraIndex + 1) % count;

    GameObjectPtr avatar;
    GAMEOBJECTMANAGER().FindFlaggedObject(AVATAR, avatar);
    const GameObjectPtr guide = avatar ? AppGameObject::ResolveGuideObject(avatar) : nullptr;
    // Looked up again, because SetCamera may have changed the master and the flags tested below
    // must be those of the new camera.
    const GameObjectPtr camera = MasterCameraObject();
    if (guide && camera)
    {
        CameraControllerLink& controller = *PARKSERVICES().cameraController;
        if (camera->GetFlag(CHASEMODE))
        {
            controller.SetCameraInteractor(guide->id, "");
        }
        // Not an else: a camera with both flags gets both settings. Without a node variable the
        // node name passed is empty.
        if (camera->GetFlag(LOOKATMODE))
        {
            const String* node = camera->FindVariableQuiet<String>(LOOKATNODE);
            controller.SetLookAt(guide->id, node ? std::string_view(*node) : std::string_view());
        }
    }
    return true;
}

bool StateReplay::ExitReplay(const EventData& /*event*/)
{
    const Application* application = GetApplication();
    // The key acts just while the application is in this state; otherwise the callback reports the
    // event as not handled.
    if (!application || application->GetCurrentState() != GetStateName())
    {
        return false;
    }
    if (Game* game = dynamic_cast<Game*>(GetApplication()))
    {
        game->SetLocationState(u"", u"", m_returnState, false);
    }
    return true;
}
