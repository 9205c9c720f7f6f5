#pragma once
// The game's layer of player and developer input: one object that binds keys,
// mouse buttons and per-frame ticks to named actions through the event system.
// Every binding is registered under "TestImpl::" and the action's name; the
// developer actions exist only when the application runs with the developer
// flag. The actions reach the services around them through the game's links
// (GAMESERVICES(), PARKSERVICES()); an action whose service is missing does
// nothing.

#include "core/Singleton.h"
#include "game/input/developer/DeveloperGraphicsLink.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <string_view>

class Game;
struct EventData;

class TestImpl
{
public:
    // The prefix of every binding's name.
    static constexpr std::string_view kNamePrefix = "TestImpl::";

    // Registers the bindings in table order and sets the registered flag.
    bool InitializeAfterGUI();
    // Removes every binding InitializeAfterGUI may have registered.
    void Release();
    bool IsRegistered() const { return m_registered; }

    // Removes the objects that hang on a parent's graphic without any parent
    // listing them; run after a load. Always true.
    bool CheckForInvalidAttachments();

    // Mouse picking and tool dispatch.
    bool OnMouseLPress(const EventData& event);
    bool OnMouseLRelease(const EventData& event);
    bool OnMouseMove(const EventData& event);
    bool OnMouseMPress(const EventData& event);
    bool OnMouseMRelease(const EventData& event);
    bool OnMouseDoubleClick(const EventData& event);
    bool RotateBuildObject(const EventData& event);
    bool Deselect(const EventData& event);
    bool MultiSelect(const EventData& event);
    bool MultiDeSelect(const EventData& event);
    bool Delete(const EventData& event);
    bool UpdateMouseCursor(const EventData& event);
    // Turns a held press with an item selected for building into a drag.
    void DetectBuildDrag();
    // The Control+left press: the focused actor acts on the picked object or
    // walks to the ground point.
    bool AvatarActionAtCursor();
    void ResetStaffScanCenter();

    // Location, save and load actions.
    bool Escape(const EventData& event);
    bool EnableGui(const EventData& event);
    bool LoadLocation(const EventData& event);
    bool SaveLocation(const EventData& event);
    bool LoadSav(const EventData& event);
    bool SaveSav(const EventData& event);
    bool LoadUser(const EventData& event);
    bool SaveUser(const EventData& event);
    bool CreateQuest(const EventData& event);
    bool DeleteAllQuests(const EventData& event);

    // Per-tick helpers and switches.
    bool AnimateFocus(const EventData& event);
    bool OnUpdate(const EventData& event);
    bool SetUserAnimation(const EventData& event);
    bool UpdateDebugGraphics(const EventData& event);
    bool DoPerformanceCheck(const EventData& event);
    bool TogglePause(const EventData& event);
    bool IncBuildSize(const EventData& event);
    bool DecBuildSize(const EventData& event);
    bool TakeScreenShot(const EventData& event);
    bool TakeLevelShot(const EventData& event);
    bool Undo(const EventData& event);
    bool Redo(const EventData& event);
    bool ToggleEgoPostprocessing(const EventData& event);
    bool IncTimeScale(const EventData& event);
    bool DecTimeScale(const EventData& event);
    bool IncWaterPlane(const EventData& event);
    bool DecWaterPlane(const EventData& event);
    bool ToggleDebug(const EventData& event);
    bool ViewFramerate(const EventData& event);
    bool ToggleConsole(const EventData& event);
    bool SetCameraEditMode(const EventData& event);
    bool TestObjectList(const EventData& event);
    bool ToggleChat(const EventData& event);
    bool ToggleGraphic(const EventData& event);
    // Turns one of the graphics core's drawing switches over.
    template <DeveloperGraphicsLink::Switch which> bool ToggleSwitch(const EventData& /*event*/)
    {
        InvertSwitch(which);
        return false;
    }
    bool ToggleWater(const EventData& event);
    bool ToggleLevelEditor(const EventData& event);
    bool ToggleDlg(const EventData& event);
    bool ToggleDebugTexView(const EventData& event);
    bool ToggleParticle(const EventData& event);
    bool ToggleNormals(const EventData& event);
    bool TogglePostProcessing(const EventData& event);
    bool IncGlobalFog(const EventData& event);
    bool DecGlobalFog(const EventData& event);
    bool IncGlobalLOD(const EventData& event);
    bool DecGlobalLOD(const EventData& event);
    bool ResetStatistics(const EventData& event);
    bool IncGlobalScale(const EventData& event);
    bool DecGlobalScale(const EventData& event);
    bool ToggleGridBased(const EventData& event);
    bool ToggleShadowMapTexture(const EventData& event);
    bool ToggleNetwork(const EventData& event);
    bool ReInitLight(const EventData& event);
    bool ReloadShader(const EventData& event);
    bool StopMusic(const EventData& event);
    bool PlayNextMusic(const EventData& event);
    bool ToggleCallbackLevel(const EventData& event);
    bool ToggleDetailStage(const EventData& event);
    bool IncGlobalDecay(const EventData& event);
    bool DecGlobalDecay(const EventData& event);
    bool MaxZoom(const EventData& event);
    bool SingleStepAI(const EventData& event);
    bool TestGuiContainer(const EventData& event);
    bool ToggleBatchMethode(const EventData& event);
    // Rebuilds the debug markers of the ground cells while debug graphics are on.
    void RebuildDebugGraphics();

    // Developer tools and reports.
    bool PrintStatistics(const EventData& event);
    bool PrintAudioListInfo(const EventData& event);
    bool StressTest(const EventData& event);
    bool Reload(const EventData& event);
    bool CreateStageVisitors(const EventData& event);
    bool DeleteStageVisitors(const EventData& event);
    bool FillServiceWithVisitor(const EventData& event);
    bool FindSmoothPathConstants(const EventData& event);

private:
    static void InvertSwitch(DeveloperGraphicsLink::Switch which);
    // The running game; null before it exists.
    static Game* GetGame();
    // Whether the game has finished its initialisation.
    static bool IsGameReady();
    // The GUI counts as shown without a GUI link.
    static bool IsGuiShown();
    static bool IsEditorDialogOpen();
    static bool IsDeveloper();
    static bool IsInState(std::string_view state);
    // The first object of the focus system; empty when none.
    static GameObjectPtr GetFocusedObject();

    // Mouse helpers.
    void ResetDrag();
    uint32_t PickAtCursor() const;
    // The object a click on the picked object selects.
    static uint32_t RedirectPick(GameObjectPtr picked);

    // Sets up, activates or releases the depth map and the shadow pass for
    // the enabled depth-of-field and volume-light features.
    static void RefreshPostProcessingPasses();

    bool m_registered = false;

    // Mouse state: the rotation of the object being placed and the drag
    // detection of a held press.
    bool m_rotationStarted = false;
    int32_t m_lastRotationPosition = 0;
    uint16_t m_dragSamples = 0;
    uint32_t m_dragDistance = 0;
    float m_dragTime = 0.0f;
    int32_t m_dragStartX = 0;
    int32_t m_dragStartY = 0;
    float m_lastSampleTime = 0.0f;

    // Developer switches.
    uint16_t m_savedCallbackLevel = 0;
    int8_t m_textureViewIndex = 0;
    bool m_detailStage = false;
};

// The name in parentheses keeps a function-like TEST macro (GoogleTest's)
// from taking the declaration apart.
inline TestImpl&(TEST)()
{
    return Singleton<TestImpl>::Instance();
}

// Degrees × π/180 as a float; the factor is computed once.
float DegreesToRadians(int32_t degrees);
