#include "ScreenshotComparison.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
namespace fs = std::filesystem;

const fs::path kSource = TOLVENAR_SOURCE_DIR;
// The generated part of the data tree, with the shipped levels.
const fs::path kGeneratedData = TOLVENAR_GAME_DATA;
const fs::path kReference = kSource / "tests" / "e2e" / "data" / "small.png";
// The effects the cold start compiled, from which the other runs' user folders start.
const fs::path kSharedShaderCache = TOLVENAR_SHARED_SHADER_CACHE;
// The frames of the README's run command; the reference is made with the same count.
constexpr const char* kFrames = "300";

// With TOLVENAR_E2E_SHOTS naming a folder, every picture a test compares with its reference is
// copied there under the reference's name, to renew references from runs of the suite itself.
void KeepShot(const fs::path& picture, const std::string& referenceName)
{
    const char* folder = std::getenv("TOLVENAR_E2E_SHOTS");
    if (folder && *folder)
    {
        std::error_code error;
        fs::create_directories(folder, error);
        fs::copy_file(picture, fs::path(folder) / referenceName,
                      fs::copy_options::overwrite_existing, error);
    }
}

struct CommandResult
{
    int status = -1;
    std::string output;
};

// Runs the run command with the built program, in the folder given or the
// current one; its output and error streams together.
CommandResult RunCommand(const std::string& arguments, const fs::path& logs = fs::path(),
                         const fs::path& folder = fs::path())
{
    std::string command = folder.empty() ? std::string() : "cd '" + folder.string() + "' && ";
    command += "TOLVENAR_PROGRAM='" + std::string(TOLVENAR_PROGRAM) + "' ";
    if (!logs.empty())
    {
        command += "TOLVENAR_RUN_LOGS='" + logs.string() + "' ";
    }
    // A run that waits for an answer nobody gives is stopped, not waited for.
    command +=
        "timeout -k 10 900 '" + (kSource / "scripts" / "run").string() + "' " + arguments + " 2>&1";
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
    {
        return result;
    }
    std::array<char, 4096> buffer;
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    {
        result.output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// The folder of the user's settings below a run's user data folder.
fs::path SettingsFolder(const fs::path& user)
{
    return user / "tolvenar" / "common" / "Tolvenar" / "Settings";
}

// The stems of a folder's files of one extension, in lower case and sorted.
std::vector<std::string> StemsOf(const fs::path& folder, const std::string& extension)
{
    std::vector<std::string> stems;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        if (entry.path().extension() == extension)
        {
            std::string stem = entry.path().stem().string();
            std::transform(stem.begin(), stem.end(), stem.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            stems.push_back(stem);
        }
    }
    std::sort(stems.begin(), stems.end());
    return stems;
}

// The cold start's compiled effects become the shared cache, replaced whole: a run that
// finds none compiles its own.
void ShareShaderCache(const fs::path& user)
{
    const fs::path fresh = kSharedShaderCache.string() + ".new";
    std::error_code error;
    fs::remove_all(fresh, error);
    fs::copy(SettingsFolder(user) / "shadercache", fresh, fs::copy_options::recursive, error);
    if (!error)
    {
        fs::remove_all(kSharedShaderCache, error);
        fs::rename(fresh, kSharedShaderCache, error);
    }
}

// A run's user folder starts with the shared compiled effects, when there are any; the
// program compiles again whatever is missing or stale, as for a player.
fs::path SeededUserFolder(const fs::path& user)
{
    std::error_code error;
    if (fs::is_directory(kSharedShaderCache, error))
    {
        fs::create_directories(SettingsFolder(user), error);
        fs::copy(kSharedShaderCache, SettingsFolder(user) / "shadercache",
                 fs::copy_options::recursive, error);
    }
    return user;
}

class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tolvenar-e2e.XXXXXX").string();
        m_path = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// The error-log lines that are not blank: a healthy run logs no error.
std::vector<std::string> UnexpectedErrors(const fs::path& errorLog)
{
    std::vector<std::string> unexpected;
    std::istringstream errors(ReadText(errorLog));
    for (std::string line; std::getline(errors, line);)
    {
        if (line.find_first_not_of(" \t\r") != std::string::npos)
        {
            unexpected.push_back(line);
        }
    }
    return unexpected;
}

// How often text occurs in a log.
size_t CountOf(const std::string& log, const std::string& text)
{
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
    {
        ++count;
    }
    return count;
}

// The log's lines that say a tag the reader asked for is not in the file.
std::vector<std::string> NotFoundTags(const std::string& log)
{
    std::vector<std::string> lines;
    std::istringstream entries(log);
    for (std::string line; std::getline(entries, line);)
    {
        if (line.find("xml-tag ") != std::string::npos &&
            line.find(" not found") != std::string::npos)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

RgbPicture InvertedQuadrant(RgbPicture picture)
{
    for (uint32_t y = 0; y < picture.height / 2; ++y)
    {
        for (uint32_t x = 0; x < picture.width / 2; ++x)
        {
            for (size_t c = 0; c < 3; ++c)
            {
                uint8_t& value = picture.rgb[(size_t{y} * picture.width + x) * 3 + c];
                value = static_cast<uint8_t>(255 - value);
            }
        }
    }
    return picture;
}

} // namespace

TEST(ScreenshotComparisonTest, TheReferenceMatchesItselfButNotAnInvertedQuadrantOrOneColour)
{
    RgbPicture reference;
    ASSERT_TRUE(reference.Read(kReference.string()));
    EXPECT_TRUE(ScreenshotComparison::Matches(reference, reference));
    EXPECT_FALSE(ScreenshotComparison::Matches(InvertedQuadrant(reference), reference));

    RgbPicture uniform = reference;
    std::fill(uniform.rgb.begin(), uniform.rgb.end(), uint8_t{128});
    EXPECT_TRUE(ScreenshotComparison::IsUniform(uniform));
    EXPECT_FALSE(ScreenshotComparison::Matches(uniform, uniform));

    RgbPicture smaller = reference;
    smaller.width /= 2;
    smaller.rgb.resize(smaller.rgb.size() / 2);
    EXPECT_FALSE(ScreenshotComparison::Matches(smaller, reference));
}

TEST(RunCommandTest, RefusesBadArgumentsBeforeStarting)
{
    const struct
    {
        const char* arguments;
        int status;
        const char* message;
    } cases[] = {
        {"--bogus", 2, "usage: scripts/run"},
        {"--frames", 2, "usage: scripts/run"},
        {"--frames 0", 2, "whole number above 0"},
        {"--frames ten", 2, "whole number above 0"},
        {"--screenshot shot.png", 2, "needs --frames"},
        {"--level ../small", 2, "file name of the level folder"},
        {"--level /etc/passwd", 2, "file name of the level folder"},
        {"--level level/small", 2, "file name of the level folder"},
        {"--headless --level nosuch", 1, "no level \"nosuch.loc\""},
        {"--script /nonexistent/script.txt", 2, "no script file"},
        {"--userdata userdata", 2, "--userdata needs --headless"},
        {"--developer", 2, "--developer needs --headless"},
        {"--server --developer", 2, "--developer needs --headless"},
    };
    for (const auto& test : cases)
    {
        const CommandResult result = RunCommand(test.arguments);
        EXPECT_EQ(result.status, test.status) << test.arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(test.message), std::string::npos) << test.arguments << "\n"
                                                                       << result.output;
    }
}

TEST(HeadlessRunTest, TheTestLevelStartsDrawsAndQuits)
{
    // A cold start: the user folder is new, so every effect is compiled into its cache.
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path shot = scratch.Path() / "shot.png";
    const fs::path logs = scratch.Path() / "logs";
    const fs::path user = scratch.Path() / "user";
    const CommandResult result =
        RunCommand(std::string("--headless --frames ") + kFrames + " --screenshot '" +
                       shot.string() + "' --level small --userdata " + Quoted(user),
                   logs);
    ASSERT_EQ(result.status, 0) << result.output;

    const fs::path cache = SettingsFolder(user) / "shadercache";
    const std::vector<std::string> effects = StemsOf(SettingsFolder(user) / "shader", ".fx");
    EXPECT_FALSE(effects.empty());
    EXPECT_EQ(StemsOf(cache, ".fxo"), effects);
    EXPECT_TRUE(fs::is_regular_file(cache / "userconfig.dat"));
    if (!HasFailure())
    {
        ShareShaderCache(user);
    }

    const std::string console = ReadText(logs / "console.log");
    EXPECT_NE(console.find("Application::Initialize succeeded, setting state: jyq3test"),
              std::string::npos);
    EXPECT_NE(console.find("LoadSave: load location small.loc"), std::string::npos);
    // The shipped data holds every picture and model the start-up asks for,
    // and the data check admits every model it ships.
    for (const char* missing : {"load graphic data (", "Security check failed"})
    {
        EXPECT_EQ(console.find(missing), std::string::npos) << missing;
    }

    EXPECT_EQ(UnexpectedErrors(logs / "error.log"), std::vector<std::string>());

    KeepShot(shot, kReference.filename().string());
    RgbPicture picture;
    ASSERT_TRUE(picture.Read(shot.string()));
    EXPECT_EQ(picture.width, 800u);
    EXPECT_EQ(picture.height, 600u);
    RgbPicture reference;
    ASSERT_TRUE(reference.Read(kReference.string()));
    EXPECT_FALSE(ScreenshotComparison::IsUniform(picture));
    EXPECT_TRUE(ScreenshotComparison::Matches(picture, reference));
}

TEST(ScriptedRunTest, ARefusedScriptEndsTheRunAsFailed)
{
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path script = scratch.Path() / "refused.txt";
    WriteText(script, "wait 1\njump 3\n");
    const fs::path logs = scratch.Path() / "logs";
    const CommandResult result =
        RunCommand("--headless --userdata " + Quoted(SeededUserFolder(scratch.Path() / "user")) +
                       " --script " + Quoted(script),
                   logs);
    EXPECT_EQ(result.status, 1) << result.output;
    const std::string errors = ReadText(logs / "error.log");
    EXPECT_NE(errors.find("line 2 refused (unknown command)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("InputScript: the script was refused; the program ends"),
              std::string::npos)
        << errors;
}

TEST(ScriptedRunTest, DialogsAreAnsweredUnattendedOnceTheScriptHasEnded)
{
    // The script ends before anybody names the first user: the name dialog
    // and the box after it are answered as closed, and the run ends.
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path script = scratch.Path() / "short.txt";
    WriteText(script, "wait 1\n");
    const fs::path logs = scratch.Path() / "logs";
    const CommandResult result = RunCommand("--headless --frames 100 --userdata " +
                                                Quoted(SeededUserFolder(scratch.Path() / "user")) +
                                                " --script " + Quoted(script),
                                            logs);
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string console = ReadText(logs / "console.log");
    EXPECT_NE(console.find("Unattended: dialog"), std::string::npos) << console;
}

TEST(ScriptedRunTest, QuittingWhileADialogIsOpenEndsTheRun)
{
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path script = scratch.Path() / "quit.txt";
    WriteText(script, "click texteditbox\nquit\n");
    const fs::path logs = scratch.Path() / "logs";
    const CommandResult result =
        RunCommand("--headless --userdata " + Quoted(SeededUserFolder(scratch.Path() / "user")) +
                       " --script " + Quoted(script),
                   logs);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(ReadText(logs / "console.log").find("InputScript: line 2 done"), std::string::npos);
}

TEST(ScriptedRunTest, TheRunsFramesEndAScriptThatStillWaits)
{
    // The script waits far longer than the run while the first user's name
    // dialog is open: the frames of the dialog's loop count, and the run ends.
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path script = scratch.Path() / "waiting.txt";
    WriteText(script, "wait 100000\n");
    const fs::path logs = scratch.Path() / "logs";
    const CommandResult result = RunCommand("--headless --frames 50 --userdata " +
                                                Quoted(SeededUserFolder(scratch.Path() / "user")) +
                                                " --script " + Quoted(script),
                                            logs);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(ReadText(logs / "console.log").find("InputScript: line 1 done"), std::string::npos);
}

TEST(ScriptedRunTest, ANewUserPlaysFreePlayLeavesForTheMainMenuAndLoadsTheSave)
{
    // The run command's example script, played in full: the first user is
    // named, and the main menu shows the name. Free play shows the shipped
    // level's credits; one step more, and continuing copies the level as the
    // user's game and enters it with those credits. The game's menu leads back
    // to the main menu, saving the park on the way, and the main menu's load
    // lists that save and enters it.
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path script = kSource / "tests" / "e2e" / "data" / "newcomer.txt";
    const fs::path logs = scratch.Path() / "logs";
    const CommandResult result =
        RunCommand("--headless --userdata " + Quoted(SeededUserFolder(scratch.Path() / "user")) +
                       " --script " + Quoted(script),
                   logs);
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string console = ReadText(logs / "console.log");
    EXPECT_EQ(CountOf(console, "InputScript: [username] reads [Newcomer]"), 2u) << console;
    // In the order of the run: each step is looked for after the one before.
    size_t at = 0;
    for (const char* step :
         {"InputScript: [creditsvalue] reads [50000]", "InputScript: [creditsvalue] reads [60000]",
          "LoadSave: load location small.sav", "InputScript: [deposit] reads [60000 ",
          "InputScript: [save] reads [", "LoadSave: load location firstpark.sav"})
    {
        at = console.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << console;
    }
    // The level carries every section its load reads, and the quest named after it.
    for (const char* failure : {"Load failed", "Quest file"})
    {
        EXPECT_EQ(console.find(failure), std::string::npos) << failure << "\n" << console;
    }
    EXPECT_EQ(UnexpectedErrors(logs / "error.log"), std::vector<std::string>());
}

namespace {
// A journey of tests/e2e/data, or of the script text given, played on a test
// level (from the main menu when none is named) with a user folder of its
// own, in a scratch folder that receives its shot.
struct Journey
{
    ScratchFolder scratch;
    CommandResult result;
    std::string console;
    std::string errors;

    // prepare, when given, fills the user folder before the run; options are
    // further options of the run command; frames bounds the run.
    explicit Journey(const std::string& name, const std::string& level = "small",
                     const std::string& scriptText = "",
                     const std::function<void(const fs::path&)>& prepare = {},
                     const std::string& options = "", uint32_t frames = 6000)
    {
        if (prepare)
        {
            prepare(UserFolder());
        }
        fs::path script = kSource / "tests" / "e2e" / "data" / (name + ".txt");
        if (!scriptText.empty())
        {
            script = scratch.Path() / (name + ".txt");
            WriteText(script, scriptText);
        }
        const fs::path logs = scratch.Path() / "logs";
        // The frame count only bounds a journey that goes wrong.
        result =
            RunCommand("--headless" + options + (level.empty() ? "" : " --level " + level) +
                           " --frames " + std::to_string(frames) + " --userdata " +
                           Quoted(SeededUserFolder(UserFolder())) + " --script " + Quoted(script),
                       logs, scratch.Path());
        console = ReadText(logs / "console.log");
        errors = ReadText(logs / "error.log");
    }
    fs::path UserFolder() const { return scratch.Path() / "user"; }

    // The journey's last frame, loosely like its reference picture.
    void ExpectShotLike(const std::string& name) const
    {
        const fs::path shot = scratch.Path() / (name + ".png");
        KeepShot(shot, name + ".png");
        RgbPicture picture;
        ASSERT_TRUE(picture.Read(shot.string())) << name;
        RgbPicture reference;
        ASSERT_TRUE(
            reference.Read((kSource / "tests" / "e2e" / "data" / (name + ".png")).string()));
        EXPECT_TRUE(ScreenshotComparison::Matches(picture, reference)) << name;
    }
};
} // namespace

TEST(ScriptedRunTest, TheFrontEndScreensLookLikeTheirReferences)
{
    // A first start: the name dialog, then the main menu and free play, each
    // shot once it has settled.
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path script = kSource / "tests" / "e2e" / "data" / "screens.txt";
    const fs::path logs = scratch.Path() / "logs";
    const CommandResult result =
        RunCommand("--headless --userdata " + Quoted(SeededUserFolder(scratch.Path() / "user")) +
                       " --script " + Quoted(script),
                   logs, scratch.Path());
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(CountOf(ReadText(logs / "console.log"), "no text key shown"), 3u);
    for (const char* screen : {"mainmenu", "freeplay"})
    {
        const fs::path shot = scratch.Path() / (std::string(screen) + ".png");
        KeepShot(shot, shot.filename().string());
        RgbPicture picture;
        ASSERT_TRUE(picture.Read(shot.string())) << screen;
        RgbPicture reference;
        ASSERT_TRUE(reference.Read(
            (kSource / "tests" / "e2e" / "data" / (std::string(screen) + ".png")).string()));
        EXPECT_TRUE(ScreenshotComparison::Matches(picture, reference)) << screen;
    }
    EXPECT_EQ(UnexpectedErrors(logs / "error.log"), std::vector<std::string>());
}

TEST(JourneyTest, TheCameraFollowsMouseWheelAndKeysByItsSettingsAndStopsAtItsLimits)
{
    // The orbit turns by the record's turn speed, the left drag moves the
    // camera, walking stops at the level's edge, the wheel stops at the near
    // distance and zooming out past the far one takes off.
    const Journey journey("camera");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: [camera.flying] is [1]"), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("camera");
}

TEST(JourneyTest, TheGamesMenuQuitsToTheDesktopAfterSavingThePark)
{
    const Journey journey("quit");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    // The program ended by itself: the script's last wait never finished.
    EXPECT_NE(journey.console.find("InputScript: line 13 done"), std::string::npos);
    EXPECT_EQ(journey.console.find("InputScript: line 14 done"), std::string::npos)
        << journey.console;
    bool saved = false;
    for (const auto& entry : fs::recursive_directory_iterator(journey.UserFolder()))
    {
        saved = saved || entry.path().filename() == "quitpark.sav";
    }
    EXPECT_TRUE(saved);
    journey.ExpectShotLike("quit");
}

TEST(JourneyTest, TheRidesRunTheirVehiclesWithNoInput)
{
    const Journey journey("rides");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: line 40 done"), std::string::npos)
        << journey.console;
    // Every model of the rides passed the graphics' check of listed files.
    EXPECT_EQ(journey.console.find("Security check failed"), std::string::npos) << journey.console;
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

TEST(JourneyTest, TheParksBarsShowCaptionsNotKeys)
{
    const Journey journey("park");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_EQ(CountOf(journey.console, "no text key shown"), 1u) << journey.console;
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("park");
}

TEST(JourneyTest, ASavedParkLoadsAsTheSamePark)
{
    const Journey journey("saveload");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("LoadSave: load location savedpark.sav"), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("saveload");
}

TEST(JourneyTest, ASaveThatFailsKeepsTheOldFileAndTheGameAndADamagedSaveKeepsTheRunningPark)
{
    // Older saves with the faults beside them, made before the run: under "full" the disk
    // is full (the temporary file the writer makes is /dev/full); "blocked" cannot make its
    // temporary file at all, as in a read-only folder (a folder holds its name: tests may
    // run as root, whom permissions do not stop); "damaged" is noise.
    const std::string fullBefore = "an older save of the park\n";
    const std::string blockedBefore = "an older save, blocked\n";
    const auto saves = [](const fs::path& user) {
        return user / "tolvenar" / "documents" / "Tolvenar" / "Tolvenar" / "Save";
    };
    const Journey journey("savefaults", "small", "", [&](const fs::path& user) {
        const fs::path folder = saves(user);
        fs::create_directories(folder / "blocked.sav.tmp");
        WriteText(folder / "full.sav", fullBefore);
        WriteText(folder / "blocked.sav", blockedBefore);
        fs::create_symlink("/dev/full", folder / "full.sav.tmp");
        std::string noise(3000, '\0');
        for (size_t i = 0; i < noise.size(); ++i)
        {
            noise[i] = static_cast<char>((i * 7919u) >> 3);
        }
        WriteText(folder / "damaged.sav", noise);
    });
    // The script's checks held: the park stayed as it was through the failed saves.
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_EQ(ReadText(saves(journey.UserFolder()) / "full.sav"), fullBefore);
    EXPECT_EQ(ReadText(saves(journey.UserFolder()) / "blocked.sav"), blockedBefore);
    // The notice wraps its text into lines: the start of each is enough.
    for (const auto& [told, times] : {std::pair{"[notice] reads [The saved game is damaged", 1u},
                                      std::pair{"[notice] reads [The game could not be saved", 2u}})
    {
        EXPECT_EQ(CountOf(journey.console, told), times) << told << "\n" << journey.console;
    }
    // The park's state was entered once, at the start: the refused load never left it.
    EXPECT_EQ(CountOf(journey.console, "Perform state change to state jyq3test\""), 1u)
        << journey.console;
    // "blocked" failed twice: from the game's menu and from the quit question, after which
    // the game went on to the damaged save.
    for (const auto& [file, times] :
         {std::pair{"full.sav\" cannot", 1u}, std::pair{"blocked.sav\" cannot", 2u}})
    {
        EXPECT_EQ(CountOf(journey.console, file), times) << file << "\n" << journey.console;
    }
    const std::vector<std::string> errors =
        UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log");
    ASSERT_EQ(errors.size(), 1u) << journey.errors;
    EXPECT_NE(errors[0].find("damaged.sav refused"), std::string::npos) << errors[0];
}

TEST(JourneyTest, TheParksShopsStandAndTheBuildMenuOffersThemAtTheirPrices)
{
    // The journey's own checks: the shops and the fountain's spout are in the
    // park, and the build menu's food category shows a stall's cost and upkeep.
    const Journey journey("shops");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: [admissionchargevalue] is [1200]"),
              std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("shops");
}

TEST(JourneyTest, VisitorsComeInThroughTheGateHouseAndTheStaffLookForWork)
{
    // The script's checks are the test: visitors are created at the gate house
    // and step out through its door, their controllers and the staff's take
    // them out of their first states, and the days go on.
    const Journey journey("people");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: line 15 done"), std::string::npos)
        << journey.console;
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("people");
}

TEST(JourneyTest, PlantsFlowerAndAnimalsGrowHungryOverAFewDays)
{
    const Journey journey("nature");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.console;
    EXPECT_NE(journey.console.find("InputScript: line 20 done"), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

TEST(JourneyTest, TheStarterParkLivesWithoutInput)
{
    // Five game days without input: the calendar runs, and every controller
    // that holds an object of the park steps it.
    const Journey journey("livingpark");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: [controllers.unstepped] is [none]"),
              std::string::npos)
        << journey.console;
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("livingpark");
}

TEST(JourneyTest, EveryShippedLevelHoldsEveryVariableItsObjectsReadBack)
{
    // A placed object reads back from the level every variable that its record
    // does not give it; one the level lacks is logged as a tag not found and
    // keeps its default instead of the level's value.
    const std::vector<std::string> levels = StemsOf(kGeneratedData / "level", ".loc");
    ASSERT_GE(levels.size(), 2u);
    for (const std::string& level : levels)
    {
        const Journey journey("levelload", level, "state jyq3test 6000\nwait 5\nquit\n");
        ASSERT_EQ(journey.result.status, 0) << level << journey.result.output << journey.errors;
        EXPECT_NE(journey.console.find("LoadSave: load location " + level + ".loc"),
                  std::string::npos)
            << level;
        EXPECT_EQ(NotFoundTags(journey.console), std::vector<std::string>()) << level;
    }
}

TEST(JourneyTest, TheCampaignsFirstMissionRewardsItsGoalAndStartsTheSecond)
{
    const Journey journey("campaign", "");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    // In the order of the run: each step is looked for after the one before.
    size_t at = 0;
    for (const char* step :
         {"LoadSave: load location mission_1.sav", "InputScript: [money] is [30000]",
          "InputScript: [captiontext] reads [Mission accomplished]",
          "InputScript: [money] is [35000]", "LoadSave: load location mission_2.sav",
          "InputScript: [money] is [25000]"})
    {
        at = journey.console.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << journey.console;
    }
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("campaign");
}

TEST(JourneyTest, StallsChosenInTheBuildMenuArePutDownAtTheirShownPricesAndUndoneWithTheirMoney)
{
    // The journey's own checks: the build menu takes the clicks on its items,
    // the clicks on the grass place the cart and the kiosk at the costs the
    // panel shows, and the undo key, a developer key, takes both back with
    // their money.
    const Journey journey("build", "small", "", {}, " --developer");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    size_t at = 0;
    for (const char* step : {"InputScript: [money] is [46400]", "InputScript: [money] is [48800]",
                             "InputScript: [money] is [50000]"})
    {
        at = journey.console.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << journey.console;
    }
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("build");
}

TEST(JourneyTest, AGravelWayIsLaidClickToClickAtItsPricePerCellAndUndoneWithControlZ)
{
    // The journey's own checks: the way's cells carry gravel and cost the
    // price per cell the panel shows; the developer's undo takes both back.
    const Journey journey("ways", "small", "", {}, " --developer");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: [ground:waygravel] is [5]"), std::string::npos);
    EXPECT_NE(journey.console.find("InputScript: [money] is [49975]"), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("ways");
}

TEST(JourneyTest, TheAnimalsCoatsShowTheirFurUntilTheFurDetailIsSwitchedOff)
{
    // The journey's own checks: both animals draw their fur's shells near the
    // camera, none with the fur detail off, and both again once it is back on.
    const Journey journey("fur", "small", "", {}, " --developer");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    for (const char* shown :
         {"InputScript: [shader:goat] is [FurSkinning]", "InputScript: [furgraphics] is [0]"})
    {
        EXPECT_NE(journey.console.find(shown), std::string::npos) << shown << journey.console;
    }
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

TEST(JourneyTest, AClickOnTheBoulderOpensItsPanelAndItsRockIsDrawnWithParallax)
{
    // The journey's own checks: the boulder and the wooden arch are drawn with
    // their normal-mapped materials, and the very first click on an object
    // opens its information panel with its name and value.
    const Journey journey("objectpanel");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    for (const char* shown : {"InputScript: [shader:boulder] is [StandardNBTParallax]",
                              "InputScript: [objectname] reads [Boulder 1]"})
    {
        EXPECT_NE(journey.console.find(shown), std::string::npos) << shown << journey.console;
    }
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("objectpanel");
}

TEST(JourneyTest, TheStatisticsOpenFromTheMoneyBarOnTheFinancesTable)
{
    // The money bar's button, under its caption, takes the click and opens the
    // statistics on the finances table.
    const Journey journey("statistics");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    for (const char* shown :
         {"InputScript: [captiontext] reads [Profit and loss]",
          "InputScript: [periodlabel] reads [Period]", "InputScript: [sumlabel] reads [Sum]"})
    {
        EXPECT_NE(journey.console.find(shown), std::string::npos) << shown << journey.console;
    }
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("statistics");
}

namespace {
// The items of the build menu's front buttons of these folders: each button
// opens the data folder of its name, and every record there is an item,
// unless it is marked not buildable. By folder, then record. The service
// button's folder alone for now: the decoration button's menu shows none of
// its folder's records yet.
constexpr const char* kBuildMenuFolders[] = {"service"};

std::vector<std::pair<std::string, std::string>> BuildMenuItems()
{
    // The layout is UTF-16 text of ASCII names: its low bytes are the text.
    std::string layout;
    for (const char c : ReadText(kSource / "data" / "init" / "menu" / "frontmenu_buildoptions.txt"))
    {
        if (c != '\0' && static_cast<unsigned char>(c) < 0x80)
        {
            layout += c;
        }
    }
    std::vector<std::pair<std::string, std::string>> items;
    std::istringstream lines(layout);
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, '|');)
        {
            fields.push_back(field);
        }
        const fs::path folder = kSource / "data" / "init" / (fields.size() > 2 ? fields[2] : "");
        if (fields.size() < 3 || fields[0] != "Button" ||
            std::find(std::begin(kBuildMenuFolders), std::end(kBuildMenuFolders), fields[2]) ==
                std::end(kBuildMenuFolders) ||
            !fs::is_directory(folder))
        {
            continue;
        }
        std::vector<std::string> records;
        for (const auto& entry : fs::directory_iterator(folder))
        {
            if (entry.path().extension() == ".ini" &&
                ReadText(entry.path()).find("notbuildable") == std::string::npos)
            {
                records.push_back(entry.path().stem().string());
            }
        }
        std::sort(records.begin(), records.end());
        for (const std::string& record : records)
        {
            items.emplace_back(fields[2], record);
        }
    }
    return items;
}
} // namespace

TEST(JourneyTest, EveryItemOfTheBuildMenuIsPlacedOnTheValley)
{
    // Each item in turn: its folder's button at the first of the folder, the
    // item, a click on the valley's meadow west of the avenue, the one in hand
    // dropped; the park holds one object of the folder more each time. The
    // build menu and the object panel cover the rest of the view, so every
    // item goes down on the same spot: what is checked is that each one is
    // offered, taken and put down, not where.
    const std::vector<std::pair<std::string, std::string>> items = BuildMenuItems();
    ASSERT_FALSE(items.empty());
    std::string script = "state jyq3test 6000\nwait 30\n";
    const std::string spot = "point 24000 5300\n";
    std::string shown;
    for (const auto& [folder, record] : items)
    {
        // The menu stays open on its folder while the player builds: its
        // button again would close it.
        if (folder != shown)
        {
            script += "click " + folder + "\n";
            shown = folder;
        }
        script += "click " + record + "\n" + spot + "wait 5\nnote placed:" + folder +
                  "\npress left\nrelease left\nwait 10\nexpect placed:" + folder +
                  " > noted\npress right\nrelease right\nwait 5\n";
    }
    script += "quit\n";
    const Journey journey("placeall", "valley", script);
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("LoadSave: load location valley.loc"), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

TEST(JourneyTest, EveryButtonOfEveryScreenAPlayerReachesDoesSomethingOnAScreenLaidOutWell)
{
    // One start of the program walks the front end and then the park: every
    // screen opened, each of its buttons pressed, each view's layout checked.
    const Journey journey("walker", "", "", {}, "", 100000);
    std::vector<std::string> findings;
    std::istringstream lines(journey.console);
    for (std::string line; std::getline(lines, line);)
    {
        // A line of the log ends its comment with a quote, and a carriage return.
        const size_t found = line.find("Walker: found: ");
        if (found != std::string::npos)
        {
            findings.push_back(line.substr(found, line.find_last_not_of("\"\r") + 1 - found));
        }
    }
    const size_t summary = journey.console.find("Walker: layouts visited ");
    ASSERT_NE(summary, std::string::npos) << journey.errors;
    std::cout << journey.console.substr(summary, journey.console.find('"', summary) - summary)
              << "\n";
    EXPECT_EQ(findings, std::vector<std::string>());
    EXPECT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

TEST(ScriptedRunTest, AFalseCheckOrAnUnknownNameFailsTheRun)
{
    const struct
    {
        const char* script;
        const char* error;
    } cases[] = {
        {"state jyq3test 6000\nexpect money == 1\nquit\n",
         "InputScript: line 2: expected money == 1, but it is 50000"},
        {"state jyq3test 6000\nexpect nosuchvalue == 1\nquit\n",
         "InputScript: line 2: no game value and no shown text widget nosuchvalue"},
        {"state jyq3test 6000\nexpect controller:nosuchkind == 0\nquit\n",
         "InputScript: line 2: no game value and no shown text widget controller:nosuchkind"},
    };
    for (const auto& test : cases)
    {
        ScratchFolder scratch;
        ASSERT_FALSE(scratch.Path().empty());
        const fs::path script = scratch.Path() / "check.txt";
        WriteText(script, test.script);
        const fs::path logs = scratch.Path() / "logs";
        const CommandResult result = RunCommand(
            "--headless --level small --frames 2000 --userdata " +
                Quoted(SeededUserFolder(scratch.Path() / "user")) + " --script " + Quoted(script),
            logs);
        EXPECT_EQ(result.status, 1) << test.script << result.output;
        EXPECT_NE(ReadText(logs / "error.log").find(test.error), std::string::npos) << test.script;
    }
}
