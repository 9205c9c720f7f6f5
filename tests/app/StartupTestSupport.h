/*
 * Fills the global frame services with fakes so that a test can read back, from one list of
 * strings, the order in which an application starts, resets and stops its parts. StartupScene owns
 * that journal; its services and its shader callback append to it, and a StartupApplication joins
 * in when the test hands it the same list. The constructor writes the files first and then
 * registers the links, and the destructor takes the links down and destroys the singletons.
 * Because this state is shared by the whole process, only one scene can be alive at a time.
 */
#pragma once
// A start-up scene for the application tests: a working folder with the
// version file, the settings file and a text table, every service link a
// recording fake, and an application whose renderer step is scripted.

#include "AppTestSupport.h"
#include "WorkingFolder.h"
#include "app/events/DirectInputSystemImpl.h"
#include "app/events/EventSystem.h"
#include "app/events/InputSystemImpl.h"
#include "app/options/DataRecordList.h"
#include "app/options/Options.h"
#include "core/LanguageImpl.h"
#include "core/records/DataImpl.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// The adapter's modes and the shader versions of a machine with shader model 3.
class FixedMachine : public StartupConfigLink
{
public:
    void ReadHardwareModes(std::deque<DisplayMode>& modes) override
    {
        modes.push_back(DisplayMode{{0}, 1024, 768});
    }
    void RunSystemCheck(float& vertexShader, float& pixelShader) override
    {
        vertexShader = 3.0f;
        pixelShader = 3.0f;
    }
    // Neither call leaves a trace, so the audio folders and graphics settings can't be checked
    // through this link.
    void AddAudioFolder(const WString&) override {}
    void ApplyGraphicsSettings(const GraphicsStartupSettings&) override {}
};

// Stands in for one service and journals each call: the bare name for Initialize, "~" in front for
// Shutdown, "before " or "after " for a device reset. A full life of TERRAIN reads TERRAIN, before
// TERRAIN, after TERRAIN, ~TERRAIN. The journal is held by reference and must outlive the service.
class RecordingService : public ServiceLink
{
public:
    RecordingService(std::string name, std::vector<std::string>& journal)
        : m_name(std::move(name)), m_journal(journal)
    {
    }
    bool Initialize() override
    {
        // Recorded before the result is returned, so a service told to fail still shows up as
        // attempted.
        m_journal.push_back(m_name);
        return result;
    }
    void Shutdown() override { m_journal.push_back("~" + m_name); }
    bool OnDeviceReset(bool before) override
    {
        m_journal.push_back((before ? "before " : "after ") + m_name);
        return resetResult;
    }

    bool result = true;
    // Answers both halves of a reset; to fail only one of them, a test has to change it between
    // the two calls.
    bool resetResult = true;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

// The program's instance handle, stored before the application is made.
inline HINSTANCE StartupInstance()
{
    // The address serves as the handle. Being static, it is non-null, stays valid and is the same
    // at each call.
    static int token = 0;
    Window::s_instance = &token;
    return Window::s_instance;
}

// Journals the game and renderer steps between the services' entries and returns scripted results.
// The using declaration makes StartService callable from a test.
class StartupApplication : public TestApplication
{
public:
    explicit StartupApplication(std::vector<std::string>& journal) : journal(journal)
    {
        StartupInstance();
    }

    bool InitializeGame() override
    {
        journal.push_back("InitializeGame");
        return gameResult;
    }
    void ShutdownGame() override { journal.push_back("ShutdownGame"); }
    bool CreateRenderer() override
    {
        journal.push_back("CreateRenderer");
        return rendererResult;
    }
    using Application::StartService;

    // Bound to the caller's list, which has to live at least as long as the application.
    std::vector<std::string>& journal;
    bool gameResult = true;
    bool rendererResult = true;
};

// Every service name start-up and shutdown know.
inline const std::vector<std::string>& StartupServiceNames()
{
    // The scene makes one fake for each name, so a service looked up under a name not listed here
    // is not found. The order has no effect on the scene, whose map sorts by name.
    static const std::vector<std::string> names = {"GUIINTERFACES",
                                                   "CURSORSYSTEM",
                                                   "MIRRORWATER",
                                                   "GUISTDVALUES",
                                                   "GUIRENDERERDX",
                                                   "GUIMANAGER",
                                                   "GUIBROWSERFOLDER",
                                                   "GUIBROWSEROBJECT",
                                                   "GUIEDITOBJECT",
                                                   "GUITEXTUREVIEW",
                                                   "GUICALLBACKS",
                                                   "PERFORMANCESTATISTICS",
                                                   "AUDIOSYSTEM",
                                                   "GRAPHICDATA",
                                                   "THREADMANAGER",
                                                   "RENDERCURSOR",
                                                   "GUIGRAPHICSYSTEM",
                                                   "TERRAIN",
                                                   "CELLPARTITIONSYSTEM",
                                                   "COLLISIONSYSTEM",
                                                   "GROUNDSURFACEMANAGER",
                                                   "CODES",
                                                   "AISYSTEM",
                                                   "CAMERASYSTEM",
                                                   "LIGHTSYSTEM",
                                                   "GRAPHICSYSTEM",
                                                   "GAMEOBJECTMANAGER",
                                                   "WEATHERSYSTEM",
                                                   "AIWEATHERSYSTEM",
                                                   "GLOBALDATE",
                                                   "QUESTSYSTEM",
                                                   "RADARMAP"};
    return names;
}

class StartupScene
{
public:
    explicit StartupScene(const std::string& settings = "novideo\n")
    {
        // The data service takes relative folders from the program's own
        // folder, so the init folder is named by its full path.
        folder.Write("app_tests.def", "lang = en\n"
                                      "applicationversion = v1.5\n"
                                      "initpath = " +
                                          (folder.Path() / "init").string() +
                                          "\n"
                                          "castpath = cast\n"
                                          "audiopath = audio\n"
                                          "textpath = text\n"
                                          "savepath = save\n"
                                          "levelpath = level\n"
                                          "shaderpath = shader\n"
                                          "objectsetpath = objectsets\n");
        folder.Write("settings/config.ini", settings);
        // The file name follows from lang = en and textpath = text in the version file above.
        folder.Write("text/en.txt", TextTable({{u"Error", u"Warning", u"Warning", u""}}));
        // Debug keeps the debug log open, where some failures are reported.
        folder.Write("init/options.ini", "[Logging]\nDefaultvalue = \"1\"\n"
                                         "[Debug]\nDefaultvalue = \"1\"\n");
        // The same size as FixedMachine's only mode, so the configured list and the adapter's list
        // agree.
        folder.Write("init/config/Resolution.ini", "resolutions = 1024, 768\n");
        for (const std::string& name : StartupServiceNames())
        {
            // Built in place with a reference to the scene's journal. Map nodes don't move, so the
            // pointers registered below stay valid while the map lives.
            services.try_emplace(name, name, journal);
        }
        for (auto& [name, service] : services)
        {
            FRAMESERVICES().services[String(name)] = &service;
        }
        FRAMESERVICES().loadBar = [this]() -> LoadBarLink* { return &loadBar; };
        FRAMESERVICES().readDataList = ReadDataRecordList;
        FRAMESERVICES().startupConfig = &machine;
        // Keeps the folders for the test to look at and journals the step beside the services;
        // shaderResult decides whether it succeeds.
        FRAMESERVICES().setupShaderSystem = [this](const WStringList& folders) {
            shaderFolders = folders;
            journal.push_back("SHADERSYSTEM");
            return shaderResult;
        };
    }
    ~StartupScene()
    {
        // This body runs before the members are destroyed, so the global links are gone before the
        // services, load bar and machine they point to.
        FrameServices& frame = FRAMESERVICES();
        frame.services.clear();
        frame.loadBar = nullptr;
        frame.readDataList = nullptr;
        frame.startupConfig = nullptr;
        frame.setupShaderSystem = nullptr;
        // Options, texts and records would otherwise carry over into the next test, as would the
        // input, event and debug settings reset below.
        Singleton<Options>::Destroy();
        Singleton<LanguageImpl>::Destroy();
        Singleton<DataImpl>::Destroy();
        DIRECTINPUTSYSTEM().Release();
        DIRECTINPUTSYSTEM().SetActive(false);
        INPUTSYSTEM().SetEnabled(false);
        EVENTSYSTEM().Reset();
        ERRORLOG().SetDebugFlag(false);
    }
    // The callbacks capture this, and the services refer to this scene's journal, so a copy would
    // still write into the scene it came from.
    StartupScene(const StartupScene&) = delete;
    StartupScene& operator=(const StartupScene&) = delete;

    // Throws std::out_of_range for an unknown name, so a misspelt one fails the test instead of
    // creating a new service.
    RecordingService& Service(const std::string& name) { return services.at(name); }

    WorkingFolder folder;
    CapturedLog log;
    // Declared before services, which hold references to it, and so destroyed after them.
    std::vector<std::string> journal;
    std::map<std::string, RecordingService> services;
    FakeLoadBar loadBar;
    FixedMachine machine;
    WStringList shaderFolders;
    bool shaderResult = true;
};
