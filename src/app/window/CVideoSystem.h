#pragma once
// The intro and extro player: a sequence of videos played in the main window
// through the video graph, still pictures of the same sequence shown full
// screen for 3 seconds each, and skipping of the items that allow it. While
// it runs, its own message loop replaces the main loop and the window
// procedure hands it skip requests, its timer and the graph's notifications.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class IGraphBuilder;
class IMediaControl;
class IMediaEventEx;
class IVideoWindow;
namespace platform {
class HostSplash;
}

class CVideoSystem
{
public:
    // The graph's notification message to the owner window.
    static constexpr UINT kGraphMessage = WM_APP + 2;
    static constexpr uintptr_t kTimerId = 1;
    static constexpr UINT kSplashMilliseconds = 3000;

    CVideoSystem();
    ~CVideoSystem();
    CVideoSystem(const CVideoSystem&) = delete;
    CVideoSystem& operator=(const CVideoSystem&) = delete;

    void SetOwnerWindow(HWND window) { m_owner = window; }
    void SetSize(int32_t width, int32_t height)
    {
        m_width = width;
        m_height = height;
    }
    void SetFullscreen(bool on) { m_fullscreen = on; }

    // False, with everything released, when the graph cannot be made.
    bool Initialize();
    // The items of the folder found for the names, in order; a name without
    // a file, or one that would leave the folder, is dropped with its flag.
    // Items without a flag may be skipped.
    void SetSequence(std::u16string_view folder, const WStringList& names,
                     const std::vector<bool>& skipFlags);
    // Plays the sequence; returns when it has ended.
    void Run();
    // 0 the graph's notification, 1 a skip request, 2 the splash timer.
    void HandleNotification(int code);
    void Shutdown();

    const WStringList& GetItems() const { return m_items; }
    const std::vector<bool>& GetSkipFlags() const { return m_skipFlags; }
    uint32_t GetCurrent() const { return m_current; }
    bool IsRunning() const { return m_running; }
    bool IsSplashShown() const { return m_splash != nullptr; }

private:
    bool PlayNext();
    bool PlayFile(const WString& path);
    void AttachVideoWindow();
    bool ShowSplash(const WString& path);
    void ReleaseSplash();

    HWND m_owner = nullptr;
    IGraphBuilder* m_graph = nullptr;
    IMediaControl* m_control = nullptr;
    IMediaEventEx* m_events = nullptr;
    IVideoWindow* m_videoWindow = nullptr;
    WStringList m_items;
    std::vector<bool> m_skipFlags;
    uint32_t m_current = 0;
    std::unique_ptr<platform::HostSplash> m_splash;
    int32_t m_width = 0;
    int32_t m_height = 0;
    bool m_fullscreen = false;
    bool m_running = false;
};

inline CVideoSystem& CVIDEOSYSTEM()
{
    return Singleton<CVideoSystem>::Instance();
}

// The file of the folder whose name up to its last dot is the name, ignoring
// case; a folder part of the name is looked up below the folder. Names come
// without extension, so any file type matches.
bool FindFileIgnoringCase(std::u16string_view name, std::u16string_view folder, WString& result);
