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
#include <map>
#include <optional>
#include <set>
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
                         const fs::path& folder = fs::path(), uint32_t seconds = 900)
{
    std::string command = folder.empty() ? std::string() : "cd '" + folder.string() + "' && ";
    command += "TOLVENAR_PROGRAM='" + std::string(TOLVENAR_PROGRAM) + "' ";
    if (!logs.empty())
    {
        command += "TOLVENAR_RUN_LOGS='" + logs.string() + "' ";
    }
    // A run that waits for an answer nobody gives is stopped, not waited for.
    command += "timeout -k 10 " + std::to_string(seconds) + " '" +
               (kSource / "scripts" / "run").string() + "' " + arguments + " 2>&1";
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
        {"--server --developer", 2, "--developer is for the game"},
        {"--option shadow=1", 2, "--option needs --headless"},
        {"--headless --option 'shadow=1;rm'", 2, "NAME=VALUE of letters, digits and dots"},
        {"--headless --option 'a\"b=1'", 2, "NAME=VALUE of letters, digits and dots"},
        {"--port 40000", 2, "--port needs --server"},
        {"--server --port 70000", 2, "a TCP port, 0 to 65535"},
        {"--server --port 01", 2, "a TCP port, 0 to 65535"},
        {"--connect 127.0.0.1:40000", 2, "--connect needs --client"},
        {"--client --connect example.org:40000", 2, "an IPv4 address and a port"},
        {"--client --connect '127.0.0.1:40000;x'", 2, "an IPv4 address and a port"},
        {"--client --connect 127.0.0.1:0", 2, "an IPv4 address and a port"},
        {"--client --connect 127.0.0.1", 2, "an IPv4 address and a port"},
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
    // further options of the run command; frames bounds the run, and a run allowed many
    // frames is allowed more time too.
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
        result =
            RunCommand("--headless" + options + (level.empty() ? "" : " --level " + level) +
                           " --frames " + std::to_string(frames) + " --userdata " +
                           Quoted(SeededUserFolder(UserFolder())) + " --script " + Quoted(script),
                       logs, scratch.Path(), std::max<uint32_t>(900, frames / 50));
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

namespace {
// The mean brightness (0 to 255) of a rectangle of a picture given in fractions of its size.
double MeanBrightness(const RgbPicture& picture, double left, double top, double right,
                      double bottom)
{
    double sum = 0.0;
    size_t count = 0;
    for (auto y = uint32_t(top * picture.height); y < uint32_t(bottom * picture.height); ++y)
    {
        for (auto x = uint32_t(left * picture.width); x < uint32_t(right * picture.width); ++x)
        {
            const size_t at = (size_t{y} * picture.width + x) * 3;
            sum += (picture.rgb[at] + picture.rgb[at + 1] + picture.rgb[at + 2]) / 3.0;
            ++count;
        }
    }
    return count == 0 ? 0.0 : sum / double(count);
}
} // namespace

TEST(ScriptedRunTest, TheFirstPicturesShowTheNameDialogOverADimmedMenuAndNoLoadingScreenLeft)
{
    // A first start: the name dialog stands over the main menu, whose buttons below it lie
    // under the modal backdrop. A second start of the same user goes straight to the main
    // menu: the loading screen fades out over it, and once faded none of its widgets shows.
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path user = SeededUserFolder(scratch.Path() / "user");
    const fs::path first = scratch.Path() / "first.txt";
    WriteText(first, "click texteditbox\nwait 30\nshot namedialog.png\ntext Newcomer\n"
                     "click button1\nstate mainmenu 6000\nwait 30\nshot menu.png\nquit\n");
    const CommandResult named =
        RunCommand("--headless --userdata " + Quoted(user) + " --script " + Quoted(first),
                   scratch.Path() / "logs1", scratch.Path());
    ASSERT_EQ(named.status, 0) << named.output;
    RgbPicture dialog;
    RgbPicture menu;
    ASSERT_TRUE(dialog.Read((scratch.Path() / "namedialog.png").string()));
    ASSERT_TRUE(menu.Read((scratch.Path() / "menu.png").string()));
    // The menu's last buttons, below the dialog.
    const double covered = MeanBrightness(dialog, 0.42, 0.73, 0.58, 0.82);
    const double open = MeanBrightness(menu, 0.42, 0.73, 0.58, 0.82);
    EXPECT_LT(covered, 0.75 * open) << covered << " behind the dialog, " << open << " without";

    // The load bar fades out over the menu in 20 ticks, four frames of a headless run; ten
    // frames on, the menu looks as it did after the name dialog, and a check of the load
    // bar's text finds no shown text widget of that name, which ends the run.
    const fs::path second = scratch.Path() / "second.txt";
    WriteText(second, "state mainmenu 6000\nshot menufirst.png\nwait 10\nshot menusettled.png\n"
                      "expect loadingtext == gone\nquit\n");
    const fs::path logs = scratch.Path() / "logs2";
    const CommandResult again =
        RunCommand("--headless --userdata " + Quoted(user) + " --script " + Quoted(second), logs,
                   scratch.Path());
    EXPECT_EQ(again.status, 1) << again.output;
    const std::vector<std::string> errors = UnexpectedErrors(logs / "error.log");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("line 5: no game value and no shown text widget loadingtext"),
              std::string::npos)
        << errors.front();
    RgbPicture firstFrame;
    RgbPicture settled;
    ASSERT_TRUE(firstFrame.Read((scratch.Path() / "menufirst.png").string()));
    ASSERT_TRUE(settled.Read((scratch.Path() / "menusettled.png").string()));
    EXPECT_FALSE(ScreenshotComparison::Matches(firstFrame, settled))
        << "the menu's first frame still shows the loading screen fading out";
    EXPECT_TRUE(ScreenshotComparison::Matches(settled, menu));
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

namespace {

// The mean difference of the red, green and blue of two pictures of one size inside the
// rectangle [x0, x1) x [y0, y1); a large value when they cannot be compared.
double MeanDifferenceIn(const RgbPicture& a, const RgbPicture& b, uint32_t x0, uint32_t y0,
                        uint32_t x1, uint32_t y1)
{
    if (a.width != b.width || a.height != b.height || x1 > a.width || y1 > a.height || x0 >= x1 ||
        y0 >= y1)
    {
        return 255.0;
    }
    double sum = 0.0;
    for (uint32_t y = y0; y < y1; ++y)
    {
        for (uint32_t x = x0; x < x1; ++x)
        {
            for (size_t c = 0; c < 3; ++c)
            {
                const size_t at = (size_t{y} * a.width + x) * 3 + c;
                sum += std::abs(int(a.rgb[at]) - int(b.rgb[at]));
            }
        }
    }
    return sum / (double(x1 - x0) * double(y1 - y0) * 3.0);
}

} // namespace

TEST(JourneyTest, TheParksListsShowTheirRowsUnderCaptionsWithIconsAndScroll)
{
    // The script's checks read the lists' captions, tabs, labels and values, and find no
    // key and no blank button on any of them.
    const Journey journey("lists");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    for (const char* shown : {"InputScript: [caption] reads [Shops and rides]",
                              "InputScript: [name] reads [Snack kiosk 1]"})
    {
        EXPECT_NE(journey.console.find(shown), std::string::npos) << shown << journey.console;
    }
    EXPECT_EQ(CountOf(journey.console, "no text key shown"), 4u) << journey.console;
    EXPECT_EQ(CountOf(journey.console, "Icon for Objectlistentry"), 0u) << journey.console;
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    // The rows of the shops and rides moved under the thumb, the wheel and the arrow: the
    // list's frame (of an 800 x 600 window) differs from one shot to the next.
    std::vector<RgbPicture> shots(4);
    for (size_t i = 0; i < shots.size(); ++i)
    {
        ASSERT_TRUE(shots[i].Read(
            (journey.scratch.Path() / ("scroll" + std::to_string(i) + ".png")).string()));
    }
    for (size_t i = 1; i < shots.size(); ++i)
    {
        EXPECT_GT(MeanDifferenceIn(shots[i - 1], shots[i], 452, 135, 740, 440), 4.0)
            << "scroll" << i << ".png shows the rows of scroll" << i - 1 << ".png";
    }
    journey.ExpectShotLike("lists");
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
    // Every indication the park's people and facilities show is one the shipped data defines.
    EXPECT_EQ(CountOf(journey.console, "invalid indication detected"), 0u);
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
    // Every answer of the prompt on the way out of the finished mission goes on
    // to the second mission; only "save & exit" saves the first one's park.
    const std::string script = ReadText(kSource / "tests" / "e2e" / "data" / "campaign.txt");
    const std::string exitAnswer = "read captiontext\nclick button2\n";
    ASSERT_NE(script.find(exitAnswer), std::string::npos);
    const struct
    {
        const char* answer;
        const char* steps;
        bool saves;
    } answers[] = {
        {"save & exit",
         "read captiontext\nclick button1\nclick filename\ntext firstmission\nclick savebutton\n",
         true},
        {"exit", "", false},
        {"cancel", "read captiontext\nclick button3\n", false},
    };
    for (const auto& answer : answers)
    {
        SCOPED_TRACE(answer.answer);
        std::string steps = script;
        if (*answer.steps)
        {
            steps.replace(steps.find(exitAnswer), exitAnswer.size(), answer.steps);
        }
        const Journey journey("campaign", "", steps);
        ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
        // In the order of the run: each step is looked for after the one before.
        size_t at = 0;
        for (const char* step :
             {"LoadSave: load location mission_1.sav", "InputScript: [money] is [30000]",
              "InputScript: [questtext_2lines] reads [Keep the",
              "InputScript: [captiontext] reads [Mission accomplished]",
              "InputScript: [money] is [35000]",
              // The prompt speaks of leaving the mission, not of quitting the game.
              "InputScript: [captiontext] reads [On to the next mission]",
              "LoadSave: load location mission_2.sav", "InputScript: [money] is [25000]"})
        {
            at = journey.console.find(step, at);
            ASSERT_NE(at, std::string::npos) << step << "\n" << journey.console;
        }
        EXPECT_EQ(journey.console.find("LoadSave: save location firstmission") != std::string::npos,
                  answer.saves);
        // The quest list's layer holds every widget the list asks for.
        EXPECT_EQ(journey.console.find("Could not get ["), std::string::npos);
        EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
                  std::vector<std::string>());
        journey.ExpectShotLike("campaign");
    }
}

TEST(JourneyTest, LoadingAFreePlaySaveDuringAMissionEndsTheMissionWithoutItsReward)
{
    const Journey journey("missionload", "");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    size_t at = 0;
    for (const char* step :
         {"InputScript: [money] noted as [50000]", "LoadSave: load location mission_1.sav",
          "InputScript: [money] is [30000]", "LoadSave: load location freepark.sav",
          "InputScript: [money] is [50000]", "InputScript: [questtext_2lines] reads [Save up"})
    {
        at = journey.console.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << journey.console;
    }
    const size_t loaded = journey.console.find("LoadSave: load location freepark.sav");
    EXPECT_EQ(journey.console.find("Mission accomplished", loaded), std::string::npos);
    EXPECT_EQ(journey.console.find("Created Quest [mission_1]", loaded), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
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

TEST(JourneyTest, ThePaintAndLandCategoriesPaintSandAndRaiseTheGround)
{
    // The journey's own checks: the sand brush of the Paint category paints
    // sand cells at the sand ground's price, the raising brush of the Land
    // category lifts the ground where it is held.
    const Journey journey("groundtools", "small");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

TEST(JourneyTest, AFenceIsBuiltClickToClickFromTheBuildMenuAndTakesAGate)
{
    // The journey's own checks: the fence tool of the ways builds posts and
    // walls of the folder "fence" at their price per metre, and the gate tool
    // puts a gate into one of its walls.
    const Journey journey("fences", "small");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: [placed:fence] is [23]"), std::string::npos);
    EXPECT_NE(journey.console.find("InputScript: [placed:fence] is [26]"), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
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
// The values an input script read, in the order of the run, from its log entries
// "[NAME] reads [VALUE]".
std::vector<std::pair<std::string, std::string>> ReadsOf(const std::string& console)
{
    std::vector<std::pair<std::string, std::string>> reads;
    const std::string marker = "InputScript: [";
    for (size_t at = console.find(marker); at != std::string::npos;
         at = console.find(marker, at + 1))
    {
        const size_t name = at + marker.size();
        const size_t middle = console.find("] reads [", name);
        const size_t end = middle == std::string::npos ? middle : console.find(']', middle + 9);
        if (end != std::string::npos && console.find('"', name) > middle)
        {
            reads.emplace_back(console.substr(name, middle - name),
                               console.substr(middle + 9, end - middle - 9));
        }
    }
    return reads;
}
} // namespace

TEST(JourneyTest, AMonthsMoneyShowsInTheFinanceRowsThatScrollAndAddUpToItsSum)
{
    // A month at the fast speed is some 7,500 frames.
    const Journey journey("financemonth", "small", "", {}, "", 12000);
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    std::map<std::string, std::string> shown;
    std::vector<std::string> headings;
    std::vector<std::string> sums;
    for (const auto& [name, value] : ReadsOf(journey.console))
    {
        shown[name] = value;
        if (name == "tablabelcol_0_0")
        {
            headings.push_back(value);
        }
        if (name == "sumvalue1_0_0")
        {
            sums.push_back(value);
        }
    }
    // April's rows, all twelve accounts of the economy, the last two read once scrolled.
    int64_t rows = 0;
    bool booked = false;
    for (int row = 1; row <= 12; ++row)
    {
        const std::string value = shown["tabvalue_0_" + std::to_string(row)];
        ASSERT_FALSE(value.empty()) << "row " << row << journey.console;
        rows += std::stoll(value);
        booked = booked || value != "0";
    }
    EXPECT_TRUE(booked) << "not every row reads 0";
    EXPECT_EQ(shown["rawlabel_9"], "Salaries");
    EXPECT_LT(std::stoll(shown["tabvalue_0_9"]), 0) << "the staff were paid";
    ASSERT_FALSE(sums.empty());
    EXPECT_EQ(std::to_string(rows), sums.front()) << "the rows add up to the sum";
    // The park opened with 50,000: the month's sum is what the deposit gained or lost.
    EXPECT_NE(journey.console.find("InputScript: [money] noted as [50000]"), std::string::npos);
    EXPECT_EQ(std::stoll(shown["creditsvalue_0_0"]) - 50000, std::stoll(sums.front()));
    // The year so far and the whole time are April alone; then month by month again.
    EXPECT_EQ(sums, std::vector<std::string>(3, sums.front()));
    ASSERT_EQ(headings.size(), 4u);
    EXPECT_EQ(headings[0], "Mo 4/12");
    EXPECT_NE(headings[1].find("2012"), std::string::npos) << headings[1];
    EXPECT_EQ(headings[2], "Total");
    EXPECT_EQ(headings[3], "Mo 4/12");
    EXPECT_EQ(journey.console.find("Unknown Option"), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

namespace {
// The build category bar: each button opens the category that the folder
// relations give its folder, a folder they do not list being its own.
constexpr std::pair<const char*, const char*> kCategoryBar[] = {
    {"applicant", "staff"},     {"bulldozer", "bulldozer"},
    {"decoration", "deco"},     {"entertainment", "entertainment"},
    {"guidance", "guidance"},   {"plant", "plant"},
    {"ride", "ridedevices"},    {"service", "service"},
    {"terraform", "terraform"}, {"terrain", "terrain"},
};

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The keys of an ini file outside comments, lower-cased, with their first value.
std::map<std::string, std::string> IniKeys(const fs::path& file, const std::string& section = "")
{
    std::map<std::string, std::string> keys;
    std::istringstream lines(ReadText(file));
    std::string current;
    for (std::string line; std::getline(lines, line);)
    {
        line = Trimmed(line.substr(0, line.find("//")));
        if (line.size() > 1 && line.front() == '[' && line.back() == ']')
        {
            current = line.substr(1, line.size() - 2);
            continue;
        }
        const size_t equals = line.find('=');
        if (current == section && equals != std::string::npos)
        {
            keys[Lowered(Trimmed(line.substr(0, equals)))] =
                Trimmed(line.substr(equals + 1).substr(0, line.substr(equals + 1).find(',')));
        }
    }
    return keys;
}

struct MenuItem
{
    std::string folder; // as the data service names it, with backslashes
    std::string record;
};

struct MenuCategory
{
    std::string button;
    std::vector<MenuItem> items; // by record name
};

// The items a category of the bar lists in build mode, from the shipped
// records: the records of the category's folder and of its sub-folders, each
// sub-folder standing as one entry (its first record, or a later one of a
// smaller build index), without the parts that attach to other objects and
// those marked not buildable. Every one of them is offered, locked or not.
std::vector<MenuItem> CategoryItems(const std::string& category)
{
    const fs::path init = kSource / "data" / "init";
    std::vector<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(init))
    {
        std::string path = fs::relative(entry.path(), init).generic_string();
        std::replace(path.begin(), path.end(), '/', '\\');
        if (entry.is_directory() && (path == category || path.rfind(category + "\\", 0) == 0))
        {
            folders.push_back(path);
        }
    }
    std::vector<MenuItem> items;
    for (const std::string& folder : folders)
    {
        std::string folderPath = folder;
        std::replace(folderPath.begin(), folderPath.end(), '\\', '/');
        std::vector<std::string> records;
        for (const auto& entry : fs::directory_iterator(init / folderPath))
        {
            if (entry.is_regular_file() && entry.path().extension() == ".ini")
            {
                records.push_back(Lowered(entry.path().stem().string()));
            }
        }
        std::sort(records.begin(), records.end());
        const bool grouped = folder != category;
        std::optional<std::pair<uint32_t, std::string>> representative;
        size_t candidate = 0;
        for (const std::string& record : records)
        {
            const auto keys = IniKeys(init / folderPath / (record + ".ini"));
            if (keys.contains("parentnodename") || keys.contains("sourcenodename") ||
                keys.contains("texturelayer"))
            {
                continue;
            }
            const size_t n = candidate++;
            const auto notBuildable = keys.find("notbuildable");
            if (notBuildable != keys.end() &&
                (notBuildable->second == "1" || Lowered(notBuildable->second) == "true"))
            {
                continue;
            }
            if (!grouped)
            {
                items.push_back({folder, record});
                continue;
            }
            if (keys.contains("import"))
            {
                continue;
            }
            const auto index = keys.find("buildindex");
            const uint32_t buildIndex =
                index == keys.end() ? UINT32_MAX : static_cast<uint32_t>(std::stoul(index->second));
            if (n == 0 || buildIndex < (representative ? representative->first : UINT32_MAX))
            {
                representative = std::pair{buildIndex, record};
            }
        }
        if (representative)
        {
            items.push_back({folder, representative->second});
        }
    }
    std::sort(items.begin(), items.end(),
              [](const MenuItem& a, const MenuItem& b) { return a.record < b.record; });
    return items;
}

std::vector<MenuCategory> BuildMenuCategories()
{
    const auto relations = IniKeys(kSource / "data" / "init" / "folder.ini", "guirelation");
    std::vector<MenuCategory> categories;
    for (const auto& [button, folder] : kCategoryBar)
    {
        const auto related = relations.find(folder);
        const std::string category =
            related == relations.end() ? std::string(folder) : Lowered(related->second);
        categories.push_back({button, CategoryItems(category)});
    }
    return categories;
}

// What the menu lists for the items: their records in name order.
std::string Listing(const std::vector<MenuItem>& items)
{
    std::string listing;
    for (const MenuItem& item : items)
    {
        listing += (listing.empty() ? "" : ",") + item.record;
    }
    return listing;
}
} // namespace

TEST(JourneyTest, EveryItemOfTheBuildMenuIsPlacedOnTheValley)
{
    // Free play on the second level, the green valley, with an unlimited
    // credit line and all facilities unlocked, as a player starts it. Then
    // each category of the bar in turn: the menu lists exactly the items the
    // shipped records give it, each with an icon and a text of its own; each
    // item in turn is taken, and a click on the valley's meadow west of the
    // avenue puts it down (a way tool lays its way dragged a few metres on, a
    // fence tool its fence to a second click there); the one in hand is
    // dropped. The menu and the object
    // panel cover the rest of the view, so every item goes down on the same
    // spot: what is checked is that each one is offered, taken and put down.
    const std::vector<MenuCategory> categories = BuildMenuCategories();
    std::string script = "click texteditbox\ntext Player\nclick button1\nclick freeplay\n"
                         // The map list's second row, the green valley, at 800 x 600.
                         "move 87 113\npress left\nrelease left\nwait 10\n"
                         "click disable_0_0\nwait 5\nclick disable_0_1\nwait 5\n"
                         "click continue\nstate jyq3test 6000\nwait 30\n";
    const std::string spot = "point 24000 5300\n";
    std::set<std::string> folders;
    bool fence = false;
    size_t placed = 0;
    for (const MenuCategory& category : categories)
    {
        script += "click " + category.button + "\nwait 10\nexpect buildmenu.items == " +
                  (category.items.empty() ? "none" : Listing(category.items)) + "\n";
        for (const MenuItem& item : category.items)
        {
            std::string folderPath = item.folder;
            std::replace(folderPath.begin(), folderPath.end(), '\\', '/');
            const auto keys =
                IniKeys(kSource / "data" / "init" / folderPath / (item.record + ".ini"));
            const auto tool = keys.find("buildtool");
            if (tool != keys.end() && tool->second == "railtool")
            {
                // Track is laid from a station's end, not on the open meadow: the
                // tool is only taken and dropped again.
                script += "click " + item.record + "\nwait 5\npress right\nrelease right\nwait 5\n";
                continue;
            }
            // A way tool paints ground; a fence tool builds posts and walls of
            // the folder "fence".
            const bool fenceTool = tool != keys.end() && tool->second == "fencetool";
            // A ground brush paints its surface, a terrain brush moves the
            // ground where the stroke ends: down for the lowering one.
            const bool groundTool = tool != keys.end() && tool->second == "groundtool";
            const bool terrainTool = tool != keys.end() && tool->second == "terraformtool";
            const std::string counted =
                tool != keys.end() && (tool->second == "waytool" || groundTool)
                    ? "ground:" + item.record
                : terrainTool ? std::string("height:24600,5300")
                : fenceTool   ? std::string("placed:fence")
                              : "placed:" + item.folder;
            const std::string change = terrainTool && item.record == "lower" ? " < " : " > ";
            script += "click " + item.record + "\n" + spot + "wait 5\nnote " + counted + "\n";
            if (fenceTool)
            {
                // A fence is built click to click: from the spot to a point
                // 6 m on.
                script += "press left\nrelease left\nwait 5\npoint 24600 5300\nwait 5\n"
                          "press left\nrelease left\nwait 10\n";
            }
            else if (tool != keys.end())
            {
                script += "press left\npoint 24600 5300\nwait 5\nrelease left\nwait 10\n";
            }
            else
            {
                script += "press left\nrelease left\nwait 10\n";
            }
            script += "expect " + counted + change + "noted\npress right\nrelease right\nwait 5\n";
            folders.insert(item.folder);
            fence = fence || fenceTool;
            ++placed;
        }
        // The menu stays open on its category while the player builds: its
        // button again closes it.
        script += "click " + category.button + "\nwait 5\n";
    }
    script += "quit\n";
    // A fence tool, an animal and a ride are among them.
    EXPECT_TRUE(fence);
    for (const char* folder : {"animal", "ride"})
    {
        EXPECT_TRUE(folders.contains(folder)) << folder;
    }
    ASSERT_GT(placed, 30u);
    const Journey journey("placeall", "", script);
    // Free play enters the level as the user's own copy of it.
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("LoadSave: load location valley.sav"), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

// The park's buttons as a player clicks them: a list's close button turns its
// top-bar button off, the rating opens under its caption, the bottom bar's menu
// and save buttons open the game's menu and the save window, and the settings
// show their tabs, switches and buttons captioned.
TEST(JourneyTest, TheBottomBarsButtonsAndTheSettingsTakeTheirClicksUnderTheirCaptions)
{
    const Journey journey("panels");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    for (const char* shown :
         {"InputScript: [captiontext] reads [Guest book]",
          "InputScript: [continue] reads [Continue]",
          "InputScript: [graphicsettings_off] is [Graphics]", "InputScript: [ok] is [OK]",
          "InputScript: [savebuttontext] reads [Save]"})
    {
        EXPECT_NE(journey.console.find(shown), std::string::npos) << shown << journey.console;
    }
    EXPECT_EQ(CountOf(journey.console, "no text key shown"), 3u) << journey.console;
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

// Free play's park level: its bar shows in front of the screen and "+" raises it.
TEST(JourneyTest, FreePlaysParkLevelShowsItsBarAndTakesItsButtons)
{
    const Journey journey("parklevel", "");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: [parklevel] reads [Park level]"),
              std::string::npos)
        << journey.console;
    EXPECT_EQ(CountOf(journey.console, "no text key shown"), 1u) << journey.console;
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

// A shop's panel, opened with a click on the shop: its accounts' labels fit
// their column, "Maintenance" on one line.
TEST(JourneyTest, AShopsPanelNamesItsAccountsRowsOnOneLineEach)
{
    const Journey journey("shoppanel");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: [objectname] reads [Snack kiosk 1]"),
              std::string::npos)
        << journey.console;
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}

namespace {
// What the walk still finds and no change has mended yet, each with why it stands open. The
// walk fails on any other finding, and on an entry here it no longer finds, so that the list
// only shrinks.
constexpr std::pair<const char*, const char*> kOpenFindings[] = {
    {"settings/: the text \"Low\" is drawn over the text \"800x600\" of settings/",
     "the open quality list lies over the rows below it, and the overlap check cannot yet tell "
     "a text hidden under an opaque widget"},
    {"visitorlistentry/visitorlistentry: the row of the list visitorlist/list shows no text",
     "after a scroll step a row shows only a strip inside the list's frame"},
    {"objectivelistentry/readmore: the button is shown, but a press at its centre goes to "
     "another widget",
     "the quest list's caption texts take the presses over their buttons"},
    {"objectivelist/exit_objectivelist: the button is shown, but a press at its centre goes to "
     "another widget",
     "the quest list's caption texts take the presses over their buttons"},
    {"goods/ok: the button shows neither an icon nor a caption", "the goods screen's buttons"},
    {"goods/applyall: the button shows neither an icon nor a caption",
     "the goods screen's buttons"},
    {"goods/cancel: the button shows neither an icon nor a caption", "the goods screen's buttons"},
    {"goods/applyall: the press has no effect", "the goods screen's buttons"},
    // Screens the walk has no way to yet: the animal list opens from no button, the others
    // need a state of the park the walk does not make (a news item, a notice, an upgradable
    // ride, the avatar and customise modes).
    {"animallist: the layout was never shown", "no button opens it"},
    {"avatarcreate: the layout was never shown", "the avatar screens"},
    {"avatarselection: the layout was never shown", "the avatar screens"},
    {"buildoptionssub: the layout was never shown", "no shipped category has a group"},
    {"colorsetting: the layout was never shown", "the customise mode"},
    {"command: the layout was never shown", "an object's orders"},
    {"customize: the layout was never shown", "the customise mode"},
    {"frontmenu_buildoptions: the layout was never shown", "made but never shown"},
    {"glossary: the layout was never shown", "refreshed only while shown"},
    {"help: the layout was never shown", "refreshed only while shown"},
    {"inventoryframe: the layout was never shown", "the avatar's inventory"},
    {"loadscreen: the layout was never shown", "the walk loads no level"},
    {"mousegesture: the layout was never shown", "the gesture mode"},
    {"news: the layout was never shown", "needs a news item"},
    {"newslist: the layout was never shown", "toggled only by itself"},
    {"notice: the layout was never shown", "needs a notice of the economy"},
    {"pictureview: the layout was never shown", "needs a screenshot in the gallery"},
    {"radarmap: the layout was never shown", "opened by the trade shop and quests"},
    {"skills: the layout was never shown", "the staff skills"},
    {"upgrades: the layout was never shown", "needs an upgradable ride"},
};
} // namespace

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
    std::vector<std::string> unexpected;
    for (const std::string& finding : findings)
    {
        const std::string text = finding.substr(std::string("Walker: found: ").size());
        if (std::ranges::none_of(kOpenFindings,
                                 [&](const auto& open) { return text == open.first; }))
        {
            unexpected.push_back(text);
        }
    }
    EXPECT_EQ(unexpected, std::vector<std::string>());
    for (const auto& [open, why] : kOpenFindings)
    {
        EXPECT_NE(std::ranges::find(findings, "Walker: found: " + std::string(open)),
                  findings.end())
            << "no longer found, take it off the open findings: " << open;
    }
    // The walk ends the run as failed when it found anything; nothing else may fail it.
    EXPECT_EQ(journey.result.status, findings.empty() ? 0 : 1) << journey.result.output;
    std::vector<std::string> errors =
        UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log");
    std::erase_if(errors, [](const std::string& line) {
        return line.find("the walks made ") != std::string::npos;
    });
    EXPECT_EQ(errors, std::vector<std::string>());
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

// The frame counts of the loadings in a console log: "LoadBar: S steps loaded in F frames".
std::vector<int> LoadingFrames(const std::string& console)
{
    std::vector<int> frames;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t at = line.find(" steps loaded in ");
        if (line.find("LoadBar: ") != std::string::npos && at != std::string::npos)
        {
            frames.push_back(std::atoi(line.c_str() + at + 17));
        }
    }
    return frames;
}

TEST(JourneyTest, TheLoadBarDrawsWhileLoadingAndTheGrassRadarMapAndPathsFollowTheLevel)
{
    // The script's checks: the radar map was made for the loaded level's
    // terrain, the grass draws with the shadow pass's map, and the debug view
    // draws the paths the visitors walk.
    // The alpha-blended grass draws without shadows: the grass of nodes receives them.
    const Journey journey("seams", "small", "", {}, " --developer --option alphablendgrass=0");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: line 11 done"), std::string::npos)
        << journey.console;
    const auto noted = [&](const std::string& name) {
        const std::string head = "InputScript: [" + name + "] noted as [";
        const size_t at = journey.console.find(head);
        return at == std::string::npos ? -1 : std::atoi(journey.console.c_str() + at + head.size());
    };
    EXPECT_GT(noted("terrain.vertices"), 0) << journey.console;
    EXPECT_EQ(noted("radarmap.vertices"), noted("terrain.vertices"));
    // Start-up and the level's loading each drew their frames while the main loop waited.
    const std::vector<int> frames = LoadingFrames(journey.console);
    EXPECT_GE(frames.size(), 2u) << journey.console;
    for (const int count : frames)
    {
        EXPECT_GT(count, 0) << journey.console;
    }
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
}
