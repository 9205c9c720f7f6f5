#pragma once
// The frame's one central object. The game derives from it and fills its pure
// operations. It owns the main window, the string-named state machine with
// the registry of states, the path lists and search-path lists of the version
// file, the application settings, the special flags, the frame clock and the
// identity texts.

#include "app/BaseApplication.h"
#include "app/SaveOutcome.h"
#include "app/StringStateMachine.h"
#include "app/events/EventData.h"
#include "app/options/ApplicationSettings.h"
#include "app/options/SpecialFlags.h"
#include "app/options/StartupConfig.h"
#include "app/window/AppConfig.h"
#include "app/window/Window.h"
#include "core/Strings.h"
#include "core/files/FileIndex.h"
#include "engine/main/object/NiRefPtr.h"
#include "platform/win32/InstanceLock.h"

#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>

class ApplicationState;
struct ServiceStep;
class LoadBarLink;
class IniFile;
class NiDX9Renderer;

// A search-path list with an index of the files found in its folders.
using PathList = FileIndex;

class Application : public BaseApplication, public Window, public StringStateMachine
{
public:
    explicit Application(std::u16string_view title);
    ~Application() override;

    // Operations the game supplies.
    virtual void SetupGameCallbacks() = 0;
    virtual bool InitializeGame() = 0;
    virtual void ShutdownGame() = 0;
    virtual WString GetVersionText() const = 0;
    virtual int GetLoadSteps() const { return 19; }
    virtual void ReadSettings(IniFile& settings) = 0;
    virtual bool IsDeveloperMode() const;
    virtual bool IsEditorDialogOpen() const { return false; }
    virtual bool IsDebugMode() const { return m_settings.debug; }
    virtual bool NeedsDataFileCheck() const { return false; }
    virtual bool NeedsCastCheck() const { return false; }
    virtual void Update() {}
    virtual void Draw() = 0;
    // Ends the main loop after the current pass; restart asks shutdown to start
    // the program again.
    virtual void QuitDialog(bool ask, bool restart, bool save);
    // Asks for a name and saves the running park; a failed save keeps the program running.
    virtual SaveOutcome SaveGameWithOutcome(WString& name)
    {
        name.clear();
        return SaveOutcome::Cancelled;
    }
    virtual bool GetTestLocation(WString& location) = 0;
    virtual void SetAutoSave(int /*interval*/) {}
    virtual bool IsInActiveScope(const char16_t* textKey, std::u16string_view sectionKey) const;
    virtual void AddApplicationStates() = 0;
    virtual void DestroyStates();
    virtual void ActivateDLC(std::u16string_view name) = 0;
    virtual void GetDLCNames(WStringList& names) const = 0;
    virtual int GetDLCCount() const { return 0; }
    virtual const char16_t* GetDLCName(int /*index*/) const { return nullptr; }

    // The start-up order; false ends the program before its main loop.
    virtual bool Initialize();
    // Takes the services down after the main loop, and restarts when asked.
    virtual void Shutdown();
    // One pass of message handling; true when something was handled.
    bool PumpMessage();
    // One frame: device check, event system, update, pacing and draw; the location service
    // leaves out the update and draw of the view.
    void Tick();
    struct FrameCheck
    {
        bool skip = false;
        bool active = true;
    };
    FrameCheck CheckDeviceAndFocus();
    // Paces the frame to the timer interval and advances the game time.
    void WaitForFrame();
    // Releases the device objects of the frame's services before the device
    // is reset (before true) and restores them after; true when every
    // service managed.
    bool DeviceReset(bool before);
    // The renderer's lost-device and reset notifications, with the
    // application as data; false without one.
    static bool OnDeviceLost(void* application);
    static bool OnDeviceReset(bool before, void* application);
    // The single-instance check under the executable's name; false when
    // another instance holds it.
    bool AcquireSingleInstance();

    NiDX9Renderer* GetRenderer() const;
    void SetRenderer(NiDX9Renderer* renderer);
    const GraphicsStartupSettings& GetGraphicsSettings() const { return m_graphicsSettings; }
    GraphicsStartupSettings& GetGraphicsSettings() { return m_graphicsSettings; }
    // The shader folder installed at start-up.
    const WString& GetShaderFolder() const { return m_shaderFolder; }
    // Switches the display to the size; true without a change for height 0.
    bool ChangeDisplayMode(int32_t height, int32_t width, bool fullscreen);
    // Plays the videos of the version file's key ("intro" or "extro").
    void PlayVideoSequence(std::string_view key, int32_t width, int32_t height, bool fullscreen);
    // Regenerates the shader header and cache and sets the shader system up again.
    bool UpdateShaders(bool force);

    ApplicationState* GetState(std::string_view name) const;
    // Registers a state under its name; the registry does not own it.
    void AddState(std::string_view name, ApplicationState* state);

    // Spins until the milliseconds have passed and adds them to the program-wide total.
    static void BurnFrameTime(float milliseconds);

    // Start-up reading of the files next to the program.
    void ReadSpecialFlags(std::u16string_view path);
    bool ReadVersionDef();
    bool CheckDataFiles();
    // A data file the text database lists for its cast passes when the
    // digest listed for it is empty or one the start-up check verified.
    bool VerifyDataFile(std::u16string_view name, std::u16string_view cast) const;
    // The start-up configuration pass; always true.
    bool ReadConfig();

    // The per-tick step of the state machine, registered as a timer callback.
    bool DoStateTickWithEventSys(const EventData& event);

    uint32_t GetSpecialFlags() const { return m_specialFlags; }
    void AddSpecialFlags(uint32_t bits) { m_specialFlags |= bits; }
    bool HasSpecialFlag(uint32_t bit) const { return (m_specialFlags & bit) != 0; }
    const WString& GetLanguage() const { return m_language; }
    const WString& GetApplicationName() const { return m_applicationName; }
    const WString& GetApplicationVersion() const { return m_applicationVersion; }
    const WString& GetVersionFileName() const { return m_versionFileName; }
    IniFile* GetVersionFile() const { return m_versionFile.get(); }
    const ApplicationSettings& GetSettings() const { return m_settings; }
    ApplicationSettings& GetSettings() { return m_settings; }
    AppConfig& GetAppConfig() { return m_appConfig; }
    const String& GetStartState() const { return m_startState; }
    void SetStartState(std::string_view name) { m_startState = String(name); }
    const String& GetStartLevel() const { return m_startLevel; }
    const WStringList& GetAncestorList() const { return m_ancestorList; }
    const std::set<WString>& GetActiveDLCs() const { return m_activeDLCs; }
    bool ArePerfToolsAllowed() const { return m_perfToolsAllowed; }
    bool IsBurnOn() const { return m_burnTime > 0.0f; }
    float GetBurnTime() const { return m_burnTime; }
    bool IsVideoPlaying() const { return m_videoPlaying; }
    void SetVideoPlaying(bool on) { m_videoPlaying = on; }
    bool IsRestartRequested() const { return m_restart; }
    bool IsGameInitialised() const { return m_gameInitialised; }
    void SetGameInitialised(bool on) { m_gameInitialised = on; }
    float GetTimeScale() const { return m_clock.timeScale; }
    void SetTimeScale(float scale) { m_clock.timeScale = scale; }
    float GetGameTime() const { return m_clock.gameTime; }
    uint32_t GetSlowFrameCount() const { return m_clock.slowFrames; }
    // A run that counts its time in frames gives every frame the longest frame time the game
    // admits, as a slow machine's frames get, and does not wait for the clock: it plays the
    // same on a fast machine and on a loaded one.
    void SetTimeCountedInFrames(bool on) { m_clock.countedInFrames = on; }

    // Search-path lists: GUI, text, level, init, save.
    PathList m_guiPaths;
    PathList m_textPaths;
    PathList m_levelPaths;
    PathList m_initPaths;
    PathList m_savePaths;

    // Folder lists of the version file.
    WStringList m_initPathList;
    WStringList m_castPathList;
    WStringList m_audioPathList;
    WStringList m_textPathList;
    WStringList m_levelPathList;
    WStringList m_savePathList;
    WStringList m_shaderPathList;
    WStringList m_objectSetPathList;

protected:
    // The engine clock in seconds and the pause of the frame pacing; tests
    // replace them.
    virtual float ReadFrameClock() const;
    virtual void SleepMilliseconds(uint32_t milliseconds);
    // Creates the renderer on the main window; false without one. With the
    // "Debug" setting the user picks the device in the selection dialog.
    virtual bool CreateRenderer();
    bool CreateRendererThroughDialog();
    bool InitFonts();
    void ReleaseFonts();
    bool InitExternShaders();
    // Preloads the graphic data that "preload.ini" in each init folder of the
    // version file names: whole casts ("folder") and single resources
    // ("file", a cast and a name). A missing list or a bad entry is logged
    // and skipped.
    void LoadBaseData();
    // Starts the service of that name: false only when it is installed and
    // fails. A service not installed logs "<name> not available" once.
    bool StartService(std::string_view name);
    // Starts the row's service with the row's console lines; false only when a failure ends
    // the start-up.
    bool StartServiceStep(const ServiceStep& step);
    void StopService(std::string_view name);
    void OpenEventFiles(bool replay);
    // Starts a program by its full path; false when it could not start.
    virtual bool StartProgram(const std::string& path);

    void TickState() override;
    void LeaveState(const String& oldName, const String& newName) override;
    void EnterState(const String& newName, const String& oldName) override;

private:
    bool InitPathNames(bool split);
    bool FailVersionDef(const char* text);
    LoadBarLink* LoadBarOrQuit();
    void LoadBarStep(std::u16string_view key);
    // The steps of the start-up, in the order Initialize runs them; false ends the start.
    bool ReadStartFiles();
    bool HoldSingleInstance();
    bool StartEventsAndCallbacks();
    bool StartLanguage();
    bool StartData();
    bool StartOptions();
    bool StartConfig();
    bool StartCursor();
    bool OpenWindowAndIntro();
    bool StartRenderer();
    bool StartMirrorWater();
    bool StartInput();
    bool StartFonts();
    bool StartGui();
    bool PassDataFileCheck();
    bool StartLoadBar();
    bool StartPerformanceStatistics();
    bool StartAudio();
    bool StartShaders();
    bool StartGraphicData();
    bool StartWorldServices();
    bool StartCalendar();
    bool StartQuestSystem();
    bool PreloadAndAddStates();
    bool StartGame();
    bool StartRadarMap();
    bool EnterStartState();
    void Restart();

    NiRefPtr<NiDX9Renderer> m_spRenderer;
    GraphicsStartupSettings m_graphicsSettings;
    WString m_shaderFolder;
    bool m_hasShaderHelper = false;
    WStringList m_fonts;
    platform::InstanceLock m_instanceLock;
    std::set<String, std::less<>> m_missingServices;
    bool m_wasActive = true;
    std::unique_ptr<IniFile> m_versionFile;
    WString m_language = u"en";
    WString m_applicationName = u"Quennick Application";
    WString m_applicationVersion = u"v0.0";
    WString m_versionFileName;
    ApplicationSettings m_settings;
    AppConfig m_appConfig;
    bool m_videoPlaying = false;
    uint32_t m_specialFlags = 0;
    bool m_gameInitialised = false;
    bool m_restart = false;
    // The game's clock, in seconds, as the frame pacing advances it.
    struct FrameClock
    {
        float gameTime = 0.0f;
        float lastFrameTime = 0.0f;
        // Frames in a row that took longer than the game admits.
        uint32_t slowFrames = 0;
        float timeScale = 1.0f;
        bool countedInFrames = false;
    };
    FrameClock m_clock;
    WStringList m_ancestorList;
    StringList m_verifiedDataFileDigests;
    String m_startState;
    String m_startLevel;
    bool m_perfToolsAllowed = false;
    float m_burnTime = 0.0f;
    std::set<WString> m_activeDLCs;
    // The keywords of the settings files; the developer keywords are read
    // with the first settings file.
    SpecialFlagKeywords m_flagKeywords;
    bool m_developerKeywordsRead = false;
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const
        {
            return std::hash<std::string_view>()(name);
        }
    };
    std::unordered_map<String, ApplicationState*, NameHash, std::equal_to<>> m_states;
};

// The program's one application; null before it is made and after it is destroyed.
Application* GetApplication();

// The base name of the program's file, lower-cased and cut at "-develop".
WString GetExecutableName();
// The file name of the running program, without its folder.
WString GetProgramFileName();
// Whether a file name stays in the folder it is joined to: no separator or
// drive, not only dots, not empty.
bool IsPlainFileName(std::u16string_view name);
