/*
 * Runs the application's whole start-up against recorded services and checks what was logged, what
 * was started and in which order. The scene holds the log, the journal of service calls, the load
 * bar and the working folder, and the application writes its entries into the scene's journal.
 * Tests change one thing first, such as a service result, an ini file or a held lock, then call
 * Initialize and look at its result and those records. Hooks and services sit in shared frame
 * services, so tests that install a hook also take it out again.
 */
#include "StartupTestSupport.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "platform/win32/InstanceLock.h"
#include "platform/win32/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Whether the lines appear in this order (others may lie between them).
::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                   const std::vector<std::string>& expected)
{
    // The search position moves forward only. With lines a, b, c and expected b, a, the b is found
    // at index 1, the search for a begins at c and the result is a failure.
    auto at = lines.begin();
    for (const std::string& line : expected)
    {
        at = std::find(at, lines.end(), line);
        if (at == lines.end())
        {
            return ::testing::AssertionFailure() << "missing or out of order: \"" << line << "\"";
        }
        // Stepping past the match means that a line expected twice must really occur twice.
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// The log's last lines, to show why a start-up ended.
std::string LogTail(const CapturedLog& log)
{
    std::string text;
    for (const auto* lines : {&log.console, &log.debugs, &log.errors})
    {
        // The sizes are unsigned, so the subtraction is made only above five entries: 12 lines
        // start at index 7, 3 lines start at 0.
        for (size_t i = lines->size() > 5 ? lines->size() - 5 : 0; i < lines->size(); ++i)
        {
            text += (*lines)[i] + "\n";
        }
    }
    return text;
}

// Compares whole lines. A message that is merely part of a longer line does not count, so expected
// texts must be complete.
bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class StartupOrderTest : public ::testing::Test
{
protected:
    // Must stay declared before app, which is built from this scene's journal. Members are
    // constructed in declaration order and destroyed in reverse, so the journal also outlives the
    // application.
    StartupScene scene;
    StartupApplication app{scene.journal};
};

TEST_F(StartupOrderTest, EveryStepLogsItsLinesInOrderAndRequestsTheStartState)
{
    // Stops the test when start-up fails, as everything below describes a completed start. The
    // log's tail then tells which step ended it.
    ASSERT_TRUE(app.Initialize()) << LogTail(scene.log);
    EXPECT_TRUE(InOrder(scene.log.console, {"Checked Special Flags",
                                            "ReadVersionDef",
                                            "Reading Version.def succeed",
                                            "v1.5",
                                            "Init Radavado",
                                            "Init EventSystem",
                                            "Init gui basic interfaces",
                                            "Setup Game Callbacks",
                                            "Init LANGUAGE",
                                            "LANGUAGE initialized",
                                            "Init DATA",
                                            "DATA initialized",
                                            "Init OPTIONS",
                                            "OPTIONS initialized",
                                            "Load Config File",
                                            "Config loaded",
                                            "Init Com-System",
                                            "CO initialized",
                                            "Init CursorSystem",
                                            "CURSORSYSTEM initialized",
                                            "Create Window",
                                            "Window created",
                                            "Create Renderer",
                                            "Renderer created",
                                            "Init Mirrorwater",
                                            "MIRRORWATER initialized",
                                            "Init Inputsystem",
                                            "INPUTSYSTEM created",
                                            "Init fonts",
                                            "InitFonts succeeded",
                                            "Init DX Moduls",
                                            "InitDxModuls succeeded",
                                            "GUI Gameobjectbrowser initialized",
                                            "GUI textureview initialized",
                                            "Init LoadBar",
                                            "LoadBar creation succeeded",
                                            "Init PerformanceStatistics",
                                            "PERFORMANCESTATISTICS initialized",
                                            "Init AudioSystem",
                                            "AUDIOSYSTEM initialized",
                                            "Init Extern Shaders",
                                            "ShaderHelper initialized",
                                            "Init GraphicData",
                                            "GRAPHICDATA initialized",
                                            "GUIGRAPHICSYSTEM initialized",
                                            "Init Terrain",
                                            "TERRAIN initialized",
                                            "Init CellpartitionSystem",
                                            "CELLPARTTIONSYSTEM initialized",
                                            "Init Collision System",
                                            "COLLISIONSYSTEM initialized",
                                            "Init AISystem",
                                            "AISYSTEM initialized",
                                            "Init CameraSystem",
                                            "CAMERASYSTEM initialized",
                                            "Init LightSystem",
                                            "LIGHTSYSTEM initialized",
                                            "Init GraphicSystem",
                                            "GRAPHICSYSTEM initialized",
                                            "Init ObjectManager",
                                            "GAMEOBJECTMANAGER initialized",
                                            "Init WeatherSystem",
                                            "WEATHERSYSTEM initialized",
                                            "Init AiWeatherSystem",
                                            "AIWEATHERSYSTEM initialized",
                                            "Init GlobalDate",
                                            "GLOBALDATE initialized",
                                            "Init CalendarLogic",
                                            "CALENDARLOGIC initialized",
                                            "Init QuestSystem",
                                            "list of activated scopes: |",
                                            "Preload Graphic Data",
                                            "Init Game",
                                            "InitializeGame succeeded",
                                            "Application::Initialize succeeded, setting state: "}));
    // Unlike the console lines, the journal is compared in full, so an added, missing or moved
    // service fails here. A new start-up step that writes to the journal needs its place in this
    // list.
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"GUIINTERFACES",
                                                       "CURSORSYSTEM",
                                                       "CreateRenderer",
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
                                                       "SHADERSYSTEM",
                                                       "GRAPHICDATA",
                                                       "THREADMANAGER",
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
                                                       "InitializeGame",
                                                       "RADARMAP"}));
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(scene.log.errors.empty()) << scene.log.errors.front();
    // The load bar counts the steps named for it, and is hidden at the end.
    EXPECT_EQ(scene.loadBar.starts, std::vector<int>{app.GetLoadSteps()});
    // Services that come earlier in the journal, such as the cursor system and the GUI manager,
    // start before the load bar exists and are therefore not among its steps.
    EXPECT_EQ(scene.loadBar.steps.front(), u"InitPerformanceStatistics");
    EXPECT_EQ(scene.loadBar.steps.back(), u"InitSuccessful");
    EXPECT_FALSE(scene.loadBar.running);
    EXPECT_EQ(scene.loadBar.versionText, app.GetVersionText());
    EXPECT_FALSE(scene.loadBar.versionText.empty());
    // Loading blocks the main loop: the load bar draws the application's frames itself.
    ASSERT_TRUE(scene.loadBar.firstFrame && scene.loadBar.secondFrame);
    // Calls the frame function that start-up gave to the load bar. The count of exactly 1 also
    // shows that start-up itself drew no frame through the application.
    scene.loadBar.secondFrame();
    EXPECT_EQ(app.framesDrawn, 1);
    EXPECT_TRUE(INPUTSYSTEM().IsEnabled());
    EXPECT_TRUE(DIRECTINPUTSYSTEM().IsActive());
    // The GUI folders of the init folder: its menus and its resolution's folder.
    ASSERT_EQ(app.m_guiPaths.m_roots.size(), 2u);
    // The tail is five characters long, a backslash and "menu". Comparing just this part keeps the
    // test independent of where the working folder lies.
    EXPECT_EQ(app.m_guiPaths.m_roots[0].substr(app.m_guiPaths.m_roots[0].size() - 5), u"\\menu");
}

// One row of the failure table: which service reports failure, whether start-up must then end, and
// the complete line expected in the log. The error field chooses the list to search, since some
// failures go to the debug log, even ones that end start-up, as with GROUNDSURFACEMANAGER.
struct ServiceFailure
{
    const char* service;
    bool ends;
    const char* message;
    bool error; // else the debug log
};

TEST_F(StartupOrderTest, EachFailingServiceEndsOrGoesOnAsItsStepSays)
{
    // Services that start-up can do without, such as the cursor or audio system, have ends set to
    // false. The messages must match the logged text character by character, including uneven
    // punctuation such as the two dots in the AISYSTEM line.
    const ServiceFailure failures[] = {
        {"CURSORSYSTEM", false, "CURSORSYSTEM().Initialize() failed!", true},
        {"MIRRORWATER", true, "MIRRORWATER().Initialize() failed!", true},
        {"GUISTDVALUES", false, "Gui std values initialization failed!", false},
        {"GUIRENDERERDX", true, "InitDxModuls() failed!", true},
        {"GUIBROWSERFOLDER", false, "Init GUIBROWSERFOLDER failed!", false},
        {"GUITEXTUREVIEW", false, "Init GUITEXTUREVIEW failed!", false},
        {"PERFORMANCESTATISTICS", true, "PERFORMANCESTATISTICS().Initialize() failed!", true},
        {"AUDIOSYSTEM", false, "AUDIOSYSTEM().Initialize() failed!\nStarting without AudioSystem!",
         false},
        {"GRAPHICDATA", true, "GRAPHICDATA().Initialize() failed!", true},
        {"THREADMANAGER", false, "Could not initialize ThreadManager", false},
        {"GUIGRAPHICSYSTEM", true, "GUIGRAPHICSYSTEM().Initialize() failed!", true},
        {"CELLPARTITIONSYSTEM", true, "CELLPARTITIONSYSTEM().Initialize() failed!", true},
        {"GROUNDSURFACEMANAGER", true, "Could not initialize GROUNDSURFACEMANAGER", false},
        {"AISYSTEM", true, "AISYSTEM()..Initialize() failed!", true},
        {"LIGHTSYSTEM", true, "GRAPHICSYSTEM: LIGHTSYSTEM().Initialize() failed!", true},
        {"GRAPHICSYSTEM", true, "GRAPHICSYSTEM().Initialize() failed!", true},
        {"WEATHERSYSTEM", true, "WEATHERSYSTEM.Initialize() failed!", true},
        {"AIWEATHERSYSTEM", true, "AIWEATHERSYSTEM().Initialize() failed!", true},
        {"QUESTSYSTEM", true, "QUESTSYSTEM().Initialize() failed!", true},
        {"RADARMAP", true, "GRAPHICSYSTEM: RADARMAP.Initialize() failed!", true},
    };
    for (const ServiceFailure& failure : failures)
    {
        // Each row gets its own scene and application, so a failure set for one service does not
        // remain for the next row. The fixture's own pair is not started in this test.
        StartupScene failing;
        StartupApplication application(failing.journal);
        failing.Service(failure.service).result = false;
        // The expected result is the opposite of ends: Initialize returns true exactly when the
        // failure is tolerated.
        EXPECT_EQ(application.Initialize(), !failure.ends) << failure.service;
        const auto& lines = failure.error ? failing.log.errors : failing.log.debugs;
        EXPECT_TRUE(Contains(lines, failure.message)) << failure.service;
        // Start-up that goes on reaches its last step.
        if (!failure.ends)
        {
            // RADARMAP is the final journal entry of a full start, later even than InitializeGame,
            // so finding it shows that no later step was skipped by an early return.
            EXPECT_TRUE(Contains(failing.journal, "RADARMAP")) << failure.service;
        }
    }
}

TEST(StartupFailureTest, WithoutARendererStartUpEnds)
{
    StartupScene noRenderer;
    StartupApplication withoutRenderer(noRenderer.journal);
    withoutRenderer.rendererResult = false;
    EXPECT_FALSE(withoutRenderer.Initialize());
    EXPECT_TRUE(Contains(noRenderer.log.errors, "CreateRenderer() failed!"));
    // MIRRORWATER directly follows CreateRenderer in the journal of a full start. Its absence
    // shows that start-up ended at the renderer rather than some steps later.
    EXPECT_FALSE(Contains(noRenderer.journal, "MIRRORWATER"));
}

TEST(StartupFailureTest, AFailingGameShowsTheWarningAndEndsStartUp)
{
    StartupScene noGame;
    StartupApplication failingGame(noGame.journal);
    failingGame.gameResult = false;
    std::vector<std::u16string> warnings;
    // Joins caption and text into one string, so a single comparison covers both parts and the
    // number of warnings. The views are copied because they need not stay valid after the call.
    FRAMESERVICES().guiWarning = [&warnings](std::u16string_view caption,
                                             std::u16string_view text) {
        warnings.emplace_back(std::u16string(caption) + u"/" + std::u16string(text));
    };
    EXPECT_FALSE(failingGame.Initialize());
    // The hook refers to the local warnings vector and must be gone before that vector is.
    FRAMESERVICES().guiWarning = nullptr;
    // This failure is written to the console list, unlike the renderer's, which goes to the
    // errors.
    EXPECT_TRUE(Contains(noGame.log.console, "InitializeGame() failed!"));
    EXPECT_EQ(warnings, std::vector<std::u16string>{u"Warning/InitializationFailed"});
    // In a full start RADARMAP comes after InitializeGame, so it must not appear once the game has
    // failed.
    EXPECT_FALSE(Contains(noGame.journal, "RADARMAP"));
}

TEST_F(StartupOrderTest, AServiceNotBuiltYetIsNamedOnceAndStartUpGoesOn)
{
    // Taking the entry out differs from setting its result to false: an unknown service is noted
    // in the console and counts as no failure.
    FRAMESERVICES().services.erase("TERRAIN");
    ASSERT_TRUE(app.Initialize());
    EXPECT_EQ(
        std::count(scene.log.console.begin(), scene.log.console.end(), "TERRAIN not available"), 1);
    // Asks for the same service a second time. The answer is again true, and the count below must
    // stay at 1, so the application has to remember which names it has already reported.
    EXPECT_TRUE(app.StartService("TERRAIN"));
    EXPECT_EQ(
        std::count(scene.log.console.begin(), scene.log.console.end(), "TERRAIN not available"), 1);
}

TEST(StartupInstanceTest, ASecondInstanceSaysSoAndEndsUnlessItIsAServer)
{
    // Plays the running first instance by holding the lock under the name the application uses. It
    // stays in scope for the whole test, so both starts below meet a lock that is already taken.
    platform::InstanceLock first;
    ASSERT_TRUE(first.Acquire("app_tests"));
    {
        StartupScene scene;
        StartupApplication second(scene.journal);
        // Clears boxes shown by earlier tests, because the number of boxes is compared below.
        platform::ResetBoxes();
        EXPECT_FALSE(second.Initialize());
        // This line belongs to the early part of a normal start, so its absence shows that the
        // second instance gives up before the systems are set up.
        EXPECT_FALSE(Contains(scene.log.console, "Init Radavado"));
        const std::vector<platform::ShownBox> boxes = platform::ShownBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "app_tests");
        EXPECT_EQ(boxes[0].text, "The game is already running; this second start ends.");
        EXPECT_EQ(boxes[0].type, MB_ICONERROR);
    }
    {
        // The server keyword is what lets this start succeed while the lock is still held. The
        // inner braces have already ended the previous scene and application, so the two starts do
        // not overlap.
        StartupScene scene("novideo\nserver\n");
        StartupApplication server(scene.journal);
        EXPECT_TRUE(server.Initialize());
        EXPECT_EQ(server.GetNetworkRole(), BaseApplication::kRoleServer);
    }
}

TEST(StartupShadersTest, AFailedCacheBuildInstallsThePlainShaderFolder)
{
    StartupScene scene;
    // Both files are needed before Initialize: the option turns on the binary shaders, and
    // water.fx gives the build something to work on.
    scene.folder.Write("init/options.ini", "[BinaryShaders]\nDefaultvalue = \"1\"\n");
    scene.folder.Write("shader/water.fx", "technique T { pass P0 { VertexShader = none; } }\n");
    StartupApplication app(scene.journal);
    // A failed shader build does not end start-up. The application falls back to the source folder
    // and reports the problem in the error log.
    ASSERT_TRUE(app.Initialize());
    // This test program has no compiler beside it, so nothing is compiled.
    ASSERT_EQ(scene.shaderFolders.size(), 1u);
    const WString& folder = scene.shaderFolders.front();
    // The last seven characters are a backslash and "shader", so the installed folder is the plain
    // one. The error further down names the effect by its file name without the extension, 'water'
    // for water.fx.
    EXPECT_EQ(folder.substr(folder.size() - 7), u"\\shader");
    EXPECT_TRUE(Contains(scene.log.errors, "failed to create process 'fxc'"));
    EXPECT_TRUE(Contains(scene.log.errors, "not all shaders did finish compiling correct - please "
                                           "check back! First error @ 'water'"));
}

TEST(StartupEventFilesTest, RecordingNamesThatLeaveTheLogFolderAreRefused)
{
    StartupScene scene;
    // The recording name climbs out of its folder with two parent steps. The event log in the same
    // file has a plain name, so the one refusal expected below concerns the recording.
    scene.folder.Write("init/options.ini", "[Record]\nDefaultvalue = \"../../escape\"\n"
                                           "[EventLog]\nDefaultvalue = \"events.txt\"\n");
    StartupApplication app(scene.journal);
    // A refused name is no reason to end start-up. The error quotes the name as it was given, and
    // recording simply stays off.
    ASSERT_TRUE(app.Initialize());
    EXPECT_TRUE(Contains(scene.log.errors, "Record file name refused: ../../escape"));
    EXPECT_FALSE(EVENTSYSTEM().IsRecording());
}

} // namespace

// Objects made after start-up size their view distances from the distance
// file of the init folders; without them every object stayed hidden at
// distance 0. The application takes its folders with it when it goes.
TEST(StartupObjectsTest, ObjectsMadeAfterStartUpReadTheirDistancesFromTheInitFolders)
{
    // The scene encloses both halves of the test, so distance.ini is still on disk when the second
    // object is made. Its distance of 0 therefore comes from the init folders having gone with the
    // application, not from a deleted file.
    StartupScene scene;
    scene.folder.Write("init/distance.ini", "distancescalefactor = 4\nhidedistancefactor = 40\n");
    {
        StartupApplication application(scene.journal);
        ASSERT_TRUE(application.Initialize()) << LogTail(scene.log);
        GameObjectPtr object = NewGameObject(u"bench", u"decoration");
        // Both variables are added before ApplyMorphState, which works out the distance from what
        // the object holds at that moment.
        object->AddVariable<NiPoint3>("dimension", NiPoint3());
        object->AddVariable<NiPoint3>("size", NiPoint3(2.0f, 4.0f, 6.0f));
        // The factor 40 is the file's hidedistancefactor. With the exponent at 0.5 the result is
        // 40 * sqrt(6), about 97.98.
        object->ApplyMorphState();
        // V = 6, exponent 1 - 2/4.
        EXPECT_FLOAT_EQ(object->hideDistance, static_cast<float>(40.0 * std::sqrt(6.0)));
    }
    // Built with the same names and size as the first object, so the missing application is the
    // one difference that can explain another distance.
    GameObjectPtr later = NewGameObject(u"bench", u"decoration");
    later->AddVariable<NiPoint3>("dimension", NiPoint3());
    later->AddVariable<NiPoint3>("size", NiPoint3(2.0f, 4.0f, 6.0f));
    later->ApplyMorphState();
    EXPECT_EQ(later->hideDistance, 0.0f);
}
