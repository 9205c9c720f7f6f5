#pragma once
// The services of higher layers that the application frame calls: the GUI's
// load bar, the cursor system, the graphic system, the graphic data registry
// and the AI clock. Those
// layers install their links at start-up; a link that is not installed reads
// as absent and the frame goes on without it.

#include "app/ServiceLink.h"
#include "core/Singleton.h"
#include "core/Strings.h"
#include "engine/main/object/NiRefPtr.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

class LoadBarLink
{
public:
    virtual ~LoadBarLink() = default;
    virtual bool IsRunning() const = 0;
    virtual void Start(int steps) = 0;
    // One step: the text of key (section "loadscreen") with parameter for its placeholder.
    virtual void Increment(std::u16string_view parameter, std::u16string_view key) = 0;
    virtual void Hide() = 0;
    // The program's version, shown while the bar is.
    virtual void SetVersionText(std::u16string_view text) = 0;
    // Loading blocks the main loop, so the bar draws its frames itself with
    // these: the first draws the 3D scene, the second the rest of the frame.
    virtual void SetFrameCallbacks(std::function<void()> first, std::function<void()> second) = 0;
};

class CursorLink
{
public:
    virtual ~CursorLink() = default;
    // Kind 2 is the standard cursor.
    virtual void SetCursor(int kind, bool force) = 0;
    // The cursor drawn by the program instead of the system's, for replays.
    virtual void SetRenderedCursor(bool on) = 0;
    // Drawn last in a frame while the rendered cursor is switched on.
    virtual void DrawRenderCursor(int32_t x, int32_t y) = 0;
};

class GraphicSystemLink
{
public:
    virtual ~GraphicSystemLink() = default;
    virtual void SetDeveloperSwitch(bool on) = 0;
    // The two replay views, switched by F5 and F7 during a replay.
    virtual void ToggleReplayView(int which) = 0;
    // Writes the back buffer at once as folder\name plus the screenshot
    // extension, or into the screenshot folder by date when folder is empty;
    // an empty name is the date. False when nothing was written.
    virtual bool SaveScreenshot(std::u16string_view folder, std::u16string_view name) = 0;
};

class GraphicDataPreloadLink;
class NiDX9Renderer;
class StartupConfigLink;

// The developer tools' windows (folder browser, object browser, object editor).
class DeveloperToolsLink
{
public:
    virtual ~DeveloperToolsLink() = default;
    // Hides all three when any is shown or being shown, else shows all three.
    virtual void ToggleWindows() = 0;
};

struct FrameServices
{
    // The GUI creates its load bar on first use; null when there is none.
    std::function<LoadBarLink*()> loadBar;
    CursorLink* cursor = nullptr;
    GraphicSystemLink* graphics = nullptr;
    StartupConfigLink* startupConfig = nullptr;
    DeveloperToolsLink* developerTools = nullptr;
    // The graphic data registry, for the preload of start-up.
    GraphicDataPreloadLink* graphicData = nullptr;
    // Ends the GUI's modal loops when the program quits.
    std::function<void()> guiStateReset;
    // The AI clock's tick count.
    std::function<uint64_t()> aiTicks;
    // The data service: a list of unsigned integers of a record of a data
    // folder; false when the folder or the record is missing.
    std::function<bool(std::u16string_view folder, std::u16string_view record,
                       std::string_view variable, std::vector<uint32_t>& values)>
        readDataList;

    // The services start-up brings up by name ("AUDIOSYSTEM", "GUIMANAGER", ...).
    std::map<String, ServiceLink*, std::less<>> services;
    // The GUI's quit question: 8 save and exit, 9 exit, anything else cancel.
    std::function<int32_t()> quitQuestion;
    // The GUI message box of a start-up failure, with the texts of the keys.
    std::function<void(std::u16string_view captionKey, std::u16string_view textKey)> guiWarning;
    // Pauses or resumes the audio output while the program is inactive.
    std::function<void(bool pause)> pauseAudio;
    // Writes "statistics.log", and "memory.log" when asked, into the folder.
    std::function<void(const WString& folder, bool memory)> writeReports;
    // Sets the shader system up from the shader folders; false on failure.
    std::function<bool(const WStringList& folders)> setupShaderSystem;
    // The renderer made through the device-selection dialog over the main
    // window (the "Debug" setting); null when the user cancelled.
    std::function<NiRefPtr<NiDX9Renderer>(HWND window)> selectDevice;

    LoadBarLink* GetLoadBar() const { return loadBar ? loadBar() : nullptr; }
    ServiceLink* FindService(std::string_view name) const
    {
        const auto found = services.find(name);
        return found == services.end() ? nullptr : found->second;
    }
};

inline FrameServices& FRAMESERVICES()
{
    return Singleton<FrameServices>::Instance();
}
