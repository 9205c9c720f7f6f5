// The per-tick helpers of the input layer and the developer switches and
// steps of the graphics, audio, AI, camera and build services.

#include "ai/AISystemImpl.h"
#include "ai/AITime.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/ServiceNotice.h"
#include "core/files/DirectoryWalk.h"
#include "core/files/UserFolders.h"
#include "engine/main/math/NiPoint3.h"
#include "game/Game.h"
#include "game/input/BuildToolsLink.h"
#include "game/input/InputGuiLink.h"
#include "game/input/PickingLink.h"
#include "game/input/TestImpl.h"
#include "game/input/developer/ClientConnectionLink.h"
#include "game/input/developer/DeveloperGraphicsLink.h"
#include "game/input/developer/MusicLink.h"
#include "game/level/GameWorldLink.h"
#include "game/links/DeveloperStatesLink.h"
#include "game/links/GameServices.h"
#include "game/screenshots/ScreenshotHandler.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/DialogSystemLink.h"
#include "park/ui/MessageSystemLink.h"
#include "park/world/WeatherSystemLink.h"

#include <algorithm>

namespace {
using Switch = DeveloperGraphicsLink::Switch;

// ToggleShadowMapTexture is bound to both 71 and 72 with Control; this key tells the halving press
// from the doubling one.
constexpr int32_t kKeyH = 72;
// Halving the shadow map stops at this size.
constexpr uint32_t kSmallestShadowMap = 256;
// Doubling the shadow map stops at this size.
constexpr uint32_t kLargestShadowMap = 4096;
// The size used when the shadow pass is set up for the volume light alone.
constexpr uint32_t kVolumeLightShadowMap = 2048;
// The change of the water height for one key press.
constexpr float kWaterStep = 6.0f;

// May return null, so callers either test the pointer or go through IfInstalled.
DeveloperGraphicsLink* DevGraphics()
{
    return GAMESERVICES().developerGraphics;
}

// A value stepped by a tenth and kept in its range.
float StepTenth(float value, bool up, float highest)
{
    // The clamp also catches steps that would overshoot: with a highest value of 1.0, 0.95 goes up
    // to 1.0 and 0.05 goes down to 0.0. A value already outside the range is pulled to the nearer
    // end.
    return std::clamp(value + (up ? 0.1f : -0.1f), 0.0f, highest);
}

// The step is relative to the current height and has no limits: from 12 it leads to 18 or 6.
void StepWaterPlane(float step)
{
    IfInstalled(DevGraphics(), [&](DeveloperGraphicsLink& graphics) {
        graphics.SetWaterHeight(graphics.GetWaterHeight() + step);
    });
}

// The fog value is kept in the AI weather, and the visual weather is handed the clamped result.
// Without a visual weather system the stored value still changes.
void StepFog(bool up)
{
    CAIWeatherSystemImpl& weather = AIWEATHERSYSTEM();
    weather.fog = StepTenth(weather.fog, up, 1.0f);
    IfInstalled(PARKSERVICES().weather,
                [&](WeatherSystemLink& visual) { visual.SetIntensity(weather.fog); });
}

// Both offsets are stepped separately, so they need not be equal. With offsets 2 and -1, a step of
// -1 gives 1 and leaves the other at -1; a step of 1 gives 3 and 0. Increments have no upper limit
// here.
void StepLod(int32_t step)
{
    DeveloperGraphicsLink* graphics = DevGraphics();
    if (!graphics)
    {
        return;
    }
    for (int32_t index = 0; index < 2; ++index)
    {
        const int32_t offset = graphics->GetLodOffset(index);
        // A decrement stops at -1.
        if (step > 0 || offset >= 0)
        {
            graphics->SetLodOffset(index, offset + step);
        }
    }
}

// The global scale moves in tenths between 0 and 10.
void StepScale(bool up)
{
    IfInstalled(DevGraphics(), [&](DeveloperGraphicsLink& graphics) {
        graphics.SetGlobalScale(StepTenth(graphics.GetGlobalScale(), up, 10.0f));
    });
}

// The decay moves in tenths between 0 and 1.
void StepDecay(bool up)
{
    IfInstalled(DevGraphics(), [&](DeveloperGraphicsLink& graphics) {
        graphics.SetDecay(StepTenth(graphics.GetDecay(), up, 1.0f));
    });
}

// Multiplies instead of adding: from 1, two presses of IncTimeScale give 4 and two of DecTimeScale
// lead back to 1. The scale has no limits here, and a scale of 0 stays 0.
void ScaleTime(float factor)
{
    if (Application* application = GetApplication())
    {
        application->SetTimeScale(application->GetTimeScale() * factor);
    }
}

// The editor's keypad moves of one tick; Shift makes the steps larger.
void MoveWithKeypad(const GameObjectPtr& focused)
{
    // Turning and moving both go through the build tools, so without them there is nothing to do.
    BuildToolsLink* build = GAMESERVICES().buildTools;
    if (!build)
    {
        return;
    }
    const EventSystem& events = EVENTSYSTEM();
    // Read once, so all turns and moves of this tick use the same step size.
    const bool shift = events.IsKeyDown(kKeyShift, false);
    // Applied again on each tick while the key is held; Shift doubles it.
    const float turn = shift ? 0.02f : 0.01f;
    // Shift makes a move ten times as long.
    const float move = shift ? 10.0f : 1.0f;
    struct KeypadTurn
    {
        int32_t key;
        float sign;
    };
    // The keys are polled independently. Holding both 97 and 99 makes two turns of equal size and
    // opposite sign.
    for (const KeypadTurn& entry : {KeypadTurn{97, -1.0f}, KeypadTurn{99, 1.0f}})
    {
        if (events.IsKeyDown(entry.key, false))
        {
            build->TurnSelection(entry.sign * turn);
        }
    }
    struct KeypadMove
    {
        int32_t key;
        NiPoint3 direction;
    };
    // Each axis has a pair of keys: 101 and 98 for x, 102 and 100 for y, 104 and 96 for z. Several
    // held keys add up, so 101 with 102 moves by (1, 0, 0) and then by (0, 1, 0).
    const KeypadMove moves[] = {
        {101, NiPoint3(1.0f, 0.0f, 0.0f)}, {98, NiPoint3(-1.0f, 0.0f, 0.0f)},
        {102, NiPoint3(0.0f, 1.0f, 0.0f)}, {100, NiPoint3(0.0f, -1.0f, 0.0f)},
        {104, NiPoint3(0.0f, 0.0f, 1.0f)}, {96, NiPoint3(0.0f, 0.0f, -1.0f)},
    };
    for (const KeypadMove& entry : moves)
    {
        if (!events.IsKeyDown(entry.key, false))
        {
            continue;
        }
        const NiPoint3 offset = entry.direction * move;
        // A focused object takes the move in place of the selection.
        if (focused)
        {
            build->MoveFocusedObject(focused->id, offset);
        }
        else
        {
            build->MoveSelection(offset);
        }
        // The object being built moves in addition to the focused object or selection above, by
        // the same offset. An id of 0 means that nothing is being built.
        if (build->GetBuildObjectId() != 0)
        {
            build->MoveBuildObject(offset);
        }
    }
}
} // namespace

// Reads the current state and writes back its opposite, so the graphics core stays the one place
// that holds it. The ToggleSwitch bindings, ToggleDebug and ToggleWater all end up here.
void TestImpl::InvertSwitch(Switch which)
{
    IfInstalled(DevGraphics(), [&](DeveloperGraphicsLink& graphics) {
        graphics.SetSwitch(which, !graphics.GetSwitch(which));
    });
}

// Hands the time of the timer event on to the picking service.
bool TestImpl::AnimateFocus(const EventData& event)
{
    IfInstalled(GAMESERVICES().picking,
                [&](PickingLink& picking) { picking.AnimateFocus(event.time); });
    return false;
}

// The screenshot handler is updated on every call, whereas the keypad is read only while the
// editor dialog is open. Outside the editor the same keys therefore move nothing.
bool TestImpl::OnUpdate(const EventData& /*event*/)
{
    SCREENSHOTHANDLER().Update();
    if (IsEditorDialogOpen())
    {
        MoveWithKeypad(GetFocusedObject());
    }
    return false;
}

bool TestImpl::SetUserAnimation(const EventData& /*event*/)
{
    IfInstalled(PARKSERVICES().dialogs,
                [](DialogSystemLink& dialogs) { dialogs.PlayPendingAnimation(); });
    return false;
}

// Does nothing while the switch is off, so markers are not removed from here; ToggleDebug rebuilds
// directly when the switch changes.
bool TestImpl::UpdateDebugGraphics(const EventData& /*event*/)
{
    const DeveloperGraphicsLink* graphics = DevGraphics();
    if (graphics && graphics->GetSwitch(DeveloperGraphicsLink::kDebugGraphics))
    {
        RebuildDebugGraphics();
    }
    return false;
}

// Passes the current state of the switch along, which lets one call serve both for turning the
// markers on and for turning them off.
void TestImpl::RebuildDebugGraphics()
{
    IfInstalled(DevGraphics(), [&](DeveloperGraphicsLink& graphics) {
        graphics.RebuildDebugMarkers(graphics.GetSwitch(DeveloperGraphicsLink::kDebugGraphics));
    });
}

// Compares the slow frame count with a limit of 10: at 11 the warning may be requested, at 10 or
// fewer a visible warning is taken down again. Both the game and the GUI link are needed.
bool TestImpl::DoPerformanceCheck(const EventData& /*event*/)
{
    constexpr std::u16string_view kWarning = u"performancewarning";
    const Game* game = GetGame();
    GameServices& services = GAMESERVICES();
    InputGuiLink* gui = services.inputGui;
    if (!game || !gui)
    {
        return false;
    }
    if (game->GetSlowFrameCount() > 10)
    {
        // showNotice may be unset, so it is tested before the call.
        if (!gui->IsNoticeShown(u"") && services.showNotice)
        {
            services.showNotice("performancewarning");
        }
    }
    else if (gui->IsNoticeShown(kWarning))
    {
        // Reached only while the performance warning is up, and names it explicitly so that no
        // other notice is hidden.
        gui->HideNotice(kWarning);
    }
    return false;
}

// The game is paused when ticksPerTimerEvent is 0. Resuming sets it to 1 whatever it was before
// the pause, so a value of 3 goes to 0 and then to 1.
bool TestImpl::TogglePause(const EventData& /*event*/)
{
    const Game* game = GetGame();
    // Either role bit is enough to refuse: neither a client nor a server can pause or resume with
    // this key.
    if (!game || (game->GetNetworkRole() & (Game::kRoleClient | Game::kRoleServer)) != 0)
    {
        return false;
    }
    AITime& clock = AITIME();
    // Resuming comes first and is not tied to the load bar; just the pausing below is refused
    // while the bar is busy.
    if (clock.ticksPerTimerEvent == 0)
    {
        clock.ticksPerTimerEvent = 1;
        return false;
    }
    const InputGuiLink* gui = GAMESERVICES().inputGui;
    // Without a GUI link there is no load bar to wait for, and pausing is allowed.
    if (!gui || !gui->IsLoadBarBusy())
    {
        clock.ticksPerTimerEvent = 0;
    }
    return false;
}

bool TestImpl::TakeScreenShot(const EventData& /*event*/)
{
    SCREENSHOTHANDLER().TakeScreenshot();
    return false;
}

bool TestImpl::TakeLevelShot(const EventData& /*event*/)
{
    SCREENSHOTHANDLER().TakeLevelShot();
    return false;
}

bool TestImpl::IncBuildSize(const EventData& /*event*/)
{
    IfInstalled(GAMESERVICES().buildTools,
                [&](BuildToolsLink& build) { build.ChangeToolSize(true); });
    return false;
}

bool TestImpl::DecBuildSize(const EventData& /*event*/)
{
    IfInstalled(GAMESERVICES().buildTools,
                [&](BuildToolsLink& build) { build.ChangeToolSize(false); });
    return false;
}

bool TestImpl::Undo(const EventData& /*event*/)
{
    IfInstalled(GAMESERVICES().buildTools, [](BuildToolsLink& build) { build.Undo(); });
    return false;
}

bool TestImpl::Redo(const EventData& /*event*/)
{
    IfInstalled(GAMESERVICES().buildTools, [](BuildToolsLink& build) { build.Redo(); });
    return false;
}

bool TestImpl::IncTimeScale(const EventData& /*event*/)
{
    ScaleTime(2.0f);
    return false;
}

bool TestImpl::DecTimeScale(const EventData& /*event*/)
{
    ScaleTime(0.5f);
    return false;
}

bool TestImpl::IncWaterPlane(const EventData& /*event*/)
{
    StepWaterPlane(kWaterStep);
    return false;
}

bool TestImpl::DecWaterPlane(const EventData& /*event*/)
{
    StepWaterPlane(-kWaterStep);
    return false;
}

// The order matters: RebuildDebugGraphics reads the switch, so it has to be inverted first. The
// direct rebuild is needed when turning off, because UpdateDebugGraphics skips its work once the
// switch is off.
bool TestImpl::ToggleDebug(const EventData& /*event*/)
{
    if (DeveloperGraphicsLink* graphics = DevGraphics())
    {
        InvertSwitch(DeveloperGraphicsLink::kDebugGraphics);
        RebuildDebugGraphics();
        graphics->RefreshWayDebugDisplay();
    }
    return false;
}

bool TestImpl::ViewFramerate(const EventData& /*event*/)
{
    IfInstalled(GAMESERVICES().developer,
                [](DeveloperStatesLink& developer) { developer.ToggleFramerateView(); });
    return false;
}

bool TestImpl::ToggleConsole(const EventData& /*event*/)
{
    IfInstalled(GAMESERVICES().inputGui, [](InputGuiLink& gui) { gui.ToggleConsole(); });
    return false;
}

// Switches between two complete setups. Entering edit mode ends the chase and sets the interactor
// and the look-at target to id 0; leaving it starts the chase again and ties both to the user's
// avatar if there is a usable one.
bool TestImpl::SetCameraEditMode(const EventData& /*event*/)
{
    CameraControllerLink& camera = *PARKSERVICES().cameraController;
    if (!camera.IsEditMode())
    {
        camera.SetEditMode(true);
        camera.SetChaseMode(false);
        camera.SetCameraInteractor(0, "");
        camera.SetLookAt(0, "");
        return false;
    }
    camera.SetEditMode(false);
    camera.SetChaseMode(true);
    const UserManagerLink* users = PARKSERVICES().users;
    // Without a user manager the avatar is an empty pointer, which the test below treats like a
    // missing avatar.
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    // The avatar must carry both flags. Otherwise the ids set to 0 on entering edit mode are not
    // replaced, although chase mode is already on again.
    if (avatar && avatar->GetFlag(ACTOR) && avatar->GetFlag(ACTIVE))
    {
        camera.SetCameraInteractor(avatar->id, "");
        camera.SetLookAt(avatar->id, "");
    }
    return false;
}

bool TestImpl::TestObjectList(const EventData& /*event*/)
{
    IfInstalled(GAMESERVICES().inputGui, [](InputGuiLink& gui) { gui.ToggleObjectBrowsers(); });
    return false;
}

// Chat is toggled for clients only; in any other role the key has no effect.
bool TestImpl::ToggleChat(const EventData& /*event*/)
{
    const Game* game = GetGame();
    InputGuiLink* gui = GAMESERVICES().inputGui;
    if (game && gui && (game->GetNetworkRole() & Game::kRoleClient) != 0)
    {
        gui->ToggleChat();
    }
    return false;
}

// Changes the background along with the scene drawing, so the state can be seen on an empty
// screen: dark grey (0.2, 0.2, 0.2) when drawing goes off, green (0.2, 0.7, 0.2) when it comes on.
bool TestImpl::ToggleGraphic(const EventData& /*event*/)
{
    DeveloperGraphicsLink* graphics = DevGraphics();
    if (!graphics)
    {
        return false;
    }
    // Holds the state before the switch, so the colour below is chosen by the opposite of the new
    // state.
    const bool wasOn = graphics->GetSwitch(DeveloperGraphicsLink::kSceneDrawing);
    graphics->SetSwitch(DeveloperGraphicsLink::kSceneDrawing, !wasOn);
    graphics->SetBackgroundColor(0.2f, wasOn ? 0.2f : 0.7f, 0.2f);
    return false;
}

// Inverts each switch on its own instead of setting both alike. ToggleWaterMirror can change the
// mirror alone; if water is on and the mirror off, this press gives water off and mirror on.
bool TestImpl::ToggleWater(const EventData& /*event*/)
{
    InvertSwitch(DeveloperGraphicsLink::kWater);
    InvertSwitch(DeveloperGraphicsLink::kMirrorWater);
    return false;
}

bool TestImpl::ToggleLevelEditor(const EventData& /*event*/)
{
    return false;
}

// Returns true whether or not the developer link is installed, unlike most actions here.
bool TestImpl::ToggleDlg(const EventData& /*event*/)
{
    IfInstalled(GAMESERVICES().developer, [&](DeveloperStatesLink& developer) {
        developer.ToggleDialog(DeveloperStatesLink::kDialogOpener);
    });
    return true;
}

// Steps through the debug textures 0 to 4 on successive presses; the sixth press passes a null
// texture and starts over. The index lives in the object, so the cycle continues where it stopped.
bool TestImpl::ToggleDebugTexView(const EventData& /*event*/)
{
    InputGuiLink* gui = GAMESERVICES().inputGui;
    const DeveloperGraphicsLink* graphics = DevGraphics();
    // Tested before the index is touched, so presses made while the view is not ready do not use
    // up a step.
    if (!gui || !gui->IsTextureViewReady())
    {
        return false;
    }
    constexpr int8_t kLastView = 4;
    NiTexture* texture = nullptr;
    // The index is 5 here, after the last texture was shown. The texture stays null for this press
    // and the next one shows texture 0.
    if (m_textureViewIndex > kLastView)
    {
        m_textureViewIndex = 0;
    }
    else
    {
        // Without the graphics link the index still advances, with a null texture at each step.
        texture = graphics ? graphics->GetDebugTexture(m_textureViewIndex) : nullptr;
        ++m_textureViewIndex;
    }
    gui->ShowTextureView(texture);
    return false;
}

// The return value tells whether an object was focused, not whether its particles changed: a
// focused object without the PLAY flag also gives true.
bool TestImpl::ToggleParticle(const EventData& /*event*/)
{
    const GameObjectPtr focused = GetFocusedObject();
    if (!focused)
    {
        return false;
    }
    DeveloperGraphicsLink* graphics = DevGraphics();
    if (graphics && focused->GetFlag(PLAY))
    {
        graphics->SetParticles(*focused, !graphics->AreParticlesOn(*focused));
    }
    return true;
}

// Takes the present state from the enabled feature bits and requests the opposite.
bool TestImpl::ToggleNormals(const EventData& /*event*/)
{
    if (DeveloperGraphicsLink* graphics = DevGraphics())
    {
        graphics->SetNormals(
            (graphics->GetEnabledFeatures() & DeveloperGraphicsLink::kFeatureNormals) == 0);
    }
    return false;
}

// Alternates between two fixed settings; the graphics link, not this object, knows which of them
// is in use.
bool TestImpl::TogglePostProcessing(const EventData& /*event*/)
{
    if (DeveloperGraphicsLink* graphics = DevGraphics())
    {
        if (graphics->IsLargePostProcessing())
        {
            graphics->SetPostProcessing(0, 128);
        }
        else
        {
            graphics->SetPostProcessing(2, 512);
        }
    }
    return false;
}

bool TestImpl::IncGlobalFog(const EventData& /*event*/)
{
    StepFog(true);
    return false;
}

bool TestImpl::DecGlobalFog(const EventData& /*event*/)
{
    StepFog(false);
    return false;
}

bool TestImpl::IncGlobalLOD(const EventData& /*event*/)
{
    StepLod(1);
    return false;
}

bool TestImpl::DecGlobalLOD(const EventData& /*event*/)
{
    StepLod(-1);
    return false;
}

// Two separate sets of statistics are reset, the general ones and the round-trip ones.
bool TestImpl::ResetStatistics(const EventData& /*event*/)
{
    if (DeveloperStatesLink* developer = GAMESERVICES().developer)
    {
        developer->ResetStatistics();
        developer->ResetRoundTripStatistics();
    }
    return false;
}

bool TestImpl::IncGlobalScale(const EventData& /*event*/)
{
    StepScale(true);
    return false;
}

bool TestImpl::DecGlobalScale(const EventData& /*event*/)
{
    StepScale(false);
    return false;
}

bool TestImpl::ToggleGridBased(const EventData& /*event*/)
{
    IfInstalled(GAMESERVICES().buildTools,
                [&](BuildToolsLink& build) { build.SetGridBased(!build.IsGridBased()); });
    return false;
}

// Doubles or halves the shadow map within 256 to 4096. From 2048, key 71 leads to 4096 and key 72
// to 1024; at 4096 a further press of 71 changes nothing. An active shadow pass is required.
bool TestImpl::ToggleShadowMapTexture(const EventData& /*event*/)
{
    DeveloperGraphicsLink* graphics = DevGraphics();
    if (!graphics || !graphics->IsShadowPassActive())
    {
        return false;
    }
    const uint32_t size = graphics->GetShadowMapSize();
    uint32_t changed = size;
    // Both bindings call this method and the event is not used, so the direction comes from the
    // key that is held down now.
    if (EVENTSYSTEM().IsKeyDown(kKeyH, false))
    {
        if (size > kSmallestShadowMap)
        {
            changed = size / 2;
        }
    }
    else if (size < kLargestShadowMap)
    {
        changed = size * 2;
    }
    // At either limit the size is unchanged and the shadow mapping is not set up again for
    // nothing.
    if (changed != size)
    {
        // Set up again with the fine-shadow setting that is enabled now, so a press changes the
        // size alone.
        const bool fine =
            (graphics->GetEnabledFeatures() & DeveloperGraphicsLink::kFeatureFineShadows) != 0;
        graphics->InitializeShadowMapping(changed, fine);
    }
    return false;
}

// The client branch is tried first. A game with both role bits restarts its client update if there
// is a connection, and otherwise falls through to the server branch.
bool TestImpl::ToggleNetwork(const EventData& /*event*/)
{
    const Game* game = GetGame();
    if (!game)
    {
        return false;
    }
    GameServices& services = GAMESERVICES();
    const uint32_t role = game->GetNetworkRole();
    if ((role & Game::kRoleClient) != 0 && services.clientConnection)
    {
        services.clientConnection->RestartTimedUpdate();
    }
    else if ((role & Game::kRoleServer) != 0 && services.world)
    {
        services.world->ConnectObjectService();
    }
    return false;
}

bool TestImpl::ReInitLight(const EventData& /*event*/)
{
    IfInstalled(DevGraphics(), [](DeveloperGraphicsLink& graphics) { graphics.ReInitLights(); });
    return false;
}

// If the shaders cannot be updated, the quit dialog is opened. Without a game nothing happens.
bool TestImpl::ReloadShader(const EventData& /*event*/)
{
    Game* game = GetGame();
    if (game && !game->UpdateShaders(true))
    {
        game->QuitDialog(false, false, false);
    }
    return false;
}

// Switches between level 3 and the level that was in force before. From level 1 the first press
// saves 1 and sets 3, the second sets 1 again.
bool TestImpl::ToggleCallbackLevel(const EventData& /*event*/)
{
    constexpr uint16_t kTimerOnlyLevel = 3;
    EventSystem& events = EVENTSYSTEM();
    if (events.GetCallbackLevel() == kTimerOnlyLevel)
    {
        events.SetCallbackLevel(m_savedCallbackLevel);
    }
    else
    {
        // Must be read before the next line overwrites the level, or there would be nothing to
        // return to.
        m_savedCallbackLevel = events.GetCallbackLevel();
        events.SetCallbackLevel(kTimerOnlyLevel);
    }
    return false;
}

// The state is kept in this object and pushed to the graphics link. The flag flips even without a
// link.
bool TestImpl::ToggleDetailStage(const EventData& /*event*/)
{
    m_detailStage = !m_detailStage;
    IfInstalled(DevGraphics(),
                [&](DeveloperGraphicsLink& graphics) { graphics.SetDetailStage(m_detailStage); });
    return false;
}

bool TestImpl::IncGlobalDecay(const EventData& /*event*/)
{
    StepDecay(true);
    return false;
}

bool TestImpl::DecGlobalDecay(const EventData& /*event*/)
{
    StepDecay(false);
    return false;
}

bool TestImpl::MaxZoom(const EventData& /*event*/)
{
    PARKSERVICES().cameraController->ZoomIn(10000.0f);
    return false;
}

// Runs one AI update right away for each key press.
bool TestImpl::SingleStepAI(const EventData& /*event*/)
{
    AISYSTEM().Update();
    return false;
}

// Looks for a folder to offer, lets the user choose a file and loads it as a GUI layer. The GUI
// must report itself ready first.
bool TestImpl::TestGuiContainer(const EventData& /*event*/)
{
    const Game* game = GetGame();
    InputGuiLink* gui = GAMESERVICES().inputGui;
    if (!game || !gui || !gui->IsReady())
    {
        return false;
    }
    WString folder;
    // The first root whose menu folder holds a .txt file wins. If none does, the folder stays
    // empty and the dialog is opened with it all the same.
    for (const WString& root : game->m_initPathList)
    {
        if (FolderHasFileOfType(root + u"\\menu", u".txt", false, false))
        {
            folder = root + u"\\menu";
            break;
        }
    }
    WString name;
    // The dialog gets name to fill in, and any answer other than cancel leads to loading.
    if (gui->ShowLoadSave(u"", u"Load a container", folder, true, name) !=
        InputGuiLink::kDialogCancelled)
    {
        gui->LoadGuiLayer(folder, name);
    }
    return false;
}

// Cycles through three modes: no batching, full batching, batching of states only, and back to
// none. The mode is read from the switches on each press, so there is no counter to keep in step.
bool TestImpl::ToggleBatchMethode(const EventData& /*event*/)
{
    DeveloperGraphicsLink* graphics = DevGraphics();
    if (!graphics)
    {
        return false;
    }
    // Each of the three branches assigns it, so it is never null when the message is added.
    const char16_t* message = nullptr;
    // kBatching has to be tested first. The last step of the cycle sets kFullBatching to true
    // while batching is off, so that switch alone does not tell the mode.
    if (!graphics->GetSwitch(DeveloperGraphicsLink::kBatching))
    {
        graphics->SetSwitch(DeveloperGraphicsLink::kBatching, true);
        graphics->SetSwitch(DeveloperGraphicsLink::kFullBatching, true);
        graphics->SetSwitch(DeveloperGraphicsLink::kBatchSettingsChanged, true);
        message = u"full batching";
    }
    else if (graphics->GetSwitch(DeveloperGraphicsLink::kFullBatching))
    {
        graphics->SetSwitch(DeveloperGraphicsLink::kFullBatching, false);
        message = u"batching (states only)";
    }
    else
    {
        graphics->SetSwitch(DeveloperGraphicsLink::kBatching, false);
        graphics->SetSwitch(DeveloperGraphicsLink::kFullBatching, true);
        graphics->SetSwitch(DeveloperGraphicsLink::kBatchSettingsChanged, true);
        message = u"no batching";
    }
    IfInstalled(PARKSERVICES().messages,
                [&](MessageSystemLink& messages) { messages.AddMessage(message); });
    return false;
}

// Turns depth of field and volume light on or off together. If one of them is on, the press turns
// both off: depth of field on with volume light off counts as on. Only features that are available
// are touched.
bool TestImpl::ToggleEgoPostprocessing(const EventData& /*event*/)
{
    using Graphics = DeveloperGraphicsLink;
    Graphics* graphics = DevGraphics();
    if (!graphics)
    {
        return false;
    }
    // A lambda and not a stored value, because it is asked again after the first refresh has
    // worked on the graphics state.
    const auto postProcessing = [graphics] {
        return graphics->HasPostProcessing() &&
               (graphics->GetEnabledFeatures() & Graphics::kFeaturePostProcessing) != 0;
    };
    const uint32_t available = graphics->GetAvailableFeatures();
    const bool depthOfField = (available & Graphics::kFeatureDepthOfField) != 0;
    const bool volumeLight = (available & Graphics::kFeatureVolumeLight) != 0;
    // Decided once, before anything is changed, so that both halves below move to the same state.
    const bool wasOn =
        postProcessing() && ((depthOfField && graphics->GetPostFlag(Graphics::kDepthOfFieldFlag)) ||
                             (volumeLight && graphics->GetPostFlag(Graphics::kVolumeLightFlag)));
    const bool on = !wasOn;
    // Reads the enabled bits anew on each call, since RefreshPostProcessingPasses may have cleared
    // some in between. Writing back an older copy would bring them back.
    const auto setFeature = [graphics, on](uint32_t bit) {
        const uint32_t enabled = graphics->GetEnabledFeatures();
        graphics->SetEnabledFeatures(on ? enabled | bit : enabled & ~bit);
    };
    if (postProcessing())
    {
        if (depthOfField)
        {
            setFeature(Graphics::kFeatureDepthOfField);
            graphics->SetPostFlag(Graphics::kDepthOfFieldFlag, on);
        }
        // Must follow the change of the feature bits, because the refresh decides from them which
        // passes are needed.
        RefreshPostProcessingPasses();
    }
    if (postProcessing())
    {
        if (volumeLight)
        {
            setFeature(Graphics::kFeatureVolumeLight);
            graphics->SetPostFlag(Graphics::kVolumeLightFlag, on);
            graphics->SetPostFlag(Graphics::kVolumeLightFlag2, on);
        }
        RefreshPostProcessingPasses();
    }
    return false;
}

// Works in two stages, the depth map first and the shadow pass second. The first can withdraw
// features that the second depends on, so the stages cannot be swapped.
void TestImpl::RefreshPostProcessingPasses()
{
    using Graphics = DeveloperGraphicsLink;
    Graphics* graphics = DevGraphics();
    if (!graphics)
    {
        return;
    }
    constexpr uint32_t kDepthUsers = Graphics::kFeatureDepthOfField | Graphics::kFeatureVolumeLight;
    if ((graphics->GetEnabledFeatures() & kDepthUsers) != 0)
    {
        // The map is created on first need only; a map that is already set up is kept.
        if (!graphics->IsDepthMapSetUp() && !graphics->InitializeDepthMap())
        {
            // Without a depth map neither effect can be drawn.
            const uint32_t unavailable = graphics->GetAvailableFeatures() & kDepthUsers;
            graphics->SetEnabledFeatures(graphics->GetEnabledFeatures() & ~unavailable);
        }
        // Tested again because the setup above may have failed. While the camera is flying the map
        // is left inactive.
        if (graphics->IsDepthMapSetUp() && !graphics->IsDepthMapActive() &&
            !graphics->IsCameraFlying())
        {
            graphics->SetDepthMapActive(true);
        }
    }
    else
    {
        // Neither effect is enabled, so the depth map has no user among them and is given up.
        graphics->ReleaseDepthMap();
    }
    // Read after the depth map stage, which may have removed the volume light bit.
    const uint32_t enabled = graphics->GetEnabledFeatures();
    // With ordinary shadows enabled the shadow pass is in use anyway, and its size and state are
    // left as they are.
    if ((enabled & Graphics::kFeatureShadows) != 0)
    {
        return;
    }
    // Neither shadows nor volume light need the pass. It is switched off but not torn down, so it
    // can be activated again later without a new setup.
    if ((enabled & Graphics::kFeatureVolumeLight) == 0)
    {
        graphics->SetShadowPassActive(false);
        return;
    }
    // The fixed size applies only when there is no pass yet; an existing one keeps the size it
    // has.
    if (!graphics->IsShadowPassSetUp())
    {
        graphics->InitializeShadowMapping(kVolumeLightShadowMap,
                                          (enabled & Graphics::kFeatureFineShadows) != 0);
    }
    // Asked again so that the pass is activated only if the setup succeeded.
    if (graphics->IsShadowPassSetUp())
    {
        graphics->SetShadowPassActive(true);
    }
}
