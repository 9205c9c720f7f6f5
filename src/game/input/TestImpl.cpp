/*
 * Drives player and developer input from one constant table whose rows tie an event type, key and
 * modifier to a member function. InitializeAfterGUI walks the table, drops the rows whose scope
 * does not fit the application, and hands the rest to the event system as callbacks on this
 * object. Release walks the same table again and removes by type and name, so both directions
 * depend on the rows and on BindingName staying in step. The small static queries at the end are
 * shared by the actions; they look up the game, GUI link or focus at each call and answer with a
 * fixed default when it is absent.
 */
#include "game/input/TestImpl.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "game/Game.h"
#include "game/input/InputGuiLink.h"
#include "game/links/GameServices.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {
using Action = bool (TestImpl::*)(const EventData&);

// Which applications get a binding.
enum class BindingScope
{
    // Registered even when GetApplication() returns null.
    Always,
    // Needs the kRoleClient bit in the network role; other role bits do not matter.
    Client,
    // Needs IsDeveloperMode() to be true at the time of registration.
    Developer
};

// One row of the table. The rows are brace-initialised by position, so reordering these fields
// means reordering every row. One action may fill several rows, as EnableGui does for the keys 9,
// 32 and 13.
struct Binding
{
    // The action's name without the prefix. It need not be unique: rows for different keys or
    // modifiers of one action share it, and removal works with this shared name.
    const char* name;
    // A pointer to member, so it needs an object to be called on; InitializeAfterGUI supplies
    // this.
    Action action;
    // Used twice: to register the callback and, together with the name, to remove it.
    int32_t type;
    // The key or mouse button; the timer and mouse-move rows carry 0.
    int32_t key;
    // Either 0, kShift or kCtrl. It lets one key serve several actions: 113 alone is bound to
    // LoadSav, with kCtrl to LoadLocation and with kShift to LoadUser.
    int32_t modifier;
    // Nonzero only in the evtTimer rows, where it is 1, 25 or 50.
    uint16_t interval;
    // The callback level handed to the event system, 0 to 2 in this table. ToggleCallbackLevel
    // switches the event system to level 3, which is above all of them.
    uint16_t level;
    // Looked at only during registration, so a later change of role or developer mode neither adds
    // nor removes a binding.
    BindingScope scope;
};

// Short names that keep the rows of the table readable.
constexpr int32_t kShift = kKeyShift;
constexpr int32_t kCtrl = kKeyControl;
constexpr auto kAlways = BindingScope::Always;
constexpr auto kDev = BindingScope::Developer;

// The bindings in registration order: within one event type the event system
// calls them in this order, so the Control+left press reaches OnMouseLPress
// before MultiSelect.
constexpr Binding kBindings[] = {
    {"AnimateFocus", &TestImpl::AnimateFocus, evtTimer, 0, 0, 1, 0, kAlways},
    {"OnUpdate", &TestImpl::OnUpdate, evtTimer, 0, 0, 1, 2, kAlways},
    {"SetUserAnimation", &TestImpl::SetUserAnimation, evtTimer, 0, 0, 1, 0, kAlways},
    {"UpdateDebugGraphics", &TestImpl::UpdateDebugGraphics, evtTimer, 0, 0, 25, 1, kAlways},
    {"UpdateMouseCursor", &TestImpl::UpdateMouseCursor, evtTimer, 0, 0, 25, 1, kAlways},
    {"DoPerformanceCheck", &TestImpl::DoPerformanceCheck, evtTimer, 0, 0, 50, 0,
     BindingScope::Client},
    {"OnMouseMove", &TestImpl::OnMouseMove, evtTimer, 0, 0, 1, 0, kAlways},
    {"OnMouseLPress", &TestImpl::OnMouseLPress, evtKeyPress, kKeyMouseLeft, 0, 0, 2, kAlways},
    {"OnMouseLPress", &TestImpl::OnMouseLPress, evtKeyPress, kKeyMouseLeft, kShift, 0, 2, kAlways},
    {"OnMouseLPress", &TestImpl::OnMouseLPress, evtKeyPress, kKeyMouseLeft, kCtrl, 0, 2, kAlways},
    {"OnMouseLRelease", &TestImpl::OnMouseLRelease, evtKeyRelease, kKeyMouseLeft, 0, 0, 2, kAlways},
    {"OnMouseMPress", &TestImpl::OnMouseMPress, evtKeyPress, kKeyMouseMiddle, 0, 0, 2, kAlways},
    {"OnMouseMRelease", &TestImpl::OnMouseMRelease, evtKeyRelease, kKeyMouseMiddle, 0, 0, 2,
     kAlways},
    {"OnMouseDoubleClick", &TestImpl::OnMouseDoubleClick, evtDoubleClick, kKeyMouseLeft, 0, 0, 0,
     kAlways},
    {"Deselect", &TestImpl::Deselect, evtKeyRelease, kKeyMouseRight, 0, 0, 1, kAlways},
    {"MultiSelect", &TestImpl::MultiSelect, evtKeyPress, kKeyMouseLeft, kCtrl, 0, 0, kAlways},
    {"MultiDeSelect", &TestImpl::MultiDeSelect, evtKeyPress, kKeyMouseRight, 0, 0, 0, kAlways},
    {"Escape", &TestImpl::Escape, evtKeyRelease, 27, 0, 0, 0, kAlways},
    {"TogglePause", &TestImpl::TogglePause, evtKeyPress, 19, 0, 0, 0, kAlways},
    {"EnableGui", &TestImpl::EnableGui, evtKeyPress, 9, 0, 0, 0, kAlways},
    {"IncBuildSize", &TestImpl::IncBuildSize, evtKeyPress, 107, 0, 0, 0, kAlways},
    {"DecBuildSize", &TestImpl::DecBuildSize, evtKeyPress, 109, 0, 0, 0, kAlways},
    {"EnableGui", &TestImpl::EnableGui, evtKeyPress, 32, 0, 0, 0, kAlways},
    {"EnableGui", &TestImpl::EnableGui, evtKeyPress, 13, 0, 0, 0, kAlways},
    {"Delete", &TestImpl::Delete, evtKeyPress, 46, 0, 0, 0, kAlways},
    {"TakeScreenShot", &TestImpl::TakeScreenShot, evtKeyPress, 112, 0, 0, 0, kAlways},
    {"LoadSav", &TestImpl::LoadSav, evtKeyPress, 113, 0, 0, 1, kAlways},
    {"SaveSav", &TestImpl::SaveSav, evtKeyPress, 114, 0, 0, 1, kAlways},
    {"RotateBuildObject", &TestImpl::RotateBuildObject, evtMouseMove, 0, 0, 0, 0, kAlways},
    {"Undo", &TestImpl::Undo, evtKeyPress, 90, kCtrl, 0, 0, kDev},
    {"Redo", &TestImpl::Redo, evtKeyPress, 89, kCtrl, 0, 0, kDev},
    {"ToggleEgoPostprocessing", &TestImpl::ToggleEgoPostprocessing, evtKeyPress, 49, kCtrl, 0, 0,
     kDev},
    {"IncTimeScale", &TestImpl::IncTimeScale, evtKeyPress, 107, kCtrl, 0, 0, kDev},
    {"DecTimeScale", &TestImpl::DecTimeScale, evtKeyPress, 109, kCtrl, 0, 0, kDev},
    {"IncWaterPlane", &TestImpl::IncWaterPlane, evtKeyPress, 107, kShift, 0, 0, kDev},
    {"DecWaterPlane", &TestImpl::DecWaterPlane, evtKeyPress, 109, kShift, 0, 0, kDev},
    {"TakeLevelShot", &TestImpl::TakeLevelShot, evtKeyPress, 112, kShift, 0, 0, kDev},
    {"LoadLocation", &TestImpl::LoadLocation, evtKeyPress, 113, kCtrl, 0, 1, kDev},
    {"LoadUser", &TestImpl::LoadUser, evtKeyPress, 113, kShift, 0, 1, kDev},
    {"SaveLocation", &TestImpl::SaveLocation, evtKeyPress, 114, kCtrl, 0, 1, kDev},
    {"SaveUser", &TestImpl::SaveUser, evtKeyPress, 114, kShift, 0, 1, kDev},
    {"ToggleDebug", &TestImpl::ToggleDebug, evtKeyPress, 116, 0, 0, 0, kDev},
    {"ViewFramerate", &TestImpl::ViewFramerate, evtKeyPress, 116, kShift, 0, 0, kDev},
    {"ToggleConsole", &TestImpl::ToggleConsole, evtKeyPress, 116, kCtrl, 0, 0, kDev},
    {"SetCameraEditMode", &TestImpl::SetCameraEditMode, evtKeyPress, 117, 0, 0, 0, kDev},
    {"TestObjectList", &TestImpl::TestObjectList, evtKeyPress, 117, kShift, 0, 0, kDev},
    {"ToggleChat", &TestImpl::ToggleChat, evtKeyPress, 117, kCtrl, 0, 0, kDev},
    {"ToggleGraphic", &TestImpl::ToggleGraphic, evtKeyPress, 118, 0, 0, 0, kDev},
    {"ToggleWaterMirror", &TestImpl::ToggleSwitch<DeveloperGraphicsLink::kMirrorWater>,
     evtKeyRelease, 118, kCtrl, 0, 0, kDev},
    {"ToggleShadow", &TestImpl::ToggleSwitch<DeveloperGraphicsLink::kShadows>, evtKeyPress, 119, 0,
     0, 0, kDev},
    {"ToggleGround", &TestImpl::ToggleSwitch<DeveloperGraphicsLink::kGround>, evtKeyPress, 119,
     kShift, 0, 0, kDev},
    {"ToggleWater", &TestImpl::ToggleWater, evtKeyPress, 119, kCtrl, 0, 0, kDev},
    {"ToggleLevelEditor", &TestImpl::ToggleLevelEditor, evtKeyPress, 120, 0, 0, 1, kDev},
    {"ToggleDlg", &TestImpl::ToggleDlg, evtKeyRelease, 120, kShift, 0, 0, kDev},
    {"ToggleDebugTexView", &TestImpl::ToggleDebugTexView, evtKeyPress, 121, 0, 0, 0, kDev},
    {"ToggleSkydome", &TestImpl::ToggleSwitch<DeveloperGraphicsLink::kSkyDome>, evtKeyPress, 121,
     kShift, 0, 0, kDev},
    {"ToggleWireframe", &TestImpl::ToggleSwitch<DeveloperGraphicsLink::kWireframe>, evtKeyPress,
     121, kCtrl, 0, 0, kDev},
    {"ToggleParticle", &TestImpl::ToggleParticle, evtKeyPress, 122, 0, 0, 0, kDev},
    {"ToggleNormals", &TestImpl::ToggleNormals, evtKeyRelease, 122, kShift, 0, 0, kDev},
    {"ToggleFur", &TestImpl::ToggleSwitch<DeveloperGraphicsLink::kFur>, evtKeyPress, 122, kCtrl, 0,
     0, kDev},
    {"TogglePostProcessing", &TestImpl::TogglePostProcessing, evtKeyPress, 123, kShift, 0, 0, kDev},
    {"ToggleFog", &TestImpl::ToggleSwitch<DeveloperGraphicsLink::kFog>, evtKeyPress, 123, kCtrl, 0,
     0, kDev},
    {"IncGlobalFog", &TestImpl::IncGlobalFog, evtKeyPress, 65, kCtrl, 0, 0, kDev},
    {"DecGlobalFog", &TestImpl::DecGlobalFog, evtKeyPress, 83, kCtrl, 0, 0, kDev},
    {"IncGlobalLOD", &TestImpl::IncGlobalLOD, evtKeyPress, 66, kCtrl, 0, 0, kDev},
    {"DecGlobalLOD", &TestImpl::DecGlobalLOD, evtKeyPress, 86, kCtrl, 0, 0, kDev},
    {"ResetStatistics", &TestImpl::ResetStatistics, evtKeyPress, 68, kCtrl, 0, 0, kDev},
    {"IncGlobalScale", &TestImpl::IncGlobalScale, evtKeyPress, 69, kCtrl, 0, 0, kDev},
    {"DecGlobalScale", &TestImpl::DecGlobalScale, evtKeyPress, 82, kCtrl, 0, 0, kDev},
    {"StressTest", &TestImpl::StressTest, evtKeyPress, 70, kCtrl, 0, 0, kDev},
    {"ToggleGridBased", &TestImpl::ToggleGridBased, evtKeyPress, 71, 0, 0, 0, kDev},
    {"ToggleShadowMapTexture", &TestImpl::ToggleShadowMapTexture, evtKeyPress, 71, kCtrl, 0, 0,
     kDev},
    {"ToggleShadowMapTexture", &TestImpl::ToggleShadowMapTexture, evtKeyPress, 72, kCtrl, 0, 0,
     kDev},
    {"DeleteStageVisitors", &TestImpl::DeleteStageVisitors, evtKeyPress, 73, kCtrl, 0, 0, kDev},
    {"ToggleNetwork", &TestImpl::ToggleNetwork, evtKeyPress, 74, kCtrl, 0, 0, kDev},
    {"ReInitLight", &TestImpl::ReInitLight, evtKeyPress, 75, kCtrl, 0, 0, kDev},
    {"Reload", &TestImpl::Reload, evtKeyPress, 76, kCtrl, 0, 0, kDev},
    {"ReloadShader", &TestImpl::ReloadShader, evtKeyPress, 75, kShift, 0, 0, kDev},
    {"StopMusic", &TestImpl::StopMusic, evtKeyPress, 77, kCtrl, 0, 0, kDev},
    {"PlayNextMusic", &TestImpl::PlayNextMusic, evtKeyPress, 78, kCtrl, 0, 0, kDev},
    {"ToggleCallbackLevel", &TestImpl::ToggleCallbackLevel, evtKeyPress, 79, kCtrl, 0, 1, kDev},
    {"ToggleDetailStage", &TestImpl::ToggleDetailStage, evtKeyPress, 80, kCtrl, 0, 0, kDev},
    {"IncGlobalDecay", &TestImpl::IncGlobalDecay, evtKeyPress, 81, kCtrl, 0, 0, kDev},
    {"DecGlobalDecay", &TestImpl::DecGlobalDecay, evtKeyPress, 87, kCtrl, 0, 0, kDev},
    {"CreateStageVisitors", &TestImpl::CreateStageVisitors, evtKeyPress, 84, kCtrl, 0, 0, kDev},
    {"FindSmoothPathConstants", &TestImpl::FindSmoothPathConstants, evtKeyPress, 85, kCtrl, 0, 0,
     kDev},
    {"MaxZoom", &TestImpl::MaxZoom, evtKeyPress, 88, kCtrl, 0, 0, kDev},
    {"SingleStepAI", &TestImpl::SingleStepAI, evtKeyPress, 188, kCtrl, 0, 0, kDev},
    {"FillServiceWithVisitor", &TestImpl::FillServiceWithVisitor, evtKeyPress, 86, kShift, 0, 0,
     kDev},
    {"TestGuiContainer", &TestImpl::TestGuiContainer, evtKeyPress, 67, kShift, 0, 0, kDev},
    {"PrintStatistics", &TestImpl::PrintStatistics, evtKeyPress, 68, kShift, 0, 0, kDev},
    {"PrintAudioListInfo", &TestImpl::PrintAudioListInfo, evtKeyPress, 89, kShift, 0, 0, kDev},
    {"CreateQuest", &TestImpl::CreateQuest, evtKeyPress, 81, kShift, 0, 0, kDev},
    {"DeleteAllQuests", &TestImpl::DeleteAllQuests, evtKeyPress, 76, kShift, 0, 0, kDev},
    {"ToggleBatchMethode", &TestImpl::ToggleBatchMethode, evtKeyPress, 66, kShift, 0, 0, kDev},
};
// Adding or dropping a row stops the build until this count is changed with it, so a row cannot
// vanish unnoticed in an edit.
static_assert(std::size(kBindings) == 95);

// Builds the registered name, for example "TestImpl::Undo" for the row "Undo". Registration and
// removal both call it, because RemoveCallback has to be given the same text that AddCallback
// received.
String BindingName(const Binding& binding)
{
    String name(TestImpl::kNamePrefix);
    name += binding.name;
    return name;
}
} // namespace

// Reads the role and the developer flag once, then filters each row against them. The result is
// true however many rows were skipped.
bool TestImpl::InitializeAfterGUI()
{
    // May be null; both flags below then stay false and just the Always rows are registered.
    const Application* application = GetApplication();
    // The role is a bit mask, so it is tested with & and a combined role that includes the client
    // bit counts as well.
    const bool client = application && (application->GetNetworkRole() & Game::kRoleClient) != 0;
    const bool developer = application && application->IsDeveloperMode();
    EventSystem& events = EVENTSYSTEM();
    for (const Binding& binding : kBindings)
    {
        if ((binding.scope == BindingScope::Client && !client) ||
            (binding.scope == BindingScope::Developer && !developer))
        {
            continue;
        }
        // The event system receives the callback object by unique_ptr, but the callback works on
        // this, so the TestImpl must stay alive as long as its bindings are registered.
        events.AddCallback(BindingName(binding),
                           std::make_unique<MethodEventCallback<TestImpl>>(this, binding.action),
                           binding.type, binding.key, binding.modifier, binding.interval,
                           binding.level);
    }
    // From here on Release has something to remove.
    m_registered = true;
    return true;
}

// Goes through the whole table without looking at the scope, since the role or developer mode may
// have changed since registration. RemoveCallback is therefore also called for names that were
// skipped, and repeatedly for names that several rows share.
void TestImpl::Release()
{
    // Returns before EVENTSYSTEM() is reached, so a release without a registration leaves the
    // event system alone.
    if (!m_registered)
    {
        return;
    }
    EventSystem& events = EVENTSYSTEM();
    for (const Binding& binding : kBindings)
    {
        events.RemoveCallback(binding.type, BindingName(binding));
    }
}

// Angles are not wrapped to one turn: 90 gives about 1.571, 450 about 7.854, and negative degrees
// give negative radians.
float DegreesToRadians(int32_t degrees)
{
    static const float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
    return static_cast<float>(degrees) * kRadiansPerDegree;
}

// The dynamic_cast yields null in two cases, when there is no application and when the application
// is not a Game. Callers have to test the result.
Game* TestImpl::GetGame()
{
    return dynamic_cast<Game*>(GetApplication());
}

// False without a game, so callers need no null test of their own.
bool TestImpl::IsGameReady()
{
    const Game* game = GetGame();
    return game && game->IsGameInitialised();
}

bool TestImpl::IsGuiShown()
{
    const InputGuiLink* gui = GAMESERVICES().inputGui;
    return !gui || gui->IsShown();
}

// False without a game. OnUpdate asks this on its timer event before it polls the keypad.
bool TestImpl::IsEditorDialogOpen()
{
    const Game* game = GetGame();
    return game && game->IsEditorDialogOpen();
}

// Asks the Game, while InitializeAfterGUI asks the Application: for an application that is not a
// Game this is false whatever its developer flag says.
bool TestImpl::IsDeveloper()
{
    const Game* game = GetGame();
    return game && game->IsDeveloperMode();
}

// Without a game no state matches, so the result is false for any name.
bool TestImpl::IsInState(std::string_view state)
{
    const Game* game = GetGame();
    return game && game->GetCurrentState() == state;
}

// Takes the first of the focused ids and looks the object up by it. An empty pointer comes back
// when the focus system is absent or nothing is focused, and callers such as ToggleParticle test
// for that.
GameObjectPtr TestImpl::GetFocusedObject()
{
    const FocusSystem* focus = PARKSERVICES().focus;
    if (!focus)
    {
        return GameObjectPtr();
    }
    const std::vector<uint32_t> ids = focus->GetFocusedIds();
    // The empty test has to come first, because front() on an empty vector is undefined.
    return ids.empty() ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(ids.front());
}
