// The start-up order: every service comes up in one fixed, logged order; the
// failures of a few services are logged and start-up goes on, every other
// failure ends it. Services of higher layers are reached through the links of
// FRAMESERVICES(); one that is not installed is a subsystem not built yet.
#include "app/Application.h"

#include "app/ApplicationState.h"
#include "app/CalendarLogic.h"
#include "app/FrameServices.h"
#include "app/GraphicDataPreloadLink.h"
#include "app/HighResTimer.h"
#include "app/ServiceSteps.h"
#include "app/ShaderDefinesGenerator.h"
#include "app/events/DirectInputSystemImpl.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "app/events/InputSystemImpl.h"
#include "app/events/JobManager.h"
#include "app/options/Options.h"
#include "app/options/StartupConfig.h"
#include "app/options/VariationSets.h"
#include "app/window/DisplaySettings.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/files/DirectoryWalk.h"
#include "core/files/FolderRelations.h"
#include "core/files/IniFile.h"
#include "core/files/PathHelpers.h"
#include "core/files/UserFolders.h"
#include "core/records/DataImpl.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/system/NiStaticDataRegistry.h"
#include "objects/GameObject.h"
#include "objects/variables/HashKeyCache.h"
#include "platform/gdi/Gdi.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Process.h"

#include <algorithm>
#include <filesystem>

namespace {
// Every log entry of the start-up carries this one source name, both those written through
// StartupLog and those RunServiceSteps writes for the step tables.
constexpr std::u16string_view kStartupLogSource = u"Source\\Application";

// The line number has to come from the caller: __LINE__ expands where it is written, so passing it
// at the call makes the entry point at the step that logged it and not at this helper.
ErrorImpl& StartupLog(uint32_t line)
{
    return ERRORLOG().At(kStartupLogSource, line);
}

// The services of the world, in the order StartWorldServices starts them.
constexpr ServiceStep kWorldSteps[] = {
    {nullptr, nullptr, "GUIGRAPHICSYSTEM", "GUIGRAPHICSYSTEM().Initialize() failed!",
     StepFailureLog::Error, true, "GUIGRAPHICSYSTEM initialized"},
    {"Init Terrain", u"InitTerrain", "TERRAIN", nullptr, StepFailureLog::None, false,
     "TERRAIN initialized"},
    {"Init CellpartitionSystem", nullptr, "CELLPARTITIONSYSTEM",
     "CELLPARTITIONSYSTEM().Initialize() failed!", StepFailureLog::Error, true,
     "CELLPARTTIONSYSTEM initialized"},
    {"Init Collision System", u"InitCollisionSystem", "COLLISIONSYSTEM", nullptr,
     StepFailureLog::None, false, "COLLISIONSYSTEM initialized"},
    {nullptr, nullptr, "GROUNDSURFACEMANAGER", "Could not initialize GROUNDSURFACEMANAGER",
     StepFailureLog::Debug, true, nullptr},
    {nullptr, nullptr, "CODES", nullptr, StepFailureLog::None, false, nullptr},
    {"Init AISystem", u"InitAISystem", "AISYSTEM", "AISYSTEM()..Initialize() failed!",
     StepFailureLog::Error, true, "AISYSTEM initialized"},
    {"Init CameraSystem", u"InitCameraSystem", "CAMERASYSTEM", nullptr, StepFailureLog::None, false,
     "CAMERASYSTEM initialized"},
    {"Init LightSystem", u"InitLightSystem", "LIGHTSYSTEM",
     "GRAPHICSYSTEM: LIGHTSYSTEM().Initialize() failed!", StepFailureLog::Error, true,
     "LIGHTSYSTEM initialized"},
    {"Init GraphicSystem", u"InitGraphicSystem", "GRAPHICSYSTEM",
     "GRAPHICSYSTEM().Initialize() failed!", StepFailureLog::Error, true,
     "GRAPHICSYSTEM initialized"},
    {"Init ObjectManager", u"InitObjectManager", "GAMEOBJECTMANAGER", nullptr, StepFailureLog::None,
     false, "GAMEOBJECTMANAGER initialized"},
    {"Init WeatherSystem", u"InitWeathersystem", "WEATHERSYSTEM",
     "WEATHERSYSTEM.Initialize() failed!", StepFailureLog::Error, true,
     "WEATHERSYSTEM initialized"},
    {"Init AiWeatherSystem", nullptr, "AIWEATHERSYSTEM", "AIWEATHERSYSTEM().Initialize() failed!",
     StepFailureLog::Error, true, "AIWEATHERSYSTEM initialized"},
    {"Init GlobalDate", nullptr, "GLOBALDATE", nullptr, StepFailureLog::None, false,
     "GLOBALDATE initialized"},
};

// The single steps of the start-up, each run where its part of the start comes.
constexpr ServiceStep kDataStep{
    "Init DATA",           nullptr, nullptr,           "DATA().Init() failed!",
    StepFailureLog::Error, false,   "DATA initialized"};
// StartOptions drops the result of this step, so a failure is logged and the start goes on.
constexpr ServiceStep kOptionsStep{"Init OPTIONS",
                                   nullptr,
                                   nullptr,
                                   "OPTIONS().Initialize() failed!",
                                   StepFailureLog::Error,
                                   false,
                                   "OPTIONS initialized"};
// The step has no service name because the renderer is not reached through FRAMESERVICES();
// StartRenderer hands its own start function to RunStep instead.
constexpr ServiceStep kRendererStep{
    "Create Renderer",     nullptr, nullptr,           "CreateRenderer() failed!",
    StepFailureLog::Error, true,    "Renderer created"};
constexpr ServiceStep kMirrorWaterStep{"Init Mirrorwater",
                                       nullptr,
                                       "MIRRORWATER",
                                       "MIRRORWATER().Initialize() failed!",
                                       StepFailureLog::Error,
                                       true,
                                       "MIRRORWATER initialized"};
// No service name here either: StartInput brings up the input systems directly and also adds the
// timer callback inside this step.
constexpr ServiceStep kInputStep{"Init Inputsystem",
                                 nullptr,
                                 nullptr,
                                 "DIRECTINPUTSYSTEM().Initialize() failed!",
                                 StepFailureLog::Error,
                                 true,
                                 "INPUTSYSTEM created"};
// The success text is left out and so takes its default. StartInput runs this step only after
// kInputStep has come up, and its result decides whether the start goes on.
constexpr ServiceStep kStdValuesStep{nullptr,
                                     nullptr,
                                     "GUISTDVALUES",
                                     "Gui std values initialization failed!",
                                     StepFailureLog::Debug,
                                     false};
constexpr ServiceStep kFontsStep{
    "Init fonts",         nullptr, nullptr, "InitFonts() failed!", StepFailureLog::Error, true,
    "InitFonts succeeded"};
constexpr ServiceStep kGuiRendererStep{
    "Init DX Moduls",      nullptr, "GUIRENDERERDX",         "InitDxModuls() failed!",
    StepFailureLog::Error, true,    "InitDxModuls succeeded"};
// StartGui ignores the result of this step, so a missing or failing texture view does not end the
// start.
constexpr ServiceStep kTextureViewStep{nullptr,
                                       nullptr,
                                       "GUITEXTUREVIEW",
                                       "Init GUITEXTUREVIEW failed!",
                                       StepFailureLog::Debug,
                                       false,
                                       "GUI textureview initialized"};
constexpr ServiceStep kPerformanceStatisticsStep{"Init PerformanceStatistics",
                                                 u"InitPerformanceStatistics",
                                                 "PERFORMANCESTATISTICS",
                                                 "PERFORMANCESTATISTICS().Initialize() failed!",
                                                 StepFailureLog::Error,
                                                 true,
                                                 "PERFORMANCESTATISTICS initialized"};
constexpr ServiceStep kGraphicDataStep{"Init GraphicData",
                                       u"InitGraphicData",
                                       "GRAPHICDATA",
                                       "GRAPHICDATA().Initialize() failed!",
                                       StepFailureLog::Error,
                                       true,
                                       "GRAPHICDATA initialized"};
// The result is ignored in StartGraphicData: a thread manager that does not come up is logged and
// the start continues.
constexpr ServiceStep kThreadManagerStep{
    nullptr, nullptr, "THREADMANAGER", "Could not initialize ThreadManager", StepFailureLog::Debug,
    false};
constexpr ServiceStep kQuestSystemStep{"Init QuestSystem",    u"InitQuestSystem",
                                       "QUESTSYSTEM",         "QUESTSYSTEM().Initialize() failed!",
                                       StepFailureLog::Error, true};
constexpr ServiceStep kRadarMapStep{nullptr,
                                    u"InitRadarmap",
                                    "RADARMAP",
                                    "GRAPHICSYSTEM: RADARMAP.Initialize() failed!",
                                    StepFailureLog::Error,
                                    true};

// Runs one row of a start-up table; start says whether its part came up.
template <typename Start> bool RunStep(const ServiceStep& step, Start&& start)
{
    // The row is passed as a table of one entry, so single steps and kWorldSteps share the same
    // logging and failure handling in RunServiceSteps. The row given to the lambda is ignored
    // because start already knows what it has to bring up.
    return RunServiceSteps(std::span(&step, 1), kStartupLogSource, [&](const ServiceStep&) {
        return start() ? StepStart::Started : StepStart::Failed;
    });
}

// Settings for optional files count as switched off when they are empty or hold exactly "none".
// The comparison is exact, so "None" would count as a file name.
bool IsSet(const WString& setting)
{
    return !setting.empty() && setting != u"none";
}

// The registry names nested casts with backslashes and in lower case.
WString CastName(std::u16string_view folder)
{
    WString cast = ToLowerAscii(folder);
    // Only the copy made by ToLowerAscii is changed. For example, "Gfx/Trees" becomes "gfx\trees",
    // and a folder already written with backslashes keeps them.
    std::replace(cast.begin(), cast.end(), u'/', u'\\');
    return cast;
}

// Preloads what one list names: every "folder" value is a cast loaded whole,
// every "file" value a cast and a resource name split at the last separator.
void PreloadList(GraphicDataPreloadLink& registry, const WString& path)
{
    IniFile list(false);
    // A list that can't be opened is only a console message, since an init folder need not bring a
    // preload list. The later failures in this function are logged as errors because there a list
    // names something that could not be loaded.
    if (!list.Open(path, false, false, false))
    {
        StartupLog(__LINE__).Console("Application::LoadBaseData(): no preload list #", path);
        return;
    }
    for (const String& value : list.GetValues("folder"))
    {
        const WString cast = CastName(NarrowToWide(value));
        // An empty value is refused before the registry is asked, so an empty "folder" line ends
        // up in the same error as a cast that fails to load. The loop then goes on with the next
        // value.
        if (cast.empty() || !registry.LoadCast(cast))
        {
            StartupLog(__LINE__).Error(
                "Application::LoadBaseData(): no graphic data folder '#' (#)", value, path);
        }
    }
    for (const String& value : list.GetValues("file"))
    {
        const WString entry = NarrowToWide(value);
        // Both separators are accepted, and the last one counts. "Gfx/Trees/Oak.nif" splits at the
        // second slash into the cast "gfx\trees" and the resource name "Oak.nif"; only the cast
        // goes through CastName, so the resource name keeps its case.
        const size_t split = entry.find_last_of(u"\\/");
        if (split == WString::npos)
        {
            StartupLog(__LINE__).Error("Application::LoadBaseData(): file '#' names no folder (#)",
                                       value, path);
            // Without a separator there is no cast to look in, and split is npos, which can't be
            // used as a position below. Only this entry is skipped.
            continue;
        }
        // The view points into entry, so entry must stay alive and unchanged until LoadResource
        // has returned.
        const std::u16string_view name = std::u16string_view(entry).substr(split + 1);
        if (!registry.LoadResource(CastName(entry.substr(0, split)), name, false))
        {
            StartupLog(__LINE__).Error("Application::LoadBaseData(): could not preload '#' (#)",
                                       value, path);
        }
    }
}

// The effect compiler beside the running program.
std::string EffectCompilerPath()
{
    // The path is built from the program's own location and not from the working directory, so the
    // compiler is looked for in the same place wherever the program is started from.
    return (std::filesystem::path(platform::OwnProgramPath()).parent_path() / kEffectCompilerName)
        .string();
}
} // namespace

// Accepts a name only if it can't lead out of the folder it is appended to. "run.log" and ".log"
// pass; an empty name, "." and ".." fail because they hold nothing but dots, and "a/b", "a\b" and
// "c:x" fail on the separator or colon. OpenEventFiles relies on this before it joins folder and
// name.
bool IsPlainFileName(std::u16string_view name)
{
    return !name.empty() && name.find_first_not_of(u'.') != std::u16string_view::npos &&
           name.find_first_of(u"/\\:") == std::u16string_view::npos;
}

// The result is null until StartRenderer has run, and also after a failed CreateRenderer. Start-up
// steps that need a renderer, such as StartInput, therefore have to stand behind StartRenderer in
// kSteps.
NiDX9Renderer* Application::GetRenderer() const
{
    return m_spRenderer;
}

void Application::SetRenderer(NiDX9Renderer* renderer)
{
    m_spRenderer = renderer;
}

// The lock is taken under the executable's name, so two copies with different file names do not
// exclude each other by it. HoldSingleInstance skips this call for a server.
bool Application::AcquireSingleInstance()
{
    return m_instanceLock.Acquire(WideToNarrow(GetExecutableName()).c_str());
}

// Returns false only if an installed service fails in its Initialize. A service that is not
// installed counts as started, so a caller can't tell "absent" from "running" by the result and
// must fetch the link itself if it needs to know.
bool Application::StartService(std::string_view name)
{
    ServiceLink* service = FRAMESERVICES().FindService(name);
    if (!service)
    {
        // The insertion succeeds only for a name not yet in the set, so each absent service is
        // reported once however often it is asked for. CreateRenderer, UpdateShaders and
        // LoadBaseData enter their own names into the same set.
        if (m_missingServices.emplace(name).second)
        {
            StartupLog(__LINE__).Console("# not available", String(name));
        }
        return true;
    }
    return service->Initialize();
}

// The counterpart of StartService: a service that is not installed is passed over without a
// message, so a caller may name services that were absent during the start.
void Application::StopService(std::string_view name)
{
    if (ServiceLink* service = FRAMESERVICES().FindService(name))
    {
        service->Shutdown();
    }
}

// Without a load bar the call does nothing, so the steps can report their progress without
// checking for one first.
void Application::LoadBarStep(std::u16string_view key)
{
    if (LoadBarLink* loadBar = FRAMESERVICES().GetLoadBar())
    {
        loadBar->Increment(u"", key);
    }
}

// Expects selectDevice to be set; CreateRenderer checks that before it calls. If the dialog yields
// no renderer the start ends here, without the fallback size that CreateRenderer tries on its own
// path.
bool Application::CreateRendererThroughDialog()
{
    m_spRenderer = FRAMESERVICES().selectDevice(GetHandle());
    if (!m_spRenderer)
    {
        return false;
    }
    // The size comes from the back buffer because the dialog, not the settings, decided it. It is
    // stored before the window is adjusted, since SetWindowPos below reads GetWidth and GetHeight.
    SetSize(static_cast<int32_t>(m_spRenderer->GetBackBufferWidth()),
            static_cast<int32_t>(m_spRenderer->GetBackBufferHeight()));
    const bool fullscreen = !m_spRenderer->GetPresentParameters().Windowed;
    // The window was created before the dialog was shown, so its mode can differ from the chosen
    // one. If both agree, the window is left as it is.
    if (fullscreen != IsFullscreen())
    {
        SetWindowLongW(GetHandle(), GWL_STYLE, static_cast<LONG>(WS_POPUP));
        // Windows applies a style changed by SetWindowLongW to the frame only after a call with
        // SWP_FRAMECHANGED, so this has to follow it. SWP_NOMOVE makes the two zeros for the
        // position have no effect.
        SetWindowPos(GetHandle(), HWND_TOPMOST, 0, 0, GetWidth(), GetHeight(),
                     SWP_FRAMECHANGED | SWP_NOMOVE);
        SetFullscreen(fullscreen);
        if (fullscreen)
        {
            RECT area{};
            GetWindowRect(GetHandle(), &area);
            // Keeps the mouse inside the full-screen window. GetWindowRect returns screen
            // coordinates, which is what ClipCursor expects.
            ClipCursor(&area);
        }
    }
    return true;
}

bool Application::CreateRenderer()
{
    StartupLog(__LINE__).Console("Creating Renderer");
    // In debug mode the device dialog takes over completely if it is installed. If it is not, that
    // is logged once and the renderer is made from the settings as in a normal start.
    if (m_settings.debug)
    {
        if (FRAMESERVICES().selectDevice)
        {
            return CreateRendererThroughDialog();
        }
        if (m_missingServices.emplace("DEVICESELECTION").second)
        {
            StartupLog(__LINE__).Console("# not available", String("DEVICESELECTION"));
        }
    }
    uint32_t flags = NiDX9Renderer::USE_MULTITHREADED;
    if (m_settings.fullscreen)
    {
        flags |= NiDX9Renderer::USE_FULLSCREEN;
    }
    // The no-sync flag makes frames appear at once; otherwise each frame waits for the next
    // vertical blank, which limits the frame rate to the refresh rate of the screen.
    const uint32_t interval = HasSpecialFlag(kFlagNoSync)
                                  ? NiDX9Renderer::PRESENT_INTERVAL_IMMEDIATE
                                  : NiDX9Renderer::PRESENT_INTERVAL_ONE;
    // Width and height are the only things that differ between the two attempts below; flags,
    // interval and multisampling are the same for both.
    const auto create = [&](uint32_t width, uint32_t height) {
        return NiDX9Renderer::Create(width, height, flags, GetHandle(), GetHandle(), 0,
                                     NiDX9Renderer::DEVDESC_PURE, 0, D3DFMT_UNKNOWN, interval,
                                     NiDX9Renderer::SWAPEFFECT_DISCARD, m_settings.multisample, 1,
                                     0);
    };
    m_spRenderer = create(static_cast<uint32_t>(m_settings.resolutionWidth),
                          static_cast<uint32_t>(m_settings.resolutionHeight));
    // A size the device refuses does not end the start. If 5000 x 3000 is configured and fails, a
    // second attempt is made with 1024 x 768, and only when that fails too does the method give
    // up.
    if (!m_spRenderer)
    {
        m_spRenderer = create(1024, 768);
    }
    if (!m_spRenderer)
    {
        StartupLog(__LINE__).Error("Could not create the renderer!");
        return false;
    }
    // Takes the size that was really created, which after the fallback is not the one in the
    // settings. StartRenderer builds the name of the GUI's resolution folder from it.
    SetSize(static_cast<int32_t>(m_spRenderer->GetBackBufferWidth()),
            static_cast<int32_t>(m_spRenderer->GetBackBufferHeight()));
    StartupLog(__LINE__).Console("Created Renderer: #", String(m_spRenderer->GetDriverInfo()));
    return true;
}

// Needs DATA() to be set up, as the font folder lies below its base path. With an empty base path
// the search starts in the working directory, at ".\init\menucontrollers". A folder without fonts
// is a success.
bool Application::InitFonts()
{
    WString folder = DATA().GetBasePath();
    if (folder.empty())
    {
        folder = u".";
    }
    WStringList fonts;
    CollectFiles(folder + u"\\init\\menucontrollers", u".ttf", true, fonts, false);
    for (const WString& font : fonts)
    {
        // AddFontResourceExW returns the number of fonts added, so 0 means failure. The first font
        // that fails ends the step; the ones before it stay added and stay listed in m_fonts.
        if (AddFontResourceExW(font.c_str(), 0, nullptr) == 0)
        {
            return false;
        }
        m_fonts.push_back(font);
    }
    return true;
}

void Application::ReleaseFonts()
{
    // The font stand-in keeps its faces for the life of the process; the
    // list only records what was added.
    m_fonts.clear();
}

bool Application::InitExternShaders()
{
    // UpdateShaders returns false as long as this flag is not set, so it has to be set before the
    // call.
    m_hasShaderHelper = true;
    return UpdateShaders(false);
}

// Generates the shader files from the source folders for the current graphics settings, then hands
// the resulting folder to the shader system. It can run again after the start, but only once
// InitExternShaders has been called.
bool Application::UpdateShaders(bool force)
{
    if (!m_hasShaderHelper)
    {
        return false;
    }
    bool binary = ParseFlag(OPTIONS().GetValue("BinaryShaders"));
    const WString userFolder = GetFolderPath(kFolderCommonSettings, false);
    ShaderDefinesGenerator generator(platform::ToHostPath(userFolder),
                                     WideToNarrow(m_applicationVersion).c_str(),
                                     EffectCompilerPath());
    ShaderDefinesGenerator::Settings settings;
    for (const WString& folder : m_shaderPathList)
    {
        settings.sourceFolders.emplace_back(platform::ToHostPath(folder));
    }
    settings.vertexShaderVersion = m_graphicsSettings.vertexShaderVersion;
    settings.pixelShaderVersion = m_graphicsSettings.pixelShaderVersion;
    settings.enabledFeatures = m_graphicsSettings.enabledFeatures;
    settings.advancedShaders = m_graphicsSettings.advancedShaders;
    if (!generator.Generate(settings, binary, force))
    {
        StartupLog(__LINE__).Error("ShaderHelper->SetupShaderSystem() failed!");
        return false;
    }
    // The option alone is not enough for binary shaders: compiledFolders, which is not filled here
    // before Generate, must hold something afterwards. With BinaryShaders on and the list empty,
    // binary turns false and the folder becomes "\shader" instead of "\shadercache".
    binary = binary && !settings.compiledFolders.empty();
    m_shaderFolder = userFolder + (binary ? u"\\shadercache" : u"\\shader");
    // The shader system is an optional hook. If it is not set, the generated files still count as
    // success, so the start goes on without it.
    const auto& setup = FRAMESERVICES().setupShaderSystem;
    if (!setup)
    {
        if (m_missingServices.emplace("SHADERSYSTEM").second)
        {
            StartupLog(__LINE__).Console("# not available", String("SHADERSYSTEM"));
        }
        StartupLog(__LINE__).Console("ShaderHelper initialized");
        return true;
    }
    if (!setup(WStringList{m_shaderFolder}))
    {
        StartupLog(__LINE__).Error("ShaderHelper->SetupShaderSystem() failed!");
        return false;
    }
    StartupLog(__LINE__).Console("ShaderHelper initialized");
    return true;
}

// Has no result, so nothing that goes wrong here can end the start. It needs the version file,
// whose "initpath" values name the folders searched for a preload.ini, and a registry to load
// into; without either it returns early.
void Application::LoadBaseData()
{
    IniFile* version = m_versionFile.get();
    if (!version || !version->IsLoaded())
    {
        StartupLog(__LINE__).Debug("Application::LoadBaseData(): failed");
        return;
    }
    GraphicDataPreloadLink* registry = FRAMESERVICES().graphicData;
    if (!registry)
    {
        if (m_missingServices.emplace("PRELOAD").second)
        {
            StartupLog(__LINE__).Console("# not available", String("PRELOAD"));
        }
        return;
    }
    for (const String& folder : version->GetValues("initpath"))
    {
        PreloadList(*registry, NarrowToWide(folder) + u"/preload.ini");
    }
}

void Application::OpenEventFiles(bool replay)
{
    EventSystem& events = EVENTSYSTEM();
    const WString folder = GetFolderPath(kFolderLog, true);
    // Checks and opens one file in the log folder. The opener is a member function pointer of
    // EventSystem, so log, replay and recording share the name check. The name is appended
    // directly, so the folder path must already end in a separator.
    const auto open = [&](const WString& name, const char* what, auto opener) {
        if (!IsPlainFileName(name))
        {
            StartupLog(__LINE__).Error("# file name refused: #", String(what), name);
            return false;
        }
        return (events.*opener)(folder + name);
    };
    if (IsSet(m_settings.eventLog))
    {
        open(m_settings.eventLog, "EventLog", &EventSystem::OpenEventLog);
    }
    // The rendered cursor is switched on only when the replay file was really opened; a refused or
    // failed replay leaves the cursor as it is.
    if (replay && open(m_settings.replay, "Replay", &EventSystem::OpenReplay))
    {
        if (CursorLink* cursor = FRAMESERVICES().cursor)
        {
            cursor->SetRenderedCursor(true);
        }
    }
    // If a replay is wanted and the recording has the same name, no recording is opened, because
    // the file would be read and written at the same time. With replay "a.rec", a recording to
    // "b.rec" is opened, but one to "a.rec" is skipped.
    if (IsSet(m_settings.record) && (!replay || m_settings.record != m_settings.replay))
    {
        open(m_settings.record, "Record", &EventSystem::OpenRecording);
    }
}

bool Application::Initialize()
{
    // The start-up order. Each step logs what it does; a step that fails has logged why and
    // ends the start.
    using Step = bool (Application::*)();
    // The order carries dependencies: the window exists before the renderer, the renderer before
    // input, DATA() before the fonts, and the load bar before the steps that advance it. A new
    // step must stand behind everything it uses.
    static constexpr Step kSteps[] = {
        &Application::ReadStartFiles,
        &Application::HoldSingleInstance,
        &Application::StartEventsAndCallbacks,
        &Application::StartLanguage,
        &Application::StartData,
        &Application::StartOptions,
        &Application::StartConfig,
        &Application::StartCursor,
        &Application::OpenWindowAndIntro,
        &Application::StartRenderer,
        &Application::StartMirrorWater,
        &Application::StartInput,
        &Application::StartFonts,
        &Application::StartGui,
        &Application::PassDataFileCheck,
        &Application::StartLoadBar,
        &Application::StartPerformanceStatistics,
        &Application::StartAudio,
        &Application::StartShaders,
        &Application::StartGraphicData,
        &Application::StartWorldServices,
        &Application::StartCalendar,
        &Application::StartQuestSystem,
        &Application::PreloadAndAddStates,
        &Application::StartGame,
        &Application::StartRadarMap,
        &Application::EnterStartState,
    };
    // all_of stops at the first step that returns false, so none of the later steps run. Steps
    // that already succeeded are not undone here.
    return std::all_of(std::begin(kSteps), std::end(kSteps),
                       [this](Step step) { return (this->*step)(); });
}

// Comes first because later steps use what it reads: HoldSingleInstance tests the server flag from
// ReadSpecialFlags, and the language, data and option steps use the folder lists.
bool Application::ReadStartFiles()
{
    ERRORLOG().SetConsoleFlag(true);
    ReadSpecialFlags(u"settings/config.ini");
    StartupLog(__LINE__).Console("Checked Special Flags");
    StartupLog(__LINE__).Console("ReadVersionDef");
    if (!ReadVersionDef())
    {
        StartupLog(__LINE__).Error("Error reading version.def!");
        return false;
    }
    StartupLog(__LINE__).Console("Reading Version.def succeed");
    StartupLog(__LINE__).Console(GetVersionText());
    // Every game object sizes its view distances from the distance file of
    // these folders, so they are known before the first object exists.
    GameObject::SetInitSelection(&m_initPaths);
    return true;
}

bool Application::HoldSingleInstance()
{
    // With the server flag set the second half is not evaluated, so a server neither takes the
    // lock nor is stopped by one that is held.
    if (!HasSpecialFlag(kFlagServer) && !AcquireSingleInstance())
    {
        // Said, not silent: a second start would otherwise end with nothing shown.
        MessageBoxW(nullptr, u"The game is already running; this second start ends.",
                    GetApplicationName().c_str(), MB_ICONERROR);
        return false;
    }
    return true;
}

bool Application::StartEventsAndCallbacks()
{
    StartupLog(__LINE__).Console("Init Radavado");
    NiStaticDataRegistry::Init();
    StartupLog(__LINE__).Console("Init EventSystem");
    // The event system is reset before SetupGameCallbacks runs here and before StartInput adds its
    // timer callback, so the reset comes ahead of these registrations.
    EVENTSYSTEM().Reset();
    StartupLog(__LINE__).Console("Init gui basic interfaces");
    StartService("GUIINTERFACES");
    StartupLog(__LINE__).Console("Setup Game Callbacks");
    SetupGameCallbacks();
    return true;
}

bool Application::StartLanguage()
{
    StartupLog(__LINE__).Console("Init LANGUAGE");
    LanguageImpl& language = LANGUAGE();
    if (!language.Load(m_language, m_textPathList, IsDeveloperMode()))
    {
        StartupLog(__LINE__).Error(
            "Failed to initialize language system! Please check right working directory.");
        return false;
    }
    language.FindEntry(u"Error");
    StartupLog(__LINE__).Console("LANGUAGE initialized");
    // The folder categories and GUI relations, before any data folder is used: the build
    // menu's categories, the fence folder and the resolution's GUI folder are looked up there.
    LoadFolderRelations(m_initPathList);
    return true;
}

bool Application::StartData()
{
    // Each init folder is entered both as a data root and as a type root, and all of them before
    // Init runs, so that Init already finds the complete list.
    return RunStep(kDataStep, [this] {
        DataImpl& data = DATA();
        for (const WString& folder : m_initPathList)
        {
            data.AddDataRoot(folder);
            data.AddTypeRoot(folder);
        }
        return data.Init(u".");
    });
}

bool Application::StartOptions()
{
    RunStep(kOptionsStep, [this] { return OPTIONS().Initialize(WStringList(m_initPathList)); });
    Options& options = OPTIONS();
    const bool client = ParseFlag(options.GetValue("Client"));
    const bool server = HasSpecialFlag(kFlagServer);
    uint32_t role = GetNetworkRole();
    // Client and server bits are set or cleared to match the option and the flag, whatever the
    // role held before. With "Client" on and no server flag, the client bit is set and the server
    // and stand-alone bits are cleared. With neither, the stand-alone bit keeps its earlier value.
    role = client ? role | kRoleClient : role & ~kRoleClient;
    role = server ? role | kRoleServer : role & ~kRoleServer;
    if (client || server)
    {
        role &= ~kRoleStandAlone;
    }
    SetNetworkRole(role);
    return true;
}

bool Application::StartConfig()
{
    StartupLog(__LINE__).Console("Load Config File");
    ReadConfig();
    StartupLog(__LINE__).Console("Config loaded");
    StartupLog(__LINE__).Console("Init Com-System");
    StartupLog(__LINE__).Console("CO initialized");
    return true;
}

bool Application::StartCursor()
{
    StartupLog(__LINE__).Console("Init CursorSystem");
    // The failure is logged but not returned, so a start without a working cursor system
    // continues.
    if (!StartService("CURSORSYSTEM"))
    {
        StartupLog(__LINE__).Error("CURSORSYSTEM().Initialize() failed!");
    }
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(5, false);
    }
    StartupLog(__LINE__).Console("CURSORSYSTEM initialized");
    return true;
}

bool Application::OpenWindowAndIntro()
{
    StartupLog(__LINE__).Console("Create Window");
    Create();
    StartupLog(__LINE__).Console("Window created");
    // Without the intro the method returns here, so the display mode is not changed and the cursor
    // set by StartCursor stays.
    if (HasSpecialFlag(kFlagNoVideo) || m_settings.debug)
    {
        return true;
    }
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(0, false);
    }
    if (m_settings.fullscreen && m_settings.resolutionWidth > 0)
    {
        ChangeDisplayMode(m_settings.resolutionHeight, m_settings.resolutionWidth, true);
        SleepMilliseconds(1000);
    }
    PlayVideoSequence("intro", m_settings.resolutionWidth, m_settings.resolutionHeight,
                      m_settings.fullscreen);
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(2, true);
    }
    return true;
}

bool Application::StartRenderer()
{
    if (!RunStep(kRendererStep, [this] { return CreateRenderer(); }))
    {
        return false;
    }
    // The GUI's layouts come from the menu folders and those of the window's resolution.
    const WString resolution =
        NarrowToWide(String(std::to_string(GetWidth()) + "x" + std::to_string(GetHeight())));
    // GetGuiRelation depends on the relations StartLanguage has loaded. The key is the real size
    // of the window, for example "1024x768" after the renderer's fallback.
    const WString resolutionFolder = GetGuiRelation(resolution);
    for (const WString& folder : m_initPathList)
    {
        m_guiPaths.m_roots.push_back(folder + u"\\menu");
        m_guiPaths.m_roots.push_back(folder + u"\\" + resolutionFolder);
    }
    // Rebuild follows the loop so that it works on the full list. Each init folder adds two roots,
    // its menu folder first and then the one for the resolution, so two init folders give four
    // roots.
    m_guiPaths.Rebuild();
    return true;
}

bool Application::StartMirrorWater()
{
    if (!StartServiceStep(kMirrorWaterStep))
    {
        return false;
    }
    // The callbacks need the renderer, so they can't be registered before StartRenderer. They are
    // given this as their data, so the application object must stay valid as long as they are
    // registered.
    if (m_spRenderer)
    {
        m_spRenderer->AddLostDeviceNotificationFunc(&Application::OnDeviceLost, this);
        m_spRenderer->AddResetNotificationFunc(&Application::OnDeviceReset, this);
    }
    return true;
}

bool Application::StartInput()
{
    const bool started = RunStep(kInputStep, [this] {
        // The call is made for its effect alone: the input system is to exist before
        // DIRECTINPUTSYSTEM is initialized. Neither is switched on yet; StartGame does that once
        // the game is ready.
        INPUTSYSTEM();
        if (!DIRECTINPUTSYSTEM().Initialize(GetHandle(), s_instance, GetRenderer()))
        {
            return false;
        }
        // From here the timer event drives the state tick. The callback is added only after
        // DirectInput has come up, so a failed step leaves no tick behind.
        EVENTSYSTEM().AddCallback("Application::DoStateTickWithEventSys",
                                  std::make_unique<MethodEventCallback<Application>>(
                                      this, &Application::DoStateTickWithEventSys),
                                  evtTimer, 0, 0, 1, 0);
        return true;
    });
    return started && StartServiceStep(kStdValuesStep);
}

bool Application::StartFonts()
{
    return RunStep(kFontsStep, [this] { return InitFonts(); });
}

bool Application::StartGui()
{
    // The order matters: the GUI manager is started only when the GUI renderer has come up, and a
    // failure of either ends the start.
    if (!StartServiceStep(kGuiRendererStep) || !StartService("GUIMANAGER"))
    {
        return false;
    }
    // A failure of one of these windows is only logged, and the others are still tried.
    for (const char* window : {"GUIBROWSERFOLDER", "GUIBROWSEROBJECT", "GUIEDITOBJECT"})
    {
        if (!StartService(window))
        {
            StartupLog(__LINE__).Debug("Init # failed!", String(window));
        }
    }
    StartupLog(__LINE__).Console("GUI Gameobjectbrowser initialized");
    StartServiceStep(kTextureViewStep);
    StartService("GUICALLBACKS");
    return true;
}

bool Application::PassDataFileCheck()
{
    // The files are checked only if NeedsDataFileCheck asks for it; otherwise the step passes
    // without reading them.
    if (NeedsDataFileCheck() && !CheckDataFiles())
    {
        StartupLog(__LINE__).Error(
            "\n\n   Security check within # failed!\n   One or more data files are corrupted or "
            "not original.\n   Application reinstall may solve the problem.\n   Closing program "
            "now!",
            m_versionFileName);
        return false;
    }
    return true;
}

bool Application::StartLoadBar()
{
    StartupLog(__LINE__).Console("Init LoadBar");
    if (LoadBarLink* loadBar = FRAMESERVICES().GetLoadBar())
    {
        StartupLog(__LINE__).Console("LoadBar creation succeeded");
        loadBar->SetVersionText(GetVersionText());
        // Version text and callbacks are set before Start, so the bar has them from its first
        // frame. Through the callbacks it can update and draw the application while Initialize is
        // still running, when the normal loop has not begun.
        loadBar->SetFrameCallbacks([this] { Update(); }, [this] { Draw(); });
        loadBar->Start(GetLoadSteps());
    }
    else
    {
        StartupLog(__LINE__).Console("# not available", String("LOADBAR"));
    }
    return true;
}

bool Application::StartPerformanceStatistics()
{
    return StartServiceStep(kPerformanceStatisticsStep);
}

bool Application::StartAudio()
{
    StartupLog(__LINE__).Console("Init AudioSystem");
    LoadBarStep(u"InitAudioSystem");
    // With the no-audio flag the service is not started at all, and the step still counts as done.
    // A real failure is logged and the game runs without sound, so this step can't end the start.
    if (HasSpecialFlag(kFlagNoAudio) || StartService("AUDIOSYSTEM"))
    {
        StartupLog(__LINE__).Console("AUDIOSYSTEM initialized");
    }
    else
    {
        StartupLog(__LINE__).Debug("AUDIOSYSTEM().Initialize() failed!\nStarting without "
                                   "AudioSystem!");
    }
    return true;
}

bool Application::StartShaders()
{
    StartupLog(__LINE__).Console("Init Extern Shaders");
    LoadBarStep(u"InitExternShaders");
    return InitExternShaders();
}

bool Application::StartGraphicData()
{
    if (!StartServiceStep(kGraphicDataStep))
    {
        return false;
    }
    StartServiceStep(kThreadManagerStep);
    // The render cursor is started only when a replay is configured, and its failure does not end
    // the start.
    if (IsSet(m_settings.replay) && !StartService("RENDERCURSOR"))
    {
        StartupLog(__LINE__).Error("CURSORSYSTEM().InitializeRenderCursor() failed!");
    }
    return true;
}

// For steps whose service is reached by name. The row must have a service name, since StartService
// builds a string view from it and a null pointer is not allowed there; rows without one go
// through RunStep with their own start function.
bool Application::StartServiceStep(const ServiceStep& step)
{
    return RunStep(step, [&] { return StartService(step.service); });
}

bool Application::StartWorldServices()
{
    return RunServiceSteps(kWorldSteps, kStartupLogSource, [this](const ServiceStep& step) {
        // The names of the variation sets are built right before CODES starts, as part of its row.
        // The comparison uses the service name, so renaming that row would drop this work.
        if (std::string_view(step.service) == "CODES")
        {
            BuildVariationSetNames();
        }
        return StartService(step.service) ? StepStart::Started : StepStart::Failed;
    });
}

bool Application::StartCalendar()
{
    StartupLog(__LINE__).Console("Init CalendarLogic");
    CALENDARLOGIC().Reset();
    StartupLog(__LINE__).Console("CALENDARLOGIC initialized");
    return true;
}

bool Application::StartQuestSystem()
{
    if (!StartServiceStep(kQuestSystemStep))
    {
        return false;
    }
    // The fixed seed makes the generator give the same sequence of numbers in every run from this
    // point, as long as the draws happen in the same order.
    MTRAND().Seed(1337);
    // Jobs queued later (a location sent to a client in portions) run on the timer from here on.
    JobManager::Initialize();
    JobManager::Update(EventData());
    // Each scope is closed by a bar, and the first bar opens the list, so every name stands
    // between two bars. Scopes "a" and "b" give "|a|b|", and no scope gives "|". The text is only
    // logged.
    String scopes = "|";
    for (const WString& scope : GetActiveDLCs())
    {
        scopes += WideToNarrow(scope) + "|";
    }
    StartupLog(__LINE__).Console("list of activated scopes: #", scopes);
    return true;
}

bool Application::PreloadAndAddStates()
{
    HighResTimer timer;
    timer.Reset();
    timer.Start();
    // The timer runs in either case, so with noPreload the message below still appears and shows a
    // time close to zero.
    if (!m_settings.noPreload)
    {
        StartupLog(__LINE__).Console("Preload Graphic Data");
        LoadBarStep(u"PreloadGraphicData");
        LoadBaseData();
    }
    StartupLog(__LINE__).Console("Application: graphic data preloaded: in # s", timer.Elapsed());
    LoadBarStep(u"AddApplicationStates");
    // The states have to be added before EnterStartState, which requests one of them and looks it
    // up by the same key.
    AddApplicationStates();
    return true;
}

bool Application::StartGame()
{
    StartupLog(__LINE__).Console("Init Game");
    LoadBarStep(u"InitGame");
    if (!InitializeGame())
    {
        StartupLog(__LINE__).Console("InitializeGame() failed!");
        LANGUAGE().FindEntry(u"Error");
        // The warning is an optional hook and is shown only if it is set; the start ends either
        // way.
        if (FRAMESERVICES().guiWarning)
        {
            FRAMESERVICES().guiWarning(u"Warning", u"InitializationFailed");
        }
        return false;
    }
    StartupLog(__LINE__).Console("InitializeGame succeeded");
    OPTIONS().ApplyAll();
    // Log, replay and recording are opened before input is switched on below, so they are in place
    // when the first input arrives.
    OpenEventFiles(IsSet(m_settings.replay));
    INPUTSYSTEM().SetEnabled(true);
    DIRECTINPUTSYSTEM().SetActive(true);
    return true;
}

bool Application::StartRadarMap()
{
    return StartServiceStep(kRadarMapStep);
}

bool Application::EnterStartState()
{
    LoadBarStep(u"InitSuccessful");
    if (LoadBarLink* loadBar = FRAMESERVICES().GetLoadBar())
    {
        loadBar->Hide();
    }
    StartupLog(__LINE__).Console("Size of the hashkeycache (in bytes): #",
                                 HashKeyCache::GetSizeInBytes());
    StartupLog(__LINE__).Console("Application::Initialize succeeded, setting state: #",
                                 GetStartState());
    RequestState(GetStartState(), false);
    if (!GetStartLevel().empty())
    {
        // The start level is set only if one was given and the start state exists. An empty level
        // leaves the state with the location it already has.
        if (ApplicationState* state = GetState(GetStartState()))
        {
            state->SetLocation(NarrowToWide(GetStartLevel()));
        }
    }
    return true;
}
