#include "ScreenshotComparison.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

const fs::path kSource = TOLVENAR_SOURCE_DIR;
const fs::path kReference = kSource / "tests" / "e2e" / "data" / "small.png";
// The frames of the README's run command; the reference is made with the same count.
constexpr const char* kFrames = "300";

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
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path shot = scratch.Path() / "shot.png";
    const fs::path logs = scratch.Path() / "logs";
    const CommandResult result =
        RunCommand(std::string("--headless --frames ") + kFrames + " --screenshot '" +
                       shot.string() + "' --level small",
                   logs);
    ASSERT_EQ(result.status, 0) << result.output;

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

    RgbPicture picture;
    ASSERT_TRUE(picture.Read(shot.string()));
    EXPECT_EQ(picture.width, 800u);
    EXPECT_EQ(picture.height, 600u);
    RgbPicture reference;
    ASSERT_TRUE(reference.Read(kReference.string()));
    EXPECT_FALSE(ScreenshotComparison::IsUniform(picture));
    EXPECT_GE(ScreenshotComparison::MatchingShare(picture, reference),
              ScreenshotComparison::kRequiredShare);
}

TEST(ScriptedRunTest, ARefusedScriptEndsTheRunAsFailed)
{
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path script = scratch.Path() / "refused.txt";
    WriteText(script, "wait 1\njump 3\n");
    const fs::path logs = scratch.Path() / "logs";
    const CommandResult result = RunCommand("--headless --script " + Quoted(script), logs);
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
    const CommandResult result =
        RunCommand("--headless --frames 100 --userdata " + Quoted(scratch.Path() / "user") +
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
    const CommandResult result = RunCommand(
        "--headless --userdata " + Quoted(scratch.Path() / "user") + " --script " + Quoted(script),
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
    const CommandResult result =
        RunCommand("--headless --frames 50 --userdata " + Quoted(scratch.Path() / "user") +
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
    const CommandResult result = RunCommand(
        "--headless --userdata " + Quoted(scratch.Path() / "user") + " --script " + Quoted(script),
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
// A journey of tests/e2e/data played on the test level with a user folder of
// its own, in a scratch folder that receives its shot.
struct Journey
{
    ScratchFolder scratch;
    CommandResult result;
    std::string console;
    std::string errors;

    explicit Journey(const std::string& name)
    {
        const fs::path script = kSource / "tests" / "e2e" / "data" / (name + ".txt");
        const fs::path logs = scratch.Path() / "logs";
        // The frame count only bounds a journey that goes wrong.
        result = RunCommand("--headless --level small --frames 4000 --userdata " +
                                Quoted(UserFolder()) + " --script " + Quoted(script),
                            logs, scratch.Path());
        console = ReadText(logs / "console.log");
        errors = ReadText(logs / "error.log");
    }
    fs::path UserFolder() const { return scratch.Path() / "user"; }

    // The journey's last frame, loosely like its reference picture.
    void ExpectShotLike(const std::string& name) const
    {
        RgbPicture picture;
        ASSERT_TRUE(picture.Read((scratch.Path() / (name + ".png")).string())) << name;
        RgbPicture reference;
        ASSERT_TRUE(
            reference.Read((kSource / "tests" / "e2e" / "data" / (name + ".png")).string()));
        EXPECT_TRUE(ScreenshotComparison::Matches(picture, reference)) << name;
    }
};
} // namespace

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

TEST(JourneyTest, ASavedParkLoadsAsTheSamePark)
{
    const Journey journey("saveload");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("LoadSave: load location savedpark.sav"), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("saveload");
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

TEST(JourneyTest, AStallChosenInTheBuildMenuIsPutDownWithThePointerAtItsPrice)
{
    // The journey's own checks: the build menu takes the click on its item,
    // the click on the grass beside it places the cart and books its price.
    const Journey journey("build");
    ASSERT_EQ(journey.result.status, 0) << journey.result.output << journey.errors;
    EXPECT_NE(journey.console.find("InputScript: [money] is [48800]"), std::string::npos);
    EXPECT_EQ(UnexpectedErrors(journey.scratch.Path() / "logs" / "error.log"),
              std::vector<std::string>());
    journey.ExpectShotLike("build");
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
    };
    for (const auto& test : cases)
    {
        ScratchFolder scratch;
        ASSERT_FALSE(scratch.Path().empty());
        const fs::path script = scratch.Path() / "check.txt";
        WriteText(script, test.script);
        const fs::path logs = scratch.Path() / "logs";
        const CommandResult result =
            RunCommand("--headless --level small --frames 2000 --script " + Quoted(script), logs);
        EXPECT_EQ(result.status, 1) << test.script << result.output;
        EXPECT_NE(ReadText(logs / "error.log").find(test.error), std::string::npos) << test.script;
    }
}
