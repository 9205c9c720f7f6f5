// The main loop's frame, quitting and shutdown.
#include "app/Application.h"

#include "app/FrameServices.h"
#include "app/SaveOutcome.h"
#include "app/events/DirectInputSystemImpl.h"
#include "app/events/EventSystem.h"
#include "app/events/InputSystemImpl.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/UserFolders.h"
#include "core/profile/ProfileScope.h"
#include "core/profile/Profiler.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/system/NiStaticDataRegistry.h"
#include "engine/system/NiSystem.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/Process.h"
#include "platform/win32/Timing.h"
#include "platform/window/WinCursor.h"

namespace {
// The two answers of the quit question that end the program; QuitDialog takes any other value as
// staying.
constexpr int32_t kAnswerSaveAndExit = 8;
constexpr int32_t kAnswerExit = 9;
// Bounds the pacing loop, so a clock that does not advance cannot hold a frame forever.
constexpr int kMaxPacingRounds = 100;

// The services of higher layers that shutdown takes down, in its order.
constexpr const char* kShutdownOrder[] = {
    "THREADMANAGER",
    "MIRRORWATER",
    "GUIMANAGER",
    "GUIRENDERERDX",
    "RADARMAP",
    "QUESTSYSTEM",
    "WEATHERSYSTEM",
    "GAMEOBJECTMANAGER",
    "GRAPHICSYSTEM",
    "LIGHTSYSTEM",
    "CAMERASYSTEM",
    "AISYSTEM",
    "GLOBALDATE",
    "COLLISIONSYSTEM",
    "CELLPARTITIONSYSTEM",
    "TERRAIN",
    "PERFORMANCESTATISTICS",
    "CURSORSYSTEM",
    "GRAPHICDATA",
    "GUIGRAPHICSYSTEM",
    "CODES",
    "AUDIOSYSTEM",
};

// The services told of a device reset, in order: the GUI's text renderer
// first, the weather last (it restores its resources after the reset).
constexpr const char* kDeviceResetOrder[] = {
    "GUIRENDERERDX",
    "PERFORMANCESTATISTICS",
    "GRAPHICSYSTEM",
    "WEATHERSYSTEM",
};
} // namespace

float Application::ReadFrameClock() const
{
    return NiSecondsSinceStart();
}

void Application::SleepMilliseconds(uint32_t milliseconds)
{
    Sleep(milliseconds);
}

bool Application::PumpMessage()
{
    // Input devices go first: when the poll handled something, the window messages wait for the
    // next call. A call dispatches at most one message, so emptying the queue takes repeated calls
    // until false.
    if (DIRECTINPUTSYSTEM().Poll())
    {
        return true;
    }
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void Application::Tick()
{
    const ProfileScope frame(Profiler::kOnIdle);
    // A skipped frame runs no events and does not advance the game time. The gap shows up in the
    // next full frame, where WaitForFrame cuts it to the longest frame time.
    if (CheckDeviceAndFocus().skip)
    {
        return;
    }
    // Works with the game time the previous frame ended on; WaitForFrame advances it only after
    // Update, so Draw already sees the new time.
    EVENTSYSTEM().Update(m_clock.gameTime);
    // The location service shows no one a picture: its frame is the step of its systems and
    // its network, then sleep until the next. Updating and drawing the view would keep the
    // graphics device (all cores, under a software renderer) busy for nothing.
    const bool drawing = !(GetNetworkRole() & kRoleServer);
    if (drawing)
    {
        const ProfileScope update(Profiler::kAppUpdate);
        Update();
    }
    {
        const ProfileScope timer(Profiler::kTimerUpdate);
        WaitForFrame();
    }
    if (drawing)
    {
        const ProfileScope draw(Profiler::kAppDraw);
        Draw();
    }
}

Application::FrameCheck Application::CheckDeviceAndFocus()
{
    FrameCheck check;
    // Without a renderer or device the frame is skipped and the audio state is left as it was.
    IDirect3DDevice9* device = m_spRenderer ? m_spRenderer->GetD3DDevice() : nullptr;
    if (!device)
    {
        check.skip = true;
        return check;
    }
    // Device errors are tested before the focus. Results other than these two, a device waiting
    // for its reset included, go on to the focus tests.
    const HRESULT level = device->TestCooperativeLevel();
    if (level == D3DERR_DRIVERINTERNALERROR)
    {
        QuitDialog(false, false, false);
        check.skip = true;
    }
    else if (level == D3DERR_DEVICELOST)
    {
        // Nothing can be drawn until the device comes back, so the pause keeps the main loop from
        // spinning meanwhile.
        SleepMilliseconds(250);
        check = {true, false};
    }
    else if (GetForegroundWindow() == GetHandle())
    {
        check = {false, true};
    }
    else if (m_settings.fullscreen)
    {
        // CloseWindow minimises the window and does not destroy it: a fullscreen program that lost
        // the focus gets out of the way and skips its frames.
        CloseWindow(GetHandle());
        check = {true, false};
    }
    else
    {
        // A window in the background keeps running its frames but counts as inactive, which pauses
        // the audio; with Debug on it stays active.
        check = {false, m_settings.debug};
    }
    // Audio is told only when the activity changes, not on each frame.
    if (check.active != m_wasActive)
    {
        if (FRAMESERVICES().pauseAudio)
        {
            FRAMESERVICES().pauseAudio(!check.active);
        }
        m_wasActive = check.active;
    }
    return check;
}

void Application::WaitForFrame()
{
    EventSystem& events = EVENTSYSTEM();
    const float interval = events.GetTimerInterval();
    const float maxFrameTime = events.GetMaxFrameTime();
    // Each frame advances by the same amount: a longest frame time of 0.1 s and a time scale of 2
    // give 0.2 s. The clock is not read and lastFrameTime stays untouched.
    if (m_clock.countedInFrames)
    {
        m_clock.gameTime += maxFrameTime * m_clock.timeScale;
        return;
    }
    const bool pacing = !HasSpecialFlag(kFlagNoSync);
    float now = m_clock.lastFrameTime;
    float frameTime = 0.0f;
    // Each round measures from the end of the last frame, as lastFrameTime changes only after the
    // loop. With an interval of 0.04 s and 0.01 s elapsed it sleeps about 30 ms and measures
    // again; at 0.041 s it leaves and uses 0.041 s. The longest frame time must not be below the
    // interval, or the capped value could never reach it and all rounds would run.
    for (int round = 0; round < kMaxPacingRounds; ++round)
    {
        now = ReadFrameClock();
        frameTime = now - m_clock.lastFrameTime;
        if (frameTime > maxFrameTime)
        {
            ++m_clock.slowFrames;
            frameTime = maxFrameTime;
        }
        else
        {
            m_clock.slowFrames = 0;
        }
        if (pacing && frameTime < interval)
        {
            SleepMilliseconds(static_cast<uint32_t>((interval - frameTime) * 1000.0f));
        }
        else
        {
            // Sleep(0) gives up the rest of the time slice, so other threads get a turn even when
            // the frame is late or not paced.
            SleepMilliseconds(0);
        }
        if (frameTime >= interval || !pacing)
        {
            break;
        }
    }
    // Stores the real clock reading, not the capped time, so lost time is never caught up: after a
    // gap of 0.5 s with a limit of 0.1 s, the game advances 0.1 s times the scale and drops the
    // rest.
    m_clock.lastFrameTime = now;
    m_clock.gameTime += frameTime * m_clock.timeScale;
}

void Application::QuitDialog(bool ask, bool restart, bool save)
{
    bool saveFirst = save;
    // The question decides about saving only while the main loop runs and the caller wants to ask;
    // otherwise the save argument counts directly. In the main menu, or with save false, an asking
    // call quits without question and without saving.
    if (IsRunning() && ask)
    {
        saveFirst = false;
        if (save && GetCurrentState() != "mainmenu")
        {
            const int32_t answer =
                FRAMESERVICES().quitQuestion ? FRAMESERVICES().quitQuestion() : kAnswerExit;
            if (answer != kAnswerSaveAndExit && answer != kAnswerExit)
            {
                return;
            }
            saveFirst = answer == kAnswerSaveAndExit;
        }
    }
    // A park that could not be written stays open: the save told the player, and quitting
    // now would lose it. A cancelled dialog still quits.
    WString name;
    if (saveFirst && SaveGameWithOutcome(name) == SaveOutcome::Failed)
    {
        return;
    }
    if (FRAMESERVICES().guiStateReset)
    {
        FRAMESERVICES().guiStateReset();
    }
    // Set only once nothing can stop the quit any more; Shutdown reads it as its last step.
    m_restart = restart;
    Quit();
}

void Application::Shutdown()
{
    // A state other than "init" has been entered and is left first, while the services it may use
    // are still running.
    if (GetCurrentState() != "init")
    {
        LeaveCurrentState();
    }
    if (FRAMESERVICES().writeReports)
    {
        FRAMESERVICES().writeReports(GetFolderPath(kFolderLog, true), m_settings.logging);
    }
    if (!HasSpecialFlag(kFlagNoVideo) && !m_settings.debug)
    {
        if (m_settings.fullscreen)
        {
            // This call takes the height before the width, while PlayVideoSequence below takes the
            // width first.
            ChangeDisplayMode(768, 1024, true);
            SleepMilliseconds(1000);
            RestoreDefaultSize();
        }
        // ShowCursor changes a counter and the cursor is hidden below 0. The loop brings any count
        // down to -1, so the single ShowCursor(TRUE) after the video raises it to 0 and shows the
        // cursor again.
        while (ShowCursor(FALSE) >= 0)
        {
        }
        PlayVideoSequence("extro", 1024, 768, m_settings.fullscreen);
        ShowCursor(TRUE);
    }
    // The game goes down before the services listed in kShutdownOrder are stopped.
    ShutdownGame();
    for (const char* service : kShutdownOrder)
    {
        StopService(service);
        // Some steps are tied to a place in the order: the fonts go right after the GUI renderer,
        // direct input is switched off after the radar map and the input system after the quest
        // system. Renaming or moving an entry of the list affects them.
        if (std::string_view(service) == "GUIRENDERERDX")
        {
            ReleaseFonts();
        }
        else if (std::string_view(service) == "RADARMAP")
        {
            DIRECTINPUTSYSTEM().SetActive(false);
        }
        else if (std::string_view(service) == "QUESTSYSTEM")
        {
            INPUTSYSTEM().SetEnabled(false);
        }
    }
    DIRECTINPUTSYSTEM().Release();
    EVENTSYSTEM().Reset();
    // The states are released after the services have stopped but while the renderer is still
    // held; the engine's static data goes after both.
    DestroyStates();
    m_spRenderer = nullptr;
    NiStaticDataRegistry::Shutdown();
    if (m_restart)
    {
        Restart();
    }
}

bool Application::StartProgram(const std::string& path)
{
    // Only a negative result counts as a failure; zero is a started process.
    return platform::StartProcess(path, {}) >= 0;
}

void Application::Restart()
{
    // The lock goes first so that the new instance passes its check; the
    // program is started by its own full path, never looked up by name.
    m_instanceLock.Release();
    const std::string program = platform::OwnProgramPath();
    // A failed start is only logged: the lock is already released and this instance ends all the
    // same.
    if (!StartProgram(program))
    {
        ERRORLOG().At(u"Source\\Application", __LINE__).Error("Could not restart #", program);
    }
}

bool Application::DeviceReset(bool before)
{
    bool succeeded = true;
    for (const char* name : kDeviceResetOrder)
    {
        if (ServiceLink* service = FRAMESERVICES().FindService(name))
        {
            // The call stands left of &&, so each service is told even after an earlier one
            // failed; swapped, the first failure would keep the rest from releasing or restoring
            // their objects. A service that is not installed does not count as a failure.
            succeeded = service->OnDeviceReset(before) && succeeded;
        }
        // Puts the message into the log once per pass, after the text renderer's turn, whether or
        // not that service is installed.
        if (std::string_view(name) == "GUIRENDERERDX")
        {
            const char* text = before ? "device reset before...\n" : "device reset after...\n";
            OutputDebugStringA(text);
            ERRORLOG()
                .At(u"Source\\Application", __LINE__)
                .Console(before ? "Device reset before...\n" : "Device reset after...\n");
        }
    }
    return succeeded;
}

bool Application::OnDeviceLost(void* application)
{
    OutputDebugStringA("*** device is lost...\n");
    // A lost device is handled like the step before a reset: the services release their device
    // objects. Without an application the result is false.
    return application && static_cast<Application*>(application)->DeviceReset(true);
}

bool Application::OnDeviceReset(bool before, void* application)
{
    return application && static_cast<Application*>(application)->DeviceReset(before);
}
